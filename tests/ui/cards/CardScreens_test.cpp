// The card list and the card editor on real widgets offscreen and a real store: rows by type, taps,
// the long-press menu, typing and pasting into the fields, the rename and the registration hand-over.
#include "tests/ui/ServicesScreenTest.h"
#include "ui/cards/CardListViewController.h"
#include "ui/cards/CardViewController.h"
#include "ui/common/ScreenLook.h"

namespace
{

// Exercises the card list and the card editor against stored cards. The list clears the card held
// by the request when it appears and fills it again from the tapped row, so the editor opens empty
// from the add row and filled in from a row's menu. On OK the editor either hands a registration
// to the next screen or raises an alert, renaming a stored card on the way if its new title is
// free. Tests read the store again after reopening it, so that unsaved changes do not count.
const QString salaryNumber = QStringLiteral("6037991234567890");

class CardScreensTest : public ServicesScreenTest
{
protected:
    // Falls back to a null image when the cell or its image view is missing, which is also what a
    // row without a picture yields.
    static QImage imageOf(TableViewCell* cell)
    {
        return cell && cell->imageView() ? cell->imageView()->pixmap().toImage() : QImage();
    }
    static QImage resource(const char* name) { return ScreenLook::image(QLatin1String(name)).toImage(); }
};

} // namespace

TEST_F(CardScreensTest, ListShowsTheUsersCardsByTypeUnderTheAddRow)
{
    auto* empty = show<CardListViewController>();
    EXPECT_EQ(empty->tableView()->numberOfSections(), 1) << "only the add row";
    EXPECT_EQ(empty->tableView()->cellForRow({0, 0})->textLabel()->text(), text("TITLE_ADD_CARD"));
    EXPECT_TRUE(menuTitles(empty->tableView(), 0).isEmpty()) << "no long-press menu on the add row";

    storeCard(salaryNumber, "Salary", 1);
    storeCard("6219861234567890", "Youth", 3);
    storeCard("6219860000000001", "Payee", 2, false); // a payee card: not in the list
    storeCard("6219860000000002", "Odd", 9);
    storeCard("5022290000000004", "Other bank", 4);
    auto* list = show<CardListViewController>();
    TableView* table = list->tableView();
    // Five cards are stored and one belongs to a payee, which leaves four rows and the add row.
    ASSERT_EQ(table->numberOfSections(), 5);
    // Sections count listed cards, not stored ones: "Odd" was stored fourth but sits in section 3
    // because the payee card is skipped. Its type 9 has no look of its own, so title and picture
    // stay blank while the row remains.
    const struct {
        int section;
        const char* title;
        const char* image; // "" hidden
    } rows[] = {{1, "Salary", "mcards.png"}, {2, "Youth", "myouth.png"}, {3, "", ""}, {4, "Other bank", "mcards.png"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.section);
        TableViewCell* cell = table->cellForRow({row.section, 0});
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->textLabel()->text(), row.title);
        if (*row.image) {
            EXPECT_EQ(imageOf(cell), resource(row.image));
        } else {
            EXPECT_TRUE(imageOf(cell).isNull());
        }
        // The order matters to the other tests, which pick the entries by index: 0 deletes and 1
        // edits. The blank row has the same menu.
        EXPECT_EQ(menuTitles(table, row.section), QStringList({text("MENU_DELETE_CARD"), text("MENU_EDIT_CARD")}));
    }
}

