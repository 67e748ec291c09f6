// The account list and the account editor on real widgets offscreen and a real store, edition by
// edition: which accounts are listed and how, the welkarin password row, the sorbel read-only number,
// typing and pasting, renames and the registration hand-over.
#include "tests/ui/ServicesScreenTest.h"
#include "ui/cards/AccountListViewController.h"
#include "ui/cards/AccountViewController.h"
#include "ui/common/ScreenLook.h"

namespace
{

// Exercises the account list and the account editor against stored accounts, choosing an edition
// where the behaviour depends on it. A test stores its accounts first, shows a screen, acts on the
// widgets, and then reads the outcome from the router's last move, the current request, the
// handed-over request or the alert. Where a change must last, the store is reopened before it is
// read, so a value held just in memory would not pass. An open alert is answered before the test
// goes on to the next screen.
const QString wkNumber = QStringLiteral("0123-45-6789012-1");

class AccountScreensTest : public ServicesScreenTest
{
protected:
    // A missing cell or image view gives a null image, the same result as an empty picture, so
    // hidden rows can be checked with isNull. Otherwise the pixels are compared, not a file name.
    static QImage imageOf(TableViewCell* cell)
    {
        return cell && cell->imageView() ? cell->imageView()->pixmap().toImage() : QImage();
    }
    // Loads the expected picture through ScreenLook and converts it as imageOf does, so that the
    // two sides can be compared with ==.
    static QImage resource(const char* name) { return ScreenLook::image(QLatin1String(name)).toImage(); }

    // The editor opened from the list's edit item for the account of the section.
    AccountViewController* editFromList(int section)
    {
        // Section 0 is the add row, so the first account is section 1. Menu item 1 edits and item
        // 0 deletes. The result is null when the editor did not open, which callers must check
        // before using it.
        auto* list = show<AccountListViewController>();
        menuItem(list->tableView(), section, 1);
        return qobject_cast<AccountViewController*>(top());
    }
};

} // namespace

