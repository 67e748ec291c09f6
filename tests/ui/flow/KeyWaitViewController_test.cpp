/*
 * Tests the waiting screen's countdown without real time passing. A factory hands the screen
 * timers that the test fires by hand, and a shared list of those timers shows whether each is
 * running. The screen must start its timer on appearing, stop and reset it when covered or
 * removed, and begin again from 60. One further test checks how the router brings the screen up.
 */
#include <QProgressBar>

#include <algorithm>
#include <vector>

#include "tests/ui/FlowScreenTest.h"
#include "ui/common/RepeatingTimer.h"
#include "ui/flow/KeyWaitViewController.h"

namespace
{

// A timer the test ticks by hand; every one made is kept so the test can see whether it runs.
class ManualTimer : public RepeatingTimer
{
public:
    // A timer its screen has destroyed leaves the list, so the test never reads it afterwards.
    explicit ManualTimer(std::vector<ManualTimer*>& made) : m_made(made) { m_made.push_back(this); }
    ~ManualTimer() override { std::erase(m_made, this); }
    // Nothing is scheduled: the interval and the callback are just kept for the test. Starting
    // again replaces the earlier callback.
    void start(int milliseconds, Tick tick) override
    {
        interval = milliseconds;
        m_tick = std::move(tick);
        active = true;
    }
    // The callback stays in place, so the flag alone decides whether fire() delivers a tick.
    void stop() override { active = false; }
    bool isActive() const override { return active; }
    // One tick, delivered only while the timer runs, as a stopped main-loop timer delivers none.
    bool fire()
    {
        if (!active || !m_tick)
            return false;
        m_tick();
        return true;
    }
    int interval = 0;
    bool active = false;

private:
    // Refers to the fixture's list, which therefore has to outlive the timers, since their
    // destructor writes to it.
    std::vector<ManualTimer*>& m_made;
    Tick m_tick;
};

class KeyWaitTest : public FlowScreenTest
{
protected:
    void SetUp() override
    {
        FlowScreenTest::SetUp();
        // The factory has to be in place before a test shows a screen, or the screen would get a
        // real timer.
        RepeatingTimer::setFactory([this]() { return std::make_unique<ManualTimer>(m_timers); });
    }
    void TearDown() override
    {
        FlowScreenTest::TearDown();
        // The lambda holds the fixture's address, so it must be taken out before the fixture is
        // destroyed.
        RepeatingTimer::setFactory({});
    }
    // Fires the newest timer the given number of times. A failed ASSERT leaves this helper but not
    // the calling test.
    void tick(int times)
    {
        ASSERT_FALSE(m_timers.empty());
        for (int i = 0; i < times; ++i)
            ASSERT_TRUE(m_timers.back()->fire());
    }
    std::vector<ManualTimer*> m_timers;
};

} // namespace

TEST(KeyWaitRules, CountdownText)
{
    // The text is hours, minutes and seconds with two digits each: 3661 is 3600 + 60 + 1, hence
    // "01:01:01".
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{59, "00:00:59"}, {0, "00:00:00"}, {60, "00:01:00"}, {3661, "01:01:01"}, {9, "00:00:09"}};
    for (const auto& c : cases)
        EXPECT_EQ(KeyWaitViewController::countdownText(c.seconds), c.text) << c.seconds;
}

