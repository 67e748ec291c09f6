/*
 * Taps the two language buttons and follows what comes after: the choice is stored, the rules open
 * in a panel in that language, and the answer decides whether the user moves on. The screen is the
 * root of the stack and has a recording router, so a move can be checked both in the router's
 * notes and on the stack.
 */
#include <QPushButton>

#include "tests/ui/ScreenTestFixture.h"
#include "ui/flow/LanguageSelectionViewController.h"

namespace
{

class LanguageScreenTest : public ScreenTest
{
protected:
    LanguageSelectionViewController* show()
    {
        auto* screen = new LanguageSelectionViewController(app());
        screen->setNavigateDelegate(std::make_shared<RecordingNavigate>(app()));
        installStack(screen);
        return screen;
    }
    RecordingNavigate* router(LanguageSelectionViewController* screen)
    {
        // The cast holds because show() gave the screen a RecordingNavigate; a screen with another
        // kind of router must not be passed in.
        return static_cast<RecordingNavigate*>(screen->navigateDelegate());
    }
    static OverlayPanel* lastPanel()
    {
        const auto panels = OverlayPanel::shownPanels();
        return panels.isEmpty() ? nullptr : panels.last();
    }
    // Each call makes a new UserBC, so the language is asked for again rather than read from a
    // user object held since before the tap.
    QString storedLanguage() { return UserBC(app()).getUserInfo()->language(); }
};

} // namespace

TEST_F(LanguageScreenTest, EachButtonStoresItsLanguageAndShowsTheRulesInIt)
{
    const struct {
        bool persian;
        const char* stored;
        const char* rulesStart;
        const char* ok;
        const char* cancel;
    } cases[] = {
        {false, "en_US", "Rules of mobile banking", "OK", "Cancel"},
        {true, "fa_IR", "قوانین استفاده از همراه‌بانک", "تأیید", "انصراف"},
        {false, "en_US", "Rules of mobile banking", "OK", "Cancel"},
    };
    // The first language stored is the other one, so every tap changes it.
    setSettings("fa_IR");
    auto* screen = show();
    EXPECT_EQ(screen->title(), "") << "the language screen has no title";
    // One screen serves all the rows, so the second and third also check that a tap works again
    // after the rules were declined.
    for (const auto& c : cases) {
        QTest::mouseClick(c.persian ? screen->persianButton() : screen->englishButton(), Qt::LeftButton);
        EXPECT_EQ(storedLanguage(), c.stored);
        OverlayPanel* sheet = lastPanel();
        ASSERT_NE(sheet, nullptr) << c.stored;
        EXPECT_TRUE(sheet->title().startsWith(QString::fromUtf8(c.rulesStart))) << c.stored;
        EXPECT_EQ(sheet->buttonTitles(), (QStringList{QString::fromUtf8(c.ok), QString::fromUtf8(c.cancel)}));
        // Declined: the sheet closes, the language stays stored, the user stays here.
        sheet->clickButton(1);
        settle();
        EXPECT_TRUE(router(screen)->moves.empty());
        EXPECT_EQ(stack()->topViewController(), screen);
        EXPECT_EQ(storedLanguage(), c.stored);
    }
}

TEST_F(LanguageScreenTest, AcceptingTheRulesMovesToThePasswordSetUp)
{
    setSettings("fa_IR");
    auto* screen = show();
    QTest::mouseClick(screen->englishButton(), Qt::LeftButton);
    ASSERT_NE(lastPanel(), nullptr);
    lastPanel()->clickButton(0);
    settle();
    const auto& moves = router(screen)->moves;
    // Ends the test here if no move was noted, before front() would read an empty list.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves.front().className, "FirstLoginViewController");
    EXPECT_FALSE(moves.front().hideBackButton);
    EXPECT_TRUE(moves.front().copy);
    // The recording router also carries the move out, so the new screen is really on top.
    EXPECT_EQ(stack()->topViewController()->className(), "FirstLoginViewController");
    EXPECT_EQ(stack()->viewControllers().size(), 2) << "the language screen stays below";
}
