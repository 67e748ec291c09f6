/*
 * Drives the change-password screen through key presses and taps, and checks the alert, the screen
 * on top and the digest held in the store. The fixture stores the digest of "1234" before each
 * test, so that is the old password a test starts from. submit() fills the three fields, taps OK
 * and answers the alert, and the tests then read the result back through storedPass(). One test
 * walks through refusals and accepted changes in sequence; the others cover field input per
 * edition, the focus order and a store that refuses the write.
 */
#include <QApplication>
#include <QClipboard>

#include "model/UserBC.h"
#include "platform/ui/TextField.h"
#include "tests/ui/SettingsScreenTest.h"
#include "ui/settings/ProgramChangePasswordViewController.h"
#include "ui/settings/SettingsKeys.h"
#include "util/Helper.h"

namespace
{

class PasswordChangeTest : public SettingsScreenTest
{
protected:
    // The inherited set-up has to run first, because storePassword works through app().
    void SetUp() override
    {
        SettingsScreenTest::SetUp();
        storePassword("1234");
    }
    // MD5 yields 16 bytes, so the hex text is 32 characters long. The first test also pins the
    // letters to upper case.
    QString digest(const QString& password) { return Helper::byteToHex(Helper::md5ByteWithStringInput(password)); }
    // ASSERT_TRUE leaves only this helper, not its caller. Called from SetUp, a failed save still
    // stops the test, since gtest skips the body after a fatal failure in SetUp.
    void storePassword(const QString& password)
    {
        UserBC users(app());
        users.getUserInfo()->setPass(digest(password));
        ASSERT_TRUE(users.saveCurrentContext());
    }
    // Builds a new UserBC on each call, so no user object is held across reopenStore().
    QString storedPass() { return UserBC(app()).getUserInfo()->pass(); }
    void type(TextField* field, const QString& text)
    {
        // The old content is cleared first, because a screen that refused a change is used again
        // for the next case. The text then arrives as single key events, so the field's input
        // filter sees each character. An empty text sends no keys and leaves the field empty.
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    // Fills the three fields and taps OK; the alert's title and message, answered.
    std::pair<QString, QString> submit(ProgramChangePasswordViewController* screen, const QString& old,
                                       const QString& fresh, const QString& repeated)
    {
        type(screen->oldPasswordTextField(), old);
        type(screen->currentPasswordTextField(), fresh);
        type(screen->repeatCurrentPasswordTextField(), repeated);
        QTest::mouseClick(screen->okButton(), Qt::LeftButton);
        // The alert is answered as part of the submission, so callers look at top() only once an
        // accepted change has gone back to the main menu.
        settle();
        return answerAlert();
    }
};

} // namespace

// The cases depend on their order, because the stored password carries over from one to the next.
// The sixth changes "1234" to "5678", so the seventh must give "5678" as the old one.
TEST_F(PasswordChangeTest, ChecksInOrderThenTheNewDigestIsStored)
{
    const struct {
        const char* old;
        const char* fresh;
        const char* repeated;
        const char* message;
        const char* storedAfter; // the password whose digest the file holds
    } cases[] = {
        {"9999", "12", "34", SettingsKeys::MSG_LOGIN_UNSUCESS_CHANGE_PASSWORD, "1234"}, // the old one is checked first
        {"", "5678", "5678", SettingsKeys::MSG_LOGIN_UNSUCESS_CHANGE_PASSWORD, "1234"},
        {"1234", "567", "5678", "MSG_PASSWORD_LENTGH_INVALIDE", "1234"},
        {"1234", "5678", "567", "MSG_PASSWORD_LENTGH_INVALIDE", "1234"},
        {"1234", "5678", "5679", SettingsKeys::MSG_PASSWORD_REPEAT_INVALIDE, "1234"},
        {"1234", "5678", "5678", SettingsKeys::MSG_LOGOUT_FOR_CHANGES, "5678"},
        {"5678", "5678", "5678", SettingsKeys::MSG_LOGOUT_FOR_CHANGES, "5678"}, // the same again is accepted
        {"5678", "12345678901234567890", "12345678901234567890", SettingsKeys::MSG_LOGOUT_FOR_CHANGES,
         "12345678901234567890"},
    };
    auto* screen = show<ProgramChangePasswordViewController>();
    EXPECT_EQ(screen->title(), text(SettingsKeys::TITLE_CHANGE_PASSWORD));
    EXPECT_TRUE(screen->oldPasswordTextField()->hasFocus());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const bool accepted = c.message == SettingsKeys::MSG_LOGOUT_FOR_CHANGES;
        // A refused change leaves the screen open and it is used again; after an accepted one the
        // main menu is on top and a new screen is needed.
        if (top() != screen)
            screen = show<ProgramChangePasswordViewController>();
        const auto [title, message] = submit(screen, c.old, c.fresh, c.repeated);
        EXPECT_EQ(title, accepted ? QString() : text("ERROR_TITLE"));
        EXPECT_EQ(message, text(c.message));
        EXPECT_EQ(top() == m_root, accepted) << "an accepted change returns to the main menu";
        // Reopening before the comparison makes the digest come from what was saved, not from an
        // object still in memory.
        reopenStore();
        EXPECT_EQ(storedPass(), digest(c.storedAfter));
        EXPECT_EQ(storedPass().size(), 32);
        EXPECT_EQ(storedPass(), storedPass().toUpper());
    }
}

