/*
 * Runs a stack of screens under a navigation bar. push, pop, popTo and setViewControllers each
 * work out a new stack and hand it to change(), which ends a running transition, stores the stack,
 * tells the leaving and arriving screens, has an Animator move the views and finally lets go of
 * the screens that left. While m_appeared is false, changes are made without telling screens or
 * animating. The bar shows the top screen's title and navigation item, and updateBar() runs again
 * when either signals a change.
 */
#include "platform/ui/NavigationController.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "platform/ui/AppearanceChange.h"
#include "platform/ui/Labels.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Window.h"

namespace
{
// Button captions may be bank or user text: a "&" is shown, never taken for a shortcut mark.
QString withoutMnemonic(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}
} // namespace

namespace
{
constexpr int BarHeight = NavigationController::Bar::height;
constexpr double DefaultSeconds = TransitionSeconds::platformPush;
} // namespace

NavigationController::NavigationController(QObject* parent) : ViewController(parent) {}

NavigationController::~NavigationController()
{
    // The screens go top first, each while its widgets still exist, before the view that holds them.
    const QList<ViewController*> stack = viewControllers();
    // Emptied before the deletes, so code that runs while a screen is destroyed finds no top
    // screen.
    m_stack.clear();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        delete *it;
}

QWidget* NavigationController::loadView()
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("NavigationController"));
    view->resize(Window::Width, Window::Height);

    m_bar = new QWidget(view);
    m_bar->setObjectName(QStringLiteral("navigationBar"));
    m_bar->setAttribute(Qt::WA_StyledBackground, true);
    m_bar->setStyleSheet(QStringLiteral("#navigationBar { background-color: %1; }"
                                        "#navigationBar QLabel { color: white; font-weight: bold; }")
                             .arg(QLatin1String(Bar::colour)));
    m_titleLabel = new QLabel(m_bar);
    m_titleLabel->setObjectName(QStringLiteral("navigationTitle"));
    m_titleLabel->setAlignment(Qt::AlignCenter | Qt::AlignAbsolute);
    Labels::makePlain(m_titleLabel);
    m_backButton = new QPushButton(m_bar);
    m_backButton->setObjectName(QStringLiteral("navigationBack"));
    m_rightButton = new QPushButton(m_bar);
    m_rightButton->setObjectName(QStringLiteral("navigationRight"));
    connect(m_backButton, &QPushButton::clicked, this, [this] { pop(true); });
    // The top screen is looked up at the click, so this one connection serves whichever screen is
    // on top by then.
    connect(m_rightButton, &QPushButton::clicked, this, [this] {
        if (ViewController* top = topViewController())
            top->navigationItem()->triggerRightBarButton();
    });

    m_content = new QWidget(view);
    m_content->setObjectName(QStringLiteral("navigationContent"));
    view->installEventFilter(this);
    return view;
}

bool NavigationController::eventFilter(QObject* watched, QEvent* event)
{
    // isViewLoaded() is asked first so that an event arriving early does not make view() load the
    // view from inside the filter.
    if (isViewLoaded() && watched == view() && event->type() == QEvent::Resize)
        layoutContent();
    return ViewController::eventFilter(watched, event);
}

void NavigationController::layoutContent()
{
    if (!m_content)
        return;
    QWidget* root = view();
    // With the bar hidden the content starts at the top edge and gets the full height; the bar
    // keeps its geometry and is only made invisible.
    const int barHeight = m_barHidden ? 0 : BarHeight;
    m_bar->setGeometry(0, 0, root->width(), BarHeight);
    m_bar->setVisible(!m_barHidden);
    m_content->setGeometry(0, barHeight, root->width(), root->height() - barHeight);

    const int buttonHeight = BarHeight - 2 * Bar::buttonTop;
    m_backButton->setGeometry(Bar::buttonInset, Bar::buttonTop, Bar::buttonWidth, buttonHeight);
    m_rightButton->setGeometry(root->width() - Bar::buttonWidth - Bar::buttonInset, Bar::buttonTop, Bar::buttonWidth,
                               buttonHeight);
    layoutTitle();

    if (ViewController* top = topViewController(); top && top->isViewLoaded())
        top->view()->setGeometry(m_content->rect());
}

