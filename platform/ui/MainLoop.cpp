/*
 * Wraps QTimer for one-shot and repeating tasks; negative delays count as 0.
 */
#include "platform/ui/MainLoop.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

void MainLoop::runLater(QObject* context, Task task)
{
    runAfter(0, context, std::move(task));
}

void MainLoop::runAfter(int milliseconds, QObject* context, Task task)
{
    QObject* target = context ? context : QCoreApplication::instance();
    QTimer::singleShot(milliseconds < 0 ? 0 : milliseconds, target, std::move(task));
}

QTimer* MainLoop::startRepeating(int milliseconds, QObject* owner, Task task)
{
    auto* timer = new QTimer(owner);
    timer->setInterval(milliseconds < 0 ? 0 : milliseconds);
    // The timer is its own context object, so deleting it, or the owner that is its parent, also
    // drops the task.
    QObject::connect(timer, &QTimer::timeout, timer, std::move(task));
    timer->start();
    return timer;
}
