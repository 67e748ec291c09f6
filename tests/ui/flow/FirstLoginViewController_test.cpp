/*
 * Drives the first-login and agreement screens with simulated keys and clicks, then checks what
 * they show, store and navigate to. The fixture chooses an edition and build type, puts a screen
 * on a stack and gives it a recording router, so a test can read both the moves asked for and the
 * screen that came up. Settings and store have to be prepared before a screen is made. Most tests
 * walk a table of cases, and tests that read stored values back do so through fresh business
 * objects or ones made after the settings were chosen.
 */
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

#include "edition/EditionSettings.h"
#include "edition/HlvInfo.h"
#include "model/KeyBC.h"
#include "model/SmsCenterPhoneBC.h"
#include "platform/ui/TextField.h"
#include "tests/ui/ScreenTestFixture.h"
#include "ui/common/Navigate.h"
#include "ui/flow/AgreementViewController.h"
#include "ui/flow/FirstLoginViewController.h"

namespace
{

// Shared set-up for the tests below. The helpers return raw pointers for a test to look through;
// the screen and its router are kept alive elsewhere, not by the test.
class FirstLoginTest : public ScreenTest
{
protected:
    // A new run under the build's settings with another edition and build type.
    void useEdition(const QString& edition, const QString& buildType)
    {
        // Starts from the application's current settings, so fields not set here, such as the
        // version, keep their values. The two SMS centre numbers differ so that a test can tell
        // which one was picked. restart() comes last, after test.settings has been filled.
        m_settings = app().settings;
        m_settings.edition = edition;
        m_settings.buildType = buildType;
        m_settings.smsCenterTestNumber = "30001111";
        m_settings.smsCenterProductionNumber = "30002222";
        test.settings = m_settings;
        restart();
    }
    // Makes a screen of type T with its own recording router. The optional callback edits the
    // router's request before the screen gets the router and before it goes on the stack, so a
    // screen that reads the request while appearing finds it ready.
    template <class T> T* showScreen(std::function<void(CommandRequestInfo&)> request = {})
    {
        auto* screen = new T(app());
        auto router = std::make_shared<RecordingNavigate>(app());
        if (request)
            request(router->getCommandRequestInfo());
        screen->setNavigateDelegate(router);
        installStack(screen);
        return screen;
    }
    // The screen on a stack with a recording router; both fields typed, OK tapped.
    std::pair<FirstLoginViewController*, RecordingNavigate*> submit(const QString& first, const QString& second)
    {
        auto* screen = new FirstLoginViewController(app());
        auto router = std::make_shared<RecordingNavigate>(app());
        screen->setNavigateDelegate(router);
        installStack(screen);
        // Focus is moved by hand before each field is typed into, as a user would tap it. No
        // Return key is sent, so the fields' own focus handling plays no part here.
        screen->passwordTextField()->setFocus();
        QTest::keyClicks(screen->passwordTextField(), first);
        screen->passwordRepeatTextField()->setFocus();
        QTest::keyClicks(screen->passwordRepeatTextField(), second);
        QTest::mouseClick(screen->okButton(), Qt::LeftButton);
        // The local shared pointer ends with this return, so the raw router pointer is good only
        // while the screen keeps its share.
        return {screen, router.get()};
    }
    // Null when no panel is shown, which the tests read as no error reported.
    static OverlayPanel* lastPanel()
    {
        const auto panels = OverlayPanel::shownPanels();
        return panels.isEmpty() ? nullptr : panels.last();
    }
    // The settings of the current run, filled by useEdition. Tests compare stored values such as
    // the version and the service address with this copy.
    EditionSettings m_settings;
};

} // namespace

