/*
 * Keeps a process-wide count of open loads and turns it into an on/off flag, telling an observer
 * only when the flag flips. Starts and stops both pass through one update under the mutex that
 * also guards the flag and the observer.
 */
#include "transport/NetworkIndicatorController.h"

#include <algorithm>
#include <mutex>

namespace
{
std::mutex& lock()
{
    static std::mutex m;
    return m;
}
int loadCount = 0;
bool visible = false;
std::function<void(bool)>& observer()
{
    static std::function<void(bool)> o;
    return o;
}
} // namespace

void NetworkIndicatorController::startLoad()
{
    updateLoadCountWithDelta(1);
}

void NetworkIndicatorController::stopLoad()
{
    updateLoadCountWithDelta(-1);
}

int NetworkIndicatorController::count()
{
    std::lock_guard guard(lock());
    return loadCount;
}

bool NetworkIndicatorController::isIndicatorVisible()
{
    std::lock_guard guard(lock());
    return visible;
}

void NetworkIndicatorController::setVisibilityObserver(std::function<void(bool visible)> o)
{
    std::lock_guard guard(lock());
    observer() = std::move(o);
}

void NetworkIndicatorController::updateLoadCountWithDelta(int delta)
{
    std::function<void(bool)> tell;
    bool nowVisible;
    {
        std::lock_guard guard(lock());
        loadCount = std::max(0, loadCount + delta);
        nowVisible = loadCount > 0;
        // Counts going 0, 1, 2, 1, 0 tell the observer twice, at the first step and the last.
        if (nowVisible == visible)
            return;
        visible = nowVisible;
        // Copied under the lock and called after it, so an observer may call back into this class;
        // std::mutex is not recursive and would deadlock.
        tell = observer();
    }
    if (tell)
        tell(nowVisible);
}
