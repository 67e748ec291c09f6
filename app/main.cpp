#include <QApplication>

#include "app/FirstPaintExit.h"
#include "app/HalvoraAppDelegate.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Halvora"));
    // The screens mirror Persian by hand; the application itself stays left to right.
    QApplication::setLayoutDirection(Qt::LeftToRight);

    // The one set of shared services of this run, handed down from here.
    ApplicationServices services(ApplicationServices::Parts::forProgram());
    HalvoraAppDelegate delegate(services);
    QObject::connect(&application, &QApplication::aboutToQuit, &delegate,
                     [&delegate]() { delegate.applicationWillTerminate(); });
    delegate.didFinishLaunching();
    if (FirstPaintExit::requested())
        FirstPaintExit::watch(delegate.window(), services.parts().bundle.resourceRoot());
    return QApplication::exec();
}
