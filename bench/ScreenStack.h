#pragma once

#include <functional>

#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "ui/common/HalvoraViewController.h"

// The benchmarks' window: the client's window with a navigation stack on a plain first screen, whose
// moves end at once, so that what is measured is the screen pushed on it.
class ScreenStack
{
public:
    explicit ScreenStack(const ApplicationContext& app)
    {
        window.setAnimator(&m_animator);
        window.makeKeyAndVisible();
        navigation = new NavigationController;
        navigation->setAnimator(&m_animator);
        navigation->push(new HalvoraViewController(app), false);
        window.setRootViewController(navigation);
    }

private:
    class Instant : public Animator
    {
    public:
        void animate(QWidget*, QWidget*, QWidget*, const Transition&, std::function<void()> done) override { done(); }
    };
    Instant m_animator; // made before the window and gone after it

public:
    Window window;
    NavigationController* navigation = nullptr; // owned by the window
};
