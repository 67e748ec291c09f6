/*
 * Checks the activation screens from the text typed to the request handed on: which fields each
 * mode shows, which input is refused, and what is stored and sent. A parameter picks between
 * sending only the mobile number and sending number, national code and activation key together,
 * and the edition decides whether the national code is asked. A tap on OK runs the checks first,
 * then the store, then the move to the confirm screen, so a failure at one stage must leave the
 * later ones untouched. The tests watch this through the router's recorded moves, the top request
 * and the key and user records.
 */
#include <QClipboard>
#include <QTextEdit>

#include "model/RecordStore.h"
#include "tests/support/StoreWriteLock.h"

#include "tests/ui/FlowScreenTest.h"
#include "ui/flow/GetMobileNumberViewController.h"
#include "ui/flow/GetNationalCodeInSMSTypeViewController.h"
#include "ui/flow/SwitchExitViewController.h"

namespace
{

// Adds one shortcut to the shared screen fixture: opening the mobile number screen in a chosen
// mode.
class ActivationScreensTest : public FlowScreenTest
{
protected:
    // Sets the mode parameter before the screen is shown. A null pointer leaves the parameters
    // alone, which selects the mobile-only mode, while an empty string is passed on and selects
    // the activation-key mode.
    GetMobileNumberViewController* mobileScreen(const char* showOnlyMobileNumber)
    {
        return show<GetMobileNumberViewController>([showOnlyMobileNumber](FlowRouter& router) {
            if (showOnlyMobileNumber)
                router.setParams({{"ShowOnlyMobileNumber", showOnlyMobileNumber}});
        });
    }
};

} // namespace

// Activation-key mode needs the parameter to be present and to be exactly "NO" or empty. Absent
// parameters, another key or a lower-case "no" all give the mobile-only mode, so the comparison is
// case-sensitive.
TEST(ActivationRules, ModeFromTheParameters)
{
    const struct {
        bool withParams;
        const char* key;
        const char* value;
        bool activationKeyMode;
    } cases[] = {{false, nullptr, nullptr, false},
                 {true, "ShowOnlyMobileNumber", "YES", false},
                 {true, "ShowOnlyMobileNumber", "NO", true},
                 {true, "ShowOnlyMobileNumber", "", true},
                 {true, "ShowOnlyMobileNumber", "no", false},
                 {true, "LoadAfterFirstLogin", "YES", false}};
    for (const auto& c : cases) {
        QVariantMap params;
        // The key is null only in the row without parameters, where a null map is passed in place
        // of this one.
        if (c.key)
            params.insert(c.key, c.value);
        EXPECT_EQ(GetMobileNumberViewController::activationKeyMode(c.withParams ? &params : nullptr),
                  c.activationKeyMode)
            << (c.key ? c.key : "none") << " " << (c.value ? c.value : "");
    }
}