// Follows a valid password through to storage and navigation. Two editions go to the plain
// send-type screen and two to the WK one, while the stored values are checked in the same way for
// all four.
TEST_F(FirstLoginTest, AcceptedPasswordStoresTheFirstRunValuesAndMovesToTheEditionsSendTypeScreen)
{
    const struct {
        const char* edition;
        const char* next;
    } cases[] = {{"tarvin", "ChooseSMSSendTypeViewController"},
                 {"sorbel", "ChooseSMSSendTypeViewController"},
                 {"welkarin", "WKChooseSMSSendTypeViewController"},
                 {"kestrin", "WKChooseSMSSendTypeViewController"}};
    for (const auto& c : cases) {
        // The store is renewed before the settings and the edition are applied, so that the values
        // checked at the end of a row come from that row's own submit.
        freshStore();
        setSettings("en_US", 3);
        useEdition(c.edition, "product");
        auto [screen, router] = submit("4321", "4321");
        EXPECT_EQ(lastPanel(), nullptr) << c.edition;
        // Has to be fatal: front() on an empty vector is undefined. The count of one also shows
        // that a single tap makes a single move.
        ASSERT_EQ(router->moves.size(), 1u) << c.edition;
        const RecordingNavigate::Move& move = router->moves.front();
        EXPECT_EQ(move.className, c.next);
        EXPECT_FALSE(move.hideBackButton);
        EXPECT_TRUE(move.copy);
        // The parameter goes with the move in all four editions, whichever of the two screens is
        // next.
        EXPECT_EQ(move.params, (QVariantMap{{"LoadAfterFirstLogin", "YES"}})) << c.edition;

        UserInfoPtr user = UserBC(app()).getUserInfo();
        // MD5 of "4321" (openssl dgst -md5), upper-case hex.
        EXPECT_EQ(user->pass(), "D93591BDF7860E1E4EE2FCA799911215");
        // The repetition is stored as the same digest as the password, not as the typed text.
        EXPECT_EQ(user->rePass(), "D93591BDF7860E1E4EE2FCA799911215");
        EXPECT_EQ(user->fontSize(), 2);
        EXPECT_EQ(user->sendType(), "webService");
        EXPECT_EQ(user->configs(), m_settings.version);
        // The expected address is worked out from the settings of this run, so it follows the
        // edition of the row.
        EXPECT_EQ(user->url(), HlvInfo::getCurrentWebServiceURL(m_settings)) << c.edition;
        EXPECT_EQ(user->language(), "en_US");
    }
}

// Covers the order of the checks as well as their texts. For "123" and "1234" the two also differ,
// yet the length message wins; "1234" with an empty repetition gets it too, so both fields are
// measured before they are compared. "12345" and "1234" are both long enough and so reach the
// comparison.
TEST_F(FirstLoginTest, RefusedPasswordsShowTheirErrorAndStoreNothing)
{
    const struct {
        const char* language;
        const char* first;
        const char* second;
        const char* title;
        const char* message;
        const char* button;
    } cases[] = {
        {"en_US", "123", "1234", "Error", "The password must have at least 4 characters.", "OK"},
        {"en_US", "1234", "", "Error", "The password must have at least 4 characters.", "OK"},
        {"en_US", "1234", "1235", "Error", "The password and its repetition are not the same.", "OK"},
        {"fa_IR", "12", "12", "خطا", "رمز باید دست‌کم ۴ نویسه داشته باشد.", "تأیید"},
        {"fa_IR", "12345", "1234", "خطا", "رمز و تکرار آن یکسان نیستند.", "تأیید"},
    };
    useEdition("sorbel", "product");
    for (const auto& c : cases) {
        freshStore();
        setSettings(c.language);
        // Read before the submit and compared after it, so the check does not depend on what a new
        // store holds as password.
        const QString storedPass = UserBC(app()).getUserInfo()->pass();
        auto [screen, router] = submit(c.first, c.second);
        OverlayPanel* alert = lastPanel();
        ASSERT_NE(alert, nullptr) << c.first << " " << c.second;
        EXPECT_EQ(alert->title(), QString::fromUtf8(c.title));
        EXPECT_EQ(alert->message(), QString::fromUtf8(c.message));
        EXPECT_EQ(alert->buttonTitles(), QStringList{QString::fromUtf8(c.button)});
        EXPECT_TRUE(router->moves.empty());
        EXPECT_EQ(stack()->topViewController(), screen);
        EXPECT_EQ(UserBC(app()).getUserInfo()->pass(), storedPass) << "nothing stored";
        // The store is looked at through initForApplicationLaunching because constructing KeyBC
        // directly gives an empty store its default key record, and the list would then never be
        // empty.
        EXPECT_TRUE(KeyBC::initForApplicationLaunching(app()).keyInfoList().isEmpty());
        // Closes the alert before the next row; a panel left open could be picked up by
        // lastPanel() there and pass for the new one.
        alert->clickButton(0);
        settle();
    }
}