QWidget* NavigationController::navigationBar()
{
    // Loads the view if need be, because loadView() is what creates the bar and its widgets.
    view();
    return m_bar;
}

QLabel* NavigationController::titleLabel()
{
    view();
    return m_titleLabel;
}

QPushButton* NavigationController::backButton()
{
    view();
    return m_backButton;
}

QPushButton* NavigationController::rightButton()
{
    view();
    return m_rightButton;
}

void NavigationController::setNavigationBarHidden(bool hidden)
{
    if (m_barHidden == hidden)
        return;
    m_barHidden = hidden;
    if (isViewLoaded())
        layoutContent();
}

Animator* NavigationController::animator() const
{
    // An animator set on this controller wins over the window's, and the shared default serves a
    // controller that is in no window.
    if (m_animator)
        return m_animator;
    if (Window* w = window())
        return w->animator();
    return Animator::defaultAnimator();
}

void NavigationController::setAnimator(Animator* animator)
{
    m_animator = animator;
}

void NavigationController::setNextTransition(const Transition& transition)
{
    m_nextTransition = transition;
    // The transition is meant for a stack change in the same turn of the event loop and lapses
    // after that. The number ties each timer to its own call: after two calls in a row, the first
    // timer sees a newer number and leaves the second transition alone.
    const quint64 generation = ++m_transitionGeneration;
    QPointer<NavigationController> self(this);
    QTimer::singleShot(0, this, [self, generation] {
        if (self && self->m_transitionGeneration == generation)
            self->m_nextTransition.reset();
    });
}

std::optional<Transition> NavigationController::takeNextTransition()
{
    std::optional<Transition> taken = m_nextTransition;
    m_nextTransition.reset();
    return taken;
}

QList<ViewController*> NavigationController::viewControllers() const
{
    QList<ViewController*> list;
    // The stack holds guarded pointers, so a screen deleted elsewhere simply drops out of the
    // list.
    for (const QPointer<ViewController>& c : m_stack) {
        if (c)
            list.append(c);
    }
    return list;
}

ViewController* NavigationController::topViewController() const
{
    const QList<ViewController*> list = viewControllers();
    return list.isEmpty() ? nullptr : list.last();
}

ViewController* NavigationController::rootViewController() const
{
    const QList<ViewController*> list = viewControllers();
    return list.isEmpty() ? nullptr : list.first();
}

void NavigationController::push(ViewController* controller, bool animated)
{
    QList<ViewController*> stack = viewControllers();
    if (!controller || controller == this || stack.contains(controller))
        return;
    stack.append(controller);
    change(stack, animated, true);
}

ViewController* NavigationController::pop(bool animated)
{
    QList<ViewController*> stack = viewControllers();
    // The root screen cannot be popped.
    if (stack.size() < 2)
        return nullptr;
    ViewController* popped = stack.takeLast();
    // The caller does not become the owner of the returned screen: change() passes it to
    // deleteLater() once its part in the change is over.
    change(stack, animated, false);
    return popped;
}

QList<ViewController*> NavigationController::popTo(ViewController* controller, bool animated)
{
    QList<ViewController*> stack = viewControllers();
    const qsizetype at = stack.indexOf(controller);
    // Nothing happens for a screen that is not on the stack or is already on top. With A, B, C, D
    // and a target of B, at is 1, so C and D are popped and two screens stay.
    if (at < 0 || at == stack.size() - 1)
        return {};
    const QList<ViewController*> popped = stack.mid(at + 1);
    stack.resize(at + 1);
    change(stack, animated, false);
    return popped;
}

QList<ViewController*> NavigationController::popToRoot(bool animated)
{
    return popTo(rootViewController(), animated);
}

void NavigationController::setViewControllers(const QList<ViewController*>& controllers, bool animated)
{
    QList<ViewController*> stack;
    for (ViewController* c : controllers) {
        if (c && c != this && !stack.contains(c))
            stack.append(c);
    }
    // The direction depends on whether the new top was on the stack before: going from A, B to A,
    // C enters from the right, going back to A alone enters from the left.
    const bool forward = !stack.isEmpty() && !viewControllers().contains(stack.last());
    change(stack, animated, forward);
}

