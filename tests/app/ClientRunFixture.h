#pragma once

// The whole client as a user meets it: the delegate with its real screens driven offscreen, the real
// message handler, the loopback SMS service and the test bank over a real local socket (and its web
// service over loopback, mutual TLS in an https scheme, when a test asks), in the edition, cipher and
// URL scheme of the settings the test gives (this build's unless it gives others). Helpers go through
// the first run as a new user would.
#include <QComboBox>
#include <QRandomGenerator>
#include <QUuid>

#include "app/HalvoraAppDelegate.h"
#include "edition/EditionSettings.h"
#include "edition/HlvInfo.h"
#include "edition/ResourceManager.h"
#include "model/KeyBC.h"
#include "model/RecordStore.h"
#include "model/SmsCenterPhoneBC.h"
#include "model/UserBC.h"
#include "platform/ui/TextField.h"
#include "protocol/CommandCode.h"
#include "protocol/CommandRequestInfo.h"
#include "protocol/LogBC.h"
#include "tests/support/RecordingNavigator.h"
#include "tests/support/bank/BankWebServer.h"
#include "tests/support/bank/SmsGatewayServer.h"
#include "tests/support/bank/TestBank.h"
#include "tests/ui/ScreenTestFixture.h"
#include "ui/common/CommandSender.h"
#include "ui/flow/ChooseSMSSendTypeViewController.h"
#include "ui/flow/CommandListViewController.h"
#include "ui/flow/ConfirmSendViewController.h"
#include "ui/flow/FirstLoginViewController.h"
#include "ui/flow/GetMobileNumberViewController.h"
#include "ui/flow/GetNationalCodeInSMSTypeViewController.h"
#include "ui/flow/LanguageSelectionViewController.h"
#include "ui/flow/LoginViewController.h"
#include "ui/flow/ResponseViewController.h"
#include "ui/flow/SwitchExitViewController.h"
#include "ui/flow/WKChooseSMSSendTypeViewController.h"

// Whether a first run under these settings can reach the bank's web service. Only the plain
// send-type screen takes an address (sorbel, tarvin); the number-list one (welkarin, kestrin) keeps
// the stored one, which the first run's settings leave empty outside sorbel. Over https only sorbel
// and welkarin have a service address at all.
inline bool firstRunReachesTheWebService(const EditionSettings& s)
{
    return s.is(Edition::sorbel) || (s.is(Edition::tarvin) && s.urlScheme == QLatin1String("http"));
}

// The test bank as the client reaches it by SMS: its loopback SMS service sends to a gateway that
// listens on a real local socket and hands every message to the bank; the bank answers back the same
// way. The bank speaks the cipher of the context's settings, with their default keys.
class BankBySmsTest : public ScreenTest
{
protected:
    void TearDown() override
    {
        settle();
        m_web.reset();
        m_gateway.reset();
        qunsetenv("HALVORA_SMS_BACKEND");
        qunsetenv("HALVORA_SMS_GATEWAY");
        EXPECT_EQ(fatalCount, 0);
        ScreenTest::TearDown();
    }

    // The key exchange that activates an install, under a new tracking code.
    CommandRequestInfo keyExchange()
    {
        CommandRequestInfo r;
        r.setCommand(CommandCode::KeyExchange);
        r.setType(4);
        r.setTrackingCode(CommandRequestInfo::getNewTrackingCode(app()));
        return r;
    }

