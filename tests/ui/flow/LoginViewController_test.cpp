/*
 * Tests the login screen: which passwords it accepts, where it leads after a right one, and what
 * its field and labels hold. The route depends on three stored things, namely the state of the
 * keys, the send type and the edition, so the fixture seeds these before the screen is shown. A
 * recording router then tells a push above the login from a new stack. The digest comparison is
 * checked separately, without a screen.
 */
#include <QFile>

#include "edition/HlvInfo.h"
#include "model/RecordStore.h"
#include "tests/ui/FlowScreenTest.h"
#include "ui/flow/LoginViewController.h"
#include "util/EncryptionType.h"

namespace
{

// How far the activation has come, as seen in the key store: a record marked as pending, just the
// default record, or a full set of saved keys.
enum class KeyState { ActivationPending, DefaultKey, BankKeys };

class LoginTest : public FlowScreenTest
{
protected:
    // The key store as each stage of an activation leaves it.
    void seedKeys(KeyState state)
    {
        // Constructing KeyBC is all that DefaultKey needs, and it also makes last() below valid.
        // The default record and the encryption type depend on the edition, so the edition must be
        // chosen before this is called.
        KeyBC keys(ctx()); // an empty store gets the default key record of the edition
        if (state == KeyState::ActivationPending) {
            KeyInfoPtr current = keys.keyInfoList().last();
            current->setActKey(true);
            ASSERT_TRUE(keys.saveCurrentContext());
        } else if (state == KeyState::BankKeys) {
            // One value serves for all three keys, as these tests look at where the login leads
            // and not at the keys themselves.
            const QString key = QStringLiteral("00112233445566778899AABBCCDDEEFF");
            ASSERT_TRUE(keys.saveKeyWithEncKey(key, key, key, HlvInfo::GetEncriptionType(ctx().settings)));
        }
    }

    void SetUp() override
    {
        FlowScreenTest::SetUp();
        // The password for tests that do not replace the store; a test that removes the store file
        // has to store it again.
        storePassword("4321");
    }
    // Types the password and taps OK on a login that is the root of the stack.
    LoginViewController* login(const QString& password)
    {
        auto* screen = show<LoginViewController>({}, true);
        typeInto(screen->passwordTextField(), password);
        tap(screen->okButton());
        return screen;
    }
};

} // namespace

// Length is checked first: "432" and the empty text get the length message, the rest get the
// failure message. "43210" begins with the right password and is still refused.
TEST_F(LoginTest, ShortAndWrongPasswordsAreRefusedAsOftenAsTheyAreTyped)
{
    seedKeys(KeyState::BankKeys);
    const struct {
        const char* password;
        const char* message;
    } cases[] = {{"432", "MSG_PASSWORD_LENTGH_INVALIDE"},
                 {"", "MSG_PASSWORD_LENTGH_INVALIDE"},
                 {"1234", "MSG_LOGIN_UNSUCESS"},
                 {"43210", "MSG_LOGIN_UNSUCESS"},
                 {"4322", "MSG_LOGIN_UNSUCESS"}};
    auto* screen = show<LoginViewController>({}, true);
    // Any number of failures: no count, no lock-out.
    for (int round = 0; round < 3; ++round) {
        for (const auto& c : cases) {
            typeInto(screen->passwordTextField(), c.password);
            tap(screen->okButton());
            EXPECT_EQ(answerAlert(), text(c.message)) << c.password;
            EXPECT_EQ(screen->passwordTextField()->text(), c.password) << "the field keeps its text";
            EXPECT_EQ(top(), screen);
            EXPECT_TRUE(m_router->newStacks.empty());
            EXPECT_TRUE(m_router->moves.empty());
        }
    }
    // After fifteen refusals, three rounds of five, the right password still opens the main menu.
    typeInto(screen->passwordTextField(), "4321");
    tap(screen->okButton());
    EXPECT_EQ(lastPanel(), nullptr);
    ASSERT_EQ(m_router->newStacks.size(), 1u);
    EXPECT_EQ(top()->className(), "CommandListViewController");
}

// With no digest stored, even the password that was valid a moment ago must be refused.
TEST_F(LoginTest, NoStoredPasswordAcceptsNothing)
{
    seedKeys(KeyState::BankKeys);
    storePassword("4321");
    UserBC users(app());
    users.getUserInfo()->setPass(QString());
    // The login reads the stored record, so the emptied password has to be saved first.
    ASSERT_TRUE(users.saveCurrentContext());
    login("4321");
    EXPECT_EQ(answerAlert(), text("MSG_LOGIN_UNSUCESS"));
    EXPECT_TRUE(m_router->newStacks.empty());
}

