// The loan payment: the payee's kind, the kept payees, a typed payee and the payment screen after the
// bank answered the inquiry (111).
#include <QApplication>
#include <QClipboard>

#include "model/AccountBC.h"
#include "model/CardBC.h"
#include "platform/ui/TextField.h"
#include "protocol/LogBC.h"
#include "tests/support/DictionaryCoverage.h"
#include "tests/ui/ServiceScreenTest.h"
#include "ui/bills/ChoosePaymentTypeViewController.h"
#include "ui/bills/LoanPaymentForm.h"
#include "ui/bills/PaymentCardViewController.h"
#include "ui/bills/PaymentPayee.h"
#include "ui/bills/PaymentViewController.h"
#include "ui/bills/PaymentsCardsListViewController.h"
#include "ui/bills/PurchaseAndPaymentKeys.h"

namespace
{

namespace K = PurchaseAndPaymentKeys;

class LoanPaymentTest : public ServiceScreenTest
{
protected:
    // The source (a card, type 8, or an account, type 12) and the kind of payee the screens look for.
    static std::function<void(CommandRequestInfo&)> source(quint8 type, quint8 paymentType)
    {
        return [type, paymentType](CommandRequestInfo& r) {
            r.setType(type);
            r.setCommand(111);
            r.setPaymentType(paymentType);
            if (type == 8)
                r.setCardNumber("6037991234567890");
            else
                r.setAccountNumber("1234-567-12345678-123");
            r.setParameters("before#1");
        };
    }
    void storeCard(const QString& number, quint8 type, bool own, const QString& title)
    {
        CardBC cards(app());
        CardInfoPtr card = cards.createNewCardInfo();
        card->setCardNumber(cards.getEncryptedCardNumber(number));
        card->setCardTitle(title);
        card->setCardType(type);
        card->setSaveFromCards(own);
        card->setCvv2("123");
        card->setExpireDate("0512");
        ASSERT_TRUE(cards.saveCurrentContext());
    }
    void storeAccount(const QString& number, quint8 type, bool own, const QString& title)
    {
        AccountBC accounts(app());
        AccountInfoPtr account = accounts.createNewAccountInfo();
        account->setAccountNumber(accounts.getEncryptedAccountNumber(number));
        account->setAccountTitle(title);
        account->setAccountType(type);
        account->setSaveFromAccounts(own);
        ASSERT_TRUE(accounts.saveCurrentContext());
    }
    QStringList payeeCards()
    {
        QStringList out;
        CardBC cards(app());
        for (const CardInfoPtr& card : cards.cardInfoListByCardType(2))
            out << card->cardTitle() + "=" + cards.getDecryptedCardNO(card->cardNumber()) +
                       (card->saveFromCards() ? "+" : "");
        return out;
    }
    QStringList payeeAccounts()
    {
        QStringList out;
        AccountBC accounts(app());
        for (const AccountInfoPtr& account : accounts.accountInfoListByAccountType(2))
            out << account->accountTitle() + "=" + accounts.getDecryptedAccountNO(account->accountNumber()) +
                       (account->saveFromAccounts() ? "+" : "");
        return out;
    }
    std::pair<QString, QStringList> alertShown()
    {
        OverlayPanel* panel = lastPanel();
        return panel ? std::pair{panel->message(), panel->buttonTitles()} : std::pair<QString, QStringList>{};
    }

    // A logged 111 request with its reply, and the request the message handler hands the payment
    // screen: the payee, its kind and reply field 2.
    CommandRequestInfo inquiryAnswered(quint8 type, const QString& payee, const QString& kind, const QString& response)
    {
        CommandRequestInfo request;
        source(type, type == 8 ? 8 : 12)(request);
        request.setParameters(payee + "#" + kind);
        LogBC log(app());
        request.setTrackingCode(log.getNewTrackingCode());
        EXPECT_TRUE(log.logRequest(request));
        CommandResponseInfo reply;
        reply.setTrackingCode(request.trackingCode());
        reply.setResult(10);
        reply.setResponse(response);
        reply.setResponseDateTime("20261219101530");
        EXPECT_TRUE(log.logResponse(reply));
        request.addParameter(response.split('~').value(2));
        return request;
    }
    PaymentViewController* openPayment(const CommandRequestInfo& request)
    {
        return open<PaymentViewController>([request](CommandRequestInfo& r) { r = request; });
    }
    QStringList rowTitles(PaymentViewController* screen)
    {
        QStringList out;
        for (const ListItemInfo& item : screen->items())
            out << item.title();
        return out;
    }
};

} // namespace

