// A new user's first run and a later start, as the user goes through them: the real screens driven
// offscreen, the real message handler, the loopback SMS service and the test bank over a real local
// socket (its web service over loopback), in every edition and both ciphers, whatever this build's
// own edition and cipher. The edition, the cipher and the URL scheme are settings the client reads,
// so one build runs them all.
#include "edition/DeploymentCheck.h"
#include "tests/app/ClientRunFixture.h"

namespace
{

struct RunCase {
    Edition edition;
    const char* cipher;
    const char* urlScheme; // empty: this build's; an SMS run does not depend on it
};

void PrintTo(const RunCase& c, std::ostream* os)
{
    *os << QString(editionName(c.edition)).toStdString() << " " << c.cipher << " "
        << (*c.urlScheme ? c.urlScheme : "(build's scheme)");
}

std::string nameOf(const ::testing::TestParamInfo<RunCase>& info)
{
    std::string name = QString(editionName(info.param.edition)).toStdString() + "_" + info.param.cipher;
    if (*info.param.urlScheme)
        name += std::string("_") + info.param.urlScheme;
    return name;
}

EditionSettings settingsOf(const RunCase& c)
{
    return TestApplication::buildOf(c.edition, QLatin1String(c.cipher), QLatin1String(c.urlScheme));
}

constexpr Edition editions[] = {Edition::sorbel, Edition::tarvin, Edition::welkarin, Edition::kestrin};

// Every edition in both ciphers (in each of these URL schemes) that the client starts in: an AES
// client of an edition without a default AES key is refused at start-up, as it has no key for its
// first message (AnAesClientWithoutADefaultKeyIsRefused).
std::vector<RunCase> startingCases(std::initializer_list<const char*> schemes)
{
    std::vector<RunCase> cases;
    for (Edition edition : editions) {
        for (const char* cipher : {"AES", "3DES"}) {
            for (const char* scheme : schemes) {
                if (DeploymentCheck::problems(settingsOf({edition, cipher, scheme})).isEmpty())
                    cases.push_back({edition, cipher, scheme});
            }
        }
    }
    return cases;
}

// Those whose first run reaches the bank's web service.
std::vector<RunCase> webServiceCases()
{
    std::vector<RunCase> cases;
    for (const RunCase& c : startingCases({"https", "http"}))
        if (firstRunReachesTheWebService(settingsOf(c)))
            cases.push_back(c);
    return cases;
}

class ActivationRunTest : public ClientRunTest, public ::testing::WithParamInterface<RunCase>
{
protected:
    ActivationRunTest() { test.settings = settingsOf(GetParam()); }

    // A later start: a wrong password refused, the right one opens the main menu, and nothing is sent.
    void laterStartAsksThePassword()
    {
        const qsizetype sent = m_bank->requests().size();
        relaunch();
        auto* login = topAs<LoginViewController>();
        ASSERT_NE(login, nullptr) << topName();
        typeInto(login->passwordTextField(), "1234");
        tap(login->okButton());
        ASSERT_NE(lastPanel(), nullptr);
        EXPECT_EQ(lastPanel()->message(), uiText("MSG_LOGIN_UNSUCESS"));
        lastPanel()->clickButton(0);
        settle();
        EXPECT_EQ(top(), login);
        typeInto(login->passwordTextField(), "4321");
        tap(login->okButton());
        ASSERT_NE(topAs<CommandListViewController>(), nullptr) << topName();
        EXPECT_EQ(delegateStack()->viewControllers().size(), 1);
        EXPECT_FALSE(resultShown());
        EXPECT_EQ(m_bank->requests().size(), sent) << "a login sends nothing";
    }
};

class SmsActivationRunTest : public ActivationRunTest
{
};
class WebServiceActivationRunTest : public ActivationRunTest
{
};
class ReachableWebServiceRunTest : public ActivationRunTest
{
};

} // namespace

