/*
 * Checks the small helpers that screens share: mirroring a view's children, making labels plain,
 * fitting a scroll view above the keyboard, passing on keyboard events and running work later on
 * the main loop. Deferred work depends on the event loop, so those tests wait with a time limit
 * instead of sleeping. The last test runs the real animator in a shown window and follows one
 * navigation stack through a transition that finishes by itself and one that is cut short.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "platform/ui/KeyboardNotifications.h"
#include "platform/ui/Labels.h"
#include "platform/ui/MainLoop.h"
#include "platform/ui/Mirror.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PixmapAnimator.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"
#include "tests/support/RecordingAnimator.h"

namespace
{
TEST(Mirror, ChildrenTakeTheirMirrorPlaceOnceAndComeBack)
{
    QWidget view;
    view.resize(320, 480);
    auto* left = new QLabel(&view);
    left->setGeometry(10, 5, 100, 20);
    auto* wide = new QLabel(&view);
    wide->setGeometry(0, 40, 320, 20);
    auto* grandchild = new QLabel(left);
    grandchild->setGeometry(1, 1, 10, 10);

    Mirror::setChildrenMirrored(&view, true);
    Mirror::setChildrenMirrored(&view, true); // asking again changes nothing
    // The new x is what was free on the right: 320 - 10 - 100 = 210. Mirroring twice would have
    // put it back at 10.
    EXPECT_EQ(left->geometry(), QRect(210, 5, 100, 20));
    EXPECT_EQ(wide->geometry(), QRect(0, 40, 320, 20));
    // Only direct children move; positions inside them stay as they were.
    EXPECT_EQ(grandchild->geometry(), QRect(1, 1, 10, 10));
    EXPECT_TRUE(Mirror::childrenMirrored(&view));
    Mirror::setChildrenMirrored(&view, false);
    EXPECT_EQ(left->geometry(), QRect(10, 5, 100, 20));
}

TEST(Mirror, RightAlignmentIsAbsoluteAndKeepsTheVerticalPart)
{
    QLabel label;
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Mirror::alignRight(&label);
    // Without AlignAbsolute Qt would turn right into left in a right-to-left layout.
    EXPECT_EQ(label.alignment(), Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
    QLineEdit field;
    Mirror::alignRight(&field);
    EXPECT_TRUE(field.alignment().testFlag(Qt::AlignAbsolute));
    EXPECT_TRUE(field.alignment().testFlag(Qt::AlignRight));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

TEST(Labels, EveryLabelBelowARootBecomesPlain)
{
    QWidget root;
    auto* a = new QLabel("<b>x</b>", &root);
    auto* b = new QLabel("<a href='y'>y</a>", a);
    // The second label is a child of the first, so looking at the root's direct children alone
    // would miss it.
    Labels::makeAllPlain(&root);
    EXPECT_EQ(a->textFormat(), Qt::PlainText);
    EXPECT_EQ(b->textFormat(), Qt::PlainText);
}

struct KeyboardCase {
    const char* name;
    QRect keyboard; // in window coordinates
    int height;     // of the scroll view afterwards
};

class KeyboardShrink : public ::testing::TestWithParam<KeyboardCase>
{
};

TEST_P(KeyboardShrink, TheScrollViewEndsAtTheKeyboardsTopEdge)
{
    const KeyboardCase& c = GetParam();
    QWidget window;
    window.resize(320, 480);
    auto* view = new QWidget(&window);
    view->setGeometry(0, 44, 320, 436); // under a navigation bar
    auto* scroll = new ScrollView(view);
    scroll->fillParent();
    scroll->setContentSize(QSizeF(320, 436));
    // The keyboard is given in window coordinates and the view starts at 44, so a top edge of 264
    // leaves 264 - 44 = 220. A top edge of 0 would give -44 and is held at 0; one at 480 leaves
    // the full 436.
    scroll->shrinkAboveKeyboard(c.keyboard);
    EXPECT_EQ(scroll->geometry(), QRect(0, 0, 320, c.height));
    EXPECT_EQ(scroll->contentSize(), QSizeF(320, 436));
    scroll->fillParent();
    EXPECT_EQ(scroll->geometry(), QRect(0, 0, 320, 436));
}

const KeyboardCase keyboardCases[] = {
    {"phoneKeyboard", QRect(0, 264, 320, 216), 220},
    {"offTheBottom", QRect(0, 480, 320, 216), 436},
    {"coveringEverything", QRect(0, 0, 320, 480), 0},
};

INSTANTIATE_TEST_SUITE_P(Keyboards, KeyboardShrink, ::testing::ValuesIn(keyboardCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeyboardNotifications, PostedShowAndHideReachTheObservers)
{
    KeyboardNotifications* notifications = KeyboardNotifications::instance();
    EXPECT_EQ(notifications, KeyboardNotifications::instance());
    QSignalSpy shown(notifications, &KeyboardNotifications::keyboardDidShow);
    QSignalSpy hidden(notifications, &KeyboardNotifications::keyboardDidHide);
    notifications->postDidShow(QRect(0, 264, 320, 216));
    notifications->postDidHide(QRect(0, 264, 320, 216));
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.first().first().toRect(), QRect(0, 264, 320, 216));
    EXPECT_EQ(hidden.count(), 1);
}

TEST(MainLoop, LaterMeansAfterTheCurrentTurnAndNotAfterTheContextIsGone)
{
    QStringList order;
    auto* context = new QObject;
    auto* gone = new QObject;
    MainLoop::runLater(context, [&order] { order << "later"; });
    MainLoop::runLater(gone, [&order] { order << "never"; });
    order << "now";
    delete gone;
    // "now" is already in the list, so a second entry means a deferred call ran; the extra turn
    // below gives the deleted context's call a chance to show up wrongly.
    EXPECT_TRUE(QTest::qWaitFor([&order] { return order.size() >= 2; }, 1000));
    QCoreApplication::processEvents();
    EXPECT_EQ(order, (QStringList{"now", "later"}));

    int ticks = 0;
    QTimer* timer = MainLoop::startRepeating(1, context, [&ticks] { ++ticks; });
    EXPECT_TRUE(QTest::qWaitFor([&ticks] { return ticks >= 3; }, 1000));
    EXPECT_EQ(timer->parent(), context);
    delete context; // the timer goes with its owner
}

TEST(PixmapAnimator, ReturnsAtOnceAndFinishesLater)
{
    // Declared before the window, whose screens may still write into it while being destroyed.
    QStringList log;
    Window window;
    window.makeKeyAndVisible();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* nav = new NavigationController; // uses the real animator
    window.setRootViewController(nav);
    nav->push(new RecordingScreen("A", &log), false);
    // The push is unanimated but this waiting transition still plays, so the push returns with the
    // change half done.
    nav->setNextTransition({Transition::Type::Push, Transition::Direction::FromLeft, 0.05});
    nav->push(new RecordingScreen("B", &log), false);
    EXPECT_TRUE(nav->isTransitioning());
    EXPECT_EQ(log.last(), "B willAppear");
    EXPECT_TRUE(QTest::qWaitFor([nav] { return !nav->isTransitioning(); }, 2000));
    EXPECT_EQ(log.last(), "B didAppear");
    EXPECT_EQ(nav->view()->findChild<QWidget*>("_hlvTransitionOverlay"), nullptr);

    // A change in the middle of a transition ends it at once.
    nav->setNextTransition({Transition::Type::MoveIn, Transition::Direction::FromTop, 10.0});
    nav->push(new RecordingScreen("C", &log), false);
    EXPECT_TRUE(nav->isTransitioning());
    nav->pop(false);
    EXPECT_FALSE(nav->isTransitioning());
    // The first two entries close the push of C, and the four after them are the whole unanimated
    // pop.
    EXPECT_EQ(log.mid(log.size() - 6), (QStringList{"B didDisappear", "C didAppear", "C willDisappear", "B willAppear",
                                                    "C didDisappear", "B didAppear"}));
}
} // namespace