// Checks what the field keeps, keystroke by keystroke, in an edition that takes digits and in the
// one that also takes letters.
TEST_F(FirstLoginTest, PasswordFieldsStopAtTwentyAndTakeLettersOnlyInKestrin)
{
    setSettings("en_US");
    for (const char* edition : {"sorbel", "kestrin"}) {
        useEdition(edition, "product");
        auto* screen = showScreen<FirstLoginViewController>();
        TextField* field = screen->passwordTextField();
        field->setFocus();
        // Twenty-one keys are sent; the last "1" finds the field full and is dropped.
        QTest::keyClicks(field, "123456789012345678901");
        EXPECT_EQ(field->text(), "12345678901234567890") << edition;
        // Outside kestrin a letter is refused as it is typed: it never turns into a hidden digit.
        const bool letters = QLatin1String(edition) == "kestrin";
        // Refused letters do not stop the digits around them: "ab12" leaves "12", and "1x" leaves
        // "1". With letters allowed, each text is kept as typed.
        const struct {
            const char* typed;
            const char* kept;
            const char* keptWithLetters;
        } typing[] = {{"ab12", "12", "ab12"}, {"a", "", "a"}, {"1x", "1", "1x"}};
        for (const auto& t : typing) {
            // The field still holds twenty characters, or the previous row's text, and would
            // refuse or mix in the new keys.
            field->clear();
            QTest::keyClicks(field, t.typed);
            EXPECT_EQ(field->text(), letters ? t.keptWithLetters : t.kept) << edition << " " << t.typed;
        }
        EXPECT_EQ(field->isDigitsOnly(), !letters) << edition;
        // The number pad is expected in both editions, including kestrin, where the field takes
        // letters too.
        EXPECT_EQ(field->keyboardType(), TextField::KeyboardType::NumberPad);
        // Both fields have to hide their text and keep it out of the input method's predictions,
        // since the repetition holds the same secret.
        for (TextField* password : {screen->passwordTextField(), screen->passwordRepeatTextField()}) {
            EXPECT_TRUE(password->isSecureTextEntry()) << edition;
            EXPECT_TRUE(password->inputMethodHints() & Qt::ImhSensitiveData) << edition;
            EXPECT_TRUE(password->inputMethodHints() & Qt::ImhNoPredictiveText) << edition;
        }
    }
}

// Checks literal texts instead of dictionary keys, so a wrong entry in the dictionary shows up
// here. Alignment has to follow the language: right for Persian, not right for English.
TEST_F(FirstLoginTest, TextsByLanguageAndEdition)
{
    const struct {
        const char* language;
        const char* edition;
        const char* welcome;
        const char* repeatLabel;
    } cases[] = {
        {"fa_IR", "sorbel", "به همراه‌بانک سوربل خوش آمدید", "تکرار رمز برنامه:"},
        {"en_US", "tarvin", "Welcome to Tarvin mobile banking", "Repeat the password:"},
        {"en_US", "welkarin", "Welcome to Welkarin mobile banking", "Repeat the password:"},
    };
    for (const auto& c : cases) {
        freshStore();
        setSettings(c.language);
        useEdition(c.edition, "product");
        auto* screen = showScreen<FirstLoginViewController>();
        EXPECT_EQ(screen->findView<QLabel>("bankMessageLabel")->text(), QString::fromUtf8(c.welcome));
        auto* repeat = screen->findView<QLabel>("passwordRepeatLabel");
        EXPECT_EQ(repeat->text(), QString::fromUtf8(c.repeatLabel));
        EXPECT_EQ(bool(repeat->alignment() & Qt::AlignRight), QLatin1String(c.language) == "fa_IR") << c.language;
        // isHidden() looks at the label's own state, whereas isVisible() is also false when just a
        // parent is not shown.
        EXPECT_TRUE(screen->findView<QLabel>("passwordLabel")->isHidden());
        EXPECT_TRUE(screen->findView<QTextEdit>("TextView")->isReadOnly());
        // A null pixmap would mean that no logo was found for this edition.
        EXPECT_FALSE(screen->findView<QLabel>("logoImageView")->pixmap().isNull()) << c.edition;
    }
}

