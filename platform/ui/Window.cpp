/*
 * Keeps one root screen and a chain of modal screens above it, and moves between them. Setting a
 * root, presenting and dismissing share one pattern: update the chain and links, tell the screens,
 * then hand the remaining work to runTransition() as a callback. That callback runs at once when
 * there is nothing to animate, otherwise when the animation ends or another change cuts it short.
 * Code called from these methods therefore already sees the new state.
 */
#include "platform/ui/Window.h"

#include <QApplication>
#include <QResizeEvent>

#include "platform/ui/AppearanceChange.h"
#include "platform/ui/NavigationController.h"

namespace
{
// The QPointer turns null when the key window is destroyed, which lets the next Window made take
// its place.
QPointer<Window>& keyWindowSlot()
{
    static QPointer<Window> key;
    return key;
}

constexpr double PresentSeconds = TransitionSeconds::modal;
} // namespace

Window::Window(QWidget* parent) : QWidget(parent)
{
    setFixedSize(Width, Height);
    setAttribute(Qt::WA_StyledBackground, true);
    if (!keyWindowSlot())
        keyWindowSlot() = this;
}

Window::~Window()
{
    // Screens go before the widgets their views sit in.
    for (const QPointer<ViewController>& presented : m_presented)
        delete presented.data();
    delete m_root.data();
}

Window* Window::keyWindow()
{
    if (keyWindowSlot())
        return keyWindowSlot();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(top))
            return window;
    }
    return nullptr;
}

void Window::makeKeyAndVisible()
{
    keyWindowSlot() = this;
    show();
}

Window* Window::of(const QWidget* widget)
{
    // The search starts at the widget itself, so a Window is its own answer.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* window = qobject_cast<const Window*>(w))
            return const_cast<Window*>(window);
    }
    return nullptr;
}

ViewController* Window::rootViewController() const
{
    return m_root;
}

QList<ViewController*> Window::presentedChain() const
{
    QList<ViewController*> chain;
    // Entries whose screen was deleted elsewhere have become null and are skipped.
    for (const QPointer<ViewController>& c : m_presented) {
        if (c)
            chain.append(c);
    }
    return chain;
}

ViewController* Window::topViewController() const
{
    const QList<ViewController*> chain = presentedChain();
    return chain.isEmpty() ? rootViewController() : chain.last();
}

Animator* Window::animator() const
{
    // Setting a null animator brings the default one back. The pointer is not deleted here, so the
    // caller keeps ownership and must keep it alive while it is set.
    return m_animator ? m_animator : Animator::defaultAnimator();
}

void Window::setAnimator(Animator* animator)
{
    m_animator = animator;
}

// Runs `done` exactly once per change unless the window goes away first. While an animation plays,
// m_finishTransition holds its ending, so a newer change can force it early.
void Window::runTransition(QWidget* from, QWidget* to, const std::optional<Transition>& transition,
                           std::function<void()> done)
{
    // A change that starts while the last one still plays ends that one first.
    if (m_finishTransition) {
        // Moved out and cleared before the call, so a change started from inside finish() does not
        // find the same ending again.
        auto finish = std::move(m_finishTransition);
        m_finishTransition = nullptr;
        finish();
    }
    // `done` has already run when this returns, so unanimated changes are complete by the time the
    // caller gets control back.
    if (!transition || !to) {
        done();
        return;
    }
    // The ending and the animator's callback share this holder; an empty function in it means that
    // the change is over.
    auto shared = std::make_shared<std::function<void()>>(std::move(done));
    m_finishTransition = [shared] {
        if (*shared) {
            auto once = std::move(*shared);
            *shared = nullptr;
            once();
        }
    };
    QPointer<Window> self(this);
    // If transition 1 was cut short by transition 2, its late callback finds its own holder empty
    // and returns. Without that test it would take m_finishTransition, which by then belongs to
    // transition 2, and end that one early.
    animator()->animate(this, from, to, *transition, [self, shared] {
        if (!self || !*shared)
            return;
        auto finish = std::move(self->m_finishTransition);
        self->m_finishTransition = nullptr;
        if (finish)
            finish();
    });
}

