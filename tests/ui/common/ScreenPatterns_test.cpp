#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>

#include "platform/ui/FontHelper.h"
#include "platform/ui/KeyboardNotifications.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "tests/ui/ScreenTestFixture.h"
#include "ui/common/ChoiceButtonsScreen.h"
#include "ui/common/Navigate.h"
#include "ui/common/RequestHandOver.h"
#include "ui/common/SendMode.h"
#include "ui/common/ServiceMenuScreen.h"
#include "ui/common/StoredItemEditorScreen.h"
#include "ui/common/StoredItemListScreen.h"
#include "ui/flow/FirstLoginViewController.h"
#include "ui_TypeChoice.h"

namespace patterns
{

// A stored-item list over an in-memory list of titles.
class TitleListScreen : public StoredItemListScreen
{
    Q_OBJECT
public:
    using StoredItemListScreen::StoredItemListScreen;

    QStringList stored;
    QStringList shown;
    QStringList opened;

protected:
    int loadRecords() override
    {
        shown = stored;
        return static_cast<int>(shown.size());
    }
    QString recordTitle(int position) override { return shown.at(position); }
    RowTexts rowTexts() const override { return {"madd.png", "TITLE_OK", "BTN_CANCEL", "BTN_OK"}; }
    void openEditor() override { opened << "editor"; }
    void openRecord(int position) override { opened << "open " + shown.at(position); }
    void editRecord(int position) override { opened << "edit " + shown.at(position); }
    bool deleteRecord(int position) override
    {
        stored.removeAt(position);
        return true;
    }
};

// A menu whose first two title keys have the same text in both languages ("OK").
class EqualTitlesMenu : public ServiceMenuScreen
{
    Q_OBJECT
public:
    using ServiceMenuScreen::ServiceMenuScreen;

    QStringList ran;

protected:
    QList<QPair<QString, QString>> menuItems() const override
    {
        return {{"TITLE_OK", "madd.png"}, {"BTN_OK", "madd.png"}, {"BTN_CANCEL", "madd.png"}};
    }
    QList<Action> actions() override
    {
        return {{"TITLE_OK", [this]() { ran << "TITLE_OK"; }},
                {"BTN_OK", [this]() { ran << "BTN_OK"; }},
                {"BTN_CANCEL", [this]() { ran << "BTN_CANCEL"; }}};
    }
};

// An editor of e-mail records by address.
class AddressEditor : public StoredItemEditorScreen
{
    Q_OBJECT
public:
    using StoredItemEditorScreen::StoredItemEditorScreen;

    using StoredItemEditorScreen::showResult;

protected:
    QString recordKeyParam() const override { return "emailaddress"; }
};

// Two choices that set the request's type and open the terms screen.
class TypeChoice : public ChoiceButtonsScreen
{
    Q_OBJECT
public:
    using ChoiceButtonsScreen::ChoiceButtonsScreen;

    Ui::TypeChoice ui{};

protected:
    QWidget* loadView() override { return setUpChoices(ui); }
    Choice firstChoice() const override
    {
        return {"TITLE_OK", [](CommandRequestInfo& r) { r.setType(8); }, "AgreementViewController"};
    }
    Choice secondChoice() const override { return {"BTN_CANCEL", {}, "AgreementViewController"}; }
};

} // namespace patterns

using namespace patterns;

class ScreenPatternsTest : public ScreenTest
{
protected:
    template <class T> T* show()
    {
        auto* screen = new T(app());
        screen->setNavigateDelegate(std::make_shared<Navigate>(app()));
        installStack(screen);
        return screen;
    }
};