TEST(PurchaseAndPaymentKeys, EveryKeyHasATextInBothLanguagesOfEveryEdition)
{
    EXPECT_EQ(missingDictionaryKeys(PurchaseAndPaymentKeys::uiKeys(), DictionaryNames::Kind::UI), QStringList());
}

TEST_F(LoanPaymentTest, TheKindChoiceSetsThePaymentTypeAndOpensTheList)
{
    const struct {
        int button;
        quint8 paymentType;
        const char* addRow;
    } cases[] = {{0, 12, K::TITLE_ADD_ACCOUNT}, {1, 8, K::TITLE_ADD_CARD}};
    for (const auto& c : cases) {
        auto* choice = open<ChoosePaymentTypeViewController>(source(12, 4));
        EXPECT_EQ(choice->title(), text(K::TITLE_PAYMENT));
        EXPECT_EQ(choice->choosePaymentTypeLabel()->text(), text(K::TITLE_CHOOSE_PAYMENT_TYPE));
        EXPECT_EQ(choice->choosePaymentTypeAccountLabel()->text(), text(K::paymentAccount));
        EXPECT_EQ(choice->choosePaymentTypeCardLabel()->text(), text(K::paymentCard));
        tap(c.button == 0 ? choice->choosePaymentTypeAccountButton() : choice->choosePaymentTypeCardButton());
        auto* list = qobject_cast<PaymentsCardsListViewController*>(top());
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(topRequest().paymentType(), c.paymentType);
        EXPECT_EQ(topRequest().command(), 111);
        EXPECT_EQ(list->tableView()->cellForRow({0, 0})->textLabel()->text(), text(c.addRow));
    }
}

TEST_F(LoanPaymentTest, TheListShowsKeptPayeesOnlyAndAPickedOneGoesToTheConfirmScreen)
{
    storeCard("6037 9911 1111 1111", 2, false, "Loan card");
    storeCard("6037992222222222", 1, true, "My own card");
    storeCard("6037993333333333", 2, true, "Flagged payee");
    storeAccount("0101 1234567", 2, false, "Loan account");
    storeAccount("0202999", 1, true, "My own account");

    auto* cards = open<PaymentsCardsListViewController>(source(8, 8));
    EXPECT_EQ(cards->title(), text(K::TITLE_PAYMENT));
    ASSERT_EQ(cards->tableView()->numberOfSections(), 3);
    EXPECT_EQ(cards->tableView()->cellForRow({1, 0})->textLabel()->text(), "Loan card");
    EXPECT_EQ(cards->tableView()->cellForRow({2, 0})->textLabel()->text(), "Flagged payee");
    EXPECT_EQ(menuTitles(cards->tableView(), 1), QStringList{text(K::MENU_DELETE_CARD)}) << "delete only";
    EXPECT_TRUE(menuTitles(cards->tableView(), 0).isEmpty()) << "the add row has no menu";
    tapRow(cards->tableView(), 1);
    ASSERT_EQ(top()->className(), "ConfirmSendViewController");
    CommandRequestInfo handed = topRequest();
    EXPECT_EQ(handed.parameters(), "6037991111111111#1");
    EXPECT_EQ(handed.cvv2(), "123");
    EXPECT_EQ(handed.expireDate(), "0512");
    EXPECT_EQ(handed.cardTitle(), "Loan card");
    EXPECT_EQ(handed.type(), 8);
    EXPECT_EQ(handed.cardNumber(), "6037991234567890") << "the source stays";

    auto* accounts = open<PaymentsCardsListViewController>(source(12, 12));
    ASSERT_EQ(accounts->tableView()->numberOfSections(), 2);
    EXPECT_EQ(accounts->tableView()->cellForRow({0, 0})->textLabel()->text(), text(K::TITLE_ADD_ACCOUNT));
    EXPECT_EQ(menuTitles(accounts->tableView(), 1), QStringList{text(K::MENU_DELETE_ACCOUNT)});
    tapRow(accounts->tableView(), 1);
    ASSERT_EQ(top()->className(), "ConfirmSendViewController");
    EXPECT_EQ(topRequest().parameters(), "01011234567#2");
    EXPECT_EQ(topRequest().type(), 12);

    // The add row opens the typed payee; a delete is saved at once.
    stack()->popTo(accounts, false);
    settle();
    tapRow(accounts->tableView(), 0);
    EXPECT_EQ(top()->className(), "PaymentCardViewController");
    stack()->popTo(accounts, false);
    settle();
    menuItem(accounts->tableView(), 1, 0);
    EXPECT_EQ(accounts->tableView()->numberOfSections(), 1);
    reopenStore();
    EXPECT_EQ(payeeAccounts(), QStringList());
    EXPECT_EQ(payeeCards(), (QStringList{"Loan card=6037 9911 1111 1111", "Flagged payee=6037993333333333+"}));
}

