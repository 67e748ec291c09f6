#pragma once

#include <QList>
#include <QPointer>

#include <functional>
#include <optional>

#include "platform/ui/Animator.h"
#include "platform/ui/ViewController.h"

class QLabel;
class QPushButton;

// A stack of screens under a navigation bar (title of the top screen, back button on the left, the top
// screen's right-hand button). It is itself a screen, usually the window's root.
//
// Order of every change (push, pop, popTo, popToRoot, setViewControllers), written down and tested:
//   1. the stack is updated (viewControllers() already shows the new stack);
//   2. the new top's view is loaded when needed (viewDidLoad);
//   3. old top: viewWillDisappear, then new top: viewWillAppear;
//   4. the transition plays (through the Animator);
//   5. when it has ended: old top viewDidDisappear, then new top viewDidAppear;
//   6. screens that left the stack are deleted (deleteLater).
// Screens between the old top and the target of a pop-to get no appearance calls. While the controller
// itself is not on screen (before a window shows it), changes only update the stack.
//
// A transition set with setNextTransition() is used by the next visible change whether that change is
// animated or not (as a layer transition is). Like a layer transition it lasts for the current turn of
// the event loop only: set and then followed by no change (a pop of the root), it does not linger to
// animate some later change. An animated change without one uses the platform's
// default (push from the right forward, from the left back, TransitionSeconds::platformPush). A change that starts
// while a transition is running first ends that one.
class NavigationController : public ViewController
{
    Q_OBJECT
public:
    // The bar's measures in points, and its colour.
    struct Bar {
        static constexpr int height = 44;
        static constexpr int buttonWidth = 90;
        static constexpr int buttonInset = 5; // from the bar's side
        static constexpr int buttonTop = 7;   // from the bar's top (and bottom)
        static constexpr int titleMargin = 10;
        static constexpr int buttonMaxWidth = 130; // a longer caption is shortened with "…"
        static constexpr int buttonPadding = 10;   // between a caption and its button's edges
        static constexpr int activitySignSize = 20;
        static constexpr const char* colour = "#1f3a60";
    };

    explicit NavigationController(QObject* parent = nullptr);
    ~NavigationController() override;

    // Ignores null and a screen already on the stack.
    void push(ViewController* controller, bool animated);
    // Pops the top screen; nothing when only the root is left. Returns the popped screen (deleted later).
    ViewController* pop(bool animated);
    // Pops down to `controller`; nothing when it is not on the stack. Returns the popped screens.
    QList<ViewController*> popTo(ViewController* controller, bool animated);
    QList<ViewController*> popToRoot(bool animated);
    // Replaces the whole stack (the last screen is the top); duplicates and nulls are dropped.
    void setViewControllers(const QList<ViewController*>& controllers, bool animated);

    QList<ViewController*> viewControllers() const;
    ViewController* topViewController() const;
    ViewController* rootViewController() const;

    void setNextTransition(const Transition& transition);
    bool hasNextTransition() const { return m_nextTransition.has_value(); }
    // Hands the pending transition to whoever plays the next change (the window, for a new root).
    std::optional<Transition> takeNextTransition();

    // The network activity sign, as a phone shows it in its status bar: one state for the whole
    // application, shown in the bar of every navigation controller (beside the title) while it is on.
    // Main thread only.
    static void setNetworkActivityShown(bool shown);
    static bool isNetworkActivityShown();

    bool isNavigationBarHidden() const { return m_barHidden; }
    void setNavigationBarHidden(bool hidden);

    // The bar's parts, for screens and tests.
    QWidget* navigationBar();
    QLabel* titleLabel();
    QPushButton* backButton();  // shown when the top screen has one below it and does not hide it
    QPushButton* rightButton(); // shown when the top screen's navigation item has a right-hand button
    QWidget* activitySign();    // shown while the network activity sign is on

    // The animator: the injected one, else the window's, else the default.
    Animator* animator() const;
    void setAnimator(Animator* animator);

    bool isTransitioning() const { return static_cast<bool>(m_finishTransition); }

    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

protected:
    QWidget* loadView() override;

private:
    void change(const QList<ViewController*>& newStack, bool animated, bool forward);
    void finishRunningTransition();
    void placeTopView();
    void updateBar();
    // The buttons as wide as their captions (within limits), then the title in the room left: centred
    // on the bar when it fits there, else over all the room between the buttons.
    void layoutTitle();
    void fitButton(QPushButton* button, const QString& caption, bool atLeft);
    void layoutContent();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QList<QPointer<ViewController>> m_stack;
    std::optional<Transition> m_nextTransition;
    std::function<void()> m_finishTransition;
    QPointer<ViewController> m_barItemOwner;
    QMetaObject::Connection m_itemConnection;
    QMetaObject::Connection m_titleConnection;
    Animator* m_animator = nullptr;
    bool m_appeared = false;
    bool m_barHidden = false;
    quint64 m_transitionGeneration = 0;
    QWidget* m_bar = nullptr;
    QWidget* m_content = nullptr;
    QLabel* m_titleLabel = nullptr;
    QString m_titleText; // the top screen's whole title; the label may show it shortened
    QPushButton* m_backButton = nullptr;
    QPushButton* m_rightButton = nullptr;
    QString m_backCaption; // the buttons' whole captions; a button may show one shortened
    QString m_rightCaption;
    QWidget* m_activitySign = nullptr;
};