TEST_F(ScreenPatternsTest, StoredItemListRowsAndTheirMenu)
{
    setSettings("en_US");
    auto* list = show<TitleListScreen>();
    TableView* table = list->tableView();
    ASSERT_EQ(table->numberOfSections(), 1) << "no records: the add row alone";
    TableViewCell* add = table->cellForRow({0, 0});
    EXPECT_EQ(add->reuseIdentifier(), "AddingCell");
    EXPECT_EQ(add->textLabel()->text(), "OK");
    EXPECT_TRUE(add->editMenuItems().isEmpty()) << "the add row has no menu";

    list->stored = QStringList{"salary", "savings", "travel"};
    list->viewWillAppear(false); // records are read again on every appearance
    ASSERT_EQ(table->numberOfSections(), 4);
    for (int section = 1; section <= 3; ++section) {
        auto* cell = qobject_cast<HalvoraTableViewCell*>(table->cellForRow({section, 0}));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->reuseIdentifier(), "Cell");
        EXPECT_EQ(cell->index(), section);
        EXPECT_EQ(cell->textLabel()->text(), list->stored.at(section - 1));
        EXPECT_EQ(cell->editMenuItems().size(), 2);
    }

    // The menu acts on the record of its own row, also after the rows were handed out again.
    qobject_cast<HalvoraTableViewCell*>(table->cellForRow({2, 0}))->editMenuItems().at(1).action();
    qobject_cast<HalvoraTableViewCell*>(table->cellForRow({2, 0}))->editMenuItems().at(0).action();
    EXPECT_EQ(list->stored, (QStringList{"salary", "travel"}));
    EXPECT_EQ(table->numberOfSections(), 3);
    qobject_cast<HalvoraTableViewCell*>(table->cellForRow({2, 0}))->editMenuItems().at(0).action();
    qobject_cast<HalvoraTableViewCell*>(table->cellForRow({1, 0}))->editMenuItems().at(0).action();
    EXPECT_TRUE(list->stored.isEmpty());
    EXPECT_EQ(table->numberOfSections(), 1) << "deleting the last record leaves the add row";

    list->didSelectRow(table, {0, 0});
    EXPECT_EQ(list->opened, (QStringList{"edit savings", "editor"}));
    EXPECT_FALSE(list->isSendMode());
}

TEST_F(ScreenPatternsTest, ALongPressOnARecordRowOffersDeleteAndEditForThatRecord)
{
    TableViewCell::setDefaultLongPressInterval(0);
    setSettings("en_US");
    auto* list = new TitleListScreen(app());
    list->stored = QStringList{"salary", "savings", "travel"};
    list->setNavigateDelegate(std::make_shared<Navigate>(app()));
    installStack(list);
    TableView* table = list->tableView();
    const struct {
        int section;
        QStringList offered; // empty: no menu
        const char* opened;  // what the second item opens
    } cases[] = {{0, {}, nullptr}, {2, {"Cancel", "OK"}, "edit savings"}, {3, {"Cancel", "OK"}, "edit travel"}};
    for (const auto& c : cases) {
        list->opened.clear();
        TableViewCell* cell = table->cellForRow({c.section, 0});
        ASSERT_NE(cell, nullptr);
        QTest::mousePress(cell, Qt::LeftButton, {}, QPoint(20, 10));
        QCoreApplication::processEvents(); // the hold time passes
        QMenu* menu = cell->editMenu();
        if (c.offered.isEmpty()) {
            EXPECT_EQ(menu, nullptr) << "the add row has no menu";
        } else {
            ASSERT_NE(menu, nullptr) << c.section;
            QStringList titles;
            for (QAction* action : menu->actions())
                titles << action->text();
            EXPECT_EQ(titles, c.offered);
        }
        QTest::mouseRelease(cell, Qt::LeftButton, {}, QPoint(20, 10));
        EXPECT_TRUE(list->opened.isEmpty()) << "lifting after a long press is no tap";
        if (menu) {
            menu->actions().at(1)->trigger();
            EXPECT_EQ(list->opened, QStringList{c.opened});
            menu->close();
        }
        settle();
    }
    TableViewCell::setDefaultLongPressInterval(500);
}

TEST_F(ScreenPatternsTest, ListAndMenuScreensScaleTheirFontsOnEveryAppearance)
{
    const struct {
        int fontSize;
        double expected;
    } cases[] = {{1, 7}, {2, 14}, {3, 21}};
    for (const auto& c : cases) {
        setSettings("en_US", c.fontSize);
        auto* list = new TitleListScreen(app());
        auto* menu = new EqualTitlesMenu(app());
        for (HalvoraViewController* screen : std::initializer_list<HalvoraViewController*>{list, menu}) {
            screen->setNavigateDelegate(std::make_shared<Navigate>(app()));
            // A label on the screen's view beside the table, laid out at 14 points.
            auto* label = new QLabel("note", screen->view());
            FontHelper::setLayoutPointSize(label, 14);
            FontHelper::rememberLayoutSize(label);
            installStack(screen);
            EXPECT_EQ(FontHelper::layoutPointSize(label->font()), c.expected) << screen->className().toStdString();
            screen->viewWillAppear(false); // again: no compounding
            EXPECT_EQ(FontHelper::layoutPointSize(label->font()), c.expected) << screen->className().toStdString();
        }
    }
}

