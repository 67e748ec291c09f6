/*
 * Checks the main menu: its items for each edition, the screens they open, the request data
 * cleared on each appearance, and the exit. Rows are found by their translated title and tapped
 * with the mouse, and the router's recorded move and the screen on top show the result. Quitting
 * is replaced by a handler that counts the calls and reads the font size back from the reopened
 * store, so that the test can go on and still see what was saved.
 */
#include <memory>

#include "model/RecordStore.h"
#include "tests/ui/FlowScreenTest.h"
#include "ui/common/ScreenTable.h"
#include "ui/flow/CommandListViewController.h"

namespace
{

// Installs its own quit handler around each test, next to the set-up of the shared screen fixture.
class MainMenuTest : public FlowScreenTest
{
protected:
    void SetUp() override
    {
        FlowScreenTest::SetUp();
        // The handler is set through the class, not through one screen, so it works for every menu
        // a test opens. It captures this fixture and must not outlive it.
        CommandListViewController::setQuitHandler([this]() {
            ++m_quits;
            // What the file holds when the application ends.
            reopen();
            m_fontSizeAtQuit = UserBC(app()).getUserInfo()->fontSize();
        });
    }
    void TearDown() override
    {
        // The handler is removed before the base class takes down what it uses, and before the
        // fixture it points to is destroyed.
        CommandListViewController::setQuitHandler({});
        FlowScreenTest::TearDown();
    }
    CommandListViewController* menu() { return show<CommandListViewController>({}, true); }
    // The key of an item is its translated title; its value holds the icon's name.
    static QStringList titles(CommandListViewController* screen)
    {
        QStringList shown;
        for (const ListAdapter& item : screen->listItem())
            shown << item.key();
        return shown;
    }
    // Taps the row whose title has the key's text.
    void tapItem(CommandListViewController* screen, const char* key)
    {
        const int section = static_cast<int>(titles(screen).indexOf(text(key)));
        // A title that is not in the menu gives the index -1. The assertion leaves only this
        // helper, so the calling test goes on and fails at its own checks.
        ASSERT_GE(section, 0) << key;
        // Each item is a section of its own with a single row, so the item's index is the section
        // and the row is 0.
        TableViewCell* cell = screen->tableView()->cellForRow({section, 0});
        ASSERT_NE(cell, nullptr);
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(20, 10));
        settle();
    }
    int m_quits = 0;
    int m_fontSizeAtQuit = 0;
};

} // namespace

TEST_F(MainMenuTest, ItemsByEdition)
{
    const QStringList all{"TITLE_CARDS_LIST",    "TITLE_ACCOUNTS_LIST", "TITILE_OTHER_SERVICE", "TITLE_SETTING",
                          "TITLE_SETTINGS_LOGS", "TITLE_HELP",          "TITLE_ABOUT",          "TITLE_EXIT"};
    const struct {
        const char* edition;
        QStringList missing;
        const char* aboutIcon;
    } cases[] = {{"sorbel", {}, "mabout_sorbel.png"},
                 {"tarvin", {"TITILE_OTHER_SERVICE"}, "mabout_tarvin.png"},
                 {"welkarin", {"TITILE_OTHER_SERVICE"}, "mabout_wkbank.png"},
                 {"kestrin", {"TITLE_ACCOUNTS_LIST", "TITILE_OTHER_SERVICE"}, "mabout_kestrin1"}};
    for (const auto& c : cases) {
        useEdition(c.edition);
        auto* screen = menu();
        QStringList expected;
        // Walking the full list and skipping the missing keys keeps the order, so the comparison
        // checks the sequence as well as the presence of the items.
        for (const QString& key : all) {
            if (!c.missing.contains(key))
                expected << text(key.toLatin1().constData());
        }
        EXPECT_EQ(titles(screen), expected) << c.edition;
        // About is the last item but one, before Exit, in every edition: index 6 of 8 for sorbel,
        // index 4 of 6 for kestrin.
        EXPECT_EQ(screen->listItem().at(expected.size() - 2).value(), c.aboutIcon) << c.edition;
        EXPECT_EQ(screen->title(), text("TITLE_COMMAND_LIST"));
    }
}

