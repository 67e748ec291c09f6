/*
 * Checks the two screens that change the language and the font size, on success and when the store
 * refuses the write. Each choice must be saved first and reported by an alert afterwards;
 * answering a success alert leads back to the main menu, answering an error alert leaves the
 * screen open. The tests read the user record again after reopenStore to see what reached the
 * file.
 */
#include <QFile>

#include "model/UserBC.h"
#include "tests/ui/SettingsScreenTest.h"
#include "ui/settings/ChangeFontSizeViewController.h"
#include "ui/settings/ChangeLanguageViewController.h"
#include "ui/settings/SettingsKeys.h"

namespace
{

class LanguageAndFontSizeTest : public SettingsScreenTest
{
protected:
    // Fetches the record anew on each call, so it can be used before and after reopenStore without
    // keeping an old object.
    UserInfoPtr user() { return UserBC(app()).getUserInfo(); }
    // The whole file is compared, so any write that alters it shows up, not just a changed font
    // size.
    QByteArray fileBytes()
    {
        QFile file(test.store().storeFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

// Two cases switch the language and two tap the one already set, which is reported in the same
// way. The screen's title is expected in the old language, the alert's texts in the new one.
TEST_F(LanguageAndFontSizeTest, TheChosenLanguageIsStoredReportedAndTheMainMenuFollows)
{
    const struct {
        const char* before;
        bool persian; // the button tapped
        const char* after;
    } cases[] = {
        {"en_US", true, "fa_IR"}, {"fa_IR", false, "en_US"}, {"en_US", false, "en_US"}, {"fa_IR", true, "fa_IR"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        setSettings(c.before);
        auto* screen = show<ChangeLanguageViewController>();
        EXPECT_EQ(screen->title(), ResourceManager::getUIResourceName(app().texts, "TITLE_SELECT_LANGUAGE", c.before));
        QTest::mouseClick(c.persian ? screen->persianButton() : screen->englishButton(), Qt::LeftButton);
        settle();
        reopenStore(); // stored before the alert is answered
        EXPECT_EQ(user()->language(), c.after);
        OverlayPanel* alert = lastPanel();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->title(), ResourceManager::getUIResourceName(app().texts, "CHANGE_LANGUAGE", c.after));
        EXPECT_EQ(alert->message(), ResourceManager::getUIResourceName(app().texts, "CHANGED_LANGUAGE", c.after));
        EXPECT_EQ(top(), screen);
        // The screen is still on top up to here; it is the answer to the alert that closes it.
        alert->clickButton(0);
        settle();
        EXPECT_EQ(top(), m_root) << "back to the main menu";
    }
}

TEST_F(LanguageAndFontSizeTest, ALanguageTheStoreDoesNotTakeIsAnErrorAndTheScreenStays)
{
    auto* screen = show<ChangeLanguageViewController>();
    {
        // Makes the save fail for as long as the block lasts. The error alert must then appear in
        // English, as the stored language has not changed.
        StoreWriteLock lock(context());
        ASSERT_TRUE(lock.locked());
        QTest::mouseClick(screen->persianButton(), Qt::LeftButton);
        settle();
        const auto [title, message] = answerAlert();
        EXPECT_EQ(title, text("ERROR_TITLE"));
        EXPECT_EQ(message, text(SettingsKeys::MSG_CHANGE_SAVE_FAILED));
        EXPECT_EQ(user()->language(), "en_US") << "the screens go on in the stored language";
    }
    EXPECT_EQ(top(), screen);
    reopenStore();
    EXPECT_EQ(user()->language(), "en_US");
}

// Sizes count from 1 and rows from 0, so size 2 preselects row 1 and tapping row 2 stores size 3.
// For the stored 7 no row fits and row 0 is shown; tapping it stores 1.
TEST_F(LanguageAndFontSizeTest, FontSizeChoicesInOrder)
{
    const struct {
        int stored;
        int preselected;
        int chosen; // row tapped
        int after;  // in the file
    } cases[] = {
        {2, 1, 2, 3}, {3, 2, 0, 1}, {1, 0, 1, 2}, {2, 1, 1, 2}, // the size already set: nothing written, still reported
        {7, 0, 0, 1}, // a size outside 1 to 3 shows "small" and the first choice replaces it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        setSettings("en_US", c.stored);
        auto* screen = show<ChangeFontSizeViewController>();
        EXPECT_EQ(screen->title(), text(SettingsKeys::TITLE_CHANGE_FONT_SIZE));
        DwComboBox* list = screen->fontSizeList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->arrayData(), (QStringList{text("TITLE_SMALL"), text("TITLE_MEDIUM"), text("TITLE_LARG")}));
        EXPECT_EQ(list->geometry(), QRect(10, 50, 300, 31));
        EXPECT_EQ(list->selectedIndex(), c.preselected);
        EXPECT_EQ(lastPanel(), nullptr) << "opening changes nothing and reports nothing";
        // Holds for the stored 7 as well: showing "small" does not correct the record, a choice
        // does.
        EXPECT_EQ(user()->fontSize(), c.stored);

        // Taken after the screen has opened and before the choice, so a difference can come from
        // the choice alone.
        const QByteArray file = fileBytes();
        choose(list, c.chosen);
        // True for the case {2, 1, 1, 2}: the record already has the size, so the file must stay
        // the same byte for byte while the success alert still follows.
        if (c.after == c.stored) {
            EXPECT_EQ(fileBytes(), file) << "nothing written";
        }
        const auto [title, message] = answerAlert();
        EXPECT_EQ(title, text(SettingsKeys::TITLE_CHANGE_FONT_SIZE));
        EXPECT_EQ(message, text(SettingsKeys::MSG_CHANGE_SUCCESSFULLY));
        EXPECT_EQ(top(), m_root) << "the alert's dismissal closes the screen";
        reopenStore();
        EXPECT_EQ(user()->fontSize(), c.after);
    }
}

TEST_F(LanguageAndFontSizeTest, AFontSizeTheStoreDoesNotTakeIsAnErrorAndTheScreenStays)
{
    setSettings("en_US", 2);
    auto* screen = show<ChangeFontSizeViewController>();
    {
        StoreWriteLock lock(context());
        ASSERT_TRUE(lock.locked());
        choose(screen->fontSizeList(), 2);
        const auto [title, message] = answerAlert();
        EXPECT_EQ(title, text("ERROR_TITLE"));
        EXPECT_EQ(message, text(SettingsKeys::MSG_CHANGE_SAVE_FAILED));
        EXPECT_EQ(user()->fontSize(), 2);
        // The list had moved to row 2 with the choice; it must return to row 1, the stored size 2.
        EXPECT_EQ(screen->fontSizeList()->selectedIndex(), 1);
    }
    EXPECT_EQ(top(), screen);
    // At least one: the test requires that the failure is reported, not how many times.
    EXPECT_GE(storeFailures, 1);
    reopenStore();
    EXPECT_EQ(user()->fontSize(), 2);
}
