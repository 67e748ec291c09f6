#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <functional>

// The start-up benchmark's yardsticks: a window of the client's size, filled by `fill`, shown, and
// closed once it has painted, as the client ends under HALVORA_EXIT_AFTER_FIRST_PAINT (on the next
// turn of the event loop after the first paint).
inline int runYardstick(int argc, char** argv, const std::function<void(QWidget& window)>& fill)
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

    QApplication application(argc, argv);
    FirstPaintQuit quit;
    application.installEventFilter(&quit);
    QWidget window;
    window.resize(320, 480);
    fill(window);
    window.show();
    return QApplication::exec();
}
