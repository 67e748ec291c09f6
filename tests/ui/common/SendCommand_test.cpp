// The router's send step: the return screen by command, the bank's device binding, and the hand-over
// to the message handler one turn after the stack has moved.
#include "edition/EditionSettings.h"
#include "model/KeyBC.h"
#include "protocol/CommandCode.h"
#include "tests/ui/ScreenTestFixture.h"
#include "ui/common/CommandSender.h"
#include "ui/common/DeviceIdCheck.h"
#include "ui/common/ReturnScreenByCommand.h"
#include "ui/flow/AgreementViewController.h"
#include "ui/flow/FirstLoginViewController.h"

namespace
{

// Notes each request handed over, with the stack as it stood at that moment.
class RecordingSender : public CommandSender
{
public:
    explicit RecordingSender(std::function<int()> stackDepth) : m_depth(std::move(stackDepth)) {}
    bool sendCommand(const CommandRequestInfo& request) override
    {
        sent.append(request);
        depthAtSend.append(m_depth());
        return true;
    }
    QList<CommandRequestInfo> sent;
    QList<int> depthAtSend;

private:
    std::function<int()> m_depth;
};

TEST(ReturnScreenByCommandTable, eachCommandReturnsToItsScreen)
{
    struct Row {
        quint8 command;
        quint8 type;
        const char* screen;
        bool forward;
        bool animated;
    } rows[] = {
        {9, 4, "KeyWaitViewController", true, true},
        {100, 4, "KeyWaitViewController", true, true},
        {63, 8, "CardListViewController", false, true},
        {63, 12, "AccountListViewController", false, true},
        {102, 8, "CardListViewController", false, false},
        {102, 12, "AccountListViewController", false, false},
        {105, 8, "CardListViewController", false, true},
        {112, 12, "AccountListViewController", false, true},
        {107, 4, "ConfigurationsListViewController", false, true},
        {108, 4, "ConfigurationsListViewController", false, true},
        {123, 4, "ConfigurationsListViewController", false, true},
        {115, 8, "CommandListViewController", false, true},
        {117, 8, "CommandListViewController", false, true},
        {119, 12, "CommandListViewController", false, true},
        {120, 8, "AccountListViewController", false, true},
        {101, 8, "ServicesListViewController", false, true},
        {106, 8, "ServicesListViewController", false, false},
        {111, 8, "ServicesListViewController", false, false},
        {70, 4, "ServicesListViewController", false, true},
    };
    for (const Row& row : rows) {
        CommandRequestInfo request;
        request.setCommand(row.command);
        request.setType(row.type);
        const ReturnScreenByCommand screen = ReturnScreenByCommand::forRequest(request);
        EXPECT_EQ(screen.className, QLatin1String(row.screen)) << int(row.command);
        EXPECT_EQ(screen.forward, row.forward) << int(row.command);
        EXPECT_EQ(screen.animated, row.animated) << int(row.command);
    }
}

class SendCommandTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        sender = std::make_unique<RecordingSender>(
            [this]() { return stack() ? int(stack()->viewControllers().size()) : 0; });
        router().setCommandSender(sender.get());
    }
    void TearDown() override
    {
        router().setCommandSender(nullptr);
        ScreenTest::TearDown();
    }

    // The first-run screens as a stack of three; the top one's router holds the request.
    std::shared_ptr<NavigateDelegate> stackOfThree(quint8 command)
    {
        auto* root = new FirstLoginViewController(app());
        root->setNavigateDelegate(std::make_shared<Navigate>(app()));
        installStack(root);
        for (int i = 0; i < 2; ++i) {
            auto* screen = new AgreementViewController(app());
            screen->setNavigateDelegate(std::make_shared<Navigate>(app()));
            stack()->push(screen, false);
        }
        settle();
        auto* top = static_cast<HalvoraViewController*>(stack()->viewControllers().constLast());
        std::shared_ptr<NavigateDelegate> router = top->sharedNavigateDelegate();
        router->getCommandRequestInfo().setCommand(command);
        router->getCommandRequestInfo().setType(8);
        router->getCommandRequestInfo().setTrackingCode(QStringLiteral("176634100099999"));
        return router;
    }

    void setSendType(const QString& sendType)
    {
        UserBC users(app());
        users.getUserInfo()->setSendType(sendType);
        ASSERT_TRUE(users.saveCurrentContext());
    }

    std::unique_ptr<RecordingSender> sender;
};

TEST_F(SendCommandTest, theRequestIsHandedOverOneTurnAfterTheStackHasMoved)
{
    setSettings(QStringLiteral("en_US"));
    setSendType(QStringLiteral("sms"));
    std::shared_ptr<NavigateDelegate> router = stackOfThree(CommandCode::balance);
    NavigateDelegate* raw = router.get();
    router.reset(); // only the screen holds its router now
    raw->sendCommandAndSwitch(nullptr);
    // Moved at once (no service list on this stack: back to the root); nothing sent yet.
    EXPECT_EQ(stack()->viewControllers().size(), 1);
    EXPECT_TRUE(sender->sent.isEmpty());
    settle();
    settle();
    ASSERT_EQ(sender->sent.size(), 1);
    EXPECT_EQ(sender->depthAtSend.constFirst(), 1);
    EXPECT_EQ(sender->sent.constFirst().trackingCode(), QStringLiteral("176634100099999"));
    EXPECT_EQ(sender->sent.constFirst().command(), CommandCode::balance);
}

TEST_F(SendCommandTest, theDeviceBindingStopsWebServiceSendsFromAnotherDevice)
{
    EditionSettings sorbel = app().settings;
    sorbel.edition = QStringLiteral("sorbel");
    test.settings = sorbel;
    restart();
    {
        KeyBC keys(app());
        ASSERT_TRUE(keys.saveDeviceId(QString()));
    }
    deviceId = QStringLiteral("FEDCBA9876543210FEDCBA9876543210");

    struct Row {
        const char* sendType;
        quint8 command;
        bool sent;
    } rows[] = {
        {"webService", CommandCode::balance, false},
        {"webService", CommandCode::KeyExchange, true},
        {"webService", CommandCode::ActivationKeyExchange, true},
        {"sms", CommandCode::balance, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.sendType << " " << int(row.command));
        sender->sent.clear();
        setSendType(QLatin1String(row.sendType));
        std::shared_ptr<NavigateDelegate> router = stackOfThree(row.command);
        router->sendCommandAndSwitch(nullptr);
        settle();
        settle();
        EXPECT_EQ(sender->sent.size(), row.sent ? 1 : 0);
        const QList<OverlayPanel*> panels = OverlayPanel::shownPanels();
        if (!row.sent) {
            EXPECT_EQ(stack()->viewControllers().size(), 3); // the user stays where he was
            ASSERT_FALSE(panels.isEmpty());
        }
        for (OverlayPanel* panel : panels)
            panel->deleteLater();
        settle();
    }

    // Other editions never check.
    EditionSettings tarvin = sorbel;
    tarvin.edition = QStringLiteral("tarvin");
    EXPECT_FALSE(DeviceIdCheck::applies(tarvin, QStringLiteral("webService"), CommandCode::balance));
    EXPECT_TRUE(DeviceIdCheck::passes(appWith(tarvin), QStringLiteral("webService"), CommandCode::balance));
    EXPECT_FALSE(DeviceIdCheck::passes(app(), QStringLiteral("webService"), CommandCode::balance));
    // Back on the device that bound the key record, the check passes.
    deviceId = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    EXPECT_TRUE(DeviceIdCheck::passes(app(), QStringLiteral("webService"), CommandCode::balance));
}

} // namespace