void Window::setRootViewController(ViewController* controller)
{
    ViewController* old = m_root;
    if (controller == old)
        return;
    m_root = controller;
    // Decides the rest of the method: under a modal screen the new root is linked in and hidden,
    // with no transition and no appearance calls.
    const bool covered = !presentedChain().isEmpty();

    std::optional<Transition> transition;
    if (controller) {
        controller->setParent(this);
        QWidget* view = controller->view();
        view->setParent(this);
        view->setGeometry(rect());
        if (auto* navigation = qobject_cast<NavigationController*>(controller)) {
            // Taken even when the root is covered, so a pending transition does not linger for a
            // later change.
            transition = navigation->takeNextTransition();
            // The screen that will show is loaded before anyone is told (as for a push).
            if (ViewController* top = navigation->topViewController())
                top->view();
        }
        if (!covered) {
            view->show();
            view->lower();
        }
        // The presented chain now sits on the new root.
        if (covered) {
            // The lowest presented screen still points at the old root; both directions of the
            // link are moved to the new one.
            ViewController* first = presentedChain().first();
            first->m_presenting = controller;
            controller->m_presented = first;
            view->hide();
        }
    }
    if (old) {
        old->m_presented = nullptr;
    }

    if (covered) {
        // Neither root is seen: the old one already disappeared under the modal screen.
        if (old)
            old->deleteLater();
        return;
    }

    // A new root is not an animated change of its own: the screens are told animated = false.
    QPointer<ViewController> oldGuard(old);
    // The old root may be deleted by other code before the transition ends, hence the guard.
    const AppearanceChange step(old, controller, false, [oldGuard] {
        if (oldGuard)
            oldGuard->deleteLater();
    });
    step.tellWill();
    // Asks isViewLoaded() first, because view() would build a whole tree for a screen that is
    // leaving.
    QWidget* fromView = old && old->isViewLoaded() ? old->view() : nullptr;
    if (controller && fromView)
        controller->view()->raise();
    // The lambda holds a copy of `step`, which must outlive this function when the transition is
    // animated.
    runTransition(fromView, controller ? controller->view() : nullptr, transition, [step] { step.finish(); });
}

void Window::present(ViewController* controller, bool animated)
{
    // A screen can be in the window only once; presenting the root or a screen already in the
    // chain does nothing.
    if (!controller || presentedChain().contains(controller) || controller == m_root)
        return;
    // Read before the append, otherwise the new screen would be found as its own presenter.
    ViewController* presenter = topViewController();
    m_presented.append(controller);
    controller->setParent(this);
    controller->m_presenting = presenter;
    if (presenter)
        presenter->m_presented = controller;

    QWidget* view = controller->view();
    view->setParent(this);
    view->setGeometry(rect());
    view->show();
    view->raise();

    const AppearanceChange step(presenter, controller, animated);
    step.tellWill();
    std::optional<Transition> transition;
    if (animated)
        transition = Transition{Transition::Type::MoveIn, Transition::Direction::FromBottom, PresentSeconds};
    QWidget* fromView = presenter && presenter->isViewLoaded() ? presenter->view() : nullptr;
    runTransition(fromView, view, transition, [step] { step.finish(); });
}

void Window::dismissFrom(ViewController* presenter, bool animated)
{
    const QList<ViewController*> chain = presentedChain();
    // Index of the lowest screen to close. With the chain A, B, C, the root gives 0 and closes all
    // three, A gives 1 and closes B and C, and C gives 3, which is past the end and closes
    // nothing. An unknown presenter leaves -1.
    qsizetype firstGone = -1;
    if (presenter == m_root)
        firstGone = 0;
    else if (const qsizetype at = chain.indexOf(presenter); at >= 0)
        firstGone = at + 1;
    if (firstGone < 0 || firstGone >= chain.size())
        return;

    // `top` and `gone` are taken from the copied chain, as the next step removes these screens
    // from m_presented.
    ViewController* top = chain.last();
    const QList<ViewController*> gone = chain.mid(firstGone);
    m_presented.erase(m_presented.begin() + firstGone, m_presented.end());
    if (presenter)
        presenter->m_presented = nullptr;

    QWidget* presenterView = nullptr;
    if (presenter) {
        presenterView = presenter->view();
        // A root set while it was covered was hidden by setRootViewController(), so it has to be
        // shown before it is revealed.
        presenterView->show();
    }
    // Guards rather than plain pointers, since a closed screen may be deleted while the transition
    // still runs.
    QList<QPointer<ViewController>> goneGuards;
    for (ViewController* c : gone)
        goneGuards.append(c);
    const AppearanceChange step(top, presenter, animated, [goneGuards] {
        for (const QPointer<ViewController>& c : goneGuards) {
            if (c) {
                c->m_presenting = nullptr;
                c->deleteLater();
            }
        }
    });
    step.tellWill();

    std::optional<Transition> transition;
    if (animated)
        transition = Transition{Transition::Type::Push, Transition::Direction::FromTop, PresentSeconds};
    // The modal screen stays on top while it leaves; the transition reveals the presenter.
    runTransition(top->isViewLoaded() ? top->view() : nullptr, presenterView, transition, [step] { step.finish(); });
}

void Window::dismiss(bool animated)
{
    const QList<ViewController*> chain = presentedChain();
    if (chain.isEmpty())
        return;
    // With A and B presented, A is the presenter and only B closes; with A alone, the root is.
    ViewController* presenter = chain.size() >= 2 ? chain[chain.size() - 2] : rootViewController();
    if (presenter)
        dismissFrom(presenter, animated);
    else {
        // Presented over an empty window: close it alone.
        ViewController* top = chain.last();
        m_presented.removeLast();
        const AppearanceChange step(top, nullptr, false, [top] { top->deleteLater(); });
        // With no screen to reveal there is no transition, so both halves of the change run back
        // to back.
        step.tellWill();
        step.finish();
    }
}

void Window::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_root && m_root->isViewLoaded())
        m_root->view()->setGeometry(rect());
    // Covered screens are resized too, so they fit when uncovered; unloaded ones are not loaded
    // for this.
    for (ViewController* c : presentedChain()) {
        if (c->isViewLoaded())
            c->view()->setGeometry(rect());
    }
}
