#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

// The yardstick windows end as the client does under HALVORA_EXIT_AFTER_FIRST_PAINT: once the first
// paint has been seen, on the next turn of the event loop.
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
