// The start-up benchmark's yardstick: a bare Qt Widgets window of the client's size, shown, and
// closed once it has painted, as the client does under HALVORA_EXIT_AFTER_FIRST_PAINT.
#include <QApplication>
#include <QWidget>

#include "FirstPaintQuit.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    FirstPaintQuit quit;
    application.installEventFilter(&quit);
    QWidget window;
    window.resize(320, 480);
    window.show();
    return QApplication::exec();
}
