#pragma once

#include <functional>

class QObject;
class QTimer;

// The main thread's event loop: "run this one turn later" and timers. A task tied to a context object
// does not run when the context has been deleted by then.
class MainLoop
{
public:
    using Task = std::function<void()>;

    // Runs `task` on a later turn of the loop (after the events already queued).
    static void runLater(QObject* context, Task task);
    static void runAfter(int milliseconds, QObject* context, Task task);
    // A repeating timer owned by `owner`, started; stop or delete it to end it.
    static QTimer* startRepeating(int milliseconds, QObject* owner, Task task);
};
