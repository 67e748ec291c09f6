// The launch leaves the transport (and with it the network module of the loopback SMS road) until
// the window has painted its first screen; a request sent before then is not lost.
#include "tests/app/ClientRunFixture.h"

namespace
{

class TransportAfterFirstPaint : public ClientRunTest
{
};

TEST_F(TransportAfterFirstPaint, TheGatewayIsReachedOnceTheFirstScreenHasPainted)
{
    pastTheFirstRun();
    m_delegate = std::make_unique<HalvoraAppDelegate>(test.services());
    m_delegate->didFinishLaunching();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 0);
    EXPECT_TRUE(m_gateway->phones().isEmpty()) << "nothing of the transport during the launch";
    ASSERT_NE(router().commandSender(), nullptr) << "the router can send from the start";
    ASSERT_TRUE(RecordingNavigator::runUntil([&] { return m_gateway->phones().size() == 1; }));
    settle();
    EXPECT_EQ(m_gateway->phones().size(), 1);
}

TEST_F(TransportAfterFirstPaint, ARequestBeforeTheFirstPaintMakesTheTransportAtOnce)
{
    pastTheFirstRun();
    m_delegate = std::make_unique<HalvoraAppDelegate>(test.services());
    m_delegate->didFinishLaunching();
    CommandSender* beforePaint = router().commandSender();
    ASSERT_NE(beforePaint, nullptr);
    ASSERT_TRUE(beforePaint->sendCommand(keyExchange()));
    EXPECT_NE(router().commandSender(), beforePaint) << "the transport took over";
    ASSERT_TRUE(RecordingNavigator::runUntil([&] { return m_bank->requests().size() == 1; }));
    EXPECT_EQ(m_bank->requests().constFirst().command, CommandCode::KeyExchange);
    // The first paint comes later and makes no second transport (a second phone on the gateway).
    settle();
    EXPECT_EQ(m_gateway->phones().size(), 1);
}

} // namespace
