// Registering a card and an account as the user does it, the whole client against the test bank: the
// real screens offscreen, the real message handler, the loopback SMS service and the test bank over a
// real local socket. The 105 request reaches the bank, and only the bank's successful reply stores
// the card or the account.
#include "model/AccountBC.h"
#include "model/CardBC.h"
#include "tests/app/ClientRunFixture.h"
#include "ui/cards/AccountListViewController.h"
#include "ui/cards/AccountViewController.h"
#include "ui/cards/CardListViewController.h"
#include "ui/cards/CardViewController.h"
#include "ui/flow/AgreementViewController.h"
#include "ui/flow/PasswordViewController.h"
#include "ui/menus/ServiceListItemProviderFactory.h"

namespace
{

class RegistrationRunTest : public ClientRunTest
{
protected:
    // A user past the first run who sends by SMS; the key exchange gives the bank's keys and replaces
    // the stack with the main menu.
    void SetUp() override
    {
        ClientRunTest::SetUp();
        activatedOnTheMainMenu();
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
};

// The same user in each edition (3DES, which every edition builds in).
class RegisteredCardServicesTest : public RegistrationRunTest, public ::testing::WithParamInterface<Edition>
{
protected:
    RegisteredCardServicesTest() { test.settings = TestApplication::buildOf(GetParam(), QStringLiteral("3DES")); }
};

} // namespace

// Tarvin lists a card's services from the codes the bank's registration reply gives, so a bank that
// names none leaves the card with nothing to ask but its release.
TEST_P(RegisteredCardServicesTest, ACardTheBankRegisteredOffersItsBalance)
{
    ASSERT_TRUE(app().settings.is(GetParam()));
    const QString number = QStringLiteral("6037991234567890");
    registerCard(QStringLiteral("Salary"), number);
    ASSERT_TRUE(RecordingNavigator::runUntil([this] { return resultShown(); }));
    closeResult();
    const QList<CardInfoPtr> stored = CardBC(app()).cardInfoListByCardNumber(number, true);
    ASSERT_EQ(stored.size(), 1);
    const QByteArray type = stored.first()->cardType();
    const auto provider = ServiceListItemProviderFactory::getServiceListProvider(app());
    QStringList keys;
    for (const auto& item :
         provider->itemKeysWithCardMode(true, stored.first()->services(), type.isEmpty() ? 0 : quint8(type.at(0))))
        keys << item.first;
    EXPECT_TRUE(keys.contains(QStringLiteral("TITLE_BALANCE"))) << keys.join(QLatin1Char(' ')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Editions, RegisteredCardServicesTest,
                         ::testing::Values(Edition::sorbel, Edition::tarvin, Edition::welkarin, Edition::kestrin),
                         [](const ::testing::TestParamInfo<Edition>& info) {
                             return QString(editionName(info.param)).toStdString();
                         });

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