TEST_F(LoanPaymentTest, ATypedPayeeIsCheckedAskedAboutAndKeptOnce)
{
    useEdition("tarvin");
    setSettings("en_US");
    const struct {
        quint8 paymentType;
        const char* label;
        const char* empty;
        const char* question;
        const char* kind;
    } kinds[] = {
        {8, K::TITLE_NEW_CARD_PAYMENT, K::MSG_CARD_NUMBER_EMPTY, K::MSG_ALLOW_SAVING_PAYMENT_CARD, "1"},
        {12, K::TITLE_NEW_ACCOUNT_PAYMENT, K::MSG_ACCOUNT_NUMBER_EMPTY, K::MSG_ALLOW_SAVING_PAYMENT_ACCOUNT, "2"},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        // Empty: said, and the form stays with nothing written.
        auto* form = open<PaymentCardViewController>(source(12, k.paymentType));
        EXPECT_EQ(form->cardNumberLabel()->text(), text(k.label));
        tap(form->okButton());
        ASSERT_NE(lastPanel(), nullptr);
        EXPECT_EQ(lastPanel()->title(), text("ERROR_TITLE"));
        EXPECT_EQ(alertShown(), (std::pair{text(k.empty), QStringList{text("TITLE_OK")}}));
        lastPanel()->clickButton(0);
        settle();
        EXPECT_EQ(top(), form);
        EXPECT_EQ(m_router->getCommandRequestInfo().parameters(), "before#1");

        // NO sends without keeping; YES keeps once, however often it is answered.
        for (int answer : {0, 1, 1}) {
            form = open<PaymentCardViewController>(source(12, k.paymentType));
            type(form->cardNumberTextField(), "6037994444444444");
            tap(form->okButton());
            ASSERT_NE(lastPanel(), nullptr);
            EXPECT_EQ(lastPanel()->title(), "");
            EXPECT_EQ(alertShown(), (std::pair{text(k.question), QStringList{text("TITLE_NO"), text("TITLE_YES")}}));
            lastPanel()->clickButton(answer);
            settle();
            ASSERT_EQ(top()->className(), "ConfirmSendViewController");
            EXPECT_EQ(topRequest().parameters(), QStringLiteral("6037994444444444#") + k.kind);
            reopenStore();
            const QStringList kept = k.paymentType == 8 ? payeeCards() : payeeAccounts();
            EXPECT_EQ(kept, answer == 0 ? QStringList() : QStringList{"6037994444444444=6037994444444444"});
        }
    }
}

