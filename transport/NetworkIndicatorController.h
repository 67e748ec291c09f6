#pragma once

#include <functional>

// The network activity indicator: on while at least one web-service call is open. Every call raises
// the count once when it starts and lowers it once when it ends, so the indicator never sticks. The
// count is process-wide and guarded, as calls may be counted from any thread.
class NetworkIndicatorController
{
public:
    static void startLoad();
    // Never takes the count below 0.
    static void stopLoad();

    static int count();
    static bool isIndicatorVisible();
    // Told the indicator's new visibility whenever it changes (the screens' status bar listens);
    // an empty function stops telling. Called with the lock released.
    static void setVisibilityObserver(std::function<void(bool visible)> observer);

private:
    static void updateLoadCountWithDelta(int delta);
};