TEST_F(CardScreensTest, ListClearsTheCardOfTheRequestAndCopiesThePickedOne)
{
    CardInfoPtr stored = storeCard(salaryNumber, "Salary", 1);
    stored->setCvv2(QStringLiteral("123"));
    stored->setExpireDate(QStringLiteral("0307"));
    // The two values are set on the record after it was stored, so they need a save of their own
    // before the list is shown.
    ASSERT_TRUE(CardBC(app()).saveCurrentContext());
    // The request arrives with another card's data and type 4, so the empty values and type 8 seen
    // below must come from the list.
    auto* list = show<CardListViewController>([](Navigate& router) {
        CommandRequestInfo& r = router.getCommandRequestInfo();
        r.setType(4);
        r.setCardNumber(QStringLiteral("5022290000000004"));
        r.setCvv2(QStringLiteral("777"));
        r.setServices(QStringLiteral("XX"));
    });
    EXPECT_EQ(request().cardNumber(), "") << "cleared on appearance";
    EXPECT_EQ(request().cvv2(), "");
    EXPECT_EQ(request().services(), "");
    EXPECT_EQ(request().type(), 8);

    tapRow(list->tableView(), 1);
    EXPECT_EQ(lastMove(), "ServicesListViewController");
    EXPECT_TRUE(m_router->moves.back().copy);
    EXPECT_EQ(request().cardNumber(), salaryNumber);
    EXPECT_EQ(request().cardTitle(), "Salary");
    // This is the stored value, not the 777 the request arrived with.
    EXPECT_EQ(request().cvv2(), "123");
    EXPECT_EQ(request().expireDate(), "0307");
    EXPECT_EQ(request().services(), "BL;FU");
    EXPECT_EQ(request().cardAccountType(), 1);

    // Back on the list: the request holds no card again; the add row opens the editor empty.
    stack()->popTo(list, false);
    settle();
    // The account list keeps its account at this point; the card list does not. The empty editor
    // opened next depends on it, since a card left in the request could show up in the fields.
    EXPECT_EQ(request().cardNumber(), "");
    tapRow(list->tableView(), 0);
    EXPECT_EQ(lastMove(), "CardViewController");
    auto* editor = qobject_cast<CardViewController*>(top());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->cardNumberTextField()->text(), "");
    EXPECT_EQ(editor->cardTitleTextField()->text(), "");
}

TEST_F(CardScreensTest, MenuEditsOrDeletesTheCardOfItsRow)
{
    storeCard(salaryNumber, "Salary", 1);
    storeCard("6219861234567890", "Youth", 3);
    auto* list = show<CardListViewController>();
    menuItem(list->tableView(), 2, 1);
    auto* editor = qobject_cast<CardViewController*>(top());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->cardNumberTextField()->text(), "6219861234567890");
    EXPECT_EQ(editor->cardTitleTextField()->text(), "Youth");
    // Unlike sorbel's account editor, a stored card can be opened and given another number.
    EXPECT_FALSE(editor->cardNumberTextField()->isReadOnly());

    stack()->popTo(list, false);
    settle();
    // Section 1 is the salary card and item 0 deletes it. "Youth" then moves up from section 2 to
    // section 1.
    menuItem(list->tableView(), 1, 0);
    EXPECT_EQ(list->tableView()->numberOfSections(), 2);
    EXPECT_EQ(list->tableView()->cellForRow({1, 0})->textLabel()->text(), "Youth");
    reopenStore();
    EXPECT_TRUE(CardBC(app()).cardInfoListByCardNumber(salaryNumber).isEmpty()) << "the deletion is in the file";
    // The other card must survive, so a deletion that removed more than its own row would fail
    // here.
    EXPECT_EQ(CardBC(app()).cardInfoListByCardNumber("6219861234567890").size(), 1);
}

TEST_F(CardScreensTest, FieldsRefuseWhatWouldPassTheirRules)
{
    auto* editor = show<CardViewController>();
    TextField* title = editor->cardTitleTextField();
    TextField* number = editor->cardNumberTextField();
    EXPECT_EQ(number->keyboardType(), TextField::KeyboardType::NumberPad);

    // A refused paste leaves the field as it was. Fifteen digits take one more but not two, as 16
    // is the limit. The title is also full at 16 characters, and it accepts a comma although # and
    // | are refused.
    const struct {
        TextField* field;
        const char* before;
        const char* pasted;
        const char* after;
    } cases[] = {
        {number, "603799123456789", "01", "603799123456789"}, // would make 17
        {number, "603799123456789", "0", "6037991234567890"},
        {number, "6037", "-9912", "6037"},                    // not a digit
        {number, "", "۶۰۳۷", "6037"},                         // Persian digits taken as digits
        {title, "Salary card no.1", "x", "Salary card no.1"}, // would make 17
        {title, "Salary", "#2", "Salary"},                    // a parameter delimiter
        {title, "Salary", "|2", "Salary"},
        {title, "Salary", ", main", "Salary, main"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " + " + c.pasted);
        c.field->setText(QString::fromUtf8(c.before));
        paste(c.field, QString::fromUtf8(c.pasted));
        EXPECT_EQ(c.field->text(), QString::fromUtf8(c.after));
    }
    // Typing is judged key by key, so the letters around a refused delimiter stay, whereas a paste
    // containing one is dropped whole.
    type(title, "Pay#day|");
    EXPECT_EQ(title->text(), "Payday") << "typed delimiters are refused too";
    type(number, "60379912345678901");
    EXPECT_EQ(number->text(), salaryNumber) << "a 17th digit cannot be typed";

    // The return key on the title moves to the number.
    title->setFocus();
    QTest::keyClick(title, Qt::Key_Return);
    EXPECT_TRUE(number->hasFocus());
}

