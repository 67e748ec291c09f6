#include <QApplication>

#include "app/HalvoraAppDelegate.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Halvora"));
    // The screens mirror Persian by hand; the application itself stays left to right.
    QApplication::setLayoutDirection(Qt::LeftToRight);

    HalvoraAppDelegate delegate;
    QObject::connect(&application, &QApplication::aboutToQuit, &delegate,
                     [&delegate]() { delegate.applicationWillTerminate(); });
    delegate.didFinishLaunching();
    return QApplication::exec();
}