TEST_F(AccountScreensTest, EachEditionListsAndShowsItsAccounts)
{
    // The same five accounts are listed differently. Sorbel gives each a row but blanks the title
    // and picture of 1003 and 1004, while tarvin and welkarin leave out the two accounts of type 2
    // and show the type 3 account with the youth picture.
    const struct {
        const char* edition;
        QStringList titles; // "" a hidden row
        QStringList images;
    } cases[] = {
        {"sorbel", {"Current", "Payee", "", "", "Other"}, {"maccounts.png", "mpayment.png", "", "", "maccounts.png"}},
        {"tarvin", {"Current", "Youth", "Other"}, {"maccounts.png", "myouth.png", "maccounts.png"}},
        {"welkarin", {"Current", "Youth", "Other"}, {"maccounts.png", "myouth.png", "maccounts.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        // The section counts below are exact, so accounts stored for the previous edition must not
        // carry over into this round.
        freshRun(QLatin1String(c.edition));
        storeAccount("1001", "Current", 1);
        storeAccount("1002", "Payee", 2, false);            // saved by the payment screens
        storeAccount("1003", "Unwritten", 2, std::nullopt); // list flag never written
        storeAccount("1004", "Youth", 3);
        storeAccount("1005", "Other", 1);
        auto* list = show<AccountListViewController>();
        TableView* table = list->tableView();
        const int passwordRows = QLatin1String(c.edition) == QLatin1String("welkarin") ? 1 : 0;
        // The extra one is the add row. Sorbel has 5 + 1 = 6 sections, tarvin 3 + 1 = 4, and
        // welkarin 3 + 1 + 1 = 5 with its password row.
        ASSERT_EQ(table->numberOfSections(), c.titles.size() + 1 + passwordRows);
        for (int i = 0; i < c.titles.size(); ++i) {
            // Each account is row 0 of a section of its own, shifted by one because the add row
            // comes first.
            TableViewCell* cell = table->cellForRow({i + 1, 0});
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->textLabel()->text(), c.titles.at(i)) << i;
            if (c.images.at(i).isEmpty()) {
                EXPECT_TRUE(imageOf(cell).isNull()) << i;
            } else {
                EXPECT_EQ(imageOf(cell), resource(c.images.at(i).toLatin1().constData())) << i;
            }
        }
    }
}

TEST_F(AccountScreensTest, WelkarinEndsWithThePasswordRowForTheFirstAccount)
{
    useEdition("welkarin");
    auto* empty = show<AccountListViewController>();
    EXPECT_EQ(empty->tableView()->numberOfSections(), 1) << "no accounts: no password row";
    EXPECT_EQ(empty->wkMaxRow(), 0);

    storeAccount(wkNumber, "Current", 1);
    storeAccount("0123-45-6789012-2", "Savings", 1);
    storeAccount("0123-45-6789012-3", "Youth", 3);
    auto* list = show<AccountListViewController>();
    TableView* table = list->tableView();
    ASSERT_EQ(table->numberOfSections(), 5);
    // With accounts present the value equals the number of sections: add row, three accounts and
    // password row make 5. The password row itself is therefore section 4, the last index.
    EXPECT_EQ(list->wkMaxRow(), 5);
    TableViewCell* passwordRow = table->cellForRow({4, 0});
    ASSERT_NE(passwordRow, nullptr);
    EXPECT_EQ(passwordRow->textLabel()->text(), text("TITLE_CHANGE_WK_PASS_ACCOUNT"));
    EXPECT_EQ(imageOf(passwordRow), resource("mchangepassaccount.png"));
    EXPECT_TRUE(menuTitles(table, 4).isEmpty());

    tapRow(table, 4);
    EXPECT_EQ(lastMove(), "ChangeAccountPasswordViewController");
    EXPECT_EQ(request().command(), 120);
    // Three accounts are stored and none was picked, yet the request names one: the password row
    // acts on the first account in the list.
    EXPECT_EQ(request().accountNumber(), wkNumber);
    EXPECT_EQ(request().accountTitle(), "Current");
    ASSERT_NE(handedOver(), nullptr);
    EXPECT_EQ(handedOver()->command(), 120);
}

TEST_F(AccountScreensTest, ListCopiesThePickedAccountAndDeletesThroughTheMenu)
{
    // An edition without welkarin's password row: the rows are the add row and the accounts.
    useEdition("sorbel");
    storeAccount("1001", "Current", 1);
    storeAccount("1002", "Savings", 3);
    // The type is put into the request before the list appears and is expected unchanged after the
    // tap, so picking an account must fill in the account's fields without resetting the type.
    auto* list = show<AccountListViewController>([](Navigate& router) { router.getCommandRequestInfo().setType(12); });
    tapRow(list->tableView(), 2);
    EXPECT_EQ(lastMove(), "ServicesListViewController");
    EXPECT_EQ(request().accountNumber(), "1002");
    EXPECT_EQ(request().accountTitle(), "Savings");
    EXPECT_EQ(request().services(), "BL");
    EXPECT_EQ(request().cardAccountType(), 3);
    EXPECT_EQ(request().type(), 12);

    // Back on the list the request keeps the account until another row is tapped.
    stack()->popTo(list, false);
    settle();
    EXPECT_EQ(request().accountNumber(), "1002");
    // Section 1 is account 1001 and item 0 is the delete entry. The open list must drop from three
    // sections to two without being shown again.
    menuItem(list->tableView(), 1, 0);
    EXPECT_EQ(list->tableView()->numberOfSections(), 2);
    reopenStore();
    EXPECT_TRUE(AccountBC(app()).accountInfoListByAccountNumber("1001").isEmpty());
}

TEST_F(AccountScreensTest, SorbelOpenedOnAStoredAccountRenamesItWithTheNumberReadOnly)
{
    useEdition("sorbel");
    storeAccount("1001", "Current", 1);
    AccountViewController* editor = editFromList(1);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->accountNumberTextField()->isReadOnly());
    EXPECT_EQ(editor->accountNumberTextField()->text(), "1001");
    // The number cannot be changed here, so the focus starts on the one field that can.
    EXPECT_TRUE(editor->accountTitleTextField()->hasFocus());
    type(editor->accountTitleTextField(), "Salary");
    tap(editor->okButton());
    EXPECT_EQ(alertMessage(), text("MSG_SUCCESS_ACCOUNT_EDIT"));
    EXPECT_EQ(lastPanel()->title(), "");
    // The editor closes when the alert is answered, not when the rename is saved, so the check for
    // the list has to come after this call.
    answerAlert();
    EXPECT_EQ(qobject_cast<AccountListViewController*>(top()) != nullptr, true) << "dismissing closes the editor";
    reopenStore();
    EXPECT_EQ(AccountBC(app()).accountInfoListByAccountNumber("1001").first()->accountTitle(), "Salary");

    // From the add row the number is editable: a stored one is only reported, a new one registers.
    auto* list = show<AccountListViewController>();
    tapRow(list->tableView(), 0);
    auto* added = qobject_cast<AccountViewController*>(top());
    ASSERT_NE(added, nullptr);
    EXPECT_FALSE(added->accountNumberTextField()->isReadOnly());
    // The number is the one renamed above, but typed into an editable field. That difference alone
    // turns a rename into a report, and the title must still be "Salary" afterwards, not "Other".
    type(added->accountNumberTextField(), "1001");
    type(added->accountTitleTextField(), "Other");
    tap(added->okButton());
    EXPECT_EQ(alertMessage(), text("MSG_ACCOUNT_SAVED"));
    answerAlert();
    // Compares pointers: the editor must return to the very list it was opened from, which the
    // next step taps again.
    EXPECT_EQ(top(), list);
    reopenStore();
    EXPECT_EQ(AccountBC(app()).accountInfoListByAccountNumber("1001").first()->accountTitle(), "Salary");

    tapRow(list->tableView(), 0);
    added = qobject_cast<AccountViewController*>(top());
    ASSERT_NE(added, nullptr);
    type(added->accountNumberTextField(), "2002");
    type(added->accountTitleTextField(), "New");
    tap(added->okButton());
    EXPECT_EQ(lastPanel(), nullptr);
    ASSERT_NE(handedOver(), nullptr);
    EXPECT_EQ(top()->className(), "PasswordViewController");
    EXPECT_EQ(handedOver()->command(), 105);
    EXPECT_EQ(handedOver()->type(), 12);
    EXPECT_EQ(handedOver()->accountNumber(), "2002");
    EXPECT_EQ(handedOver()->accountTitle(), "New");
    // Back from the PIN step the new number stays editable: it is not stored yet.
    stack()->popTo(added, false);
    settle();
    EXPECT_FALSE(added->accountNumberTextField()->isReadOnly());
    EXPECT_EQ(added->accountNumberTextField()->text(), "2002");
}