TEST_F(CardScreensTest, ANewNumberHandsTheRegistrationOnAndStoresNothing)
{
    auto* editor = show<CardViewController>();
    type(editor->cardTitleTextField(), "Salary");
    type(editor->cardNumberTextField(), salaryNumber);
    tap(editor->okButton());
    EXPECT_EQ(lastPanel(), nullptr);
    // The expected screen is asked of the form with the current settings, so the test does not
    // depend on which edition is active.
    EXPECT_EQ(lastMove(), CardEditorForm::registrationScreen(app().settings));
    ASSERT_NE(handedOver(), nullptr);
    EXPECT_EQ(handedOver()->command(), 105);
    EXPECT_EQ(handedOver()->type(), 8);
    EXPECT_EQ(handedOver()->cardNumber(), salaryNumber);
    EXPECT_EQ(handedOver()->cardTitle(), "Salary");
    // Nobody typed these two values: the editor has no field for them, and the form fills in the
    // same pair for each new card.
    EXPECT_EQ(handedOver()->cvv2(), "999");
    EXPECT_EQ(handedOver()->expireDate(), "0");
    EXPECT_TRUE(CardBC(app()).cardInfoList().isEmpty()) << "only the bank's reply stores the card";

    // Back from the next screen the editor shows what was typed.
    stack()->popTo(editor, false);
    settle();
    EXPECT_EQ(editor->cardNumberTextField()->text(), salaryNumber);
    EXPECT_EQ(editor->cardTitleTextField()->text(), "Salary");
}

TEST_F(CardScreensTest, AStoredNumberRenamesOrReportsAndTheFocusGoesToTheField)
{
    storeCard(salaryNumber, "Salary", 1);
    storeCard("6219861234567890", "Youth", 3);
    storeCard("6219860000000001", "Payee", 2, false);
    // The rows share one store and build on each other. The third renames the salary card to
    // "Main", and the later rows expect that title, so they cannot be reordered freely. A stored
    // number with a used title is merely reported, while a new number with a used title is an
    // error on the title field.
    const struct {
        const char* title;
        const char* number;
        const char* message;
        const char* stored; // the title of the salary card afterwards
        int focus;          // 0 title, 1 number, -1 unchanged
    } cases[] = {
        {"Salary", "6037991234567890", "MSG_CARD_SAVED", "Salary", -1}, // its own title counts as used
        {"Payee", "6037991234567890", "MSG_CARD_SAVED", "Salary", -1},  // so does a payee card's
        {"Main", "6037991234567890", "MSG_SUCCESS_CARD_EDIT", "Main", -1},
        {"Youth", "6037990000000009", "DublicateCardName", "Main", 0},
        {"", "6037990000000009", "MSG_CARD_TITLE_EMPTY", "Main", 0},
        {"", "", "MSG_CARD_NUMBER_EMPTY", "Main", 1},
        {"Main", "603799000000000", "MSG_CARD_NUMBER_IS_TOO_SHORT", "Main", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " " + c.number);
        auto* editor = show<CardViewController>();
        type(editor->cardTitleTextField(), c.title);
        type(editor->cardNumberTextField(), c.number);
        tap(editor->okButton());
        EXPECT_EQ(alertMessage(), text(c.message));
        // The focus is read while the alert is still open, so it must move when the alert is
        // raised, not when it is answered.
        if (c.focus == 0) {
            EXPECT_TRUE(editor->cardTitleTextField()->hasFocus());
        }
        if (c.focus == 1) {
            EXPECT_TRUE(editor->cardNumberTextField()->hasFocus());
        }
        answerAlert();
        EXPECT_EQ(top(), editor) << "the editor stays open";
        EXPECT_TRUE(m_router->moves.empty());
        reopenStore();
        const QList<CardInfoPtr> salary = CardBC(app()).cardInfoListByCardNumber(salaryNumber, true);
        ASSERT_EQ(salary.size(), 1);
        EXPECT_EQ(salary.first()->cardTitle(), c.stored);
        // This count includes the payee card, which the list screen would leave out.
        EXPECT_EQ(CardBC(app()).cardInfoList().size(), 3) << "nothing added";
    }
}