TEST(ActivationRunCases, AnAesClientWithoutADefaultKeyIsRefused)
{
    // The table's cases leave out exactly these combinations.
    for (Edition edition : editions) {
        for (const char* cipher : {"AES", "3DES"}) {
            SCOPED_TRACE(QString(editionName(edition)).toStdString() + " " + cipher);
            const QStringList problems =
                DeploymentCheck::problems(TestApplication::buildOf(edition, QLatin1String(cipher)));
            const bool refused = edition != Edition::sorbel && QLatin1String(cipher) == QLatin1String("AES");
            EXPECT_EQ(!problems.isEmpty(), refused) << problems.join(QLatin1Char('|')).toStdString();
            if (refused) {
                EXPECT_TRUE(problems.join(QLatin1Char('|')).contains(QLatin1String("defaultAesKey")));
            }
        }
    }
    EXPECT_EQ(startingCases({""}).size(), 5u);
    EXPECT_EQ(webServiceCases().size(), 5u) << "sorbel in both ciphers and schemes, tarvin (3DES) over http";
}

TEST_P(SmsActivationRunTest, AFirstRunBySmsEndsOnTheMainMenuAndALaterStartAsksThePassword)
{
    ASSERT_TRUE(app().settings.is(GetParam().edition));
    ASSERT_EQ(HlvInfo::GetEncriptionType(app().settings) == aesType,
              QLatin1String(GetParam().cipher) == QLatin1String("AES"));
    activateBySms();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(delegateStack()->viewControllers().size(), 1) << "the main menu is the root of a new stack";
    EXPECT_TRUE(bankKeysInstalled());
    ASSERT_EQ(m_bank->requests().size(), 1);
    const TestBank::Request& exchange = m_bank->requests().constFirst();
    EXPECT_EQ(exchange.command, CommandCode::KeyExchange);
    EXPECT_TRUE(exchange.underDefaultKey);
    EXPECT_EQ(exchange.parameters.value(1), app().settings.is(Edition::tarvin) ? "0012345678" : "");
    ASSERT_EQ(m_gateway->sent().size(), 1) << "sent by SMS to the bank's centre";
    EXPECT_EQ(m_gateway->sent().constFirst().to, m_centre);
    closeResult();
    EXPECT_TRUE(onTop("CommandListViewController"));

    laterStartAsksThePassword();
}

TEST_P(SmsActivationRunTest, AFailedKeyExchangeGoesBackAndALaterLoginResumesIt)
{
    TestBank::Answer refused;
    refused.result = 55;
    m_bank->scriptNext(CommandCode::KeyExchange, refused);
    firstRunUpToTheSendType();
    chooseTheSendType(Road::sms);
    confirmTheKeyExchangeBySms();
    ASSERT_FALSE(HasFatalFailure());
    // No mobile-number screen on the stack: back to its root, the language screen, with the result.
    ASSERT_TRUE(RecordingNavigator::runUntil([this] { return resultShown(); }));
    settle();
    EXPECT_TRUE(onTop("LanguageSelectionViewController")) << topName();
    EXPECT_FALSE(bankKeysInstalled());
    closeResult();

    // The next start: the login resumes the key exchange by SMS (route 3), and this time it succeeds.
    relaunch();
    auto* login = topAs<LoginViewController>();
    ASSERT_NE(login, nullptr) << topName();
    typeInto(login->passwordTextField(), "4321");
    tap(login->okButton());
    confirmTheKeyExchangeBySms();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(RecordingNavigator::runUntil([this] { return onTheMainMenuWithTheResult(); })) << topName();
    EXPECT_TRUE(bankKeysInstalled());
    EXPECT_EQ(m_bank->requests().size(), 2);
}

