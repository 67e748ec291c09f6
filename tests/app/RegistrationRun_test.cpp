// Registering a card and an account as the user does it, the whole client against the test bank: the
// real screens offscreen, the real message handler, the loopback SMS service and the test bank over a
// real local socket. The 105 request reaches the bank, and only the bank's successful reply stores
// the card or the account.
#include <QUuid>

#include "app/HalvoraAppDelegate.h"
#include "edition/HlvInfo.h"
#include "edition/ResourceManager.h"
#include "model/AccountBC.h"
#include "model/CardBC.h"
#include "model/KeyBC.h"
#include "model/SmsCenterPhoneBC.h"
#include "model/UserBC.h"
#include "platform/ui/TextField.h"
#include "protocol/CommandRequestInfo.h"
#include "tests/support/RecordingNavigator.h"
#include "tests/support/bank/SmsGatewayServer.h"
#include "tests/support/bank/TestBank.h"
#include "tests/ui/ScreenTestFixture.h"
#include "ui/flow/AgreementViewController.h"
#include "ui/flow/AppRouter.h"
#include "ui/flow/CommandListViewController.h"
#include "ui/flow/CommandSender.h"
#include "ui/flow/ConfirmSendViewController.h"
#include "ui/flow/PasswordViewController.h"
#include "ui/flow/ResponseViewController.h"
#include "ui/services/AccountListViewController.h"
#include "ui/services/AccountViewController.h"
#include "ui/services/CardListViewController.h"
#include "ui/services/CardViewController.h"

namespace
{

class RegistrationRunTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        m_window.reset(); // the delegate brings its own
        const EditionSettings& edition = app().settings;
        m_centre = HlvInfo::getVersionType(edition) == QLatin1String("product")
                       ? HlvInfo::getSMSProviderProductionNumber(edition)
                       : HlvInfo::getSMSProviderTestNumber(edition);
        // The first run, which this test leaves out, would have stored the edition's number; the others
        // get one as a bank would hand it out.
        if (m_centre.isEmpty())
            m_centre = QStringLiteral("30007777");
        SmsCenterPhoneBC numbers(app());
        SmsCenterPhoneInfoPtr centre = numbers.createNewSmsCenterInfo();
        centre->setCenterNumber(m_centre);
        centre->setIsActive(true);
        ASSERT_TRUE(numbers.saveCurrentContext());
        TestBank::Settings bank;
        bank.aes = HlvInfo::GetEncriptionType(edition) == aesType;
        bank.defaultAesKeyText = KeyBC::initForApplicationLaunching(app()).defaultAesKeyText();
        bank.defaultTripleDesKey = edition.tripleDesKey;
        m_bank = std::make_unique<TestBank>(bank);
        m_gateway = std::make_unique<SmsGatewayServer>(
            m_centre, QStringLiteral("+98") + m_centre,
            [this](const QString& phone, const QString& text) { return m_bank->handle(phone, text); });
        const QString name = QStringLiteral("halvora-registration-") + QUuid::createUuid().toString(QUuid::Id128);
        ASSERT_TRUE(m_gateway->listen(name));
        qputenv("HALVORA_SMS_BACKEND", "loopback");
        qputenv("HALVORA_SMS_GATEWAY", name.toUtf8());

        // A user past the first run who sends by SMS; the key exchange gives the bank's keys and
        // replaces the stack with the main menu.
        setSettings("en_US");
        UserBC users(app());
        users.getUserInfo()->setSendType(QStringLiteral("sms"));
        ASSERT_TRUE(users.saveCurrentContext());
        m_delegate = std::make_unique<HalvoraAppDelegate>(test.services());
        m_delegate->didFinishLaunching();
        m_delegate->window()->setAnimator(&m_animator);
        settle();
        CommandRequestInfo exchange;
        exchange.setCommand(100);
        exchange.setTrackingCode(CommandRequestInfo::getNewTrackingCode(app()));
        ASSERT_NE(app().router->commandSender(), nullptr);
        app().router->commandSender()->sendCommand(exchange);
        ASSERT_TRUE(RecordingNavigator::runUntil([this] { return resultShown(); }));
        closeResult();
        ASSERT_NE(topAs<CommandListViewController>(), nullptr);
    }
    void TearDown() override
    {
        m_delegate.reset();
        settle();
        m_gateway.reset();
        qunsetenv("HALVORA_SMS_BACKEND");
        qunsetenv("HALVORA_SMS_GATEWAY");
        EXPECT_EQ(fatalCount, 0);
        ScreenTest::TearDown();
    }

    NavigationController* delegateStack() const
    {
        return qobject_cast<NavigationController*>(m_delegate->window()->rootViewController());
    }
    template <class T> T* topAs()
    {
        settle();
        NavigationController* navigation = delegateStack();
        return navigation ? qobject_cast<T*>(navigation->topViewController()) : nullptr;
    }
    bool resultShown() const
    {
        return m_delegate->window()->rootViewController()->presentedViewController() != nullptr;
    }
    void closeResult()
    {
        auto* result =
            qobject_cast<ResponseViewController*>(m_delegate->window()->rootViewController()->presentedViewController());
        ASSERT_NE(result, nullptr);
        tap(result->okButton());
    }
    static void tap(QPushButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
    static void typeInto(TextField* field, const QString& text)
    {
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, text);
    }
    static void tapRow(TableView* table, int section)
    {
        TableViewCell* cell = table->cellForRow({section, 0});
        ASSERT_NE(cell, nullptr);
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(20, 10));
        settle();
    }
    // From the editor's hand-over through the terms (welkarin), the PIN step and the confirm screen to the send.
    void confirmWithPin(const QString& pin)
    {
        if (auto* terms = topAs<AgreementViewController>())
            terms->okButtonTapped();
        settle();
        auto* pinStep = topAs<PasswordViewController>();
        ASSERT_NE(pinStep, nullptr);
        typeInto(pinStep->pinTextField(), pin);
        tap(pinStep->okButton());
        auto* confirm = topAs<ConfirmSendViewController>();
        ASSERT_NE(confirm, nullptr);
        tap(confirm->okButton());
    }
    // The card list, its add row, the editor filled and confirmed.
    void registerCard(const QString& title, const QString& number)
    {
        auto* menu = topAs<CommandListViewController>();
        ASSERT_NE(menu, nullptr);
        menu->dispatch(ResourceManager::getUIResourceName(app().texts, "TITLE_CARDS_LIST", "en_US"));
        auto* list = topAs<CardListViewController>();
        ASSERT_NE(list, nullptr);
        tapRow(list->tableView(), 0);
        auto* editor = topAs<CardViewController>();
        ASSERT_NE(editor, nullptr);
        typeInto(editor->cardTitleTextField(), title);
        typeInto(editor->cardNumberTextField(), number);
        tap(editor->okButton());
        confirmWithPin(QStringLiteral("12345"));
    }

    std::unique_ptr<HalvoraAppDelegate> m_delegate;
    std::unique_ptr<TestBank> m_bank;
    std::unique_ptr<SmsGatewayServer> m_gateway;
    QString m_centre;
};

} // namespace

