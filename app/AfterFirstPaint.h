#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class Window;

// Runs a step one turn of the event loop after a client window has painted for the first time (every
// widget of that frame has painted by then). The launch leaves what the first screen does not need
// to such a step, so the screen is drawn first.
class AfterFirstPaint : public QObject
{
    Q_OBJECT
public:
    // `then` is told the window that painted (null if it went meanwhile). With `only`, just that
    // window's paint counts; else any client window's. The watcher ends after the step and lives
    // no longer than the application.
    static void watch(std::function<void(Window*)> then, Window* only = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AfterFirstPaint(std::function<void(Window*)> then, Window* only);

    std::function<void(Window*)> m_then;
    // As a QObject: it is looked at while a window is being destroyed, when it is no Window any more.
    QPointer<QObject> m_only;
    bool m_onlyGiven = false;
    bool m_seen = false;
};
