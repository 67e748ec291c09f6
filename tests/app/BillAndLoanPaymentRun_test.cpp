// A bill payment and a loan payment (the inquiry 111, then the payment 112) as a user runs them after
// activation: the real screens from the service menu of an account, the real message handler, the
// loopback SMS service and the test bank.
#include "tests/app/ClientRunFixture.h"
#include "ui/bills/BillPaymentViewController.h"
#include "ui/bills/ChoosePaymentTypeViewController.h"
#include "ui/bills/PaymentCardViewController.h"
#include "ui/bills/PaymentViewController.h"
#include "ui/bills/PaymentsCardsListViewController.h"
#include "ui/bills/SelectTypeBillpaymentViewController.h"
#include "ui/flow/PasswordViewController.h"
#include "ui/menus/ServicesListViewController.h"

namespace
{

// Kept as text because the bank must receive it with its leading zero.
const QString account = QStringLiteral("0101234567");
// Eight digits: the shortest account password every edition takes (welkarin asks for eight).
const QString accountPin = QStringLiteral("13572468");

// Steps shared by the bill and the loan test. They act on whatever screen is on top, so a test has
// to call them in the order the user would meet the screens. The activation's own request stays in
// the bank's list, which is why the lookups go by command number and not by position.
class BillAndLoanPaymentRunTest : public ClientRunTest
{
protected:
    // The service menu of an account the user picked, over the main menu.
    ServicesListViewController* accountMenu()
    {
        auto* menu = qobject_cast<HalvoraViewController*>(top());
        // EXPECT with a null return, since the ASSERT macros work only in functions that return
        // void; the caller checks the pointer.
        EXPECT_NE(menu, nullptr);
        if (!menu)
            return nullptr;
        // A reference to the delegate's own request, so the values set here are in place when the
        // navigation below opens the menu. The type and the account number come back in the bill
        // test's checks of what the bank received.
        CommandRequestInfo& request = menu->navigateDelegate()->getCommandRequestInfo();
        request.setType(12);
        request.setAccountNumber(account);
        request.setAccountTitle(QStringLiteral("Savings"));
        request.setServices(QStringLiteral("BP;PY"));
        menu->navigateDelegate()->navigateToViewController(QStringLiteral("ServicesListViewController"), false, true);
        return topAs<ServicesListViewController>();
    }
    // Taps the menu row showing the item's text; false when the menu has none.
    bool tapItem(ServicesListViewController* menu, const char* key)
    {
        TableView* table = menu->tableView();
        for (int section = 0; section < table->numberOfSections(); ++section) {
            // Each section is probed through its row 0 alone, so an item in a later row would not
            // be found. The scroll comes first so that the row is in view for the lookup and the
            // click.
            table->scrollToRow({section, 0});
            TableViewCell* cell = table->cellForRow({section, 0});
            if (cell && cell->textLabel()->text() == uiText(QLatin1String(key))) {
                QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(20, 10));
                settle();
                return true;
            }
        }
        return false;
    }
    void enterPin(const QString& pin)
    {
        auto* step = topAs<PasswordViewController>();
        ASSERT_NE(step, nullptr);
        typeInto(step->pinTextField(), pin);
        tap(step->okButton());
    }
    void confirm()
    {
        auto* screen = topAs<ConfirmSendViewController>();
        ASSERT_NE(screen, nullptr);
        tap(screen->okButton());
    }
    // Looks through everything received since the test began, so it proves arrival only for a
    // command that has not been sent before in the same test.
    bool bankGot(quint8 command)
    {
        return RecordingNavigator::runUntil([this, command] {
            for (const TestBank::Request& r : m_bank->requests())
                if (r.command == command)
                    return true;
            return false;
        });
    }
    const TestBank::Request* lastRequest(quint8 command) const
    {
        // Overwritten on each match, so the newest request wins; null when the command never
        // arrived.
        const TestBank::Request* found = nullptr;
        for (const TestBank::Request& r : m_bank->requests())
            if (r.command == command)
                found = &r;
        return found;
    }
    // The result screen of the command's reply, wherever the edition shows it (pushed or presented).
    bool resultOf(quint8 command)
    {
        return RecordingNavigator::runUntil([this, command] {
            // A presented result hangs from the window's root controller, a pushed one is the top
            // of the stack. The command is read back through the screen's log entry, so a result
            // left from another command does not end the wait.
            auto* result = qobject_cast<ResponseViewController*>(
                resultShown() ? m_delegate->window()->rootViewController()->presentedViewController() : top());
            return result && result->logInfo() &&
                   LogBC(app()).getCommandRequestInfoByLogInfo(result->logInfo())->command() == command;
        });
    }
};

} // namespace

