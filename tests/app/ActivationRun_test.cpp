// A new user's first run and a later start, as the user goes through them: the real screens driven
// offscreen, the real message handler, the loopback SMS service and the test bank over a real local
// socket, in this build's edition and cipher.
#include "tests/app/ClientRunFixture.h"

namespace
{
using ActivationRunTest = ClientRunTest;
} // namespace

TEST_F(ActivationRunTest, AFirstRunBySmsEndsOnTheMainMenuAndALaterStartAsksThePassword)
{
    activateBySms();
    EXPECT_EQ(delegateStack()->viewControllers().size(), 1) << "the main menu is the root of a new stack";
    EXPECT_TRUE(bankKeysInstalled());
    ASSERT_EQ(m_bank->requests().size(), 1);
    const TestBank::Request& exchange = m_bank->requests().constFirst();
    EXPECT_EQ(exchange.command, 100);
    EXPECT_TRUE(exchange.underDefaultKey);
    EXPECT_EQ(exchange.parameters.value(1), app().settings.is(Edition::tarvin) ? "0012345678" : "");
    closeResult();
    EXPECT_EQ(top()->className(), "CommandListViewController");

    // A later start: the password, refused when wrong, then the main menu.
    relaunch();
    auto* login = topAs<LoginViewController>();
    ASSERT_NE(login, nullptr);
    typeInto(login->passwordTextField(), "1234");
    tap(login->okButton());
    ASSERT_NE(lastPanel(), nullptr);
    EXPECT_EQ(lastPanel()->message(), ResourceManager::getUIResourceName(app().texts, "MSG_LOGIN_UNSUCESS", "en_US"));
    lastPanel()->clickButton(0);
    settle();
    EXPECT_EQ(top(), login);
    typeInto(login->passwordTextField(), "4321");
    tap(login->okButton());
    ASSERT_NE(topAs<CommandListViewController>(), nullptr);
    EXPECT_EQ(delegateStack()->viewControllers().size(), 1);
    EXPECT_EQ(m_bank->requests().size(), 1) << "a login sends nothing";
}

TEST_F(ActivationRunTest, AFailedKeyExchangeGoesBackAndALaterLoginResumesIt)
{
    TestBank::Answer refused;
    refused.result = 55;
    m_bank->scriptNext(100, refused);
    firstRunUpToTheSendType();
    if (app().settings.is(Edition::welkarin) || app().settings.is(Edition::kestrin)) {
        auto* sendType = topAs<WKChooseSMSSendTypeViewController>();
        ASSERT_NE(sendType, nullptr);
        choose(sendType->smsTypeListComboBox(), 0);
        tap(sendType->okButton());
    } else {
        auto* sendType = topAs<ChooseSMSSendTypeViewController>();
        ASSERT_NE(sendType, nullptr);
        choose(sendType->smsTypeList(), 0);
        if (!app().settings.is(Edition::sorbel))
            typeInto(sendType->ipAddressTextField(), "10.0.0.7");
        tap(sendType->okButton());
    }
    if (app().settings.is(Edition::tarvin)) {
        auto* code = topAs<GetNationalCodeInSMSTypeViewController>();
        ASSERT_NE(code, nullptr);
        typeInto(code->nationalCodeTextField(), "0012345678");
        tap(code->okButton());
    }
    auto* confirm = topAs<ConfirmSendViewController>();
    ASSERT_NE(confirm, nullptr);
    tap(confirm->okButton());
    // No mobile-number screen on the stack: back to its root, the language screen, with the result.
    ASSERT_TRUE(RecordingNavigator::runUntil([this] {
        return m_delegate->window()->rootViewController()->presentedViewController() != nullptr;
    }));
    settle();
    EXPECT_EQ(top()->className(), "LanguageSelectionViewController");
    EXPECT_FALSE(bankKeysInstalled());
    closeResult();

    // The next start: the login resumes the key exchange by SMS (route 3), and this time it succeeds.
    relaunch();
    auto* login = topAs<LoginViewController>();
    ASSERT_NE(login, nullptr);
    typeInto(login->passwordTextField(), "4321");
    tap(login->okButton());
    if (app().settings.is(Edition::tarvin)) {
        auto* code = topAs<GetNationalCodeInSMSTypeViewController>();
        ASSERT_NE(code, nullptr);
        typeInto(code->nationalCodeTextField(), "0012345678");
        tap(code->okButton());
    }
    confirm = topAs<ConfirmSendViewController>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_FALSE(confirm->cancelButton()->isVisible());
    tap(confirm->okButton());
    ASSERT_TRUE(RecordingNavigator::runUntil([this] {
        return top() && top()->className() == "CommandListViewController" &&
               m_delegate->window()->rootViewController()->presentedViewController();
    }));
    EXPECT_TRUE(bankKeysInstalled());
}