// A pending activation goes back to the choice of send type, whatever type is stored. With the
// default key, web service leads to the mobile number screen; SMS leads to confirmation, except in
// tarvin, which asks for the national code first. Saved bank keys open the main menu on a new
// stack. For example, tarvin with web service and the default key expects ShowOnlyMobileNumber to
// be "NO", where the other editions expect "YES".
TEST_F(LoginTest, TheFourRoutesResumeTheActivationWhereItStopped)
{
    const struct {
        KeyState keys;
        const char* sendType;
        const char* edition;
        const char* next;
        const char* showOnlyMobileNumber; // nullptr: no parameters
        bool loadAfterFirstLogin;
        int command;
        bool newStack;
    } cases[] = {
        {KeyState::ActivationPending, "sms", "sorbel", "ChooseSMSSendTypeViewController", nullptr, true, 9, false},
        {KeyState::ActivationPending, "webService", "tarvin", "ChooseSMSSendTypeViewController", nullptr, true, 9,
         false},
        {KeyState::ActivationPending, "sms", "welkarin", "WKChooseSMSSendTypeViewController", nullptr, true, 9, false},
        {KeyState::ActivationPending, "webService", "kestrin", "WKChooseSMSSendTypeViewController", nullptr, true, 9,
         false},
        {KeyState::DefaultKey, "webService", "sorbel", "GetMobileNumberViewController", "YES", false, 100, false},
        {KeyState::DefaultKey, "webService", "welkarin", "GetMobileNumberViewController", "YES", false, 100, false},
        {KeyState::DefaultKey, "webService", "kestrin", "GetMobileNumberViewController", "YES", false, 100, false},
        {KeyState::DefaultKey, "webService", "tarvin", "GetMobileNumberViewController", "NO", false, 100, false},
        {KeyState::DefaultKey, "sms", "sorbel", "ConfirmSendViewController", nullptr, false, 100, false},
        {KeyState::DefaultKey, "sms", "kestrin", "ConfirmSendViewController", nullptr, false, 100, false},
        {KeyState::DefaultKey, "sms", "tarvin", "GetNationalCodeInSMSTypeViewController", nullptr, false, 100, false},
        {KeyState::BankKeys, "webService", "sorbel", "CommandListViewController", nullptr, false, 0, true},
        {KeyState::BankKeys, "sms", "tarvin", "CommandListViewController", nullptr, false, 0, true},
        {KeyState::BankKeys, "sms", "kestrin", "CommandListViewController", nullptr, false, 0, true},
    };
    for (const auto& c : cases) {
        // Names the row in each failure message, since the checks below do not do so themselves.
        SCOPED_TRACE(std::string(c.edition) + " " + c.sendType + " -> " + c.next);
        // Every row starts from its own store.
        reopen();
        // QFile::remove returns false when there is no such file, so this also confirms that the
        // previous store was on disk. Password, send type and keys are then all written anew.
        ASSERT_TRUE(QFile::remove(storeFile()));
        setSettings("en_US");
        storePassword("4321");
        storeSendType(c.sendType);
        useEdition(c.edition);
        // Comes after useEdition because the seeded keys follow the edition's settings.
        seedKeys(c.keys);

        LoginViewController* screen = login("4321");
        ASSERT_EQ(lastPanel(), nullptr);
        ASSERT_EQ(top()->className(), c.next);
        if (c.newStack) {
            EXPECT_EQ(stack()->viewControllers().size(), 1) << "the main menu is the root of a new stack";
            EXPECT_TRUE(top()->navigationItem()->rightBarButtonTitle().isNull());
            EXPECT_EQ(topRequest().command(), 0) << "a fresh request";
            // The checks below concern a pushed screen: a move, its parameters and the login still
            // underneath. None of them applies to a new stack.
            continue;
        }
        ASSERT_EQ(m_router->moves.size(), 1u);
        const RecordingNavigate::Move& move = m_router->moves.front();
        EXPECT_FALSE(move.hideBackButton);
        EXPECT_TRUE(move.copy);
        // Built from the row and compared as a whole, so a parameter the row does not name fails
        // the test too. Rows with neither value expect an empty map.
        QVariantMap params;
        if (c.showOnlyMobileNumber)
            params.insert("ShowOnlyMobileNumber", c.showOnlyMobileNumber);
        if (c.loadAfterFirstLogin)
            params.insert("LoadAfterFirstLogin", "YES");
        EXPECT_EQ(move.params, params);
        EXPECT_EQ(stack()->viewControllers().size(), 2) << "pushed above the login";
        EXPECT_EQ(stack()->viewControllers().first(), screen);
        EXPECT_EQ(topRequest().command(), c.command);
        // The type is 4 in every pushed row, whatever the command.
        EXPECT_EQ(topRequest().type(), 4);
    }
}