TEST_F(MainMenuTest, EachAppearanceStartsANewRequestAndShowsTheCurrentLanguage)
{
    auto* screen = menu();
    // This is a reference to the router's own request, so what the menu clears when it appears
    // again can be read here directly.
    CommandRequestInfo& request = m_router->getCommandRequestInfo();
    request.setCommand(119);
    request.setCardNumber("6037990011223344");
    request.setAccountNumber("0101234567");
    request.setParameters("a#b");
    request.setInformations("x");
    request.setPassword("1234");
    request.setTrackingCode("170000000012345");
    request.setType(12);
    request.setCardTitle("salary");

    // Another screen covers the menu and is then popped, so the same menu object appears a second
    // time. The language changes in between, which means that titles and cells have to be rebuilt
    // on appearance and not only on creation.
    auto* cover = new HalvoraViewController(ctx());
    cover->setNavigateDelegate(std::make_shared<Navigate>(ctx()));
    stack()->push(cover, false);
    settle();
    setSettings("fa_IR");
    stack()->pop(false);
    settle();

    EXPECT_EQ(request.command(), 0);
    for (const QString& cleared : {request.cardNumber(), request.accountNumber(), request.parameters(),
                                   request.informations(), request.password(), request.trackingCode()})
        EXPECT_TRUE(cleared.isEmpty());
    EXPECT_EQ(request.type(), 12) << "kept";
    EXPECT_EQ(request.cardTitle(), "salary") << "kept";
    EXPECT_EQ(titles(screen).first(), textIn("TITLE_CARDS_LIST", "fa_IR"));
    EXPECT_EQ(screen->title(), textIn("TITLE_COMMAND_LIST", "fa_IR"));
    // The cell's identifier differs by language, so a cell reused from the English table would be
    // noticed here.
    EXPECT_EQ(screen->tableView()->cellForRow({0, 0})->reuseIdentifier(), "FarsiCell");
}

TEST_F(MainMenuTest, ItemsOpenTheirScreensAndThoseNotBuiltYetDoNothing)
{
    useEdition("sorbel");
    const struct {
        const char* key;
        const char* screen;
        bool copy;
        int type; // -1: unchanged
    } cases[] = {{"TITLE_CARDS_LIST", "CardListViewController", true, 8},
                 {"TITLE_ACCOUNTS_LIST", "AccountListViewController", true, 12},
                 {"TITILE_OTHER_SERVICE", "OtherServiceViewController", true, 12},
                 {"TITLE_SETTING", "ConfigurationsListViewController", false, -1},
                 {"TITLE_HELP", "HelpListViewController", false, -1},
                 {"TITLE_SETTINGS_LOGS", "ChooseLogViewController", false, -1},
                 {"TITLE_ABOUT", "AboutViewController", false, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        auto* screen = menu();
        // Type 4 is none of the types the menu sets, so an item that leaves the type alone can be
        // told from one that sets 8 or 12. It is set after the menu has appeared and just before
        // the tap.
        m_router->getCommandRequestInfo().setType(4);
        tapItem(screen, c.key);
        ASSERT_EQ(m_router->moves.size(), 1u);
        EXPECT_EQ(m_router->moves.front().className, c.screen);
        EXPECT_EQ(m_router->moves.front().copy, c.copy);
        EXPECT_FALSE(m_router->moves.front().hideBackButton);
        EXPECT_EQ(m_router->getCommandRequestInfo().type(), c.type < 0 ? 4 : c.type);
        // The move names a class, and this checks that a screen of that class was really put on
        // the stack.
        EXPECT_EQ(top()->className(), c.screen);
    }
}

TEST_F(MainMenuTest, ExitAsksAndOnYesSavesTheStoreAndQuits)
{
    auto* screen = menu();
    tapItem(screen, "TITLE_EXIT");
    OverlayPanel* alert = lastPanel();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), text("TITLE_EXIT"));
    EXPECT_EQ(alert->message(), text("MSG_EXIT"));
    EXPECT_EQ(alert->buttonTitles(), (QStringList{text("TITLE_NO"), text("TITLE_YES")}));
    // Buttons are answered by their index in the list above: 0 is No, 1 is Yes.
    answerAlert(0);
    EXPECT_EQ(m_quits, 0);
    EXPECT_EQ(top(), screen);

    // A change still pending in the context when the user leaves.
    UserBC users(app());
    // The change is made in memory and deliberately not saved. The handler reads from the reopened
    // store, so it can find 3 only if the exit saved before calling it.
    users.getUserInfo()->setFontSize(3);
    ASSERT_TRUE(users.managedObjectContext()->hasChanges());
    tapItem(screen, "TITLE_EXIT");
    answerAlert(1);
    EXPECT_EQ(m_quits, 1);
    EXPECT_EQ(m_fontSizeAtQuit, 3) << "saved before the application ends";
}
