#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

#include "platform/ui/Animator.h"
#include "platform/ui/ViewController.h"

// The application window: 320x480 points, portrait. It shows a root screen and, above it, the chain of
// modally presented screens (each presented by the one below it).
//
// Order around a new root, present and dismiss (as for the navigation controller): state updated
// first, then old screen viewWillDisappear and new screen viewWillAppear, the transition, then
// viewDidDisappear / viewDidAppear; screens that left are deleted later. A navigation controller's
// appearance calls reach its top screen. While a modal screen covers the root, a new root gets its
// appearance calls only when it is uncovered.
class Window : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Width = 320;
    static constexpr int Height = 480;

    explicit Window(QWidget* parent = nullptr);
    ~Window() override;

    // The window alerts, sheets and drop-down lists show in: the last one made key (the first Window
    // made, until one is), else any Window.
    static Window* keyWindow();
    void makeKeyAndVisible();

    // Takes ownership. A NavigationController root with a pending transition plays it here.
    void setRootViewController(ViewController* controller);
    ViewController* rootViewController() const;

    // Presents over the top of the chain (the root when nothing is presented). Takes ownership.
    // Animated: moves in from the bottom (0.3 s).
    void present(ViewController* controller, bool animated);
    // Closes every screen presented above `presenter` (the root or a presented screen); only the top one
    // is told it disappears. Animated: a push from the top (0.3 s).
    void dismissFrom(ViewController* presenter, bool animated);
    // Closes the top presented screen; nothing when none is presented.
    void dismiss(bool animated);

    // The presented screens from the lowest to the top.
    QList<ViewController*> presentedChain() const;
    // The screen the user sees: the top presented one, else the root.
    ViewController* topViewController() const;

    Animator* animator() const;
    void setAnimator(Animator* animator);

    // The window whose widget tree holds `widget`, or null.
    static Window* of(const QWidget* widget);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void runTransition(QWidget* from, QWidget* to, const std::optional<Transition>& transition,
                       std::function<void()> done);

    QPointer<ViewController> m_root;
    QList<QPointer<ViewController>> m_presented;
    Animator* m_animator = nullptr;
    std::function<void()> m_finishTransition;
};
