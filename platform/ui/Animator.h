#pragma once

#include <functional>

class QWidget;

// How long the screen changes last, in seconds: the platform's own push, a modal screen's arrival and
// departure, and the transitions the screens' router plays itself.
namespace TransitionSeconds
{
inline constexpr double platformPush = 0.35;
inline constexpr double modal = 0.3;
inline constexpr double router = 0.4;
} // namespace TransitionSeconds

// One screen change's animation, as a layer transition describes it: how the new screen arrives,
// from which edge, and for how long.
struct Transition {
    enum class Type {
        Push,   // the new screen pushes the old one out of the way
        MoveIn, // the new screen slides in over the old one, which stays put
    };
    enum class Direction {
        FromLeft, // the new screen enters at the left edge
        FromRight,
        FromTop,
        FromBottom,
    };
    Type type = Type::Push;
    Direction direction = Direction::FromRight;
    double durationSeconds = TransitionSeconds::platformPush;

    bool operator==(const Transition&) const = default;
};

// Plays a transition between two views inside a container. Injectable so that tests read a change's
// type, direction and duration and finish it at once, without waiting.
//
// Contract: `to` is already placed and shown in `container`, `from` (may be null) is still shown.
// The animator must not block: it returns at once and calls `done` exactly once when the transition
// has ended (it may call it before returning). The caller hides `from` in `done`.
class Animator
{
public:
    virtual ~Animator();
    virtual void animate(QWidget* container, QWidget* from, QWidget* to, const Transition& transition,
                         std::function<void()> done) = 0;

    // The animator used where none was injected: a PixmapAnimator that lives for the whole run.
    static Animator* defaultAnimator();
};