TEST_F(AccountScreensTest, WelkarinChecksTheNumberPatternAndTarvinTheTitles)
{
    // The rows also fix the order of the checks. With both fields empty tarvin complains about the
    // number, not the title. The welkarin number ending in 9 fits the pattern, so that row gets as
    // far as the title check and fails there.
    const struct {
        const char* edition;
        const char* title;
        QString number;
        const char* message; // "" handed over
        const char* next;
    } cases[] = {
        {"welkarin", "Savings", wkNumber, "", "AgreementViewController"},
        {"welkarin", "Savings", "0123456789", "ACCOUNT_NUMBER_INVALID", ""},
        {"welkarin", "Current", "0123-45-6789012-9", "DublicateAccountName", ""},
        {"welkarin", "", wkNumber, "MSG_ACCOUNT_TITLE_EMPTY", ""},
        {"tarvin", "Savings", "0123456789", "", "PasswordViewController"},
        {"tarvin", "Current", "1001", "DublicateAccountName", ""}, // its own title counts as used
        {"tarvin", "", "", "MSG_CARD_NUMBER_ISEMPTY", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edition) + " " + c.title + " " + c.number.toStdString());
        freshRun(QLatin1String(c.edition));
        // The stored number has to suit the edition and, for welkarin, differs from each number
        // typed below. The row titled "Current" therefore collides by title alone, and wkNumber
        // counts as new.
        storeAccount(QLatin1String(c.edition) == QLatin1String("welkarin") ? QStringLiteral("0123-45-6789012-5")
                                                                           : QStringLiteral("1001"),
                     "Current", 1);
        auto* editor = show<AccountViewController>();
        EXPECT_FALSE(editor->accountNumberTextField()->isReadOnly());
        type(editor->accountTitleTextField(), c.title);
        type(editor->accountNumberTextField(), c.number);
        tap(editor->okButton());
        // After an alert the same editor must still be on top, and there is no hand-over to look
        // at, so the round ends here.
        if (*c.message) {
            EXPECT_EQ(alertMessage(), text(c.message));
            answerAlert();
            EXPECT_EQ(top(), editor);
            continue;
        }
        EXPECT_EQ(lastPanel(), nullptr);
        EXPECT_EQ(lastMove(), c.next);
        ASSERT_NE(handedOver(), nullptr);
        EXPECT_EQ(handedOver()->command(), 105);
        // The number is handed over as typed, with welkarin's dashes kept.
        EXPECT_EQ(handedOver()->accountNumber(), c.number);
    }
}

