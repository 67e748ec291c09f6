#pragma once

#include "platform/ui/Animator.h"

// The production animator: grabs the old and new views into pixmaps and slides them over the container
// on a QVariantAnimation. It never blocks; a second transition on the same container ends the first at once.
class PixmapAnimator : public Animator
{
public:
    void animate(QWidget* container, QWidget* from, QWidget* to, const Transition& transition,
                 std::function<void()> done) override;
};
