#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

// The tests' event-loop helpers: wait for something to happen without a fixed sleep, or let what is
// already queued run before checking that nothing happened.
namespace EventLoop
{

// Runs the event loop until the condition holds or the budget is spent. The loop sleeps only until
// the next event (a short wake-up timer bounds each wait), so a condition that comes true ends the
// wait at once.
inline bool runUntil(const std::function<bool()>& condition, int budgetMs = 10000)
{
    QDeadlineTimer deadline(budgetMs);
    while (!condition() && !deadline.hasExpired()) {
        QTimer wake;
        wake.setSingleShot(true);
        wake.start(10);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return condition();
}

// Lets the events already queued (and those they post in turn) run.
inline void drain()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace EventLoop
