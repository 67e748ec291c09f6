#include <sqlite3.h>

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "app/HalvoraAppDelegate.h"
#include "edition/EditionSettings.h"
#include "model/KeyBC.h"
#include "model/SmsCenterPhoneBC.h"
#include "platform/store/StoreFailure.h"
#include "platform/ui/TextField.h"
#include "tests/ui/ScreenTestFixture.h"
#include "ui/flow/FirstLoginViewController.h"
#include "ui/flow/LanguageSelectionViewController.h"

namespace
{

// MD5 of "1234" in upper-case hex (openssl dgst -md5 of the four ASCII digits).
const char* const Digest1234 = "81DC9BDB52D04DC20036DBD8313ED055";

class FirstRunTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The delegate brings its own window; the fixture's is not needed.
        m_window.reset();
        // The client of the sorbel edition whatever edition this build is.
        EditionSettings sorbel = app().settings;
        sorbel.edition = "sorbel";
        test.settings = sorbel;
        restart();
    }
    void TearDown() override
    {
        m_delegate.reset();
        ScreenTest::TearDown();
    }

    void launch()
    {
        m_delegate = std::make_unique<HalvoraAppDelegate>(test.services());
        m_delegate->didFinishLaunching();
        m_delegate->window()->setAnimator(&m_animator);
    }
    NavigationController* delegateStack() const
    {
        return qobject_cast<NavigationController*>(m_delegate->window()->rootViewController());
    }
    ViewController* top() const { return delegateStack()->topViewController(); }

    static OverlayPanel* lastPanel()
    {
        const auto panels = OverlayPanel::shownPanels();
        return panels.isEmpty() ? nullptr : panels.last();
    }
    QString storedLanguage()
    {
        UserBC users(app());
        return users.getUserInfo()->language();
    }
    static void typeInto(TextField* field, const QString& text)
    {
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, text);
    }
    // Types both passwords, taps OK and returns the alert's message (empty when none showed).
    QString submit(FirstLoginViewController* screen, const QString& first, const QString& second)
    {
        typeInto(screen->passwordTextField(), first);
        typeInto(screen->passwordRepeatTextField(), second);
        QTest::mouseClick(screen->okButton(), Qt::LeftButton);
        OverlayPanel* alert = lastPanel();
        if (!alert)
            return QString();
        const QString message = alert->message();
        alert->clickButton(0);
        settle();
        return message;
    }

    QString firstScreenClassName() { return HalvoraAppDelegate(test.services()).firstScreenClassName(); }

    std::unique_ptr<HalvoraAppDelegate> m_delegate;
};

} // namespace

TEST_F(FirstRunTest, FromTheLanguageScreenThroughTheRulesToAStoredPasswordDigest)
{
    ASSERT_EQ(firstScreenClassName(), "LanguageSelectionViewController");
    launch();
    auto* language = qobject_cast<LanguageSelectionViewController*>(top());
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(delegateStack()->viewControllers().size(), 1);
    EXPECT_TRUE(KeyBC::initForApplicationLaunching(app()).keyInfoList().isEmpty()) << "launching inserts nothing";

    // English: the rules in English at once; declining keeps the user here with English stored.
    QTest::mouseClick(language->englishButton(), Qt::LeftButton);
    ASSERT_NE(lastPanel(), nullptr);
    EXPECT_TRUE(lastPanel()->title().startsWith("Rules of mobile banking"));
    EXPECT_EQ(lastPanel()->buttonTitles(), (QStringList{"OK", "Cancel"}));
    lastPanel()->clickButton(1);
    settle();
    EXPECT_EQ(top(), language);
    EXPECT_EQ(storedLanguage(), "en_US");

    // Persian: the sheet in Persian; accepting opens the password set-up.
    QTest::mouseClick(language->persianButton(), Qt::LeftButton);
    ASSERT_NE(lastPanel(), nullptr);
    EXPECT_TRUE(lastPanel()->title().startsWith(QString::fromUtf8("قوانین استفاده")));
    EXPECT_EQ(storedLanguage(), "fa_IR");
    lastPanel()->clickButton(0);
    settle();
    auto* password = qobject_cast<FirstLoginViewController*>(top());
    ASSERT_NE(password, nullptr);
    EXPECT_EQ(m_animator.transitions.back().direction, Transition::Direction::FromLeft);

    // The checks, in order; nothing is stored while they fail.
    const struct {
        const char* first;
        const char* second;
        const char* message;
    } refused[] = {
        {"123", "1234", "رمز باید دست‌کم ۴ نویسه داشته باشد."},
        {"1234", "123", "رمز باید دست‌کم ۴ نویسه داشته باشد."},
        {"1234", "1235", "رمز و تکرار آن یکسان نیستند."},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(submit(password, c.first, c.second), QString::fromUtf8(c.message)) << c.first << " " << c.second;
        EXPECT_EQ(top(), password);
    }
    EXPECT_TRUE(KeyBC::initForApplicationLaunching(app()).keyInfoList().isEmpty());

    // Letters are dropped as they are typed outside the kestrin edition.
    typeInto(password->passwordTextField(), "12a4");
    EXPECT_EQ(password->passwordTextField()->text(), "124");

    // Accepted: the send-type screen of the edition follows.
    EXPECT_EQ(submit(password, "1234", "1234"), QString());
    settle();
    EXPECT_EQ(top()->className(), "ChooseSMSSendTypeViewController");

    UserBC users(app());
    UserInfoPtr user = users.getUserInfo();
    EXPECT_EQ(user->pass(), Digest1234);
    EXPECT_EQ(user->rePass(), Digest1234);
    EXPECT_EQ(user->fontSize(), 2);
    EXPECT_EQ(user->sendType(), "webService");
    EXPECT_EQ(user->language(), "fa_IR");
    EXPECT_EQ(SmsCenterPhoneBC(app()).smsCenterList().size(), 1);

    // What was stored is in the file: a new run reads it and starts at the login.
    m_delegate.reset();
    restart();
    EXPECT_EQ(UserBC(app()).getUserInfo()->pass(), Digest1234);
    ASSERT_EQ(KeyBC::initForApplicationLaunching(app()).keyInfoList().size(), 1);
    EXPECT_EQ(firstScreenClassName(), "LoginViewController");

    // The next launch asks for the application password: the login is the only screen of the stack.
    launch();
    ASSERT_EQ(delegateStack()->viewControllers().size(), 1);
    EXPECT_EQ(top()->className(), "LoginViewController");
}