TEST_F(ScreenPatternsTest, AFinishedRequestGoesToThePinStepOrTheConfirmScreenWithTheBackButtonAndACopy)
{
    const struct {
        RequestHandOver::Next next;
        const char* screen;
    } cases[] = {{RequestHandOver::Next::PinStep, "PasswordViewController"},
                 {RequestHandOver::Next::ConfirmScreen, "ConfirmSendViewController"}};
    for (const auto& c : cases) {
        RecordingNavigate router(app());
        RequestHandOver::handOver(&router, c.next);
        ASSERT_EQ(router.moves.size(), 1u);
        EXPECT_EQ(router.moves.front().className, c.screen);
        EXPECT_FALSE(router.moves.front().hideBackButton);
        EXPECT_TRUE(router.moves.front().copy);
        EXPECT_TRUE(router.moves.front().params.isEmpty());
    }
    RequestHandOver::handOver(nullptr, RequestHandOver::Next::PinStep); // no router: nothing
}

TEST_F(ScreenPatternsTest, SendModeIsYesOnly)
{
    const QVariantMap yes = SendMode::sendModeParams();
    const QVariantMap empty{{"issendmode", ""}};
    const QVariantMap no{{"issendmode", "no"}};
    EXPECT_TRUE(SendMode::isSendMode(&yes));
    EXPECT_FALSE(SendMode::isSendMode(&empty));
    EXPECT_FALSE(SendMode::isSendMode(&no));
    EXPECT_FALSE(SendMode::isSendMode(nullptr));
}

TEST_F(ScreenPatternsTest, MenuDispatchTakesTheFirstTitleOfEqualText)
{
    for (const char* language : {"en_US", "fa_IR"}) {
        setSettings(language);
        auto* menu = show<EqualTitlesMenu>();
        ASSERT_EQ(menu->listItem().size(), 3);
        ASSERT_EQ(menu->tableView()->numberOfSections(), 3);
        menu->didSelectRow(menu->tableView(), {1, 0}); // the "BTN_OK" item, whose text equals TITLE_OK's
        menu->didSelectRow(menu->tableView(), {2, 0});
        menu->dispatch("no such title");
        EXPECT_EQ(menu->ran, (QStringList{"TITLE_OK", "BTN_CANCEL"})) << language;
        auto* cell = qobject_cast<HalvoraTableViewCell*>(menu->tableView()->cellForRow({0, 0}));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->isMirrored(), QLatin1String(language) == "fa_IR");
    }
}

TEST_F(ScreenPatternsTest, FormFollowsTheKeyboardOnce)
{
    setSettings("fa_IR");
    auto* form = show<FirstLoginViewController>();
    ScrollView* scroll = form->scrollView();
    ASSERT_NE(scroll, nullptr);
    const int full = scroll->height();
    auto* keyboard = KeyboardNotifications::instance();

    keyboard->postDidHide(QRect(0, 264, 320, 216)); // hidden without shown: nothing
    EXPECT_EQ(scroll->height(), full);
    EXPECT_FALSE(form->keyboardVisible());

    keyboard->postDidShow(QRect(0, 264, 320, 216));
    const int shrunk = scroll->height();
    EXPECT_LT(shrunk, full);
    // The scroll view ends at the keyboard's top edge, taken in the view's coordinates.
    EXPECT_EQ(scroll->geometry(), QRect(0, 0, 320, 264 - form->view()->mapTo(m_window.get(), QPoint(0, 0)).y()));
    EXPECT_TRUE(form->keyboardVisible());
    keyboard->postDidShow(QRect(0, 100, 320, 380)); // shown again while visible: nothing
    EXPECT_EQ(scroll->height(), shrunk);

    keyboard->postDidHide(QRect(0, 264, 320, 216));
    EXPECT_EQ(scroll->height(), full);
    EXPECT_FALSE(form->keyboardVisible());

    // Covered by another screen, the form no longer follows the keyboard.
    form->navigateDelegate()->navigateToViewController("AgreementViewController", false, true);
    ASSERT_NE(stack()->topViewController(), form);
    keyboard->postDidShow(QRect(0, 264, 320, 216));
    EXPECT_FALSE(form->keyboardVisible());
    EXPECT_EQ(scroll->height(), full);
}

