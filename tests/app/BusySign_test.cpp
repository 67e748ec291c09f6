// While the bank is asked over the web service the window shows a busy sign in its navigation bar,
// as a phone shows one in its status bar, and it goes once the answer is in: the whole client, its
// real web-service road and the test bank over loopback.
#include "tests/app/ClientRunFixture.h"
#include "transport/NetworkIndicatorController.h"

namespace
{

class BusySignTest : public ClientRunTest
{
protected:
    bool busySignShown() const
    {
        NavigationController* stack = delegateStack();
        return stack && stack->activitySign() && stack->activitySign()->isVisibleTo(stack->view());
    }
};

} // namespace

TEST_F(BusySignTest, TheBarShowsTheSignForAsLongAsACallIsOpen)
{
    launch();
    ASSERT_FALSE(busySignShown());
    // Two open calls: the sign stays until both have ended.
    NetworkIndicatorController::startLoad();
    NetworkIndicatorController::startLoad();
    ASSERT_TRUE(RecordingNavigator::runUntil([this] { return busySignShown(); }));
    NetworkIndicatorController::stopLoad();
    settle();
    EXPECT_TRUE(busySignShown());
    NetworkIndicatorController::stopLoad();
    ASSERT_TRUE(RecordingNavigator::runUntil([this] { return !busySignShown(); }));
}

TEST_F(BusySignTest, TheSignShowsDuringAWebServiceCallAndGoesWithItsAnswer)
{
    serveTheWebService();
    if (!webServiceReachable())
        GTEST_SKIP() << "this build's first run reaches no web service";
    const QString mobile = QStringLiteral("989121234567");
    webServiceUpToTheActivation(mobile);
    ASSERT_FALSE(HasFatalFailure());
    // The bank takes its time over the answer.
    m_web->enqueue(BankWebServer::Answer::held());
    tap(topAs<ConfirmSendViewController>()->okButton());
    ASSERT_TRUE(RecordingNavigator::runUntil([this] { return m_web->requests().size() == 1; }));
    settle();
    EXPECT_TRUE(busySignShown()) << "the call is open";
    m_web->releaseHeld();
    ASSERT_TRUE(RecordingNavigator::runUntil([this] { return resultShown(); }));
    settle();
    EXPECT_FALSE(busySignShown()) << "the answer is in";
}