void NavigationController::finishRunningTransition()
{
    if (m_finishTransition) {
        // Moved out before it is called, because the function itself clears m_finishTransition and
        // would otherwise destroy itself while running.
        auto finish = std::move(m_finishTransition);
        m_finishTransition = nullptr;
        finish();
    }
}

void NavigationController::change(const QList<ViewController*>& newStack, bool animated, bool forward)
{
    // An animation still playing is finished at once, so its did-calls come before this change's
    // will-calls.
    finishRunningTransition();

    ViewController* oldTop = topViewController();
    const QList<ViewController*> oldStack = viewControllers();

    // 1. The stack first.
    m_stack.clear();
    // Screens on the stack become children of this controller, which from here on owns them.
    for (ViewController* c : newStack) {
        m_stack.append(c);
        c->m_navigationController = this;
        if (c->parent() != this)
            c->setParent(this);
    }
    ViewController* newTop = topViewController();

    // Guarded pointers, because release may run after a transition, when a screen may already have
    // been deleted by someone else.
    QList<QPointer<ViewController>> removed;
    for (ViewController* c : oldStack) {
        if (!newStack.contains(c))
            removed.append(c);
    }
    QPointer<NavigationController> self(this);
    auto release = [self, removed] {
        for (const QPointer<ViewController>& c : removed) {
            // A screen pushed again meanwhile stays.
            if (!c || (self && self->m_stack.contains(c)))
                continue;
            c->m_navigationController = nullptr;
            c->deleteLater();
        }
    };

    // Replacing A, B, C by C alone comes here as well: A and B go, and updateBar() takes the back
    // button away, but C is told nothing.
    if (!m_appeared || oldTop == newTop) {
        // Off screen (or the same top): the stack changes and no screen appears or disappears.
        if (isViewLoaded()) {
            placeTopView();
            updateBar();
        }
        release();
        return;
    }

    // 2. The new top's view (viewDidLoad on first use), placed over the old one.
    std::optional<Transition> transition = takeNextTransition();
    // A transition prepared with setNextTransition() plays even when animated is false; the flag
    // only decides whether the default push is used.
    if (!transition && animated)
        transition =
            Transition{Transition::Type::Push,
                       forward ? Transition::Direction::FromRight : Transition::Direction::FromLeft, DefaultSeconds};
    QWidget* toView = newTop ? newTop->view() : nullptr;
    // Sized before the will-calls, so viewWillAppear already finds the view at the content's size.
    if (toView && isViewLoaded()) {
        toView->setParent(m_content);
        toView->setGeometry(m_content->rect());
    }

    // 3. Tell the screens.
    const AppearanceChange step(oldTop, newTop, animated, release);
    step.tellWill();
    // The null arriving screen leaves viewDidAppear to the nested change, which put its own top
    // there. If that change brought oldTop back, oldTop is not told that it disappeared either.
    if (ViewController* nowTop = topViewController(); nowTop != newTop) {
        // A screen changed the stack again while it was told (a push from viewWillAppear): that change
        // has played already. This one only finishes: the old top has disappeared, the screens that
        // left go.
        AppearanceChange(oldTop != nowTop ? oldTop : nullptr, nullptr, animated, release).finish();
        return;
    }
    // Comes after the will-calls, so a title or button set in viewWillAppear is already in the bar
    // when the transition starts.
    if (isViewLoaded())
        updateBar();
    if (toView) {
        toView->show();
        toView->raise();
    }

    // 4./5. The transition, then the did-calls; 6. the screens that left go.
    auto finished = std::make_shared<bool>(false);
    auto done = [self, step, finished] {
        if (*finished)
            return;
        *finished = true;
        // The controller may have been deleted during the animation; the screens that still exist
        // are told all the same.
        if (self)
            self->m_finishTransition = nullptr;
        // An old top pushed back on meanwhile stays shown.
        step.finish(step.leaving() != (self ? self->topViewController() : nullptr));
    };
    QWidget* fromView = oldTop && oldTop->isViewLoaded() ? oldTop->view() : nullptr;
    if (!transition || !toView || !isViewLoaded()) {
        done();
        return;
    }
    // Stored before animate(), since an animator may call done before it returns; stored
    // afterwards, a finished transition would look like a running one.
    m_finishTransition = done;
    animator()->animate(m_content, fromView, toView, *transition, done);
}