TEST_P(WebServiceActivationRunTest, AFirstRunByWebServiceEndsOnTheMainMenuAndALaterStartAsksThePassword)
{
    serveTheWebService();
    const QString mobile = QStringLiteral("989121234567");
    webServiceUpToTheActivation(mobile);
    ASSERT_FALSE(HasFatalFailure());
    tap(topAs<ConfirmSendViewController>()->okButton());
    if (!webServiceReachable()) {
        // The edition's first run has no web-service address here: the send fails before any
        // connection, its alert leads back to the confirmation, and the request waits for its reply.
        ASSERT_TRUE(RecordingNavigator::runUntil([] { return lastPanel() != nullptr; }));
        EXPECT_EQ(lastPanel()->message(), text("CONNECTION_NO_WEB_SERVICE_ADDRESS_MESSAGE"));
        EXPECT_EQ(m_web->connectionsAccepted(), 0);
        EXPECT_TRUE(m_bank->requests().isEmpty());
        EXPECT_TRUE(m_gateway->sent().isEmpty()) << "no fall-back to SMS";
        EXPECT_TRUE(waitingForItsReply(CommandCode::ActivationKeyExchange));
        lastPanel()->clickButton(0);
        settle();
        EXPECT_TRUE(onTop("ConfirmSendViewController")) << topName();
        return;
    }
    // The activation: the bank registers the number and issues the key by other means.
    ASSERT_TRUE(RecordingNavigator::runUntil([this] { return onTop("SwitchExitViewController") && resultShown(); }))
        << topName();
    EXPECT_EQ(delegateStack()->viewControllers().size(), 1) << "the notice is the root of a new stack";
    closeResult();
    enterTheActivationKey(mobile);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(RecordingNavigator::runUntil([this] { return onTheMainMenuWithTheResult(); })) << topName();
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
                           QLatin1String(activationKey)}));
    EXPECT_EQ(m_web->requests().size(), 2);
    EXPECT_TRUE(m_gateway->sent().isEmpty());
    closeResult();

    laterStartAsksThePassword();
}

TEST_P(ReachableWebServiceRunTest, AFailedActivationGoesBackToTheSendTypeAndASendFailureToTheConfirmation)
{
    serveTheWebService();
    ASSERT_TRUE(webServiceReachable());
    const QString mobile = QStringLiteral("989121234567");

    // The bank refuses the activation: back to the send-type screen, under the result screen.
    TestBank::Answer refused;
    refused.result = 12;
    m_bank->scriptNext(CommandCode::ActivationKeyExchange, refused);
    webServiceUpToTheActivation(mobile);
    ASSERT_FALSE(HasFatalFailure());
    tap(topAs<ConfirmSendViewController>()->okButton());
    ASSERT_TRUE(RecordingNavigator::runUntil([this] { return resultShown(); }));
    settle();
    EXPECT_TRUE(onTop("ChooseSMSSendTypeViewController")) << topName();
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
    ASSERT_NE(number, nullptr) << topName();
    typeInto(number->mobileNumberTextField(), mobile);
    tap(number->okButton());
    auto* confirm = topAs<ConfirmSendViewController>();
    ASSERT_NE(confirm, nullptr) << topName();
    tap(confirm->okButton());
    ASSERT_TRUE(RecordingNavigator::runUntil([] { return lastPanel() != nullptr; }));
    EXPECT_EQ(lastPanel()->message(), text("CONNECTION_503_ERROR_MESSAGE"));
    EXPECT_TRUE(waitingForItsReply(CommandCode::ActivationKeyExchange));
    lastPanel()->clickButton(0);
    settle();
    ASSERT_TRUE(onTop("ConfirmSendViewController")) << topName();
    tap(qobject_cast<ConfirmSendViewController*>(top())->okButton());
    ASSERT_TRUE(RecordingNavigator::runUntil([this] { return onTop("SwitchExitViewController") && resultShown(); }));
    ASSERT_EQ(m_web->requests().size(), 3);
    EXPECT_EQ(m_bank->mobileOf(mobile), mobile);
}

INSTANTIATE_TEST_SUITE_P(EveryEditionAndCipher, SmsActivationRunTest, ::testing::ValuesIn(startingCases({""})), nameOf);
INSTANTIATE_TEST_SUITE_P(EveryEditionCipherAndScheme, WebServiceActivationRunTest,
                         ::testing::ValuesIn(startingCases({"https", "http"})), nameOf);
INSTANTIATE_TEST_SUITE_P(WhereTheFirstRunReachesIt, ReachableWebServiceRunTest, ::testing::ValuesIn(webServiceCases()),
                         nameOf);