    // The SMS-centre number the edition's deployment gives this build type; empty outside sorbel.
    QString editionCentre() const
    {
        const EditionSettings& edition = app().settings;
        return HlvInfo::getVersionType(edition) == QLatin1String("product")
                   ? HlvInfo::getSMSProviderProductionNumber(edition)
                   : HlvInfo::getSMSProviderTestNumber(edition);
    }
    // The number stored as an active SMS centre.
    void storeCentre(const QString& number)
    {
        SmsCenterPhoneBC numbers(app());
        SmsCenterPhoneInfoPtr centre = numbers.createNewSmsCenterInfo();
        centre->setCenterNumber(number);
        centre->setIsActive(true);
        ASSERT_TRUE(numbers.saveCurrentContext());
    }
    // A bank for the context's settings, issuing activationKey after a 9, reached at the centre
    // number through a gateway listening under the name.
    void openTheBank(const QString& centre, const QString& gatewayName)
    {
        TestBank::Settings bank;
        bank.aes = HlvInfo::GetEncriptionType(app().settings) == aesType;
        bank.defaultAesKeyText = KeyBC::initForApplicationLaunching(app()).defaultAesKeyText();
        bank.defaultTripleDesKey = app().settings.tripleDesKey;
        bank.activationKey = QLatin1String(activationKey);
        m_bank = std::make_unique<TestBank>(bank);
        m_gateway = std::make_unique<SmsGatewayServer>(
            centre, QStringLiteral("+98") + centre,
            [this](const QString& phone, const QString& text) { return m_bank->handle(phone, text); });
        ASSERT_TRUE(m_gateway->listen(gatewayName));
    }
    // The bank by SMS for the client's own SMS service (chosen by the environment, as a trial run
    // chooses it), at the edition's centre number, which its first run stores; an edition without
    // one gets a number as a bank would hand it out, stored now.
    void serveTheBankBySms()
    {
        m_centre = editionCentre();
        if (m_centre.isEmpty()) {
            m_centre = QStringLiteral("30007777");
            storeCentre(m_centre);
            ASSERT_FALSE(HasFatalFailure());
        }
        const QString name = QStringLiteral("halvora-run-") + QUuid::createUuid().toString(QUuid::Id128);
        openTheBank(m_centre, name);
        ASSERT_FALSE(HasFatalFailure());
        qputenv("HALVORA_SMS_BACKEND", "loopback");
        qputenv("HALVORA_SMS_GATEWAY", name.toUtf8());
    }
    // What a first run leaves for a user who sends by SMS in English, not yet activated: the
    // language, the send type and the bank's centre number (after serveTheBankBySms).
    void pastTheFirstRun()
    {
        setSettings(QStringLiteral("en_US"));
        UserBC users(app());
        users.getUserInfo()->setSendType(QStringLiteral("sms"));
        ASSERT_TRUE(users.saveCurrentContext());
        ASSERT_FALSE(m_centre.isEmpty());
        if (SmsCenterPhoneBC(app()).smsCenterList().isEmpty())
            storeCentre(m_centre);
    }

    // Whether the key store holds keys the bank gave (not the edition's default any more).
    bool bankKeysInstalled()
    {
        KeyBC keys = KeyBC::initForApplicationLaunching(app());
        return HlvInfo::GetEncriptionType(app().settings) == aesType
                   ? keys.getAesEncKey() != keys.defaultAesKeyText()
                   : keys.getEncKey() != keys.defaultTripleDesKeyHex();
    }
    static OverlayPanel* lastPanel()
    {
        const auto panels = OverlayPanel::shownPanels();
        return panels.isEmpty() ? nullptr : panels.last();
    }

    static constexpr char activationKey[] = "7N4K2QX";
    std::unique_ptr<TestBank> m_bank;
    std::unique_ptr<BankWebServer> m_web;
    std::unique_ptr<SmsGatewayServer> m_gateway;
    QString m_centre;
};

class ClientRunTest : public BankBySmsTest
{
protected:
    void SetUp() override
    {
        BankBySmsTest::SetUp();
        // The delegate brings its own window.
        m_window.reset();
        serveTheBankBySms();
    }
    void TearDown() override
    {
        m_delegate.reset();
        BankBySmsTest::TearDown();
    }

    void launch()
    {
        m_delegate = std::make_unique<HalvoraAppDelegate>(test.services());
        m_delegate->didFinishLaunching();
        m_delegate->window()->setAnimator(&m_animator);
        settle();
    }
    // The application ends and starts again on what the file holds.
    void relaunch()
    {
        m_delegate->applicationWillTerminate();
        m_delegate.reset();
        settle();
        AppFixture::restart();
        launch();
    }
    NavigationController* delegateStack() const
    {
        return qobject_cast<NavigationController*>(m_delegate->window()->rootViewController());
    }
    ViewController* top() const { return delegateStack() ? delegateStack()->topViewController() : nullptr; }
    template <class T> T* topAs()
    {
        settle();
        return qobject_cast<T*>(top());
    }
    ViewController* presented() const { return m_delegate->window()->rootViewController()->presentedViewController(); }
    bool resultShown() const { return presented() != nullptr; }
    bool onTop(const char* className) const { return top() && top()->className() == QLatin1String(className); }
    // The result screen the reply presented, closed by its button.
    void closeResult()
    {
        auto* result = qobject_cast<ResponseViewController*>(presented());
        ASSERT_NE(result, nullptr);
        tap(result->okButton());
        EXPECT_EQ(presented(), nullptr);
    }
    bool onTheMainMenuWithTheResult() const { return onTop("CommandListViewController") && resultShown(); }
    std::string topName() const { return top() ? top()->className().toStdString() : "no screen"; }

