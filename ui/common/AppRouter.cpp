#include "ui/common/AppRouter.h"

#include <QDebug>

#include <functional>

#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"

namespace
{

constexpr double RouterTransitionSeconds = TransitionSeconds::router;

// The one language rule of a move (see the class comment): `change` is called with the animation flag
// the stack is to use.
void moveByLanguage(NavigationController& stack, bool english, bool animated, const Transition& persian,
                    const std::function<void(bool animated)>& change)
{
    if (english || !animated) {
        change(animated);
        return;
    }
    stack.setNextTransition(persian);
    change(false);
}

} // namespace

AppRouter::AppRouter() = default;
AppRouter::~AppRouter() = default;

void AppRouter::attach(Window* window)
{
    m_window = window;
}

Window* AppRouter::window() const
{
    return m_window;
}

NavigationController* AppRouter::stack() const
{
    return m_window ? qobject_cast<NavigationController*>(m_window->rootViewController()) : nullptr;
}

Transition AppRouter::forwardTransition()
{
    return Transition{Transition::Type::Push, Transition::Direction::FromLeft, RouterTransitionSeconds};
}

Transition AppRouter::backwardTransition()
{
    return Transition{Transition::Type::Push, Transition::Direction::FromRight, RouterTransitionSeconds};
}

Transition AppRouter::fromTopTransition()
{
    return Transition{Transition::Type::MoveIn, Transition::Direction::FromTop, RouterTransitionSeconds};
}

bool AppRouter::start(ViewController* first)
{
    if (!m_window)
        return false;
    auto* navigation = new NavigationController;
    if (first)
        navigation->push(first, false);
    m_window->setRootViewController(navigation);
    return true;
}

bool AppRouter::push(ViewController* screen, bool english)
{
    NavigationController* navigation = stack();
    if (!navigation)
        return false;
    navigation->setNavigationBarHidden(false);
    moveByLanguage(*navigation, english, true, forwardTransition(),
                   [navigation, screen](bool animated) { navigation->push(screen, animated); });
    return true;
}

bool AppRouter::replaceStack(ViewController* screen, bool english)
{
    if (!m_window)
        return false;
    auto* navigation = new NavigationController;
    navigation->setNavigationBarHidden(false);
    moveByLanguage(*navigation, english, true, forwardTransition(),
                   [navigation, screen](bool animated) { navigation->push(screen, animated); });
    m_window->setRootViewController(navigation);
    return true;
}

void AppRouter::popTo(const QString& className, bool animated, bool english)
{
    NavigationController* navigation = stack();
    if (!navigation)
        return;
    navigation->setNavigationBarHidden(false);
    ViewController* target = navigation->rootViewController();
    for (ViewController* screen : navigation->viewControllers()) {
        if (screen->className() == className) {
            target = screen;
            break;
        }
    }
    if (!target)
        return;
    moveByLanguage(*navigation, english, animated, backwardTransition(),
                   [navigation, target](bool animate) { navigation->popTo(target, animate); });
}

void AppRouter::pop(bool english)
{
    NavigationController* navigation = stack();
    if (!navigation)
        return;
    moveByLanguage(*navigation, english, true, backwardTransition(),
                   [navigation](bool animated) { navigation->pop(animated); });
}

bool AppRouter::pushFromTop(ViewController* screen)
{
    NavigationController* navigation = stack();
    if (!navigation)
        return false;
    navigation->setNavigationBarHidden(true);
    navigation->setNextTransition(fromTopTransition());
    navigation->push(screen, false);
    return true;
}

bool AppRouter::present(ViewController* screen)
{
    NavigationController* navigation = stack();
    if (!navigation)
        return false;
    ViewController* over = navigation;
    while (ViewController* next = over->presentedViewController())
        over = next;
    over->presentViewController(screen, true);
    return true;
}