TEST_F(ScreenPatternsTest, AFormFieldTakesAChangeOnlyWhenTheResultFitsItsLimit)
{
    const QString twenty = "12345678901234567890";
    const struct {
        const char* name;
        QString before;
        int selectFrom, selectLength; // the range the paste replaces
        QString pasted;
        QString after;
    } cases[] = {
        {"fits exactly", "1234", 4, 0, "5678901234567890", twenty},
        {"one too many", "1234", 4, 0, "56789012345678901", "1234"},
        {"far too long into an empty field", "", 0, 0, twenty + twenty, ""},
        {"over a selection, same length", twenty, 5, 5, "00000", "12345000001234567890"},
        {"over a selection, one longer", twenty, 5, 5, "000000", twenty},
    };
    setSettings("en_US");
    auto* form = show<FirstLoginViewController>(); // password fields of at most 20 characters
    TextField* field = form->passwordTextField();
    for (const auto& c : cases) {
        field->setText(c.before);
        field->setSelection(c.selectFrom, c.selectLength);
        if (c.selectLength == 0)
            field->setCursorPosition(c.selectFrom);
        QApplication::clipboard()->setText(c.pasted);
        field->paste();
        EXPECT_EQ(field->text(), c.after) << c.name;
    }
    // Deleting is always possible.
    field->setText(twenty);
    field->setCursorPosition(20);
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), twenty.left(19));
}

TEST_F(ScreenPatternsTest, EditorReadsItsParametersAndClosesAfterAResult)
{
    setSettings("en_US");
    auto* below = new TitleListScreen(app());
    below->setNavigateDelegate(std::make_shared<Navigate>(app()));
    NavigationController* navigation = installStack(below);
    const struct {
        QVariantMap params;
        bool sendMode;
        const char* key;
    } cases[] = {{{{"issendmode", "yes"}, {"emailaddress", "a@b.example"}}, true, "a@b.example"},
                 {{{"issendmode", ""}}, false, ""},
                 {{}, false, ""}};
    for (const auto& c : cases) {
        auto* editor = new AddressEditor(app());
        auto router = std::make_shared<Navigate>(app());
        router->setParams(c.params);
        editor->setNavigateDelegate(router);
        navigation->push(editor, false);
        EXPECT_EQ(editor->isSendMode(), c.sendMode);
        EXPECT_EQ(editor->recordKey(), c.key);

        editor->showResult("TITLE_NOT_PASSWORD_EQ", "BTN_OK");
        OverlayPanel* alert = OverlayPanel::shownPanels().last();
        EXPECT_EQ(alert->title(), "");
        EXPECT_EQ(alert->buttonTitles(), QStringList{"OK"});
        alert->clickButton(0);
        EXPECT_EQ(navigation->topViewController(), below);
        settle();
    }
}

TEST_F(ScreenPatternsTest, TheResultAlertsKindNotItsTextDecidesWhetherTheEditorCloses)
{
    setSettings("en_US");
    auto* below = new TitleListScreen(app());
    below->setNavigateDelegate(std::make_shared<Navigate>(app()));
    NavigationController* navigation = installStack(below);
    auto* editor = new AddressEditor(app());
    editor->setNavigateDelegate(std::make_shared<Navigate>(app()));
    navigation->push(editor, false);
    const struct {
        StoredItemEditorScreen::AfterAlert after;
        bool closes;
    } cases[] = {{StoredItemEditorScreen::AfterAlert::Stay, false}, {StoredItemEditorScreen::AfterAlert::Close, true}};
    for (const auto& c : cases) {
        editor->showResult("TITLE_NOT_PASSWORD_EQ", "BTN_OK", c.after); // the same message both times
        OverlayPanel::shownPanels().last()->clickButton(0);
        settle();
        EXPECT_EQ(navigation->topViewController(), c.closes ? static_cast<ViewController*>(below) : editor);
    }
}

TEST_F(ScreenPatternsTest, AChoiceButtonSetsItsFieldAndMovesOnWithTheRequest)
{
    setSettings("en_US");
    for (int which : {0, 1}) {
        auto* screen = show<TypeChoice>();
        screen->navigateDelegate()->getCommandRequestInfo().setCommand(105);
        EXPECT_EQ(screen->ui.firstButtonLabel->text(), "OK");
        EXPECT_EQ(screen->ui.secondButtonLabel->text(), "Cancel");
        QTest::mouseClick(which == 0 ? screen->ui.firstButton : screen->ui.secondButton, Qt::LeftButton);
        ViewController* next = stack()->topViewController();
        ASSERT_EQ(next->className(), "AgreementViewController");
        const CommandRequestInfo& request =
            static_cast<HalvoraViewController*>(next)->navigateDelegate()->getCommandRequestInfo();
        EXPECT_EQ(request.command(), 105);
        EXPECT_EQ(request.type(), which == 0 ? 8 : 4);
    }
}

#include "ScreenPatterns_test.moc"