    // Language, rules and the application password, as a new user goes through them.
    void firstRunUpToTheSendType()
    {
        launch();
        auto* language = topAs<LanguageSelectionViewController>();
        ASSERT_NE(language, nullptr);
        tap(language->englishButton());
        ASSERT_NE(lastPanel(), nullptr);
        lastPanel()->clickButton(0);
        settle();
        auto* password = topAs<FirstLoginViewController>();
        ASSERT_NE(password, nullptr);
        typeInto(password->passwordTextField(), "4321");
        typeInto(password->passwordRepeatTextField(), "4321");
        tap(password->okButton());
    }

    enum class Road { sms, webService };
    // The first run's send-type screen of the edition: the road chosen and, for the web service, the
    // bank's address typed where the screen takes one.
    void chooseTheSendType(Road road)
    {
        const int row = road == Road::sms ? 0 : 1;
        if (app().settings.is(Edition::welkarin) || app().settings.is(Edition::kestrin)) {
            // The number-list screen: no address; the web service is the stored one.
            auto* sendType = topAs<WKChooseSMSSendTypeViewController>();
            ASSERT_NE(sendType, nullptr) << topName();
            choose(sendType->smsTypeListComboBox(), row);
            tap(sendType->okButton());
        } else {
            auto* sendType = topAs<ChooseSMSSendTypeViewController>();
            ASSERT_NE(sendType, nullptr) << topName();
            choose(sendType->smsTypeList(), row);
            if (road == Road::webService && app().settings.is(Edition::sorbel)) {
                typeInto(sendType->ipAddressTextField(), sorbelAddress());
            } else if (road == Road::webService) {
                typeInto(sendType->ipAddressTextField(), QStringLiteral("127.0.0.1"));
                typeInto(sendType->portNumberTextField(), QString::number(m_web->port()));
            } else if (!app().settings.is(Edition::sorbel)) {
                // Outside sorbel the web-service address must be a valid one whatever the send type.
                typeInto(sendType->ipAddressTextField(), "10.0.0.7");
            }
            tap(sendType->okButton());
        }
        ASSERT_EQ(lastPanel(), nullptr) << lastPanel()->message().toStdString();
    }
    // The key exchange (100) by SMS from the send type's or the login's next screen: the national code
    // in tarvin, then the confirmation.
    void confirmTheKeyExchangeBySms()
    {
        if (app().settings.is(Edition::tarvin)) {
            auto* code = topAs<GetNationalCodeInSMSTypeViewController>();
            ASSERT_NE(code, nullptr) << topName();
            typeInto(code->nationalCodeTextField(), "0012345678");
            tap(code->okButton());
        }
        auto* confirm = topAs<ConfirmSendViewController>();
        ASSERT_NE(confirm, nullptr) << topName();
        EXPECT_FALSE(confirm->cancelButton()->isVisible());
        tap(confirm->okButton());
    }

    // The first run by SMS, from the send-type screen to the main menu.
    void activateBySms()
    {
        firstRunUpToTheSendType();
        chooseTheSendType(Road::sms);
        confirmTheKeyExchangeBySms();
        ASSERT_TRUE(RecordingNavigator::runUntil([this] { return onTheMainMenuWithTheResult(); })) << topName();
    }

    // A client past its first run (see pastTheFirstRun) activated by its key exchange, on the main
    // menu with nothing over it; the bank has had one request.
    void activatedOnTheMainMenu()
    {
        pastTheFirstRun();
        launch();
        ASSERT_NE(app().router->commandSender(), nullptr);
        app().router->commandSender()->sendCommand(keyExchange());
        ASSERT_TRUE(RecordingNavigator::runUntil([this] { return onTheMainMenuWithTheResult(); })) << topName();
        closeResult();
        ASSERT_NE(topAs<CommandListViewController>(), nullptr);
        ASSERT_TRUE(bankKeysInstalled());
    }