TEST_F(RegistrationRunTest, ACardIsStoredOnlyWhenTheBanksReplyToItsRegistrationSucceeds)
{
    const QString number = QStringLiteral("6037991234567890");
    registerCard(QStringLiteral("Salary"), number);
    ASSERT_TRUE(RecordingNavigator::runUntil([this] { return resultShown(); }));
    ASSERT_EQ(m_bank->requests().size(), 2);
    const TestBank::Request& registration = m_bank->requests().last();
    EXPECT_EQ(registration.command, 105);
    EXPECT_EQ(registration.type, 8);
    EXPECT_EQ(registration.number, number);
    EXPECT_EQ(registration.password, "12345");
    EXPECT_EQ(registration.parameters.value(0), "999") << "the fixed CVV2 goes first";
    EXPECT_EQ(registration.parameters.value(1), "0") << "then the fixed expiry";
    closeResult();

    auto* list = topAs<CardListViewController>();
    ASSERT_NE(list, nullptr) << "after the send the client returns to the card list";
    const QList<CardInfoPtr> stored = CardBC(app()).cardInfoListByCardNumber(number, true);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first()->cardTitle(), "Salary");
    list->viewWillAppear(false);
    EXPECT_EQ(list->tableView()->numberOfSections(), 2);
    EXPECT_EQ(list->tableView()->cellForRow({1, 0})->textLabel()->text(), "Salary");

    // A refused registration stores nothing.
    TestBank::Answer refused;
    refused.result = 55;
    m_bank->scriptNext(105, refused);
    delegateStack()->popToRoot(false);
    settle();
    registerCard(QStringLiteral("Other"), QStringLiteral("6219861234567890"));
    ASSERT_TRUE(RecordingNavigator::runUntil([this] { return resultShown(); }));
    EXPECT_EQ(m_bank->requests().last().command, 105);
    closeResult();
    EXPECT_TRUE(CardBC(app()).cardInfoListByCardNumber(QStringLiteral("6219861234567890")).isEmpty());
    EXPECT_EQ(CardBC(app()).cardInfoList().size(), 1);
}

TEST_F(RegistrationRunTest, AnAccountIsStoredByTheBanksReplyToItsRegistration)
{
    if (app().settings.is(Edition::kestrin))
        GTEST_SKIP() << "kestrin lists no accounts";
    const QString number =
        app().settings.is(Edition::welkarin) ? QStringLiteral("0123-45-6789012-1") : QStringLiteral("0123456789");
    auto* menu = topAs<CommandListViewController>();
    ASSERT_NE(menu, nullptr);
    menu->dispatch(ResourceManager::getUIResourceName(app().texts, "TITLE_ACCOUNTS_LIST", "en_US"));
    auto* list = topAs<AccountListViewController>();
    ASSERT_NE(list, nullptr);
    tapRow(list->tableView(), 0);
    auto* editor = topAs<AccountViewController>();
    ASSERT_NE(editor, nullptr);
    typeInto(editor->accountTitleTextField(), QStringLiteral("Savings"));
    typeInto(editor->accountNumberTextField(), number);
    tap(editor->okButton());
    confirmWithPin(QStringLiteral("12345678"));
    ASSERT_TRUE(RecordingNavigator::runUntil([this] { return resultShown(); }));
    const TestBank::Request& registration = m_bank->requests().last();
    EXPECT_EQ(registration.command, 105);
    EXPECT_EQ(registration.type, 12);
    EXPECT_EQ(registration.number, number);
    closeResult();
    EXPECT_NE(topAs<AccountListViewController>(), nullptr);
    const QList<AccountInfoPtr> stored = AccountBC(app()).accountInfoListByAccountNumber(number);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first()->accountTitle(), "Savings");
}
