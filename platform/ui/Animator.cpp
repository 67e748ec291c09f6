/*
 * Shares one PixmapAnimator, built on the first call, among its callers.
 */
#include "platform/ui/Animator.h"

#include "platform/ui/PixmapAnimator.h"

Animator::~Animator() = default;

Animator* Animator::defaultAnimator()
{
    static PixmapAnimator animator;
    return &animator;
}
