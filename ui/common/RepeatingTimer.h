#pragma once

#include <functional>
#include <memory>

// A repeating tick on the main loop, behind a seam so that tests drive the ticks themselves.
class RepeatingTimer
{
public:
    using Tick = std::function<void()>;
    using Factory = std::function<std::unique_ptr<RepeatingTimer>()>;

    virtual ~RepeatingTimer() = default;
    // Starts (or restarts) ticking every `milliseconds`.
    virtual void start(int milliseconds, Tick tick) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

    // A main-loop timer, or what the factory a test installed makes.
    static std::unique_ptr<RepeatingTimer> make();
    // An empty factory puts the main-loop timer back.
    static void setFactory(Factory factory);
};
