#include "app/ClientRun.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "app/FirstPaintExit.h"
#include "app/HalvoraAppDelegate.h"
#include "app/SignalQuit.h"
#include "app/StoreFailureEnding.h"
#include "edition/DeploymentCheck.h"
#include "ui/common/AppRouter.h"

int ClientRun::run(int argc, char** argv, const std::function<void(HalvoraAppDelegate&)>& launched)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Halvora"));
    // The screens mirror Persian by hand; the application itself stays left to right.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    // From here on a termination request waits for the main loop and quits through it.
    SignalQuit* signalQuit = SignalQuit::install(&application);

    ApplicationServices::Parts parts = ApplicationServices::Parts::forProgram();
    // Nothing is built or sent under a missing or broken deployment setting.
    if (const QStringList problems = DeploymentCheck::problems(parts.settings); !problems.isEmpty()) {
        std::fputs((DeploymentCheck::refusal(problems) + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
        return EXIT_FAILURE;
    }
    // A store that cannot be trusted ends the run with a message the user can read; the window is
    // asked for when that happens.
    HalvoraAppDelegate* running = nullptr;
    parts.storeFailure =
        StoreFailure(StoreFailureEnding::handler({[&running] { return running ? running->window() : nullptr; },
                                                  [texts = parts.texts] { return texts.get(); },
                                                  {},
                                                  {},
                                                  signalQuit}));

    // The screens' one router; the delegate gives it the window.
    parts.router = std::make_shared<AppRouter>();
    // The one set of shared services of this run, handed down from here.
    ApplicationServices services(std::move(parts));
    HalvoraAppDelegate delegate(services);
    running = &delegate;
    QObject::connect(&application, &QApplication::aboutToQuit, &delegate,
                     [&delegate]() { delegate.applicationWillTerminate(); });
    // Watched from before the launch: a nested wait during the launch may already paint the window.
    if (FirstPaintExit::requested())
        FirstPaintExit::watch(services.parts().bundle.resourceRoot(), [signalQuit] { signalQuit->requestQuit(); });
    delegate.didFinishLaunching();
    if (launched)
        launched(delegate);
    signalQuit->mainLoopStarts();
    return QApplication::exec();
}