// Typed passwords must not survive a trip to another screen. The agreement screen serves merely as
// something to push and pop.
TEST_F(FirstLoginTest, ComingBackToTheScreenEmptiesBothFields)
{
    setSettings("fa_IR");
    auto* screen = showScreen<FirstLoginViewController>();
    QTest::keyClicks(screen->passwordTextField(), "1234");
    QTest::keyClicks(screen->passwordRepeatTextField(), "1234");
    auto* router = static_cast<Navigate*>(screen->navigateDelegate());
    // The first flag leaves the back button in place and the second hands the current request on
    // to the pushed screen.
    router->navigateToViewController("AgreementViewController", false, true);
    // Makes sure the screen was really covered; otherwise the pop below would act on the wrong
    // screen and the empty fields would prove nothing.
    ASSERT_NE(stack()->topViewController(), screen);
    router->popCurrentViewController();
    ASSERT_EQ(stack()->topViewController(), screen);
    EXPECT_EQ(screen->passwordTextField()->text(), "");
    EXPECT_EQ(screen->passwordRepeatTextField()->text(), "");
}

// The build type selects the number: product takes the production one, test and localTest take the
// test one, and beta has none. A number already in the store wins over all of this, as "98123"
// does in a test build.
TEST_F(FirstLoginTest, TheSmsCentreNumberIsStoredOnlyInAnEmptyStore)
{
    const struct {
        const char* buildType;
        const char* existing; // nullptr: the store holds no number
        const char* expected; // nullptr: the store stays empty
    } cases[] = {{"product", nullptr, "30002222"},
                 {"test", nullptr, "30001111"},
                 {"localTest", nullptr, "30001111"},
                 {"test", "98123", "98123"},
                 {"beta", nullptr, nullptr}};
    setSettings("fa_IR");
    for (const auto& c : cases) {
        freshStore();
        useEdition("sorbel", c.buildType);
        SmsCenterPhoneBC centres(app());
        for (const auto& record : centres.smsCenterList())
            centres.managedObjectContext()->remove(record);
        // Removes and saves whatever the store already holds, so that each row starts with exactly
        // the records it describes.
        ASSERT_TRUE(centres.saveCurrentContext());
        if (c.existing) {
            auto record = centres.createNewSmsCenterInfo();
            record->setCenterNumber(c.existing);
            ASSERT_TRUE(centres.saveCurrentContext());
        }
        // No password is typed and OK is not tapped: bringing the screen up is enough to store the
        // number.
        showScreen<FirstLoginViewController>()->view();
        const auto list = centres.smsCenterList();
        if (!c.expected) {
            EXPECT_TRUE(list.isEmpty()) << c.buildType << ": no number to store, no record";
            continue;
        }
        ASSERT_EQ(list.size(), 1) << c.buildType;
        EXPECT_EQ(list.first()->centerNumber(), c.expected) << c.buildType;
        // A record made by the screen is active. In the "98123" row the record comes from the
        // test, which never sets the flag, and it has to stay as it was.
        EXPECT_EQ(list.first()->isActive(), c.existing == nullptr) << c.buildType;
    }
}

