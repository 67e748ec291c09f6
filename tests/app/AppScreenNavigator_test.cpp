// The transport floor's navigator on the real window: result screens are presented one over another,
// the next step is pushed, an alert's button hands back its command code.
#include "app/AppScreenNavigator.h"
#include "platform/ui/AlertView.h"
#include "tests/ui/ScreenTestFixture.h"
#include "ui/common/ScreenTable.h"
#include "ui/flow/AgreementViewController.h"
#include "ui/flow/FirstLoginViewController.h"
#include "ui/flow/ResponseViewController.h"

namespace
{

class AppScreenNavigatorTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        navigatorHolder = std::make_unique<AppScreenNavigator>(app());
        auto* root = new FirstLoginViewController(app());
        root->setNavigateDelegate(std::make_shared<Navigate>(app()));
        installStack(root);
        settle();
    }
    std::unique_ptr<AppScreenNavigator> navigatorHolder;
    AppScreenNavigator& nav() { return *navigatorHolder; }
};

TEST_F(AppScreenNavigatorTest, aSecondResultScreenOpensOverTheFirstWithItsLogEntry)
{
    CommandRequestInfo request;
    request.setCommand(101);
    auto entry = std::make_shared<LogInfo>();
    nav().presentScreen(QStringLiteral("ResponseViewController"), request, entry);
    settle();
    auto* first = qobject_cast<ResponseViewController*>(stack()->presentedViewController());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->logInfo(), entry);
    EXPECT_EQ(first->navigateDelegate()->getCommandRequestInfo().command(), 101);

    nav().presentScreen(QStringLiteral("ResponseViewController"), request, entry);
    settle();
    EXPECT_TRUE(qobject_cast<ResponseViewController*>(first->presentedViewController()));
}

TEST_F(AppScreenNavigatorTest, theNextStepIsPushedFromTheTopAndAnUnknownScreenChangesNothing)
{
    CommandRequestInfo request;
    request.setCommand(105);
    request.setType(8);
    nav().pushScreenFromTop(QStringLiteral("AgreementViewController"), request, nullptr);
    settle();
    ASSERT_EQ(stack()->viewControllers().size(), 2);
    EXPECT_TRUE(stack()->isNavigationBarHidden());
    EXPECT_EQ(static_cast<HalvoraViewController*>(stack()->topViewController())
                  ->navigateDelegate()
                  ->getCommandRequestInfo()
                  .command(),
              105);

    // A name the screen table has no screen for.
    const QString unknown = QStringLiteral("NoSuchViewController");
    nav().pushScreenFromTop(unknown, request, nullptr);
    nav().presentScreen(unknown, request, nullptr);
    settle();
    EXPECT_EQ(stack()->viewControllers().size(), 2);
    EXPECT_EQ(stack()->presentedViewController(), nullptr);
}

TEST_F(AppScreenNavigatorTest, anAlertsButtonHandsBackItsCommandCode)
{
    int told = -1;
    nav().showAlert(QStringLiteral("Key exchange"), QStringLiteral("No answer"), QStringLiteral("OK"), 100,
                    [&](std::uint8_t code) { told = code; });
    ASSERT_EQ(AlertView::shownAlerts().size(), 1);
    AlertView* alert = AlertView::shownAlerts().constFirst();
    EXPECT_EQ(alert->buttonTitles(), QStringList{QStringLiteral("OK")});
    alert->clickButton(0);
    settle();
    EXPECT_EQ(told, 100);
}

} // namespace