TEST_F(LoanPaymentTest, SorbelTypesAnAccountAndSendsItUnchecked)
{
    useEdition("sorbel");
    setSettings("en_US");
    const struct {
        const char* typed;
        const char* parameters;
    } cases[] = {{"", "2"}, {"0101234567", "0101234567#2"}};
    for (const auto& c : cases) {
        auto* form = open<PaymentCardViewController>(source(12, 4));
        EXPECT_EQ(form->cardNumberLabel()->text(), text(K::paymentAccount));
        type(form->cardNumberTextField(), QLatin1String(c.typed));
        tap(form->okButton());
        EXPECT_EQ(lastPanel(), nullptr);
        ASSERT_EQ(top()->className(), "ConfirmSendViewController");
        EXPECT_EQ(topRequest().parameters(), QLatin1String(c.parameters));
    }
    reopenStore();
    EXPECT_EQ(payeeAccounts(), QStringList()) << "nothing is kept in sorbel";

    auto* form = open<PaymentCardViewController>(source(12, 4));
    TextField* field = form->cardNumberTextField();
    type(field, "12345678901234567");
    EXPECT_EQ(field->text(), "1234567890123456");
    type(field, "12");
    QApplication::clipboard()->setText("3a");
    field->paste();
    EXPECT_EQ(field->text(), "12");
}

TEST_F(LoanPaymentTest, TheSorbelPaymentProposesTheExactSumAndSendsIt)
{
    useEdition("sorbel");
    setSettings("en_US");
    const struct {
        quint8 source;
        const char* parameters;
        const char* password;
    } cases[] = {{8, "6037991111111111#3500000000", "NO"}, {12, "6037991111111111#3500000000#1", "YES"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.source));
        // Reply fields: payer, due amount, current loan amount (which also arrives as parameter 2), kind.
        auto* screen =
            openPayment(inquiryAnswered(c.source, "6037 9911 1111 1111", "1", "Ali Rezaei~1500000000~2000000000~1"));
        EXPECT_EQ(screen->paymentId(), "6037991111111111");
        EXPECT_EQ(screen->loanAmountTextField()->text(), "3,500,000,000");
        EXPECT_EQ(screen->loanAmountLabel()->text(), text(K::TXT_LOAN_AMOUNT));
        EXPECT_EQ(screen->title(), "") << "no title of its own";
        tap(screen->okButton());
        ASSERT_EQ(m_router->moves.size(), 1u);
        EXPECT_EQ(m_router->moves.back().className, "PasswordViewController");
        EXPECT_EQ(m_router->moves.back().params, (QVariantMap{{"TITLE_ACCOUNT_PASSWORD", c.password}}));
        EXPECT_EQ(topRequest().command(), 112);
        EXPECT_EQ(topRequest().parameters(), QLatin1String(c.parameters));
    }
}