// Calls saveUser directly, past the length and repetition checks. Saving twice must update the
// records in place: one key record remains, and the password is that of the second call.
TEST_F(FirstLoginTest, SavingBindsTheDeviceAndAgainOverwrites)
{
    setSettings("fa_IR");
    useEdition("sorbel", "product");
    auto* screen = showScreen<FirstLoginViewController>();
    ASSERT_TRUE(screen->saveUser("1234"));
    ASSERT_TRUE(screen->saveUser("98765"));
    KeyBC keys(app());
    EXPECT_EQ(keys.keyInfoList().size(), 1);
    EXPECT_EQ(keys.getDeviceId(), "0123456789ABCDEF0123456789ABCDEF");
    // MD5 of "98765" (openssl dgst -md5), upper-case hex.
    EXPECT_EQ(UserBC(app()).getUserInfo()->pass(), "C37BF859FAF392800D739A41FE5AF151");
}

// Type 8 selects the card terms, while 12 and 4 both select the account terms. Each row then goes
// on to the next screen to see that the type travels with the request.
TEST_F(FirstLoginTest, AgreementShowsTheTermsOfACardOrAnAccount)
{
    const struct {
        const char* language;
        int type;
        const char* startsWith;
        bool right;
    } cases[] = {{"en_US", 8, "Terms of registering a card", false},
                 {"en_US", 12, "Terms of registering an account", false},
                 {"fa_IR", 8, "شرایط ثبت کارت", true},
                 {"fa_IR", 4, "شرایط ثبت حساب", true}};
    for (const auto& c : cases) {
        freshStore();
        setSettings(c.language);
        auto* screen = showScreen<AgreementViewController>([&c](CommandRequestInfo& r) { r.setType(c.type); });
        EXPECT_TRUE(screen->textView()->toPlainText().startsWith(QString::fromUtf8(c.startsWith))) << c.type;
        // Direction is read from the document's default text option, which covers the whole text
        // rather than one paragraph.
        EXPECT_EQ(bool(screen->textView()->document()->defaultTextOption().alignment() & Qt::AlignRight), c.right);
        EXPECT_FALSE(screen->textView()->acceptRichText());
        EXPECT_EQ(screen->title(), QLatin1String(c.language) == "en_US" ? "Agreement" : "شرایط و قوانین");
        // The title fits the bar between its buttons.
        QLabel* title = stack()->titleLabel();
        EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()), title->width()) << c.language;
        // OK leads to the PIN step with the back button and the request.
        QTest::mouseClick(screen->findView<QPushButton>("okButton"), Qt::LeftButton);
        // The cast holds because showScreen gave this screen a RecordingNavigate.
        const auto& moves = static_cast<RecordingNavigate*>(screen->navigateDelegate())->moves;
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(moves.front().className, "PasswordViewController");
        EXPECT_FALSE(moves.front().hideBackButton);
        EXPECT_TRUE(moves.front().copy);
        ASSERT_EQ(stack()->topViewController()->className(), "PasswordViewController");
        // The recording router also carries the move out, so the new top screen can be asked for
        // its request; the type set before the first screen appeared must still be there.
        EXPECT_EQ(static_cast<HalvoraViewController*>(stack()->topViewController())
                      ->navigateDelegate()
                      ->getCommandRequestInfo()
                      .type(),
                  c.type);
    }
}