// The limit drops the twenty-first key. A refused letter is skipped without ending the input, so
// "1a2b" leaves "12".
TEST_F(LoginTest, TheFieldTakesTwentyCharactersDigitsOnlyButLettersInKestrin)
{
    seedKeys(KeyState::BankKeys);
    const struct {
        const char* edition;
        const char* typed;
        const char* kept;
    } cases[] = {{"sorbel", "123456789012345678901", "12345678901234567890"},
                 {"sorbel", "1a2b", "12"},
                 {"tarvin", "4a3b", "43"},
                 {"kestrin", "ab12", "ab12"}};
    for (const auto& c : cases) {
        useEdition(c.edition);
        // A new screen is made for each row after the edition is set, as the edition decides what
        // the field accepts.
        auto* screen = show<LoginViewController>({}, true);
        typeInto(screen->passwordTextField(), c.typed);
        EXPECT_EQ(screen->passwordTextField()->text(), c.kept) << c.edition << " " << c.typed;
        EXPECT_TRUE(screen->passwordTextField()->isSecureTextEntry());
    }
}

// Compares with the dictionary's text for each key instead of with fixed wording, so a change of
// wording does not break this test; what it pins down is which key each edition uses.
TEST_F(LoginTest, TextsByEditionAndLanguage)
{
    const struct {
        const char* edition;
        const char* welcome;
    } cases[] = {{"tarvin", "TARVIN_WELCOME"},
                 {"sorbel", "SORBEL_WELCOME"},
                 {"kestrin", "KESTRIN_WELCOME"},
                 {"welkarin", "WK_WELCOME"}};
    for (const auto& c : cases) {
        useEdition(c.edition);
        for (const char* language : {"en_US", "fa_IR"}) {
            setSettings(language);
            auto* screen = show<LoginViewController>({}, true);
            const QString lang = QString::fromLatin1(language);
            auto* welcome = screen->form().bankMessageLabel;
            auto* label = screen->form().passwordLebel;
            // Stops here if a label was not connected, before either pointer is used.
            ASSERT_TRUE(welcome && label);
            EXPECT_EQ(welcome->text(), textIn(c.welcome, lang));
            EXPECT_EQ(label->text(), textIn("TXT_LOGIN_PASS", lang));
            EXPECT_EQ(screen->form().okButtonLabel->text(), textIn("BTN_LOGIN", lang));
            EXPECT_EQ(bool(label->alignment() & Qt::AlignRight), lang == "fa_IR") << c.edition << " " << language;
            EXPECT_FALSE(screen->form().logoImageView->pixmap().isNull()) << c.edition;
        }
    }
}

TEST(LoginRules, DigestsCompareWhole)
{
    // The rows differ in the last digit, in the first digit, in length by one, and in letter case.
    // Case counts, so both sides must be written in the same case, upper case for the stored
    // digests. Two empty texts are equal by this function, so it does not by itself refuse a
    // missing password.
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {{"81DC9BDB52D04DC20036DBD8313ED055", "81DC9BDB52D04DC20036DBD8313ED055", true},
                 {"81DC9BDB52D04DC20036DBD8313ED055", "81DC9BDB52D04DC20036DBD8313ED056", false},
                 {"81DC9BDB52D04DC20036DBD8313ED055", "91DC9BDB52D04DC20036DBD8313ED055", false},
                 {"81DC9BDB52D04DC20036DBD8313ED055", "81DC9BDB52D04DC20036DBD8313ED05", false},
                 {"81DC9BDB52D04DC20036DBD8313ED055", "", false},
                 {"", "", true},
                 {"81dc9bdb52d04dc20036dbd8313ed055", "81DC9BDB52D04DC20036DBD8313ED055", false}};
    for (const auto& c : cases)
        EXPECT_EQ(LoginViewController::constantTimeEquals(c.a, c.b), c.equal) << c.a << " " << c.b;
}
