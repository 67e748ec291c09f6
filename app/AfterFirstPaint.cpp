/*
 * Waits for a paint event through a filter on the application object, then runs the given step
 * from a zero-length timer. Once a window matches, or the awaited one is gone, the watcher takes
 * its filter off and arranges its own deletion. Events are only observed, so they still reach
 * their receivers.
 */
#include "app/AfterFirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "platform/ui/Window.h"

void AfterFirstPaint::watch(std::function<void(Window*)> then, Window* only)
{
    auto* watcher = new AfterFirstPaint(std::move(then), only);
    QCoreApplication::instance()->installEventFilter(watcher);
}

AfterFirstPaint::AfterFirstPaint(std::function<void(Window*)> then, Window* only)
    : QObject(QCoreApplication::instance()), m_then(std::move(then)), m_only(only), m_onlyGiven(only != nullptr)
{
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    // A null m_only has two meanings, no window asked for or the awaited one destroyed;
    // m_onlyGiven tells them apart.
    if (!m_seen && m_onlyGiven && !m_only) {
        // The window went before it painted: nothing left to wait for.
        m_seen = true;
        QCoreApplication::instance()->removeEventFilter(this);
        deleteLater();
    }
    if (!m_seen && event->type() == QEvent::Paint) {
        auto* widget = qobject_cast<QWidget*>(watched);
        Window* window = widget ? Window::of(widget) : nullptr;
        if (window && (!m_onlyGiven || static_cast<QObject*>(window) == m_only.data())) {
            m_seen = true;
            QCoreApplication::instance()->removeEventFilter(this);
            QPointer<Window> painted(window);
            // One turn later: every widget of the frame has painted by then.
            QTimer::singleShot(0, this, [this, painted]() {
                m_then(painted.data());
                deleteLater();
            });
        }
    }
    return QObject::eventFilter(watched, event);
}
