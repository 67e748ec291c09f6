// Asking the bank again for a reply that never came, as the welkarin user does it from the log entry
// screen: the real router and message handler, the loopback SMS service and the test bank over a
// real local socket.
#include <QPushButton>

#include "app/TransportServices.h"
#include "protocol/CommandCode.h"
#include "protocol/LogBC.h"
#include "tests/app/ClientRunFixture.h"
#include "ui/flow/ResponseViewController.h"
#include "ui/logs/LogViewController.h"

namespace
{

class LogReReadTest : public BankBySmsTest
{
protected:
    // welkarin whatever this build's edition, in the cipher its deployment starts with.
    LogReReadTest() { test.settings = TestApplication::buildOf(Edition::welkarin, QStringLiteral("3DES")); }

    void SetUp() override
    {
        BankBySmsTest::SetUp();
        serveTheBankBySms();
        pastTheFirstRun();
        m_transport = std::make_unique<TransportServices>(app());
    }
    void TearDown() override
    {
        m_transport.reset();
        BankBySmsTest::TearDown();
    }

    std::unique_ptr<TransportServices> m_transport;
};

TEST_F(LogReReadTest, ReReadAsksTheBankWithTheEntrysTrackingCodeAndItsReplyFillsTheEntry)
{
    // An activated install: the key exchange (100) gives it the bank's keys, as its first run did.
    {
        auto* menu = new HalvoraViewController(app());
        menu->setNavigateDelegate(std::make_shared<Navigate>(app()));
        installStack(menu);
        CommandRequestInfo exchange;
        exchange.setCommand(CommandCode::KeyExchange);
        exchange.setTrackingCode(LogBC(app()).getNewTrackingCode());
        ASSERT_TRUE(m_transport->sendCommand(exchange));
        ASSERT_TRUE(RecordingNavigator::runUntil([this] {
            return m_window->rootViewController() && m_window->rootViewController()->presentedViewController();
        }));
        ASSERT_EQ(m_bank->requests().size(), 1);
        ASSERT_TRUE(m_bank->keysOf(m_bank->requests().constFirst().install));
        m_window->rootViewController()->presentedViewController()->dismissViewController(false);
        settle();
    }

    // A balance request whose reply never came.
    CommandRequestInfo request;
    request.setCommand(CommandCode::balance);
    request.setType(8);
    request.setCardNumber(QStringLiteral("6037991234567890"));
    LogBC log(app());
    request.setTrackingCode(log.getNewTrackingCode());
    const LogInfoPtr entry = log.logRequest(request);
    ASSERT_TRUE(entry);

    auto* root = new HalvoraViewController(app());
    root->setNavigateDelegate(std::make_shared<Navigate>(app()));
    installStack(root);
    auto* screen = new LogViewController(app());
    auto router = std::make_shared<Navigate>(app());
    router->setParams({{QStringLiteral("logid"), QString::number(entry->logInfoId())}});
    screen->setNavigateDelegate(router);
    stack()->push(screen, false);
    settle();
    ASSERT_TRUE(screen->readResponsebutton()->isVisible());

    QTest::mouseClick(screen->readResponsebutton(), Qt::LeftButton);
    ASSERT_TRUE(RecordingNavigator::runUntil([this] { return m_bank->requests().size() == 2; }));
    const TestBank::Request& asked = m_bank->requests().constLast();
    EXPECT_EQ(asked.command, CommandCode::rereadresponse);
    EXPECT_EQ(asked.trackingCode, entry->trackingCode());
    EXPECT_TRUE(asked.number.isEmpty());
    EXPECT_TRUE(asked.password.isEmpty());

    // The bank's answer is a reply to the entry's tracking code, shown as any reply is.
    ASSERT_TRUE(RecordingNavigator::runUntil([this] {
        return qobject_cast<ResponseViewController*>(m_window->rootViewController()->presentedViewController()) !=
               nullptr;
    }));
    reopen();
    const LogInfoPtr answered = LogBC(app()).getLogInfoByTrackNumber(entry->trackingCode());
    ASSERT_TRUE(answered);
    ASSERT_FALSE(answered->result().isEmpty());
    EXPECT_EQ(static_cast<quint8>(answered->result().at(0)), 10);
    EXPECT_EQ(LogBC(app()).logInfoList().size(), 2) << "the key exchange's and the balance's; the re-read made none";
}

} // namespace
