// The start-up benchmark's yardstick: a bare Qt Widgets window of the client's size, shown, and
// closed once it has painted, as the client does under HALVORA_EXIT_AFTER_FIRST_PAINT.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace
{
class FirstPaintQuit : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_seen && event->type() == QEvent::Paint) {
            m_seen = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};
} // namespace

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