TEST_F(AccountScreensTest, TarvinRenamesToANewTitleAndReturnsToTheList)
{
    useEdition("tarvin");
    storeAccount("1001", "Current", 1);
    AccountViewController* editor = editFromList(1);
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->accountNumberTextField()->isReadOnly()) << "only sorbel makes it read-only";
    type(editor->accountTitleTextField(), "Salary");
    tap(editor->okButton());
    EXPECT_EQ(alertMessage(), text("MSG_SUCCESS_ACCOUNT_EDIT"));
    answerAlert();
    EXPECT_NE(qobject_cast<AccountListViewController*>(top()), nullptr);
    // The row must carry the new title without the test opening the list again, so the list has to
    // refresh when the editor closes.
    EXPECT_EQ(qobject_cast<AccountListViewController*>(top())->tableView()->cellForRow({1, 0})->textLabel()->text(),
              "Salary");
}

TEST_F(AccountScreensTest, FieldsRefuseWhatWouldPassTheirRules)
{
    auto* editor = show<AccountViewController>();
    TextField* title = editor->accountTitleTextField();
    TextField* number = editor->accountNumberTextField();
    const QString fifty(50, QLatin1Char('a'));
    // A paste that breaks a rule changes nothing, not even by its valid part: ",45" does not add
    // 45. The 17 characters of the full number leave room for 12 (19 in total) but not for 1234.
    // Dashes are allowed in the number, and Persian digits arrive as plain ones.
    const struct {
        TextField* field;
        QString before;
        const char* pasted;
        QString after;
    } cases[] = {
        {number, "0123-45-6789012-1", "1234", "0123-45-6789012-1"}, // would make 21
        {number, "0123-45-6789012-1", "12", "0123-45-6789012-112"},
        {number, "0123", "-45", "0123-45"},
        {number, "0123", "a", "0123"},
        {number, "0123", ",45", "0123"},
        {number, "", "۰۱۲۳", "0123"},
        {title, fifty, "b", fifty},
        {title, "Savings", "#1", "Savings"},
        {title, "Savings", "|1", "Savings"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before.toStdString() + " + " + c.pasted);
        // Setting the text directly gives each case a known start, whatever the previous case left
        // in the same field.
        c.field->setText(c.before);
        paste(c.field, QString::fromUtf8(c.pasted));
        EXPECT_EQ(c.field->text(), c.after);
    }
    // The field still holds "0123" from the last number case, so the expected twenty digits rely
    // on type replacing the old text.
    type(number, "012345678901234567890");
    EXPECT_EQ(number->text(), "01234567890123456789") << "a 21st character cannot be typed";

    // The return key moves from the title to the number, and from the number to the OK button.
    title->setFocus();
    QTest::keyClick(title, Qt::Key_Return);
    EXPECT_TRUE(number->hasFocus());
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_TRUE(editor->okButton()->hasFocus());
}

TEST_F(AccountScreensTest, ALongTitleIsShownWholeAtEveryFontSize)
{
    const QString longest = QStringLiteral("Savings of the family, kept for the years to come.");
    // Ties the sample to the editor's limit: if the limit changes, this stops the test before it
    // measures a title that is no longer the longest.
    ASSERT_EQ(longest.size(), AccountEditorForm::MaxTitleLength);
    storeAccount("1001", longest, 1);
    for (int fontSize = 1; fontSize <= 3; ++fontSize) {
        for (const char* language : {"en_US", "fa_IR"}) {
            SCOPED_TRACE(std::to_string(fontSize) + language);
            // The settings are applied before the list is shown, so each of the six combinations
            // lays out its rows with its own font and language.
            setSettings(language, fontSize);
            auto* list = show<AccountListViewController>();
            TableViewCell* cell = list->tableView()->cellForRow({1, 0});
            ASSERT_NE(cell, nullptr);
            QLabel* label = cell->textLabel();
            EXPECT_EQ(label->text(), longest);
            // heightForWidth is the height the text needs at the label's present width. If it
            // exceeded the real height, the last lines would be cut off.
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << "the title is clipped";
            // A row may grow for a long title but must not fall below the normal row height.
            EXPECT_GE(cell->height(), m_router->heightForRowOfTables());
        }
    }
}
