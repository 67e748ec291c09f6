/*
 * Runs the client against a simulated bank, with both ends in one test process. SetUp() builds the
 * bank and the gateway but no client: m_delegate stays null until launch(), which activateBySms()
 * reaches by itself. A message arriving at the gateway goes to m_bank->handle(), whose result is
 * handed back to the gateway. The helpers act on whichever screen is on top of the delegate's
 * navigation stack, so they must be called in the order a user would meet the screens.
 */
#pragma once

// The whole client as a user meets it for a payment: the delegate with its real screens driven
// offscreen, the real message handler, the loopback SMS service and the test bank over a real local
// socket, in this build's edition and cipher; activated by SMS as a new user would.
#include <QComboBox>
#include <QUuid>

#include "app/HalvoraAppDelegate.h"
#include "edition/EditionSettings.h"
#include "edition/HlvInfo.h"
#include "edition/ResourceManager.h"
#include "model/KeyBC.h"
#include "model/RecordStore.h"
#include "model/SmsCenterPhoneBC.h"
#include "platform/ui/TextField.h"
#include "protocol/CommandCode.h"
#include "protocol/LogBC.h"
#include "tests/support/RecordingNavigator.h"
#include "tests/support/bank/SmsGatewayServer.h"
#include "tests/support/bank/TestBank.h"
#include "tests/ui/ScreenTestFixture.h"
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



class PaymentRunTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The delegate brings its own window.
        m_window.reset();
        const EditionSettings& edition = app().settings;
        // Only sorbel's deployment names an SMS-centre number; the others get one as a bank would
        // hand it out.
        m_centre = HlvInfo::getVersionType(edition) == QLatin1String("product")
                       ? HlvInfo::getSMSProviderProductionNumber(edition)
                       : HlvInfo::getSMSProviderTestNumber(edition);
        // The fallback number has to be in the store and active before launch(), and m_centre
        // keeps the same value because the gateway below is built on it.
        if (m_centre.isEmpty()) {
            m_centre = QStringLiteral("30007777");
            SmsCenterPhoneBC numbers(app());
            SmsCenterPhoneInfoPtr centre = numbers.createNewSmsCenterInfo();
            centre->setCenterNumber(m_centre);
            centre->setIsActive(true);
            ASSERT_TRUE(numbers.saveCurrentContext());
        }
        TestBank::Settings bank;
        // The bank gets the same cipher choice and default keys as the client, since a new install
        // has no other keys for its first exchange.
        bank.aes = HlvInfo::GetEncriptionType(app().settings) == aesType;
        bank.defaultAesKeyText = KeyBC::initForApplicationLaunching(app()).defaultAesKeyText();
        bank.defaultTripleDesKey = edition.tripleDesKey;
        bank.activationKey = QStringLiteral("7N4K2QX");
        m_bank = std::make_unique<TestBank>(bank);
        // The callback captures this and uses m_bank, so the bank must exist first and outlive the
        // gateway. With the fallback number the first two arguments are 30007777 and +9830007777.
        m_gateway = std::make_unique<SmsGatewayServer>(
            m_centre, QStringLiteral("+98") + m_centre,
            [this](const QString& phone, const QString& text) { return m_bank->handle(phone, text); });
        // A fresh UUID in each socket name keeps test processes running side by side from meeting
        // on one socket.
        const QString name = QStringLiteral("halvora-run-") + QUuid::createUuid().toString(QUuid::Id128);
        ASSERT_TRUE(m_gateway->listen(name));
        qputenv("HALVORA_SMS_BACKEND", "loopback");
        qputenv("HALVORA_SMS_GATEWAY", name.toUtf8());
    }
    void TearDown() override
    {
        // The client goes first, while the gateway and bank it may still be talking to exist. The
        // fatal count is read after that, so messages logged while the client shuts down count
        // too.
        m_delegate.reset();
        settle();
        m_gateway.reset();
        qunsetenv("HALVORA_SMS_BACKEND");
        qunsetenv("HALVORA_SMS_GATEWAY");
        EXPECT_EQ(fatalCount, 0);
        ScreenTest::TearDown();
    }

    void launch()
    {
        // Assigning over a live delegate would build the new one before destroying the old, which
        // is why relaunch() resets it first. The animator can only be set once the delegate has
        // its window.
        m_delegate = std::make_unique<HalvoraAppDelegate>(test.services());
        m_delegate->didFinishLaunching();
        m_delegate->window()->setAnimator(&m_animator);
        settle();
    }
    // The application ends and starts again on what the file holds.
    void relaunch()
    {
        // The bank and the gateway are left running, so requests already recorded still count
        // after a relaunch.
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
    // Gives null when the top screen is of another type, so callers assert the result before using
    // it.
    template <class T> T* topAs()
    {
        settle();
        return qobject_cast<T*>(top());
    }
    static OverlayPanel* lastPanel()
    {
        const auto panels = OverlayPanel::shownPanels();
        return panels.isEmpty() ? nullptr : panels.last();
    }
    static void typeInto(TextField* field, const QString& text)
    {
        field->setFocus();
        // Clearing first means a prefilled value is replaced, not extended.
        field->clear();
        QTest::keyClicks(field, text);
    }
    static void tap(QPushButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
    // A failed assertion here returns only from this helper; the caller carries on.
    static void choose(DwComboBox* combo, int row)
    {
        ASSERT_NE(combo, nullptr);
        QTest::mouseClick(combo->button(), Qt::LeftButton);
        TableViewCell* cell = combo->table()->cellForRow({0, row});
        ASSERT_NE(cell, nullptr);
        QTest::mouseClick(cell, Qt::LeftButton);
        settle();
    }
    // True once the stored key for the edition's cipher differs from the default one. KeyBC is
    // created anew on each call, so the answer follows the store.
    bool bankKeysInstalled()
    {
        KeyBC keys = KeyBC::initForApplicationLaunching(app());
        return HlvInfo::GetEncriptionType(app().settings) == aesType ? keys.getAesEncKey() != keys.defaultAesKeyText()
                                                                     : keys.getEncKey() != keys.defaultTripleDesKeyHex();
    }
    // The result screen the reply presented, closed by its button.
    void closeResult()
    {
        ViewController* presented = m_delegate->window()->rootViewController()->presentedViewController();
        auto* result = qobject_cast<ResponseViewController*>(presented);
        ASSERT_NE(result, nullptr);
        tap(result->okButton());
        EXPECT_EQ(m_delegate->window()->rootViewController()->presentedViewController(), nullptr);
    }

    // Language, rules and the application password, as a new user goes through them.
    void firstRunUpToTheSendType()
    {
        launch();
        auto* language = topAs<LanguageSelectionViewController>();
        ASSERT_NE(language, nullptr);
        tap(language->englishButton());
        ASSERT_NE(lastPanel(), nullptr);
        // Button 0 accepts the rules and leads on to the password screen.
        lastPanel()->clickButton(0);
        settle();
        auto* password = topAs<FirstLoginViewController>();
        ASSERT_NE(password, nullptr);
        typeInto(password->passwordTextField(), "4321");
        typeInto(password->passwordRepeatTextField(), "4321");
        tap(password->okButton());
    }

    // The first run by SMS, from the send-type screen to the main menu.
    void activateBySms()
    {
        firstRunUpToTheSendType();
        // These two editions have their own send-type screen. In both branches row 0 is the SMS
        // choice.
        if (app().settings.is(Edition::welkarin) || app().settings.is(Edition::kestrin)) {
            auto* sendType = topAs<WKChooseSMSSendTypeViewController>();
            ASSERT_NE(sendType, nullptr);
            choose(sendType->smsTypeListComboBox(), 0);
            tap(sendType->okButton());
        } else {
            auto* sendType = topAs<ChooseSMSSendTypeViewController>();
            ASSERT_NE(sendType, nullptr);
            choose(sendType->smsTypeList(), 0);
            // Outside sorbel the web-service address must be a valid one whatever the send type.
            if (!app().settings.is(Edition::sorbel))
                typeInto(sendType->ipAddressTextField(), "10.0.0.7");
            tap(sendType->okButton());
        }
        // A panel here would mean the send-type screen stopped with a message, so the run fails at
        // its cause.
        ASSERT_EQ(lastPanel(), nullptr);
        if (app().settings.is(Edition::tarvin)) {
            auto* code = topAs<GetNationalCodeInSMSTypeViewController>();
            ASSERT_NE(code, nullptr);
            typeInto(code->nationalCodeTextField(), "0012345678");
            tap(code->okButton());
        }
        auto* confirm = topAs<ConfirmSendViewController>();
        ASSERT_NE(confirm, nullptr);
        tap(confirm->okButton());
        // Waits for the menu and the presented reply together. The reply is left open, so a test
        // calls closeResult() before using the menu.
        ASSERT_TRUE(RecordingNavigator::runUntil([this] {
            return top() && top()->className() == "CommandListViewController" &&
                   m_delegate->window()->rootViewController()->presentedViewController();
        })) << (top() ? top()->className().toStdString() : "no screen");
    }

    // True for any presented controller; closeResult() is what checks that it is a
    // ResponseViewController. Needs a launched client.
    bool resultShown() const { return m_delegate->window()->rootViewController()->presentedViewController() != nullptr; }
    // Compares the class name and, unlike topAs(), does not settle first.
    bool onTop(const char* className) const { return top() && top()->className() == QLatin1String(className); }
    // The fixed en_US matches the English button tapped in firstRunUpToTheSendType().
    QString uiText(const QString& key) const
    {
        return ResourceManager::getUIResourceName(app().texts, key, QStringLiteral("en_US"));
    }
    QString text(const QString& key) const
    {
        return ResourceManager::getResourceName(app().texts, key, QStringLiteral("en_US"));
    }
    // Members are destroyed in reverse order, which would take the gateway before the client, so
    // TearDown() resets them explicitly.
    std::unique_ptr<HalvoraAppDelegate> m_delegate;
    std::unique_ptr<TestBank> m_bank;
    std::unique_ptr<SmsGatewayServer> m_gateway;
    QString m_centre;
};

