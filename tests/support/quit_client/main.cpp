// The client's own run with one change left unsaved once it has launched, for the tests that end a
// real client process with a signal. It prints "launched" when the change is pending and the main
// loop is about to run. With QUIT_CLIENT_REPORT set it only prints the stored font size and ends. With
// QUIT_CLIENT_LAUNCH_EVENTS set the launch ends by running the pending events once, as a nested wait
// during the launch (a keychain read) does, so the window may paint before the main loop starts. With
// QUIT_CLIENT_STORE_FAILURE set the store fails once the main loop runs: it prints "failing" and the
// store-failure message waits in the window for its answer.
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

#include "app/ClientRun.h"
#include "app/HalvoraAppDelegate.h"
#include "model/UserBC.h"

int main(int argc, char** argv)
{
    const bool report = qEnvironmentVariableIsSet("QUIT_CLIENT_REPORT");
    const bool launchEvents = qEnvironmentVariableIsSet("QUIT_CLIENT_LAUNCH_EVENTS");
    const bool storeFailure = qEnvironmentVariableIsSet("QUIT_CLIENT_STORE_FAILURE");
    return ClientRun::run(argc, argv, [report, launchEvents, storeFailure](HalvoraAppDelegate& delegate) {
        if (launchEvents)
            QCoreApplication::processEvents();
        if (storeFailure) {
            QTimer::singleShot(0, QCoreApplication::instance(), [&delegate] {
                std::printf("failing\n");
                std::fflush(stdout);
                delegate.context().storeFailure.fatal(QStringLiteral("disk I/O error"), QStringLiteral("a save"));
            });
            return;
        }
        UserBC users(delegate.context());
        UserInfoPtr user = users.getUserInfo();
        if (report) {
            std::printf("font size %d\n", user ? user->fontSize() : -1);
            std::fflush(stdout);
            QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
            return;
        }
        // A change a screen made and has not saved yet.
        if (user)
            user->setFontSize(3);
        std::printf("launched\n");
        std::fflush(stdout);
    });
}