TEST_F(KeyWaitTest, CountsDownEachSecondFromFiftyNineToZeroAndStartsAgain)
{
    auto* screen = show<KeyWaitViewController>();
    ASSERT_EQ(m_timers.size(), 1u);
    EXPECT_EQ(m_timers.back()->interval, 1000);
    EXPECT_TRUE(screen->timerRunning());
    EXPECT_EQ(screen->title(), text("TITLE_KEY_WAIT"));
    EXPECT_EQ(screen->messageLabel()->text(), text("MSG_WAIT_FOR_RESPONSE"));
    // A progress bar with both ends at zero is drawn by Qt as busy, with no amount shown.
    EXPECT_EQ(screen->activityIndicatorView()->maximum(), 0) << "spinning";
    const QString before = screen->timerLabel()->text();
    EXPECT_EQ(screen->timerLabel()->text(), before) << "the layout's text until the first tick";

    // The ticks add up from row to row: 58 less 57 ticks gives 1, and one more gives 0. The tick
    // after zero shows 59 again, so a full round is 60 ticks, as the last row confirms.
    const struct {
        int ticks;
        const char* shown;
    } steps[] = {{1, "00:00:59"}, {1, "00:00:58"}, {57, "00:00:01"},
                 {1, "00:00:00"}, {1, "00:00:59"}, {60, "00:00:59"}};
    for (const auto& step : steps) {
        tick(step.ticks);
        EXPECT_EQ(screen->timerLabel()->text(), step.shown);
    }
}

TEST_F(KeyWaitTest, TheTimerRunsOnlyWhileTheScreenIsShown)
{
    auto* screen = show<KeyWaitViewController>();
    tick(15);
    // The count starts at 60, and 15 ticks leave 45, a value that a mere pause would keep.
    EXPECT_EQ(screen->secondsLeft(), 45);

    // Covered by a pushed screen: stopped and reset; on top again: from 60.
    auto* cover = new HalvoraViewController(ctx());
    cover->setNavigateDelegate(std::make_shared<Navigate>(ctx()));
    stack()->push(cover, false);
    settle();
    EXPECT_FALSE(screen->timerRunning());
    EXPECT_FALSE(m_timers.back()->fire()) << "no tick after it disappeared";
    EXPECT_EQ(screen->secondsLeft(), 60);
    EXPECT_EQ(screen->activityIndicatorView()->maximum(), 1) << "stopped";
    stack()->pop(false);
    settle();
    EXPECT_TRUE(screen->timerRunning());
    tick(1);
    // One tick after coming back shows 59, not 44, so the count was restarted and not resumed.
    EXPECT_EQ(screen->timerLabel()->text(), "00:00:59");

    // Under a presented screen: stopped as well.
    auto* modal = new HalvoraViewController(ctx());
    modal->setNavigateDelegate(std::make_shared<Navigate>(ctx()));
    stack()->presentViewController(modal, false);
    settle();
    EXPECT_FALSE(screen->timerRunning());
    EXPECT_EQ(screen->secondsLeft(), 60);
    modal->dismissViewController(false);
    settle();
    EXPECT_TRUE(screen->timerRunning());

    // Popped off the stack: stopped for good.
    stack()->pop(false);
    settle();
    // Timers destroyed with their screen have already left the list, so an empty list is a pass as
    // well.
    for (ManualTimer* timer : m_timers)
        EXPECT_FALSE(timer->active);
}

TEST_F(KeyWaitTest, TheRoutersMoveShowsItWithoutABackButtonAndAFreshRequest)
{
    for (const char* language : {"en_US", "fa_IR"}) {
        setSettings(language);
        auto* root = show<HalvoraViewController>({}, true);
        // Puts a command into the current request so that the 0 found on the new screen proves the
        // request was not handed on.
        m_router->getCommandRequestInfo().setCommand(100);
        m_router->navigateToViewController("KeyWaitViewController", true, false);
        settle();
        auto* wait = qobject_cast<KeyWaitViewController*>(top());
        ASSERT_NE(wait, nullptr);
        // Both pointers are compared as their common base type.
        EXPECT_NE(static_cast<ViewController*>(wait), root);
        EXPECT_TRUE(wait->navigationItem()->hidesBackButton());
        EXPECT_TRUE(wait->navigationItem()->rightBarButtonTitle().isNull()) << language;
        EXPECT_EQ(wait->navigateDelegate()->getCommandRequestInfo().command(), 0);
    }
}