// Builds a stack of the terms with the password screen above them, changes the language while both
// exist, and then brings each to the top in turn. Texts and alignment therefore have to be
// refreshed on appearing, not just on loading.
TEST_F(FirstLoginTest, ComingBackAfterALanguageChangeShowsTheNewLanguage)
{
    setSettings("en_US");
    auto* terms = showScreen<AgreementViewController>([](CommandRequestInfo& r) { r.setType(8); });
    auto* router = static_cast<Navigate*>(terms->navigateDelegate());
    router->navigateToViewController("FirstLoginViewController", false, true);
    auto* password = qobject_cast<FirstLoginViewController*>(stack()->topViewController());
    ASSERT_NE(password, nullptr);
    auto* repeat = password->findView<QLabel>("passwordRepeatLabel");
    EXPECT_EQ(repeat->text(), "Repeat the password:");
    // Checked before the change as well, so that the right alignment found later is known to come
    // from the new language.
    EXPECT_FALSE(repeat->alignment() & Qt::AlignRight);
    EXPECT_FALSE(terms->textView()->document()->defaultTextOption().alignment() & Qt::AlignRight);

    // Persian chosen meanwhile: each screen shows it when it comes to the top again.
    setSettings("fa_IR");
    // A second agreement screen covers the password screen for a moment, because it is the return
    // to the top that makes it refresh.
    router->navigateToViewController("AgreementViewController", false, true);
    // The pop goes through the delegate of the screen now on top, not through the router the test
    // started with.
    static_cast<Navigate*>(static_cast<HalvoraViewController*>(stack()->topViewController())->navigateDelegate())
        ->popCurrentViewController();
    ASSERT_EQ(stack()->topViewController(), password);
    EXPECT_EQ(repeat->text(), QString::fromUtf8("تکرار رمز برنامه:"));
    EXPECT_TRUE(repeat->alignment() & Qt::AlignRight);
    // Takes the password screen off the stack, so neither it nor its label is read after this.
    password->navigateDelegate()->popCurrentViewController();
    ASSERT_EQ(stack()->topViewController(), terms);
    EXPECT_TRUE(terms->textView()->document()->defaultTextOption().alignment() & Qt::AlignRight);
}

// Return walks from the first field to the second and then out of both.
TEST_F(FirstLoginTest, TheReturnKeyMovesToTheRepeatFieldThenPutsTheKeyboardAway)
{
    setSettings("en_US");
    auto* screen = showScreen<FirstLoginViewController>();
    // Qt reports focus only for a widget in the active window, so without this the hasFocus()
    // checks could not succeed.
    QApplication::setActiveWindow(m_window.get());
    TextField* first = screen->passwordTextField();
    TextField* second = screen->passwordRepeatTextField();
    EXPECT_TRUE(first->hasFocus()) << "the first field takes the focus on appearing";
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_TRUE(second->hasFocus());
    EXPECT_EQ(second->keyboardType(), TextField::KeyboardType::NumberPad);
    QTest::keyClick(second, Qt::Key_Return);
    EXPECT_FALSE(second->hasFocus());
    // Shows that the second Return lets go of the focus instead of wrapping round to the first
    // field.
    EXPECT_FALSE(first->hasFocus());
}

// Goes through all eight pairs of edition and language, as text lengths differ and a text that
// fits in one may be cut off in another.
TEST_F(FirstLoginTest, TheWelcomeAndFirstRunTextsFitTheirPlacesInEveryEditionAndLanguage)
{
    for (const char* edition : {"sorbel", "tarvin", "welkarin", "kestrin"}) {
        for (const char* language : {"fa_IR", "en_US"}) {
            setSettings(language);
            useEdition(edition, "product");
            auto* screen = showScreen<FirstLoginViewController>();
            // Sizes are read next, so pending layout work has to be done first.
            settle();
            auto* welcome = screen->findView<QLabel>("bankMessageLabel");
            // heightForWidth gives the height the wrapped text needs at the label's present width;
            // more than the label's own height would mean lost lines.
            EXPECT_LE(welcome->heightForWidth(welcome->width()), welcome->height()) << edition << " " << language;
            auto* text = screen->findView<QTextEdit>("TextView");
            // A maximum of zero means there is nothing to scroll, so the whole text is in sight.
            EXPECT_EQ(text->verticalScrollBar()->maximum(), 0) << edition << " " << language;
            // Nothing overlaps the first field.
            EXPECT_LE(text->geometry().bottom(), screen->passwordTextField()->geometry().top());
        }
    }
}