// A refused letter does not end the input: in tarvin "12ab34" becomes "1234", the digits after the
// letters still being taken. Of 21 typed digits the first 20 stay. The number pad is expected in
// kestrin too, although letters are kept there.
TEST_F(PasswordChangeTest, FieldsKeepDigitsOutsideKestrinAndNeverPassTwentyCharacters)
{
    const struct {
        const char* edition;
        const char* typed;
        const char* kept;
    } cases[] = {{"tarvin", "12ab34", "1234"},
                 {"sorbel", "1a2b3c4", "1234"},
                 {"kestrin", "12ab34", "12ab34"},
                 {"tarvin", "123456789012345678901", "12345678901234567890"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        // The edition is chosen before the screen is created, and each case gets its own screen.
        useEdition(c.edition);
        auto* screen = show<ProgramChangePasswordViewController>();
        for (TextField* field : {screen->oldPasswordTextField(), screen->currentPasswordTextField(),
                                 screen->repeatCurrentPasswordTextField()}) {
            type(field, QString::fromUtf8(c.typed));
            EXPECT_EQ(field->text(), c.kept);
            EXPECT_EQ(field->keyboardType(), TextField::KeyboardType::NumberPad);
            EXPECT_TRUE(field->isSecureTextEntry());
        }
    }
    // A paste that would pass twenty characters is refused whole.
    auto* screen = show<ProgramChangePasswordViewController>();
    TextField* field = screen->currentPasswordTextField();
    type(field, "1234567890");
    // 10 characters present plus 11 pasted make 21, one too many. Unlike typing, which keeps what
    // fits, the paste adds nothing.
    QApplication::clipboard()->setText("12345678901");
    field->paste();
    EXPECT_EQ(field->text(), "1234567890");
}

TEST_F(PasswordChangeTest, ReturnMovesOldToNewToRepetition)
{
    auto* screen = show<ProgramChangePasswordViewController>();
    QTest::keyClick(screen->oldPasswordTextField(), Qt::Key_Return);
    EXPECT_TRUE(screen->currentPasswordTextField()->hasFocus());
    QTest::keyClick(screen->currentPasswordTextField(), Qt::Key_Return);
    EXPECT_TRUE(screen->repeatCurrentPasswordTextField()->hasFocus());
    QTest::keyClick(screen->repeatCurrentPasswordTextField(), Qt::Key_Return);
    // There is no field after the repetition, so Return just gives up the focus.
    EXPECT_FALSE(screen->repeatCurrentPasswordTextField()->hasFocus());
}

TEST_F(PasswordChangeTest, APasswordTheStoreDoesNotTakeIsAnErrorAndTheOldOneStaysValid)
{
    auto* screen = show<ProgramChangePasswordViewController>();
    {
        // The lock lives only for this block, so the save fails inside it and can succeed after
        // it. Without the lock the change would be accepted and the test would show nothing, hence
        // the assertion.
        StoreWriteLock lock(context());
        ASSERT_TRUE(lock.locked());
        const auto [title, message] = submit(screen, "1234", "5678", "5678");
        EXPECT_EQ(title, text("ERROR_TITLE"));
        EXPECT_EQ(message, text("MSG_PASSWORD_SAVE_FAILED"));
        // Read while the store is still locked and not reopened: the user record in use must
        // already be back at the old digest.
        EXPECT_EQ(storedPass(), digest("1234")) << "the login compares with the old password";
    }
    EXPECT_EQ(top(), screen);
    EXPECT_GE(storeFailures, 1);
    // A later save that succeeds must not bring the refused password with it. If "5678" were still
    // pending in the context, this save would write it and the reopened store would show it.
    ASSERT_TRUE(test.store().saveContext());
    reopenStore();
    EXPECT_EQ(storedPass(), digest("1234"));
}
