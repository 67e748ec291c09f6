// The PIN does not outlive its request: once the stack unwinds to the main menu no router's request
// holds it, whoever still holds the router; a send that is queued still goes with it, and its router
// forgets it once the send has run. Real screens on a real store, offscreen.
#include <QPushButton>

#include "model/UserBC.h"
#include "platform/ui/TextField.h"
#include "protocol/CommandRequestInfo.h"
#include "tests/ui/ScreenTestFixture.h"
#include "ui/common/AppRouter.h"
#include "ui/common/CommandSender.h"
#include "ui/flow/CommandListViewController.h"
#include "ui/flow/ConfirmSendViewController.h"
#include "ui/flow/PasswordViewController.h"

namespace
{

class RecordingSender : public CommandSender
{
public:
    bool sendCommand(const CommandRequestInfo& request) override
    {
        sent.append(request);
        return true;
    }
    QList<CommandRequestInfo> sent;
};

class PinLifetimeTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        setSettings("en_US");
        // By SMS: no device binding stands between the confirmation and the send.
        UserBC users(app());
        users.getUserInfo()->setSendType(QStringLiteral("sms"));
        ASSERT_TRUE(users.saveCurrentContext());
        app().router->setCommandSender(&m_sender);
        m_menu = new CommandListViewController(app());
        m_menu->setNavigateDelegate(std::make_shared<Navigate>(app()));
        installStack(m_menu);
        settle();
    }
    void TearDown() override
    {
        app().router->setCommandSender(nullptr);
        ScreenTest::TearDown();
    }

    // From the main menu to the confirm screen of a balance inquiry, through the PIN step (five digits:
    // the shortest card PIN every edition takes).
    ConfirmSendViewController* confirmWithPin(const QString& pin)
    {
        CommandRequestInfo& request = m_menu->navigateDelegate()->getCommandRequestInfo();
        request.setType(8);
        request.setCommand(101);
        request.setCardNumber(QStringLiteral("6037991234567890"));
        m_menu->navigateDelegate()->navigateToViewController(QStringLiteral("PasswordViewController"), false, true);
        settle();
        auto* pinStep = qobject_cast<PasswordViewController*>(stack()->topViewController());
        if (!pinStep)
            return nullptr;
        m_pinRouter = pinStep->sharedNavigateDelegate();
        pinStep->pinTextField()->setText(pin);
        QTest::mouseClick(pinStep->okButton(), Qt::LeftButton);
        settle();
        auto* confirm = qobject_cast<ConfirmSendViewController*>(stack()->topViewController());
        if (confirm)
            m_confirmRouter = confirm->sharedNavigateDelegate();
        return confirm;
    }

    RecordingSender m_sender;
    CommandListViewController* m_menu = nullptr;
    std::shared_ptr<NavigateDelegate> m_pinRouter;
    std::shared_ptr<NavigateDelegate> m_confirmRouter;
};

} // namespace

TEST_F(PinLifetimeTest, UnwindingToTheMainMenuClearsThePinFromEveryRouter)
{
    ConfirmSendViewController* confirm = confirmWithPin(QStringLiteral("54321"));
    ASSERT_NE(confirm, nullptr);
    ASSERT_EQ(m_confirmRouter->getCommandRequestInfo().password(), "54321");
    ASSERT_EQ(m_pinRouter->getCommandRequestInfo().password(), "54321");

    // The user goes back to the main menu without sending; the routers are still held here.
    m_confirmRouter->navigateBackToViewController(QStringLiteral("CommandListViewController"), false);
    settle();
    EXPECT_EQ(stack()->topViewController(), m_menu);
    EXPECT_EQ(m_confirmRouter->getCommandRequestInfo().password(), "");
    EXPECT_EQ(m_pinRouter->getCommandRequestInfo().password(), "");
    EXPECT_EQ(m_confirmRouter->getCommandRequestInfo().cardNumber(), "6037991234567890")
        << "only the PIN goes; the rest of the request is as it was";
    EXPECT_TRUE(m_sender.sent.isEmpty());
}

TEST_F(PinLifetimeTest, AQueuedSendStillCarriesThePinAndItsRouterForgetsItAfterwards)
{
    ConfirmSendViewController* confirm = confirmWithPin(QStringLiteral("54321"));
    ASSERT_NE(confirm, nullptr);
    // Opened from the main menu: the send returns to the main menu at once and runs one turn later.
    QTest::mouseClick(confirm->okButton(), Qt::LeftButton);
    EXPECT_EQ(stack()->topViewController(), m_menu);
    EXPECT_EQ(m_confirmRouter->getCommandRequestInfo().password(), "54321") << "its send has not run yet";
    EXPECT_EQ(m_pinRouter->getCommandRequestInfo().password(), "");
    settle();
    ASSERT_EQ(m_sender.sent.size(), 1);
    EXPECT_EQ(m_sender.sent.first().password(), "54321");
    EXPECT_EQ(m_sender.sent.first().command(), 101);
    EXPECT_EQ(m_confirmRouter->getCommandRequestInfo().password(), "") << "forgotten once sent";
}