TEST_F(FirstRunTest, AFailedSaveShowsAnErrorAndStaysOnTheScreen)
{
    launch();
    auto* language = qobject_cast<LanguageSelectionViewController*>(top());
    ASSERT_NE(language, nullptr);
    QTest::mouseClick(language->englishButton(), Qt::LeftButton);
    lastPanel()->clickButton(0);
    settle();
    auto* password = qobject_cast<FirstLoginViewController*>(top());
    ASSERT_NE(password, nullptr);

    // Another connection holds the write lock: the store reads but cannot save, and its failure
    // handler returns.
    const int failuresBefore = fatalCount;
    context()->setBusyTimeout(0);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(test.store().storeFilePath().toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    EXPECT_EQ(submit(password, "1234", "1234"), "The password could not be saved. Please try again.");
    EXPECT_EQ(top(), password);
    EXPECT_GT(fatalCount, failuresBefore);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

TEST_F(FirstRunTest, DismissingTheResultScreen)
{
    launch();
    ViewController* root = m_delegate->window()->rootViewController();
    m_delegate->responseViewControllerDismissed(); // nothing presented: nothing happens
    EXPECT_EQ(m_delegate->window()->rootViewController(), root);

    // From the deepest presented screen two steps up, when more than one is presented: a chain of
    // two closes from the root; a longer one keeps its lowest screen.
    const struct {
        int chain;
        int left;
    } cases[] = {{1, 0}, {2, 0}, {3, 1}};
    for (const auto& c : cases) {
        m_delegate->window()->dismissFrom(root, false);
        settle();
        QList<ViewController*> presented;
        for (int i = 0; i < c.chain; ++i) {
            presented << new ViewController;
            m_delegate->window()->present(presented.last(), false);
        }
        ASSERT_EQ(m_delegate->window()->presentedChain().size(), c.chain);
        m_delegate->responseViewControllerDismissed();
        settle();
        EXPECT_EQ(m_delegate->window()->presentedChain(), presented.mid(0, c.left)) << c.chain;
        EXPECT_EQ(m_delegate->window()->rootViewController(), root) << c.chain;
    }
}

TEST_F(FirstRunTest, TerminatingWithoutChangesWritesNothing)
{
    launch();
    ObjectContext* context = this->context();
    UserBC(app()).getUserInfo();
    ASSERT_FALSE(context->hasChanges());
    const quint64 before = context->statementsRun();
    m_delegate->applicationWillTerminate();
    EXPECT_EQ(context->statementsRun(), before);

    UserBC(app()).getUserInfo()->setFontSize(3);
    m_delegate->applicationWillTerminate();
    EXPECT_FALSE(context->hasChanges());
}
