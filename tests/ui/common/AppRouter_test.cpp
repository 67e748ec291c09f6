// The run's router keeps its own window's stack: moves land there even when another window is the key
// one, a run without a router moves nothing and loses no screen to a leak, and requests go to the
// sender the router was handed.
#include <QPointer>

#include "tests/ui/ScreenTestFixture.h"
#include "ui/common/CommandSender.h"
#include "ui/flow/AgreementViewController.h"
#include "ui/flow/FirstLoginViewController.h"

namespace
{

// Stands in for the real sender: it notes the command of each request and reports success without
// sending anything. As a list it shows repeats too, so a request sent twice would be noticed.
class CountingSender : public CommandSender
{
public:
    bool sendCommand(const CommandRequestInfo& request) override
    {
        commands.append(request.command());
        return true;
    }
    QList<quint8> commands;
};

class AppRouterTest : public ScreenTest
{
protected:
    // Installs a new stack with the first login screen as its root. The screen is given its own
    // Navigate before it goes onto the stack, because the tests make their moves through that
    // delegate.
    HalvoraViewController* rootOnStack()
    {
        auto* root = new FirstLoginViewController(app());
        root->setNavigateDelegate(std::make_shared<Navigate>(app()));
        installStack(root);
        settle();
        return root;
    }
};

TEST_F(AppRouterTest, MovesLandOnTheRoutersWindowWhicheverWindowIsKey)
{
    // One language is written from right to left and the other from left to right. The language is
    // set before the screens are made, so each pass builds its own stack under it.
    for (const char* language : {"fa_IR", "en_US"}) {
        setSettings(QLatin1String(language));
        HalvoraViewController* root = rootOnStack();
        Window other;
        other.setAnimator(&m_animator);
        auto* otherStack = new NavigationController;
        otherStack->push(new AgreementViewController(app()), false);
        other.setRootViewController(otherStack);
        other.makeKeyAndVisible();
        // The test proves something only while the other window is key: a move that followed the
        // key window would then end up on otherStack and raise its count to 2.
        ASSERT_EQ(Window::keyWindow(), &other);

        // This move adds a screen, so the root and the new one make 2.
        root->navigateDelegate()->navigateToViewController(QStringLiteral("AgreementViewController"), false, false);
        settle();
        ASSERT_EQ(stack()->viewControllers().size(), 2) << language;
        EXPECT_EQ(otherStack->viewControllers().size(), 1) << language;

        auto* top = static_cast<HalvoraViewController*>(stack()->topViewController());
        // This move replaces what is there: the stack goes from 2 screens back to 1.
        top->navigateDelegate()->moveToViewController(QStringLiteral("AgreementViewController"), false);
        settle();
        ASSERT_NE(stack(), nullptr) << language;
        EXPECT_EQ(stack()->viewControllers().size(), 1) << language;
        EXPECT_EQ(other.rootViewController(), otherStack) << language;

        // The top screen is fetched anew, since the move before may have removed the one that top
        // points to.
        static_cast<HalvoraViewController*>(stack()->topViewController())
            ->navigateDelegate()
            ->navigateBackToViewController(QStringLiteral("FirstLoginViewController"), true);
        settle();
        EXPECT_EQ(stack()->viewControllers().size(), 1) << language;
        // The fixture's window becomes key again before the other window is destroyed at the end
        // of the pass.
        m_window->makeKeyAndVisible();
    }
}

TEST_F(AppRouterTest, WithoutARouterNothingMovesAndTheNewScreenIsFreed)
{
    HalvoraViewController* root = rootOnStack();
    // A run without screens hands no router down; a router made from its context has nowhere to go.
    const ApplicationContext& a = app();
    // Same context as the run's, apart from the null in the last place, where the router would be.
    // The values are matched by position, so their order must follow the members of
    // ApplicationContext.
    const ApplicationContext bare{a.settings, a.texts,  a.store,        a.keychain, a.clock,
                                  a.device,   a.bundle, a.storeFailure, nullptr};
    Navigate router(bare);
    // A screen can still be prepared without a router. Nothing takes it over here, so the test
    // deletes it itself.
    QPointer<HalvoraViewController> made =
        router.prepareViewController(QStringLiteral("AgreementViewController"), false, nullptr);
    ASSERT_TRUE(made);
    delete made;

    // Each kind of move is tried once, and the run's stack must still hold just its root
    // afterwards, even after the pop.
    router.navigateToViewController(QStringLiteral("AgreementViewController"), false, false);
    router.moveToViewController(QStringLiteral("AgreementViewController"), false);
    router.navigateBackToViewController(QStringLiteral("FirstLoginViewController"), true);
    router.popCurrentViewController();
    settle();
    ASSERT_EQ(stack()->viewControllers().size(), 1);
    EXPECT_EQ(stack()->rootViewController(), root);
}

TEST_F(AppRouterTest, ConfirmedRequestsGoToTheSenderTheRouterHolds)
{
    rootOnStack();
    CountingSender first;
    // The router gets a plain pointer to a local object, so it is set to null further down, before
    // that object goes out of scope.
    router().setCommandSender(&first);
    auto* top = static_cast<HalvoraViewController*>(stack()->topViewController());
    // The command is set on the request of the screen's own delegate, which is the one that gets
    // sent.
    top->navigateDelegate()->getCommandRequestInfo().setCommand(100);
    top->navigateDelegate()->sendCommandAndSwitch(top);
    settle();
    EXPECT_EQ(first.commands, QList<quint8>{100});

    // Without a sender the request is dropped with a warning, and nothing else is reached.
    router().setCommandSender(nullptr);
    // A fresh stack gives the second request the same starting point as the first, and the top
    // screen must be read again from it.
    rootOnStack();
    top = static_cast<HalvoraViewController*>(stack()->topViewController());
    top->navigateDelegate()->getCommandRequestInfo().setCommand(100);
    top->navigateDelegate()->sendCommandAndSwitch(top);
    settle();
    // A second 100 in the list would mean that the old sender was still being reached.
    EXPECT_EQ(first.commands, QList<quint8>{100});
}

} // namespace
