/*
 * Checks how a stack of screens behaves when it changes: which lifecycle calls each screen gets
 * and in what order, which transition the animator is asked to play, and what the navigation bar
 * shows. The Stack helper builds a window with named screens that write their calls into one
 * shared log, while a recording animator notes transitions and can hold one open. The table-driven
 * tests run a change against this helper and compare the result with an expected list. Screens
 * taken off a stack are deleted later, so a test that expects deletions must call processDeletes()
 * first.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <utility>

#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Window.h"
#include "tests/support/RecordingAnimator.h"

namespace
{
// Removed screens are deleted through posted events, which a test without a running event loop has
// to send itself. The null receiver covers objects of any kind, and naming DeferredDelete leaves
// other posted events queued.
void processDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A window whose root is a navigation controller holding the named screens, already on screen; the log
// is cleared once the set-up is done.
struct Stack {
    explicit Stack(const QStringList& names)
    {
        // The animator is set before the first change, so that set-up and test both go through it.
        // The pushes below are unanimated and run with the window already shown, which gives the
        // screens their appearance calls before the log is cleared.
        window.setAnimator(&animator);
        nav = new NavigationController;
        window.setRootViewController(nav);
        window.show();
        for (const QString& name : names)
            nav->push(make(name), false);
        log.clear();
        animator.transitions.clear();
    }
    // Makes a screen that logs under its name. The map only watches it: ownership passes on with
    // the push, present or setViewControllers call that takes it, and a repeated name replaces the
    // earlier entry.
    RecordingScreen* make(const QString& name)
    {
        screens[name] = new RecordingScreen(name, &log);
        return screens[name];
    }

    QStringList log; // outlives the window, whose screens write into it when they go
    RecordingAnimator animator;
    Window window;
    QPointer<NavigationController> nav;
    QHash<QString, QPointer<RecordingScreen>> screens;
};

struct LifecycleCase {
    const char* name;
    QStringList stack;
    std::function<void(Stack&)> change;
    QStringList expected; // the calls in order, deletions included
    QStringList after;    // the stack afterwards
};

class Lifecycle : public ::testing::TestWithParam<LifecycleCase>
{
};

TEST_P(Lifecycle, StackFirstThenWillCallsThenDidCallsThenDeletion)
{
    const LifecycleCase& c = GetParam();
    Stack s(c.stack);
    c.change(s);
    processDeletes();
    EXPECT_EQ(s.log, c.expected);
    QStringList names;
    // Asked of the window rather than taken from s.nav, since one case replaces the root
    // controller and s.nav no longer names the current one.
    auto* root = qobject_cast<NavigationController*>(s.window.rootViewController());
    ASSERT_NE(root, nullptr);
    for (ViewController* vc : root->viewControllers())
        names << vc->objectName();
    EXPECT_EQ(names, c.after);
}

// An empty expected list means the change must be refused without a single call. Screens that lie
// between the old top and the new one, such as B when A, B, C goes back to A, get no appearance
// calls and are only deleted.
const LifecycleCase lifecycleCases[] = {
    {"push",
     {"A"},
     [](Stack& s) { s.nav->push(s.make("B"), true); },
     {"B load", "A willDisappear", "B willAppear", "A didDisappear", "B didAppear"},
     {"A", "B"}},
    {"pop",
     {"A", "B"},
     [](Stack& s) { s.nav->pop(true); },
     {"B willDisappear", "A willAppear", "B didDisappear", "A didAppear", "B deleted"},
     {"A"}},
    {"popToSkipsTheScreensBetween",
     {"A", "B", "C"},
     [](Stack& s) { s.nav->popTo(s.screens["A"], true); },
     {"C willDisappear", "A willAppear", "C didDisappear", "A didAppear", "B deleted", "C deleted"},
     {"A"}},
    {"popToRoot",
     {"A", "B"},
     [](Stack& s) { s.nav->popToRoot(false); },
     {"B willDisappear", "A willAppear", "B didDisappear", "A didAppear", "B deleted"},
     {"A"}},
    {"newStack",
     {"A", "B"},
     [](Stack& s) { s.nav->setViewControllers({s.make("X")}, false); },
     {"X load", "B willDisappear", "X willAppear", "B didDisappear", "X didAppear", "A deleted", "B deleted"},
     {"X"}},
    {"newRootNavigationController",
     {"A"},
     [](Stack& s) {
         // The new controller is not in the window yet, so the push only puts X on its stack; X is
         // loaded and appears when the controller becomes the root.
         auto* next = new NavigationController;
         next->push(s.make("X"), false);
         s.window.setRootViewController(next);
     },
     {"X load", "A willDisappear", "X willAppear", "A didDisappear", "X didAppear", "A deleted"},
     {"X"}},
    {"presentAndDismiss",
     {"A"},
     [](Stack& s) {
         s.window.present(s.make("M"), true);
         s.log << "--";
         s.window.dismiss(true);
     },
     {"M load", "A willDisappear", "M willAppear", "A didDisappear", "M didAppear", "--", "M willDisappear",
      "A willAppear", "M didDisappear", "A didAppear", "M deleted"},
     {"A"}},
    {"dismissAChainOfTwoFromTheRoot",
     {"A"},
     [](Stack& s) {
         s.window.present(s.make("M"), false);
         s.window.present(s.make("N"), false);
         // Drops the calls of the two presentations, leaving those of the dismissal: M is covered
         // by N and so gets no calls but its deletion.
         s.log.clear();
         s.window.dismissFrom(s.nav, true);
     },
     {"N willDisappear", "A willAppear", "N didDisappear", "A didAppear", "M deleted", "N deleted"},
     {"A"}},
    {"popOfTheRootDoesNothing", {"A"}, [](Stack& s) { s.nav->pop(true); }, {}, {"A"}},
    {"pushOfAScreenAlreadyOnTheStackDoesNothing",
     {"A", "B"},
     [](Stack& s) { s.nav->push(s.screens["A"], true); },
     {},
     {"A", "B"}},
};

INSTANTIATE_TEST_SUITE_P(Changes, Lifecycle, ::testing::ValuesIn(lifecycleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NavigationLifecycle, DidCallsWaitForTheTransitionToEnd)
{
    Stack s({"A"});
    s.animator.hold = true;
    s.nav->push(s.make("B"), true);
    EXPECT_EQ(s.log, (QStringList{"B load", "A willDisappear", "B willAppear"}));
    EXPECT_TRUE(s.nav->isTransitioning());
    s.animator.finishHeld();
    EXPECT_EQ(s.log.mid(3), (QStringList{"A didDisappear", "B didAppear"}));
    EXPECT_FALSE(s.nav->isTransitioning());
}

// There is one transition at a time. The second push first completes the held one, so A
// didDisappear and B didAppear are logged before C is loaded, and B can then disappear as a screen
// that has properly appeared.
TEST(NavigationLifecycle, AChangeDuringATransitionEndsThatOneFirst)
{
    Stack s({"A"});
    s.animator.hold = true;
    s.nav->push(s.make("B"), true);
    s.nav->push(s.make("C"), true);
    EXPECT_EQ(s.log, (QStringList{"B load", "A willDisappear", "B willAppear", "A didDisappear", "B didAppear",
                                  "C load", "B willDisappear", "C willAppear"}));
    // The first transition's own late completion changes nothing.
    s.animator.finishHeld();
    EXPECT_EQ(s.log.mid(8), (QStringList{"B didDisappear", "C didAppear"}));
}

// A screen that moves on as soon as it comes to the top (a wait screen whose answer is already there).
class PushingScreen : public RecordingScreen
{
public:
    using RecordingScreen::RecordingScreen;
    void viewWillAppear(bool animated) override
    {
        // The base call comes first, so "B willAppear" is logged before the nested push adds its
        // own entries. The exchange clears next before that push starts, so a later viewWillAppear
        // cannot push the same screen again.
        RecordingScreen::viewWillAppear(animated);
        if (next)
            navigationController()->push(std::exchange(next, nullptr), false);
    }
    ViewController* next = nullptr;
};

// The nested push completes inside B's viewWillAppear, so C is on top before the outer push goes
// on. B then gets its disappearance without ever a didAppear, and A's didDisappear, which belongs
// to the outer push, is logged last.
TEST(NavigationLifecycle, APushFromViewWillAppearWinsAndEveryScreenHearsAConsistentStory)
{
    Stack s({"A"});
    auto* b = new PushingScreen("B", &s.log);
    b->next = s.make("C");
    s.nav->push(b, true);
    EXPECT_EQ(s.log, (QStringList{"B load", "A willDisappear", "B willAppear", "C load", "B willDisappear",
                                  "C willAppear", "B didDisappear", "C didAppear", "A didDisappear"}));
    EXPECT_EQ(s.nav->topViewController(), s.screens["C"]);
    EXPECT_TRUE(s.screens["C"]->view()->isVisible());
    EXPECT_FALSE(s.screens["A"]->view()->isVisible());
    EXPECT_FALSE(b->view()->isVisible());
}

TEST(NavigationLifecycle, APoppedScreenIsOffTheStackWhenToldItDisappears)
{
    Stack s({"A", "B"});
    s.nav->pop(false);
    ASSERT_FALSE(s.screens["B"].isNull()); // deleted only later
    // The flag is recorded at the moment of the call: pop takes B off the stack before telling it.
    // A screen covered by a push, checked below with a second Stack, is still on its stack then.
    EXPECT_FALSE(s.screens["B"]->onStackWhileDisappearing);
    EXPECT_EQ(s.screens["B"]->navigationController(), nullptr);

    // Covered by a push, a screen stays on its stack.
    Stack t({"A"});
    t.nav->push(t.make("B"), false);
    EXPECT_TRUE(t.screens["A"]->onStackWhileDisappearing);
}

// Without a window the screens are neither loaded nor told to appear, even when the push asks for
// animation; only the deletion of the popped one is logged. log is declared before nav because the
// remaining screen writes into it when nav goes.
TEST(NavigationLifecycle, ChangesOffScreenOnlyUpdateTheStack)
{
    QStringList log;
    NavigationController nav;
    auto* a = new RecordingScreen("A", &log);
    auto* b = new RecordingScreen("B", &log);
    nav.push(a, true);
    nav.push(b, true);
    nav.pop(false);
    processDeletes();
    EXPECT_EQ(log, (QStringList{"B deleted"}));
    EXPECT_EQ(nav.topViewController(), a);
}

// M covers the window, so X is loaded but not told to appear, and A, which had already disappeared
// when M came, is deleted without further calls. X appears when M is dismissed.
TEST(NavigationLifecycle, ANewRootUnderAModalScreenAppearsWhenUncovered)
{
    Stack s({"A"});
    s.window.present(s.make("M"), false);
    auto* next = new NavigationController;
    next->push(s.make("X"), false);
    s.log.clear();
    s.window.setRootViewController(next);
    processDeletes();
    EXPECT_EQ(s.log, (QStringList{"X load", "A deleted"}));
    s.log.clear();
    s.window.dismiss(false);
    processDeletes();
    EXPECT_EQ(s.log, (QStringList{"M willDisappear", "X willAppear", "M didDisappear", "X didAppear", "M deleted"}));
}

TEST(NavigationLifecycle, PresentedChainAndDismissWithNothingPresented)
{
    Stack s({"A"});
    s.window.dismiss(true); // nothing presented: nothing happens
    EXPECT_TRUE(s.log.isEmpty());
    auto* m = s.make("M");
    auto* n = s.make("N");
    s.nav->topViewController()->presentViewController(m, false);
    s.window.present(n, false);
    EXPECT_EQ(s.window.presentedChain(), (QList<ViewController*>{m, n}));
    // The call was made on screen A, yet the presenter is the navigation controller that holds it.
    // N, presented through the window, goes on top of M.
    EXPECT_EQ(m->presentingViewController(), s.nav);
    EXPECT_EQ(n->presentingViewController(), m);
    EXPECT_EQ(s.window.topViewController(), n);
    // The deepest screen asking to be closed closes itself only.
    n->dismissViewController(false);
    EXPECT_EQ(s.window.presentedChain(), (QList<ViewController*>{m}));
    EXPECT_EQ(m->presentedViewController(), nullptr);
}

// Transitions: what the animator is asked to play for each change.
struct TransitionCase {
    const char* name;
    std::function<void(Stack&)> change;
    QList<Transition> expected;
};

class Transitions : public ::testing::TestWithParam<TransitionCase>
{
};

TEST_P(Transitions, AnimatorReadsTypeDirectionAndDuration)
{
    const TransitionCase& c = GetParam();
    Stack s({"A", "B"});
    c.change(s);
    EXPECT_EQ(s.animator.transitions, c.expected);
}

// These last 0.4, unlike the 0.35 of a plain animated push or pop and the 0.3 of a present, so a
// result shows whether the set transition or the default was played.
const Transition pushFromLeft{Transition::Type::Push, Transition::Direction::FromLeft, 0.4};
const Transition pushFromRight{Transition::Type::Push, Transition::Direction::FromRight, 0.4};
const Transition moveInFromTop{Transition::Type::MoveIn, Transition::Direction::FromTop, 0.4};

const TransitionCase transitionCases[] = {
    {"setTransitionAppliesToAnUnanimatedPush",
     [](Stack& s) {
         s.nav->setNextTransition(pushFromLeft);
         s.nav->push(s.make("C"), false);
     },
     {pushFromLeft}},
    {"setTransitionIsUsedOnce",
     [](Stack& s) {
         s.nav->setNextTransition(pushFromRight);
         s.nav->pop(false);
         s.nav->push(s.make("C"), false);
     },
     {pushFromRight}},
    {"aTransitionFollowedByNoChangeExpiresWithTheTurn",
     [](Stack& s) {
         // popTo() the current top changes nothing and so does not use the transition; a turn of
         // the event loop then discards it, and the push that follows plays nothing.
         s.nav->setNextTransition(pushFromRight);
         s.nav->popTo(s.nav->topViewController(), false); // nothing to pop
         QCoreApplication::processEvents();
         s.nav->push(s.make("C"), false);
     },
     {}},
    {"moveInFromTop",
     [](Stack& s) {
         s.nav->setNextTransition(moveInFromTop);
         s.nav->push(s.make("C"), false);
     },
     {moveInFromTop}},
    {"platformPushAndPop",
     [](Stack& s) {
         s.nav->push(s.make("C"), true);
         s.nav->pop(true);
     },
     {{Transition::Type::Push, Transition::Direction::FromRight, 0.35},
      {Transition::Type::Push, Transition::Direction::FromLeft, 0.35}}},
    {"unanimatedChangesPlayNothing",
     [](Stack& s) {
         s.nav->push(s.make("C"), false);
         s.nav->popToRoot(false);
     },
     {}},
    {"newRootPlaysItsPendingTransition",
     [](Stack& s) {
         auto* next = new NavigationController;
         next->setNextTransition(pushFromLeft);
         next->push(s.make("X"), false); // off screen: the transition waits
         s.window.setRootViewController(next);
     },
     {pushFromLeft}},
    {"presentMovesInFromTheBottom",
     [](Stack& s) { s.window.present(s.make("M"), true); },
     {{Transition::Type::MoveIn, Transition::Direction::FromBottom, 0.3}}},
};

INSTANTIATE_TEST_SUITE_P(Changes, Transitions, ::testing::ValuesIn(transitionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NavigationBar, BackAndRightButtonsFollowTheTopScreen)
{
    Stack s({"A"});
    EXPECT_FALSE(s.nav->backButton()->isVisibleTo(s.nav->view()));
    EXPECT_EQ(s.nav->titleLabel()->text(), "A");

    auto* b = s.make("B");
    s.nav->push(b, false);
    EXPECT_TRUE(s.nav->backButton()->isVisibleTo(s.nav->view()));
    EXPECT_EQ(s.nav->backButton()->text(), "A");
    EXPECT_EQ(s.nav->titleLabel()->text(), "B");
    EXPECT_FALSE(s.nav->rightButton()->isVisibleTo(s.nav->view()));

    int clicks = 0;
    b->navigationItem()->setHidesBackButton(true);
    b->navigationItem()->setRightBarButton("A", [&clicks] { ++clicks; });
    EXPECT_FALSE(s.nav->backButton()->isVisibleTo(s.nav->view()));
    ASSERT_TRUE(s.nav->rightButton()->isVisibleTo(s.nav->view()));
    EXPECT_EQ(s.nav->rightButton()->text(), "A");
    QTest::mouseClick(s.nav->rightButton(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);

    b->setTitle("Renamed");
    EXPECT_EQ(s.nav->titleLabel()->text(), "Renamed");
    // The title may be bank text: shown as it is.
    b->setTitle("<b>x</b>");
    EXPECT_EQ(s.nav->titleLabel()->textFormat(), Qt::PlainText);
}

TEST(NavigationBar, LongTitlesAreShortenedAndAmpersandsShown)
{
    Stack s({"A & B"});
    const QString longTitle(80, QLatin1Char('w'));
    s.screens["A & B"]->setTitle(longTitle);
    QLabel* title = s.nav->titleLabel();
    // Alone on the bar the title may use its whole width, and still ends in "…" rather than being cut.
    EXPECT_GT(title->width(), 250);
    EXPECT_TRUE(title->text().endsWith(QChar(0x2026))) << title->text().toStdString();
    EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()), title->width());

    s.screens["A & B"]->setTitle("A & B");
    s.nav->push(s.make("C"), false);
    // Flanked by the back button the title keeps clear of it; the "&" of the screen below is shown.
    EXPECT_LE(title->geometry().right(), s.nav->navigationBar()->width() - 90);
    // With a title this short, 90 is kept free on both sides, though only the left has a button; a
    // longer title may use the free side, as a later test shows.
    EXPECT_GE(title->x(), 90);
    // A button takes a single "&" as the mark of a shortcut key, so the one in "A & B" has to be
    // doubled to be drawn as written.
    EXPECT_EQ(s.nav->backButton()->text(), "A && B");
    EXPECT_EQ(s.nav->titleLabel()->text(), "C");
}

TEST(NavigationBar, BackButtonPopsAndAnUntitledScreenBelowGivesBack)
{
    Stack s({"A"});
    // A title of spaces counts as none, so the caption falls back to "Back".
    s.screens["A"]->setTitle("  ");
    s.nav->push(s.make("B"), false);
    EXPECT_EQ(s.nav->backButton()->text(), "Back");
    QTest::mouseClick(s.nav->backButton(), Qt::LeftButton);
    EXPECT_EQ(s.nav->topViewController(), s.screens["A"]);
}

TEST(NavigationBar, HiddenBarGivesTheScreenTheWholeWindow)
{
    Stack s({"A"});
    QWidget* view = s.screens["A"]->view();
    EXPECT_EQ(view->height(), Window::Height - 44);
    s.nav->setNavigationBarHidden(true);
    EXPECT_EQ(view->height(), Window::Height);
    EXPECT_FALSE(s.nav->navigationBar()->isVisibleTo(s.nav->view()));
}
} // namespace

namespace
{
// Whether a bar button shows its whole caption, or a shortened one ending in "…", inside its width.
::testing::AssertionResult captionFits(QPushButton* button)
{
    const int drawn = button->fontMetrics().horizontalAdvance(button->text());
    // Leaves 8 px beside the text: a caption 60 px wide needs a button of at least 68.
    if (drawn + 8 > button->width())
        return ::testing::AssertionFailure() << "caption " << drawn << " px in a button of " << button->width();
    return ::testing::AssertionSuccess();
}
} // namespace

TEST(NavigationBar, TitlesAndCaptionsUseTheRoomTheBarHas)
{
    // A Persian stack: the way back is a right-hand button titled with the screen below; the left of
    // the bar is free.
    const QString below = QStringLiteral("تنظیمات و گزارش‌های برنامه");
    const QString title = QStringLiteral("فهرست درخواست‌های ارسالی");
    Stack s({"A"});
    s.screens["A"]->setTitle(below);
    auto* log = s.make("B");
    log->setTitle(title);
    log->navigationItem()->setHidesBackButton(true);
    log->navigationItem()->setRightBarButton(below, [] {});
    s.nav->push(log, false);
    QLabel* shown = s.nav->titleLabel();
    QPushButton* back = s.nav->rightButton();
    ASSERT_TRUE(back->isVisibleTo(s.nav->view()));
    const QFontMetrics metrics = shown->fontMetrics();
    // Requires a title too wide for the middle of the bar with 90 for a button and a gap of 10
    // kept on both sides; a shorter one would fit anyway and prove nothing about the free side.
    ASSERT_GT(metrics.horizontalAdvance(title), s.nav->navigationBar()->width() - 2 * (90 + 10))
        << "a title wider than the middle of the bar";
    // The title's room reaches from the free edge to the button.
    const int room = back->x() - 2 * 10;
    // Text widths depend on the fonts present, so both results are allowed for. With the button at
    // x = 230 the room is 210: a title 200 wide must be shown whole, one of 220 must end in "…".
    if (metrics.horizontalAdvance(title) <= room) {
        EXPECT_EQ(shown->text(), title) << "shown whole while the bar has room for it";
    } else {
        EXPECT_TRUE(shown->text().endsWith(QChar(0x2026)));
    }
    EXPECT_LE(metrics.horizontalAdvance(shown->text()), shown->width());
    EXPECT_LE(shown->geometry().right(), back->x()) << "clear of the button";
    EXPECT_TRUE(captionFits(back)) << back->text().toStdString();

    // The same in English, the way back on the left.
    auto* next = s.make("C");
    next->setTitle(title);
    s.nav->push(next, false);
    QPushButton* left = s.nav->backButton();
    ASSERT_TRUE(left->isVisibleTo(s.nav->view()));
    EXPECT_TRUE(captionFits(left)) << left->text().toStdString();
    EXPECT_GE(shown->x(), left->geometry().right()) << "clear of the button";
    EXPECT_LE(metrics.horizontalAdvance(shown->text()), shown->width());
    // Measured from the button's right edge to the end of the bar, less a gap of 10 at each end:
    // in a bar 320 wide with the edge at 90, that leaves 210.
    const int freeRoom = s.nav->navigationBar()->width() - left->geometry().right() - 2 * 10;
    if (metrics.horizontalAdvance(title) <= freeRoom) {
        EXPECT_EQ(shown->text(), title) << "the bar's right-hand side is free for it";
    }
}

TEST(NavigationBar, TheBusySignShowsWhileTheApplicationSaysTheNetworkIsBusy)
{
    Stack s({"A"});
    auto* b = s.make("B");
    s.nav->push(b, false);
    QWidget* sign = s.nav->activitySign();
    ASSERT_NE(sign, nullptr);
    EXPECT_FALSE(sign->isVisibleTo(s.nav->view()));
    // A static setting shared by the controllers, so it is switched off again below; left on, it
    // would show in the bars of later tests in the same process.
    NavigationController::setNetworkActivityShown(true);
    EXPECT_TRUE(NavigationController::isNetworkActivityShown());
    EXPECT_TRUE(sign->isVisibleTo(s.nav->view()));
    EXPECT_TRUE(s.nav->navigationBar()->rect().contains(sign->geometry())) << "in the bar";
    EXPECT_FALSE(sign->geometry().intersects(s.nav->backButton()->geometry())) << "beside the button";

    // A stack made meanwhile shows it as well, and every bar lets it go together.
    Window other;
    auto* second = new NavigationController;
    other.setRootViewController(second);
    other.show();
    second->push(new RecordingScreen("X", &s.log), false);
    EXPECT_TRUE(second->activitySign()->isVisibleTo(second->view()));
    NavigationController::setNetworkActivityShown(false);
    EXPECT_FALSE(sign->isVisibleTo(s.nav->view()));
    EXPECT_FALSE(second->activitySign()->isVisibleTo(second->view()));
}
