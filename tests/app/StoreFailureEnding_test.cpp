/*
 * Feeds store errors to the handler that StoreFailureEnding builds and checks where the message
 * goes and which exit status follows. The seams supply the window and texts and record terminal
 * text and exits in an Ending, so the test process keeps running and can count both. Without a
 * visible window the message goes to the terminal; with one, an alert has to be answered before
 * the exit is recorded.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "app/StoreFailureEnding.h"
#include "edition/BundleResourceSource.h"
#include "edition/EditionSettings.h"
#include "platform/bundle/Bundle.h"
#include "platform/store/StoreErrors.h"
#include "platform/ui/AlertView.h"

namespace
{

struct Ending {
    QStringList terminal;
    QList<int> exits;
};

StoreFailureEnding::Seams seams(Ending& ending, Window* window, ResourceSource* texts)
{
    // The recorders refer to the caller's Ending, and window and texts are kept as plain pointers,
    // so all three must outlive the handler.
    return {[window] { return window; }, [texts] { return texts; },
            [&ending](const QString& text) { ending.terminal << text; }, [&ending](int s) { ending.exits << s; }};
}

TEST(StoreFailureEnding, EachCauseGetsItsOwnMessageInBothLanguagesOnTheTerminal)
{
    BundleResourceSource texts(EditionSettings::forBuild(Bundle()).edition, Bundle());
    // The three key errors share one message. The last row is a literal, not a StoreErrors
    // constant, and expects the same words as unreadable.
    const struct {
        const char* error;
        const char* english;
        const char* persian;
    } cases[] = {
        {StoreErrors::missingWrappingKey, "cannot be opened with this device's key",
         "با کلید این دستگاه باز نمی‌شود"},
        {StoreErrors::wrongWrappingKey, "cannot be opened with this device's key",
         "با کلید این دستگاه باز نمی‌شود"},
        {StoreErrors::keychainUnavailable, "cannot be opened with this device's key",
         "با کلید این دستگاه باز نمی‌شود"},
        {StoreErrors::alreadyRunning, "already running", "در حال اجراست"},
        {StoreErrors::folderNotCreated, "cannot be created", "ساخته نمی‌شود"},
        {StoreErrors::folderNotPrivate, "cannot be made private", "خصوصی نمی‌شود"},
        {StoreErrors::folderNotWritable, "must be writable", "باید قابل نوشتن باشد"},
        {StoreErrors::unreadable, "could not be read or saved", "خوانده یا ذخیره نشد"},
        {"database disk image is malformed", "could not be read or saved", "خوانده یا ذخیره نشد"},
    };
    for (const auto& c : cases) {
        // A new recorder for each row keeps the counts at one message and one exit per error.
        Ending ending;
        StoreFailureEnding::handler(seams(ending, nullptr, &texts))(QLatin1String(c.error), QStringLiteral("detail"));
        ASSERT_EQ(ending.terminal.size(), 1) << c.error;
        EXPECT_TRUE(ending.terminal[0].contains(QString::fromUtf8(c.english))) << c.error;
        EXPECT_TRUE(ending.terminal[0].contains(QString::fromUtf8(c.persian))) << c.error;
        EXPECT_EQ(ending.exits, QList<int>{StoreFailureEnding::exitStatus}) << c.error;
        EXPECT_NE(StoreFailureEnding::exitStatus, 0);
    }
}

TEST(StoreFailureEnding, WithAWindowUpAnAlertIsShownAndTheProgramEndsOnceItIsAnswered)
{
    BundleResourceSource texts(EditionSettings::forBuild(Bundle()).edition, Bundle());
    Window window;
    window.makeKeyAndVisible();
    Ending ending;
    QString shown;
    // Queued before the handler is called, since nothing after that call runs events: the alert
    // must be answered while the handler is still waiting.
    QTimer::singleShot(0, [&] {
        const QList<AlertView*> alerts = AlertView::shownAlerts();
        // A failed ASSERT leaves only this lambda, so the alert would stay unanswered.
        ASSERT_EQ(alerts.size(), 1);
        shown = alerts[0]->message();
        EXPECT_TRUE(ending.exits.isEmpty()) << "not before the user has read it";
        alerts[0]->clickButton(0);
    });
    StoreFailureEnding::handler(seams(ending, &window, &texts))(QLatin1String(StoreErrors::wrongWrappingKey),
                                                                "keychain");
    EXPECT_TRUE(shown.contains(QStringLiteral("Restore the key")));
    EXPECT_TRUE(shown.contains(QString::fromUtf8("کلید را بازگردانید")));
    EXPECT_TRUE(ending.terminal.isEmpty());
    EXPECT_EQ(ending.exits, QList<int>{StoreFailureEnding::exitStatus});

    // A window not shown yet (the launch's store check) leaves the terminal as the only place.
    Window hidden;
    Ending early;
    // No click is queued this time, so an alert here would have nobody to answer it.
    StoreFailureEnding::handler(seams(early, &hidden, &texts))(QLatin1String(StoreErrors::alreadyRunning), "lock");
    EXPECT_EQ(early.terminal.size(), 1);
    EXPECT_EQ(early.exits.size(), 1);
}

} // namespace