    // The bank's web service on loopback, in the settings' URL scheme, and settings that trust it (by
    // its name, localhost) as the deployment's test host would be trusted. Outside sorbel the
    // send-type screen's port field takes four digits, so the port is one of those.
    void serveTheWebService()
    {
        EditionSettings settings = app().settings;
        settings.webServiceTestHost = QStringLiteral("localhost");
        test.settings = settings;
        restart();
        const bool https = app().settings.urlScheme == QLatin1String("https");
        m_web = std::make_unique<BankWebServer>(https ? BankWebServer::Options{} : BankWebServer::Options::plainHttp());
        bool listening = false;
        for (quint16 port = 4100 + static_cast<quint16>(QRandomGenerator::global()->bounded(5000)), tries = 0;
             !listening && tries < 200; ++port, ++tries)
            listening = m_web->listen(port);
        ASSERT_TRUE(listening);
        m_web->setHandler(
            [this](const BankWebServer::Request& call) { return m_bank->handle(call.senderNumber, call.messageBody); });
    }
    // sorbel's address field holds a host name: a dotted address loses anything after its fourth
    // number (the field's normalisation), so the bank is reached by name with its port.
    QString sorbelAddress() const { return QStringLiteral("localhost:%1").arg(m_web->port()); }
    bool webServiceReachable() const { return firstRunReachesTheWebService(app().settings); }
    // From the send type (web service chosen, the bank's address typed where the screen takes one) to
    // the confirmation of the activation (9) with this mobile number.
    void webServiceUpToTheActivation(const QString& mobile)
    {
        firstRunUpToTheSendType();
        chooseTheSendType(Road::webService);
        ASSERT_FALSE(HasFatalFailure());
        auto* number = topAs<GetMobileNumberViewController>();
        ASSERT_NE(number, nullptr) << topName();
        ASSERT_FALSE(number->activationKeyTextField()->isVisible());
        typeInto(number->mobileNumberTextField(), mobile);
        tap(number->okButton());
        ASSERT_NE(topAs<ConfirmSendViewController>(), nullptr) << topName();
    }
    // The activation key screen after a successful 9, filled in and confirmed.
    void enterTheActivationKey(const QString& mobile)
    {
        auto* notice = topAs<SwitchExitViewController>();
        ASSERT_NE(notice, nullptr) << topName();
        tap(notice->okButton());
        auto* key = topAs<GetMobileNumberViewController>();
        ASSERT_NE(key, nullptr) << topName();
        ASSERT_TRUE(key->activationKeyTextField()->isVisible());
        // The number the activation registered, shown and not editable.
        EXPECT_EQ(key->mobileNumberTextField()->text(), mobile);
        EXPECT_TRUE(key->mobileNumberTextField()->isReadOnly());
        typeInto(key->activationKeyTextField(), QLatin1String(activationKey));
        if (app().settings.is(Edition::tarvin))
            typeInto(key->nationalCodeTextField(), QStringLiteral("0012345678"));
        tap(key->okButton());
        auto* confirm = topAs<ConfirmSendViewController>();
        ASSERT_NE(confirm, nullptr) << (lastPanel() ? lastPanel()->message().toStdString() : "no alert");
        tap(confirm->okButton());
    }
    QString uiText(const QString& key) const
    {
        return ResourceManager::getUIResourceName(app().texts, key, QStringLiteral("en_US"));
    }
    QString text(const QString& key) const
    {
        return ResourceManager::getResourceName(app().texts, key, QStringLiteral("en_US"));
    }
    bool waitingForItsReply(quint8 command)
    {
        for (const LogInfoPtr& entry : LogBC(app()).logInfoList()) {
            const auto reply = LogBC(app()).getCommandResponseInfoByLogInfo(entry);
            const auto request = LogBC(app()).getCommandRequestInfoByLogInfo(entry);
            if (request && request->command() == command && reply && reply->result() == 0)
                return true;
        }
        return false;
    }

    std::unique_ptr<HalvoraAppDelegate> m_delegate;
};