TEST_F(BillAndLoanPaymentRunTest, ABillIsPaidFromAnAccountWithItsCheckDigitsAndThePin)
{
    activateBySms();
    closeResult();
    ServicesListViewController* menu = accountMenu();
    ASSERT_NE(menu, nullptr);
    if (!tapItem(menu, "TITLE_BILL")) {
        ASSERT_TRUE(app().settings.is(Edition::welkarin)) << "only welkarin's account menu has no bill item";
        GTEST_SKIP() << "welkarin pays bills from a card only";
    }
    if (auto* choice = topAs<SelectTypeBillpaymentViewController>())
        tap(choice->payAutomaticButton());
    auto* form = topAs<BillPaymentViewController>();
    ASSERT_NE(form, nullptr);
    typeInto(form->billCodeTextField(), "1234567890125");
    typeInto(form->paymentTextField(), "2530496");
    tap(form->okButton());
    ASSERT_NE(lastPanel(), nullptr) << "a wrong payment identifier is refused before anything is sent";
    lastPanel()->clickButton(0);
    settle();
    typeInto(form->paymentTextField(), "2530495");
    tap(form->okButton());
    enterPin(accountPin);
    confirm();
    ASSERT_TRUE(bankGot(103));
    ASSERT_TRUE(resultOf(103)) << (top() ? top()->className().toStdString() : "no screen");
    const TestBank::Request* bill = lastRequest(103);
    ASSERT_NE(bill, nullptr);
    EXPECT_EQ(bill->type, 12);
    EXPECT_EQ(bill->number, account);
    EXPECT_EQ(bill->password, accountPin);
    EXPECT_EQ(bill->parameters.mid(0, 2), (QStringList{"1234567890125", "2530495"}));
    const auto logged =
        LogBC(app()).getCommandResponseInfoByLogInfo(LogBC(app()).getLogInfoByTrackNumber(bill->trackingCode));
    ASSERT_TRUE(logged);
    EXPECT_EQ(logged->result(), 10) << "the reply is stored with its request";
}

TEST_F(BillAndLoanPaymentRunTest, ALoanIsAskedAboutThenPaidWithTheProposedAmount)
{
    TestBank::Answer inquiry;
    inquiry.response = app().settings.is(Edition::sorbel)
                           ? QStringLiteral("Ali Rezaei~1500000000~2000000000~1")
                           : QStringLiteral("0~Ali Rezaei~90000000~3500000000~14030101~2000000000");
    m_bank->scriptNext(111, inquiry);
    TestBank::Answer paidAnswer;
    paidAnswer.response = QStringLiteral("998877~123456");
    m_bank->scriptNext(112, paidAnswer);
    activateBySms();
    closeResult();
    ServicesListViewController* menu = accountMenu();
    ASSERT_NE(menu, nullptr);
    if (!tapItem(menu, "TITLE_PAYMENT")) {
        // The edition's account menu has no payment item: its screens open as the item would open them.
        menu->navigateDelegate()->getCommandRequestInfo().setCommand(111);
        menu->navigateDelegate()->navigateToViewController(QStringLiteral("ChoosePaymentTypeViewController"), false,
                                                           true);
    }
    QString kind = QStringLiteral("2");
    if (auto* choice = topAs<ChoosePaymentTypeViewController>()) {
        tap(choice->choosePaymentTypeAccountButton());
        auto* list = topAs<PaymentsCardsListViewController>();
        ASSERT_NE(list, nullptr);
        QTest::mouseClick(list->tableView()->cellForRow({0, 0}), Qt::LeftButton, {}, QPoint(20, 10));
        settle();
    }
    auto* payee = topAs<PaymentCardViewController>();
    ASSERT_NE(payee, nullptr);
    typeInto(payee->cardNumberTextField(), "0202987654");
    tap(payee->okButton());
    if (lastPanel()) { // keep the payee?
        lastPanel()->clickButton(1);
        settle();
    }
    confirm();
    ASSERT_TRUE(bankGot(111));
    const TestBank::Request* asked = lastRequest(111);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->parameters.mid(0, 2), (QStringList{"0202987654", kind}));

    // The answer pushes the payment screen with the amount to pay.
    ASSERT_TRUE(RecordingNavigator::runUntil([this] { return onTop("PaymentViewController"); }))
        << (top() ? top()->className().toStdString() : "no screen");
    auto* payment = topAs<PaymentViewController>();
    ASSERT_NE(payment, nullptr);
    EXPECT_EQ(payment->loanAmountTextField()->text(), "3,500,000,000");
    EXPECT_FALSE(payment->items().isEmpty());
    tap(payment->okButton());
    auto* step = topAs<PasswordViewController>();
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(step->isRelatedAccount()) << "an account source asks the account password";
    enterPin(accountPin);
    confirm();
    ASSERT_TRUE(bankGot(112));
    ASSERT_TRUE(resultOf(112)) << (top() ? top()->className().toStdString() : "no screen");
    const TestBank::Request* paid = lastRequest(112);
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(paid->parameters.mid(0, 3), (QStringList{"0202987654", "3500000000", kind}));
    EXPECT_EQ(paid->password, accountPin);
    EXPECT_NE(paid->trackingCode, asked->trackingCode) << "the payment has a tracking code of its own";
}
