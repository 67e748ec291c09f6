// Asking the bank again for a reply that never came, as the welkarin user does it from the log entry
// screen: the real router and message handler, the loopback SMS service and the test bank over a
// real local socket.
#include <QPushButton>
#include <QUuid>

#include "app/TransportServices.h"
#include "edition/EditionSettings.h"
#include "edition/HlvInfo.h"
#include "platform/bundle/Bundle.h"
#include "model/KeyBC.h"
#include "model/SmsCenterPhoneBC.h"
#include "protocol/CommandCode.h"
#include "protocol/LogBC.h"
#include "tests/support/RecordingNavigator.h"
#include "tests/support/bank/SmsGatewayServer.h"
#include "tests/support/bank/TestBank.h"
#include "tests/ui/ScreenTestFixture.h"
#include "ui/flow/ResponseViewController.h"
#include "ui/settings/LogViewController.h"

namespace
{

class LogReReadTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        EditionSettings welkarin = EditionSettings::forBuild(Bundle());
        welkarin.edition = QStringLiteral("welkarin");
        test.settings = welkarin;
        ScreenTest::SetUp();
        setSettings(QStringLiteral("en_US"));
        UserBC users(app());
        users.getUserInfo()->setSendType(QStringLiteral("sms"));
        ASSERT_TRUE(users.saveCurrentContext());
        SmsCenterPhoneBC numbers(app());
        SmsCenterPhoneInfoPtr centre = numbers.createNewSmsCenterInfo();
        centre->setCenterNumber(m_centre);
        centre->setIsActive(true);
        ASSERT_TRUE(numbers.saveCurrentContext());

        TestBank::Settings bank;
        bank.aes = HlvInfo::GetEncriptionType(app().settings) == aesType;
        bank.defaultAesKeyText = KeyBC::initForApplicationLaunching(app()).defaultAesKeyText();
        bank.defaultTripleDesKey = app().settings.tripleDesKey;
        m_bank = std::make_unique<TestBank>(bank);
        m_gateway = std::make_unique<SmsGatewayServer>(
            m_centre, QStringLiteral("+98") + m_centre,
            [this](const QString& phone, const QString& text) { return m_bank->handle(phone, text); });
        const QString name = QStringLiteral("halvora-reread-") + QUuid::createUuid().toString(QUuid::Id128);
        ASSERT_TRUE(m_gateway->listen(name));
        qputenv("HALVORA_SMS_BACKEND", "loopback");
        qputenv("HALVORA_SMS_GATEWAY", name.toUtf8());
        m_transport = std::make_unique<TransportServices>(app());
    }
    void TearDown() override
    {
        m_transport.reset();
        settle();
        m_gateway.reset();
        qunsetenv("HALVORA_SMS_GATEWAY");
        EXPECT_EQ(fatalCount, 0);
        ScreenTest::TearDown();
    }

    const QString m_centre = QStringLiteral("30007777");
    std::unique_ptr<TestBank> m_bank;
    std::unique_ptr<SmsGatewayServer> m_gateway;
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
        return qobject_cast<ResponseViewController*>(m_window->rootViewController()->presentedViewController()) != nullptr;
    }));
    reopen();
    const LogInfoPtr answered = LogBC(app()).getLogInfoByTrackNumber(entry->trackingCode());
    ASSERT_TRUE(answered);
    ASSERT_FALSE(answered->result().isEmpty());
    EXPECT_EQ(static_cast<quint8>(answered->result().at(0)), 10);
    EXPECT_EQ(LogBC(app()).logInfoList().size(), 2) << "the key exchange's and the balance's; the re-read made none";
}

} // namespace