void NavigationController::placeTopView()
{
    ViewController* top = topViewController();
    // Used where no transition plays, so no did-call will hide the other views.
    for (ViewController* c : viewControllers()) {
        if (c != top && c->isViewLoaded())
            c->view()->hide();
    }
    if (!top)
        return;
    QWidget* topView = top->view();
    topView->setParent(m_content);
    topView->setGeometry(m_content->rect());
    topView->show();
    topView->raise();
}

void NavigationController::updateBar()
{
    ViewController* top = topViewController();
    // The signals are connected anew only when the top screen changes; an update caused by one of
    // those signals keeps the existing connections.
    if (m_barItemOwner != top) {
        disconnect(m_itemConnection);
        disconnect(m_titleConnection);
        m_barItemOwner = top;
        if (top) {
            m_itemConnection = connect(top->navigationItem(), &NavigationItem::changed, this, [this] { updateBar(); });
            m_titleConnection = connect(top, &ViewController::titleChanged, this, [this] { updateBar(); });
        }
    }
    const QList<ViewController*> stack = viewControllers();
    // The full title is kept apart from the label, which may hold a shortened copy.
    m_titleText = top ? top->title() : QString();

    const bool hasBelow = stack.size() >= 2;
    const bool showBack = top && hasBelow && !top->navigationItem()->hidesBackButton();
    if (showBack) {
        // The back button carries the title of the screen below, or "Back" when that title is
        // blank.
        const QString below = stack[stack.size() - 2]->title();
        m_backButton->setText(withoutMnemonic(below.trimmed().isEmpty() ? tr("Back") : below));
    }
    m_backButton->setVisible(showBack);

    const bool showRight = top && top->navigationItem()->hasRightBarButton();
    m_rightButton->setText(showRight ? withoutMnemonic(top->navigationItem()->rightBarButtonTitle()) : QString());
    m_rightButton->setVisible(showRight);
    // Last, because the title's width depends on which buttons have just been shown or hidden.
    layoutTitle();
}

void NavigationController::layoutTitle()
{
    if (!m_bar)
        return;
    // The title takes the whole bar when no button flanks it, and is shortened with "…" rather than cut.
    const bool flanked = !m_backButton->isHidden() || !m_rightButton->isHidden();
    // isHidden() is used since isVisible() would also be false while the window itself is not
    // shown. The same margin is kept on both sides, so one button does not push the title off
    // centre.
    const int margin = flanked ? Bar::buttonWidth + Bar::titleMargin : Bar::titleMargin;
    const int width = qMax(0, m_bar->width() - 2 * margin);
    m_titleLabel->setGeometry(margin, 0, width, BarHeight);
    m_titleLabel->setText(m_titleLabel->fontMetrics().elidedText(m_titleText, Qt::ElideRight, width));
}

void NavigationController::viewWillAppear(bool animated)
{
    // Set first, so a push made from the top screen's viewWillAppear below counts as an on-screen
    // change.
    m_appeared = true;
    view();
    // The content area gets its size here before placeTopView() copies it to the top view.
    layoutContent();
    placeTopView();
    updateBar();
    if (ViewController* top = topViewController())
        top->viewWillAppear(animated);
}

void NavigationController::viewDidAppear(bool animated)
{
    if (ViewController* top = topViewController())
        top->viewDidAppear(animated);
}

void NavigationController::viewWillDisappear(bool animated)
{
    if (ViewController* top = topViewController())
        top->viewWillDisappear(animated);
}

void NavigationController::viewDidDisappear(bool animated)
{
    if (ViewController* top = topViewController())
        top->viewDidDisappear(animated);
    // Cleared only after the top screen has been told; until then a stack change still tells its
    // screens and may animate.
    m_appeared = false;
}