TEST_F(ActivationRunTest, AFirstRunByWebServiceEndsOnTheMainMenuAndALaterStartAsksThePassword)
{
    serveTheWebService();
    const QString mobile = QStringLiteral("989121234567");
    webServiceUpToTheActivation(mobile);
    tap(topAs<ConfirmSendViewController>()->okButton());
    if (!webServiceReachable()) {
        // The edition's first run has no web-service address in this build: the send fails, its
        // alert leads back to the confirmation, and the request waits for its reply.
        ASSERT_TRUE(RecordingNavigator::runUntil([] { return lastPanel() != nullptr; }));
        EXPECT_EQ(lastPanel()->message(), text("CONNECTION_ERROR_MESSAGE"));
        EXPECT_EQ(m_web->connectionsAccepted(), 0);
        EXPECT_TRUE(waitingForItsReply(CommandCode::ActivationKeyExchange));
        lastPanel()->clickButton(0);
        EXPECT_TRUE(onTop("ConfirmSendViewController"));
        return;
    }
    // The activation: the bank registers the number and issues the key by other means.
    ASSERT_TRUE(RecordingNavigator::runUntil([this] { return onTop("SwitchExitViewController") && resultShown(); }))
        << (top() ? top()->className().toStdString() : "no screen");
    EXPECT_EQ(delegateStack()->viewControllers().size(), 1) << "the notice is the root of a new stack";
    closeResult();
    enterTheActivationKey(mobile);
    ASSERT_TRUE(RecordingNavigator::runUntil([this] { return onTop("CommandListViewController") && resultShown(); }))
        << (top() ? top()->className().toStdString() : "no screen");
    EXPECT_EQ(delegateStack()->viewControllers().size(), 1);
    EXPECT_TRUE(bankKeysInstalled());

    // Both commands went over the web service, none by SMS.
    ASSERT_EQ(m_bank->requests().size(), 2);
    EXPECT_EQ(m_bank->requests().at(0).command, CommandCode::ActivationKeyExchange);
    EXPECT_EQ(m_bank->requests().at(0).parameters.value(0), mobile);
    const TestBank::Request& exchange = m_bank->requests().at(1);
    EXPECT_EQ(exchange.command, CommandCode::KeyExchange);
    EXPECT_TRUE(exchange.underDefaultKey);
    EXPECT_EQ(exchange.parameters,
              (QStringList{mobile, app().settings.is(Edition::tarvin) ? QStringLiteral("0012345678") : QString(),
                           QStringLiteral("7N4K2QX")}));
    EXPECT_EQ(m_web->requests().size(), 2);
    EXPECT_TRUE(m_gateway->sent().isEmpty());
    closeResult();

    relaunch();
    auto* login = topAs<LoginViewController>();
    ASSERT_NE(login, nullptr);
    typeInto(login->passwordTextField(), "4321");
    tap(login->okButton());
    ASSERT_NE(topAs<CommandListViewController>(), nullptr);
    EXPECT_EQ(m_bank->requests().size(), 2) << "a login sends nothing";
}

TEST_F(ActivationRunTest, AFailedActivationGoesBackToTheSendTypeAndASendFailureToTheConfirmation)
{
    serveTheWebService();
    if (!webServiceReachable())
        GTEST_SKIP() << "this edition's first run reaches no web service in this build";
    const QString mobile = QStringLiteral("989121234567");

    // The bank refuses the activation: back to the send-type screen, under the result screen.
    TestBank::Answer refused;
    refused.result = 12;
    m_bank->scriptNext(CommandCode::ActivationKeyExchange, refused);
    webServiceUpToTheActivation(mobile);
    tap(topAs<ConfirmSendViewController>()->okButton());
    ASSERT_TRUE(RecordingNavigator::runUntil([this] { return resultShown(); }));
    settle();
    EXPECT_TRUE(onTop("ChooseSMSSendTypeViewController")) << top()->className().toStdString();
    EXPECT_EQ(lastPanel(), nullptr);
    closeResult();

    // The send itself fails (the service answers 503): its alert, then back to the confirmation,
    // from which the same request goes again and this time is answered.
    m_web->enqueue(BankWebServer::Answer::withStatus(503));
    auto* sendType = topAs<ChooseSMSSendTypeViewController>();
    ASSERT_NE(sendType, nullptr);
    // sorbel's screen shows the host alone (it has no port field), so the address is typed again.
    if (app().settings.is(Edition::sorbel))
        typeInto(sendType->ipAddressTextField(), sorbelAddress());
    tap(sendType->okButton());
    auto* number = topAs<GetMobileNumberViewController>();
    ASSERT_NE(number, nullptr);
    typeInto(number->mobileNumberTextField(), mobile);
    tap(number->okButton());
    auto* confirm = topAs<ConfirmSendViewController>();
    ASSERT_NE(confirm, nullptr);
    tap(confirm->okButton());
    ASSERT_TRUE(RecordingNavigator::runUntil([] { return lastPanel() != nullptr; }));
    EXPECT_EQ(lastPanel()->message(), text("CONNECTION_503_ERROR_MESSAGE"));
    EXPECT_TRUE(waitingForItsReply(CommandCode::ActivationKeyExchange));
    lastPanel()->clickButton(0);
    settle();
    ASSERT_TRUE(onTop("ConfirmSendViewController")) << top()->className().toStdString();
    tap(qobject_cast<ConfirmSendViewController*>(top())->okButton());
    ASSERT_TRUE(RecordingNavigator::runUntil([this] { return onTop("SwitchExitViewController") && resultShown(); }));
    ASSERT_EQ(m_web->requests().size(), 3);
    EXPECT_EQ(m_bank->mobileOf(mobile), mobile);
}