// The pairs of rows sit on both sides of each limit: 11 and 12 digits for the number, 6 and 7
// characters for the key, 9 and 10 digits for the national code. An empty result means that the
// fields pass. The key counts only in key mode, and the code only when the tarvin flag is set as
// well, so a mobile-only row passes with both empty.
TEST(ActivationRules, ChecksInOrder)
{
    const struct {
        bool keyMode;
        bool tarvin;
        const char* mobile;
        const char* key;
        const char* code;
        const char* failure;
    } cases[] = {
        {false, false, "98912123456", "", "", "MSG_MOBILE_NUMBER_SHORT"},
        {false, false, "989121234567", "", "", ""},
        {false, true, "989121234567", "", "", ""},
        {true, false, "", "ABC1234", "", "MSG_MOBILE_NUMBER_SHORT"},
        {true, false, "989121234567", "ABC123", "", "MSG_ACTIVATION_KEY_SHORT"},
        {true, false, "989121234567", "ABC1234", "", ""},
        {true, true, "989121234567", "ABC1234", "123456789", "MSG_NATIONALCODE_SHORT_LENGTH"},
        {true, true, "989121234567", "ABC1234", "1234567890", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetMobileNumberViewController::checkFields(c.keyMode, c.tarvin, c.mobile, c.key, c.code),
                  QLatin1String(c.failure))
            << c.mobile << " " << c.key << " " << c.code;
}

TEST_F(ActivationScreensTest, MobileOnlyModeSendsTheNumberWithCommandNineAndKeepsItInTheKeyRecord)
{
    // Tarvin asks for the national code in the other mode, so running both editions shows that
    // this mode hides it regardless.
    for (const char* edition : {"sorbel", "tarvin"}) {
        useEdition(edition);
        auto* screen = mobileScreen("YES");
        EXPECT_FALSE(screen->pin());
        EXPECT_FALSE(screen->activationKeyTextField()->isVisible());
        EXPECT_FALSE(screen->nationalCodeTextField()->isVisible());
        EXPECT_FALSE(screen->mobileNumberTextField()->isReadOnly());

        // A different number is stored beforehand, so that a write made before the length check
        // would show up as a changed record.
        ASSERT_TRUE(KeyBC(app()).saveMobileNumber("989350000000"));
        typeInto(screen->mobileNumberTextField(), "98912123456");
        tap(screen->okButton());
        EXPECT_EQ(answerAlert(), text("MSG_MOBILE_NUMBER_SHORT"));
        EXPECT_TRUE(m_router->moves.empty());
        EXPECT_EQ(KeyBC(app()).getMobileNumber(), "989350000000") << "nothing stored before the checks pass";

        // Letters are dropped and a thirteenth digit is refused.
        typeInto(screen->mobileNumberTextField(), "98a91212345678");
        EXPECT_EQ(screen->mobileNumberTextField()->text(), "989121234567");
        tap(screen->okButton());
        ASSERT_EQ(m_router->moves.size(), 1u) << edition;
        EXPECT_EQ(m_router->moves.front().className, "ConfirmSendViewController");
        EXPECT_FALSE(m_router->moves.front().hideBackButton);
        EXPECT_TRUE(m_router->moves.front().copy);
        EXPECT_EQ(topRequest().command(), 9);
        EXPECT_EQ(topRequest().type(), 4);
        EXPECT_EQ(topRequest().parameters(), "989121234567");
        EXPECT_EQ(KeyBC(app()).getMobileNumber(), "989121234567");
    }
}

// The parameters are number, code and key joined by "#". An edition without a national code leaves
// its place empty but keeps both delimiters, as in "989121234567##ABC1234", so the key is always
// the third field.
TEST_F(ActivationScreensTest, ActivationKeyModeSendsNumberCodeAndKeyWithCommandHundred)
{
    const struct {
        const char* edition;
        const char* code;
        const char* parameters;
        const char* storedCode;
    } cases[] = {{"sorbel", "", "989121234567##ABC1234", ""},
                 {"welkarin", "", "989121234567##ABC1234", ""},
                 {"tarvin", "0012345678", "989121234567#0012345678#ABC1234", "0012345678"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        // Each edition starts from an empty store; otherwise the national code expected at the end
        // could come from an earlier pass.
        freshStore();
        useEdition(c.edition);
        // The number has to be stored before the screen opens, because the screen fills its field
        // from the record and makes it read-only.
        ASSERT_TRUE(KeyBC(app()).saveMobileNumber("989121234567"));
        auto* screen = mobileScreen("NO");
        ASSERT_TRUE(screen->pin());
        EXPECT_EQ(screen->mobileNumberTextField()->text(), "989121234567");
        EXPECT_TRUE(screen->mobileNumberTextField()->isReadOnly());
        EXPECT_TRUE(screen->activationKeyTextField()->isVisible());
        EXPECT_TRUE(screen->activationKeyTextField()->hasFocus());
        const bool tarvin = QString(c.edition) == "tarvin";
        EXPECT_EQ(screen->nationalCodeTextField()->isVisible(), tarvin);

        // Six characters are one short of the required seven, and the alert gives the focus back
        // to the field that has to be corrected.
        typeInto(screen->activationKeyTextField(), "ABC123");
        tap(screen->okButton());
        EXPECT_EQ(answerAlert(), text("MSG_ACTIVATION_KEY_SHORT"));
        EXPECT_TRUE(screen->activationKeyTextField()->hasFocus());
        // The eighth character is refused while typing, so the field itself ensures the upper
        // limit and the check on OK has only to look for short keys.
        typeInto(screen->activationKeyTextField(), "ABC12345");
        EXPECT_EQ(screen->activationKeyTextField()->text(), "ABC1234");
        if (tarvin) {
            // Nine digits with a valid key reach the national code check, which runs only for this
            // edition. The code that follows begins with two zeros, which must survive both in the
            // request and in the user record.
            typeInto(screen->nationalCodeTextField(), "001234567");
            tap(screen->okButton());
            EXPECT_EQ(answerAlert(), text("MSG_NATIONALCODE_SHORT_LENGTH"));
            EXPECT_TRUE(screen->nationalCodeTextField()->hasFocus());
            typeInto(screen->nationalCodeTextField(), c.code);
        }
        tap(screen->okButton());
        ASSERT_EQ(m_router->moves.size(), 1u);
        EXPECT_EQ(m_router->moves.front().className, "ConfirmSendViewController");
        EXPECT_TRUE(m_router->moves.front().hideBackButton) << "the key entry is left only by sending";
        EXPECT_EQ(topRequest().command(), 100);
        EXPECT_EQ(topRequest().type(), 4);
        EXPECT_EQ(topRequest().parameters(), c.parameters);
        EXPECT_EQ(UserBC(app()).getUserInfo()->nationalCode(), c.storedCode);
    }
}

// Typing and pasting are refused differently: a typed delimiter is dropped and the characters
// around it stay, while a paste that contains one is rejected as a whole and leaves the field as
// it was.
TEST_F(ActivationScreensTest, TheActivationKeyRefusesTheParameterDelimiters)
{
    // A "#" in the key would make four parameters of three; "|" parts the fields of a message.
    const struct {
        const char* name;
        bool paste;
        const char* entered;
        const char* kept;
    } cases[] = {
        {"typed hash", false, "AB#C123", "ABC123"},   {"typed bar", false, "AB|C123", "ABC123"},
        {"pasted hash", true, "AB#C123", ""},         {"pasted bar", true, "ABC|123", ""},
        {"pasted clean", true, "ABC1234", "ABC1234"},
    };
    useEdition("sorbel");
    ASSERT_TRUE(KeyBC(app()).saveMobileNumber("989121234567"));
    auto* screen = mobileScreen("NO");
    ASSERT_TRUE(screen->pin());
    TextField* key = screen->activationKeyTextField();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        key->setFocus();
        // The field is shared by all cases, and a rejected paste is recognised only by the field
        // staying empty, so the text of the previous case has to go first.
        key->clear();
        if (c.paste) {
            QApplication::clipboard()->setText(QLatin1String(c.entered));
            key->paste();
        } else {
            QTest::keyClicks(key, QLatin1String(c.entered));
        }
        EXPECT_EQ(key->text(), QLatin1String(c.kept));
    }
    // What is sent has the three fields of the key exchange, the key whole.
    key->clear();
    // Both "#" are dropped while typing and exactly seven characters remain, so the key passes the
    // length check and the request can be examined.
    QTest::keyClicks(key, "A#BC#1234");
    tap(screen->okButton());
    ASSERT_EQ(m_router->moves.size(), 1u);
    EXPECT_EQ(topRequest().parameters(), "989121234567##ABC1234");
    EXPECT_EQ(topRequest().parameters().count(QLatin1Char('#')), 2);
}

// The number field is read-only and only the store can fill it, so without a stored number the
// user cannot get past the length check, even with a valid key.
TEST_F(ActivationScreensTest, ActivationKeyModeWithoutAStoredNumberCannotBeSent)
{
    auto* screen = mobileScreen("");
    ASSERT_TRUE(screen->pin());
    EXPECT_TRUE(screen->mobileNumberTextField()->text().isEmpty());
    EXPECT_TRUE(screen->mobileNumberTextField()->isReadOnly());
    typeInto(screen->activationKeyTextField(), "ABC1234");
    tap(screen->okButton());
    EXPECT_EQ(answerAlert(), text("MSG_MOBILE_NUMBER_SHORT"));
    EXPECT_TRUE(m_router->moves.empty());
}

TEST_F(ActivationScreensTest, MobileOnlyModeMovesOkIntoThePlaceOfTheHiddenFields)
{
    // OK's place as laid out: the activation-key screen keeps it there where it asks the national code
    // (elsewhere OK moves up into the place of that hidden field).
    const QString edition = ctx().settings.edition;
    useEdition("tarvin");
    auto* full = mobileScreen("NO");
    // The position is read while this screen is the one shown, and only the number is carried over
    // to the comparison below.
    const int fullTop = full->okButton()->y();
    useEdition(edition);
    auto* mobileOnly = mobileScreen(nullptr);
    // A smaller y is higher up, so OK is moved upwards by the shift. Its caption is a separate
    // label that has to move with it, or the text would stay behind at the old place.
    EXPECT_EQ(mobileOnly->okButton()->y(), fullTop - GetMobileNumberViewController::MobileOnlyOkShift);
    EXPECT_EQ(mobileOnly->form().okButtonLabel->y(), mobileOnly->okButton()->y());
}

// The request has the same three-field layout as the key exchange, with the number and the key
// left empty, which gives "#1234567890#". The input "12345x678901" shows both filters at once: the
// letter is dropped and the eleventh digit is refused.
TEST_F(ActivationScreensTest, NationalCodeScreenSendsTheCodeBetweenTwoEmptyFields)
{
    useEdition("tarvin");
    auto* screen = show<GetNationalCodeInSMSTypeViewController>();
    EXPECT_TRUE(screen->nationalCodeTextField()->hasFocus());
    typeInto(screen->nationalCodeTextField(), "123456789");
    tap(screen->okButton());
    EXPECT_EQ(answerAlert(), text("MSG_NATIONALCODE_SHORT_LENGTH"));
    EXPECT_TRUE(m_router->moves.empty());
    typeInto(screen->nationalCodeTextField(), "12345x678901");
    EXPECT_EQ(screen->nationalCodeTextField()->text(), "1234567890");
    tap(screen->okButton());
    ASSERT_EQ(m_router->moves.size(), 1u);
    EXPECT_EQ(m_router->moves.front().className, "ConfirmSendViewController");
    EXPECT_FALSE(m_router->moves.front().hideBackButton);
    EXPECT_EQ(topRequest().command(), 100);
    EXPECT_EQ(topRequest().type(), 4);
    EXPECT_EQ(topRequest().parameters(), "#1234567890#");
    // The activation-key screen does store the national code in the user record, so this
    // difference between the two screens is intended to hold.
    EXPECT_TRUE(UserBC(app()).getUserInfo()->nationalCode().isEmpty()) << "this screen stores nothing";
}

TEST_F(ActivationScreensTest, NoticeLeadsToTheKeyEntryWithoutABackButton)
{
    // The expected text is fetched for the language by name, so a screen that kept the language of
    // the previous pass would fail.
    for (const char* language : {"en_US", "fa_IR"}) {
        setSettings(language);
        auto* screen = show<SwitchExitViewController>({}, true);
        EXPECT_EQ(screen->textView()->toPlainText(), textIn("SwitchExit", language));
        EXPECT_TRUE(screen->textView()->isReadOnly());
        EXPECT_TRUE(screen->title().isEmpty());
        tap(screen->okButton());
        ASSERT_EQ(m_router->moves.size(), 1u);
        const RecordingNavigate::Move& move = m_router->moves.front();
        EXPECT_EQ(move.className, "GetMobileNumberViewController");
        EXPECT_TRUE(move.hideBackButton);
        EXPECT_TRUE(move.copy);
        // The value "NO" is what puts the next screen into activation-key mode, and pin() below
        // confirms that it arrived there.
        EXPECT_EQ(move.params, (QVariantMap{{"ShowOnlyMobileNumber", "NO"}}));
        auto* next = qobject_cast<GetMobileNumberViewController*>(top());
        // qobject_cast gives null when another class is on top, so the test has to stop here
        // before the pointer is used.
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(next->pin());
        EXPECT_TRUE(next->navigationItem()->hidesBackButton());
        EXPECT_TRUE(next->navigationItem()->rightBarButtonTitle().isNull());
    }
}

// Saving comes before moving on: when the store refuses the number, the user gets an alert and
// stays on the screen. The entered number remains in the field, so a second tap succeeds without
// typing it again.
TEST_F(ActivationScreensTest, NothingIsSentWhenTheStoreRefusesTheNumber)
{
    auto* screen = mobileScreen("YES");
    typeInto(screen->mobileNumberTextField(), "989121234567");
    {
        // The lock lasts to the end of this block, which has to include the tap and its alert. The
        // later tap then finds the store writable.
        StoreWriteLock lock(context());
        // Without a held lock the save would go through, and the failures below would say nothing
        // about the screen.
        ASSERT_TRUE(lock.locked());
        tap(screen->okButton());
        EXPECT_EQ(answerAlert(), text("MSG_CHANGE_SAVE_FAILED"));
    }
    EXPECT_TRUE(m_router->moves.empty());
    EXPECT_TRUE(KeyBC(app()).getMobileNumber().isEmpty());
    tap(screen->okButton());
    ASSERT_EQ(m_router->moves.size(), 1u);
    EXPECT_EQ(KeyBC(app()).getMobileNumber(), "989121234567");
}