TEST_F(LoanPaymentTest, EveryOkAfterABackFromThePinStepSendsTheSameParameters)
{
    // OK rewrites the request's parameters; what the screen took from the request it was opened with
    // (payee, kind) must not be read again from the rewritten one.
    const struct {
        const char* edition;
        quint8 source;
        const char* kind;
        const char* response;
        const char* parameters;
    } cases[] = {
        {"sorbel", 8, "1", "Ali~1500~2000~1", "6037991111111111#3500"},
        {"sorbel", 12, "1", "Ali~1500~2000~1", "6037991111111111#3500#1"},
        {"sorbel", 12, "2", "Ali~1500~2000~2", "6037991111111111#3500#2"},
        {"tarvin", 12, "2", "x~Sara~90000000~4500000~14030101~12000000", "6037991111111111#4500000#2"},
        {"tarvin", 8, "1", "x~Sara~90000000~4500000~14030101~12000000", "6037991111111111#4500000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edition) + " " + std::to_string(c.source) + " " + c.kind);
        useEdition(QLatin1String(c.edition));
        setSettings("en_US");
        auto* screen = openPayment(
            inquiryAnswered(c.source, "6037991111111111", QLatin1String(c.kind), QLatin1String(c.response)));
        for (int pass = 0; pass < 3; ++pass) {
            SCOPED_TRACE(pass);
            tap(screen->okButton());
            ASSERT_EQ(top()->className(), "PasswordViewController");
            EXPECT_EQ(topRequest().command(), 112);
            EXPECT_EQ(topRequest().parameters(), QLatin1String(c.parameters));
            stack()->popTo(screen, false);
            settle();
        }
    }
}

TEST_F(LoanPaymentTest, TheProposalNeverOverflowsAndAMissingEntryKeepsTheReceivedAmount)
{
    NameValueList lines;
    lines.put(NameValueList::spacer());
    lines.put("payer", "Ali");
    lines.put("due", "9223372036854775000");
    const struct {
        bool sorbel;
        const char* parameter2;
        std::optional<QString> proposed;
    } cases[] = {
        {true, "807", QStringLiteral("9,223,372,036,854,775,807")},
        {true, "808", std::nullopt},   // one rial past the 64-bit range: nothing is proposed
        {true, "1,000", std::nullopt}, // read without its grouping: 1000 rials, past the range too
        {false, "5", std::nullopt},    // outside sorbel the loan amount line is needed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameter2);
        EXPECT_EQ(LoanPaymentForm::proposedAmount(c.sorbel, QLatin1String(c.parameter2), lines), c.proposed);
    }
    EXPECT_EQ(LoanPaymentForm::receivedAmount("2000000000"), "2,000,000,000");
    EXPECT_EQ(LoanPaymentForm::parameters("12", "", 8, "1"), "12#");
    EXPECT_EQ(LoanPaymentForm::parameters("12", "", 12, "2"), "12##2");
    EXPECT_EQ(LoanPaymentForm::parameters("12", "1,000", 12, "2"), "12#1000#2");

    // A request whose inquiry is not in the log: no rows, the amount as received.
    CommandRequestInfo request;
    source(8, 8)(request);
    request.setTrackingCode("123456789012345");
    request.setParameters("6037991111111111#1#2500000");
    auto* screen = openPayment(request);
    EXPECT_TRUE(screen->items().isEmpty());
    EXPECT_EQ(screen->loanAmountTextField()->text(), "2,500,000");
    // An emptied amount is sent empty.
    screen->loanAmountTextField()->clear();
    tap(screen->okButton());
    EXPECT_EQ(topRequest().parameters(), "6037991111111111#");
}

TEST_F(LoanPaymentTest, OtherEditionsProposeTheLoanAmountLineAndLeaveItOutOfTheTable)
{
    useEdition("tarvin");
    setSettings("en_US");
    // Reply fields: -, payer, original amount, loan amount, first date, remaining amount.
    auto* screen = openPayment(inquiryAnswered(12, "0101234567", "2", "x~Sara~90000000~4500000~14030101~12000000"));
    EXPECT_EQ(screen->loanAmountTextField()->text(), "4,500,000");
    const QStringList titles = rowTitles(screen);
    ASSERT_FALSE(titles.isEmpty());
    EXPECT_FALSE(titles.contains(ResourceManager::getResourceName(app().texts, "TITLE_LOANAMOUNT", "en_US")))
        << "the loan amount line and the closing spacer are left out";
    QStringList values;
    for (const ListItemInfo& item : screen->items())
        values << item.value();
    EXPECT_TRUE(values.contains("Sara"));
    EXPECT_TRUE(values.contains("90,000,000"));
    EXPECT_FALSE(values.contains("4,500,000"));
    tap(screen->okButton());
    EXPECT_EQ(topRequest().parameters(), "0101234567#4500000#2");
}

TEST_F(LoanPaymentTest, CancelAsksAndOnlyOkGoesBackToTheServiceList)
{
    auto* screen = openPayment(inquiryAnswered(8, "6037991111111111", "1", "Ali~1~2~1"));
    tap(screen->cancelButton());
    ASSERT_NE(lastPanel(), nullptr);
    EXPECT_EQ(lastPanel()->title(), "");
    EXPECT_EQ(alertShown(), (std::pair{text(K::TITLE_ARE_YOU_SURE), QStringList{text("BTN_CANCEL"), text("BTN_OK")}}));
    lastPanel()->clickButton(0);
    settle();
    EXPECT_EQ(top(), screen);
    tap(screen->cancelButton());
    lastPanel()->clickButton(1);
    settle();
    EXPECT_EQ(top(), m_root) << "no service list below: back to the root";
    EXPECT_TRUE(m_router->moves.empty()) << "nothing sent";
}
