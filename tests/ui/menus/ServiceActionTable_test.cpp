/*
 * Checks that tapping a service title writes the right fields into a request and yields the right
 * follow-up action, and that the menus never show a title that leads nowhere. A record is built by
 * pickedRecord, a title key becomes displayed text through the lookup from textsOf, and
 * ServiceActionTable::dispatch matches that text against the rows, changing the request in place
 * and returning the action. The tarvin reports menu goes through the same dispatch with its own,
 * separately numbered rows. Because matching is by text and the first match wins, the last tests
 * walk the editions, languages and menus looking for empty or clashing texts.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include <map>

#include "edition/BundleResourceSource.h"
#include "edition/ResourceManager.h"
#include "protocol/CommandRequestInfo.h"
#include "tests/support/AppFixture.h"
#include "tests/support/DictionaryCoverage.h"
#include "ui/common/ScreenLook.h"
#include "ui/menus/ServiceActionTable.h"
#include "ui/menus/ServiceListItemProviderFactory.h"
#include "ui/menus/ServiceMenuKeys.h"
#include "ui/menus/TarvinTransactionsMenu.h"

namespace
{

// The installment status row must copy these digits unchanged into the parameters, giving
// "6037991234567890#1" for a card.
const char* const cardNumber = "6037991234567890";
// The dashes matter: the parameters keep them, as in "1234-567-12345678-123#2", while the IBAN is
// built from the 18 digits alone.
const char* const accountNumber = "1234-567-12345678-123";
// Enters the expected IBAN directly after the two check digits, so changing it changes those
// digits and the message expected below.
const char* const bankCode = "042";
// Holds the codes a record may carry, so that menus built from the services text show their full
// set of items. Dispatch must leave this text in the request as it was.
const char* const everyCode = "BL;IF;FC;FU;SA;PI;BP;EV;PY;CC;CR;CP;CB;CS;LT;LB;LE;LR;SU;EM;DT;RF;PU;BK;IN;RE";

// The default version has major number 7, which puts sorbel's card bills on command 122. A test
// that needs the other branch passes its own version.
EditionSettings settingsOf(const QString& edition, const char* version = "7.2.1.32250")
{
    EditionSettings s;
    s.edition = edition;
    s.version = QString::fromLatin1(version);
    s.ibanBankCode = QString::fromLatin1(bankCode);
    return s;
}

// The request a card or account list hands to the service menu.
CommandRequestInfo pickedRecord(bool card, quint8 kind)
{
    // Command, parameters, destination type and payment type are left unset here. The cases where
    // nothing happens therefore show their starting values: 0, empty, "1" and 4.
    CommandRequestInfo request;
    // Type 8 stands for a card record and 12 for an account record. Dispatch reads the difference:
    // a sorbel bill gives command 122 for a card but 103 for an account.
    request.setType(card ? 8 : 12);
    // The transactions rows write this kind into the parameters, so kind 3 comes back as "3".
    request.setCardAccountType(kind);
    // Only one of the two numbers is filled, so a row that took the wrong one would write an empty
    // number and fail the comparison of parameters.
    request.setCardNumber(card ? QString::fromLatin1(cardNumber) : QString());
    request.setAccountNumber(card ? QString() : QString::fromLatin1(accountNumber));
    request.setServices(QString::fromLatin1(everyCode));
    return request;
}

// The shipped texts of an edition in one language.
ServiceActionTable::TextLookup textsOf(BundleResourceSource& source, const QString& language)
{
    // The lambda keeps a reference to the source but its own copy of the language. The source must
    // therefore outlive the lookup, which is why the tests declare the source first, in the same
    // or an outer scope.
    return
        [&source, language](const QString& key) { return ResourceManager::getUIResourceName(source, key, language); };
}

// Titles are matched by displayed text, so a row can work in one language and clash or be missing
// in the other. The tests that use shipped texts loop over both for that reason.
const QStringList languages = {QStringLiteral("fa_IR"), QStringLiteral("en_US")};

} // namespace

// The two aliases after it give the other suites their own names in the test output while they
// share this one fixture class.
class ServiceActionTableTest : public AppFixture
{
};
using TarvinTransactionsMenuTest = ServiceActionTableTest;
using ServiceMenuTextsTest = ServiceActionTableTest;

// (edition, tapped title) -> (command, type, parameter fields, next screen, copy flag), in both languages.
TEST_F(ServiceActionTableTest, WhatEachServiceWritesAndOpens)
{
    const QString pin = ServiceActionTable::pinScreen;
    const QString payment = QStringLiteral("PaymentsCardsListViewController");
    // Names the one effect a case has beyond the common fields: the send-mode parameter, deletion
    // of a card or an account, or the IBAN message. With none, the checks below demand that all of
    // these are absent.
    enum Extra { none, sendMode, deletesCard, deletesAccount, iban };
    // One tap per entry. For example, tarvin with a card of kind 3 and TITLE_GET_TRANSACTIONS must
    // act as row 5, write command 104 and parameters "3", and open PasswordViewController. The
    // same title on welkarin also acts as row 5 but writes no command and opens
    // SelectNumlastTransViewController, so one row can branch on the edition.
    const struct {
        const char* edition;
        bool card;
        quint8 kind; // the request's cardAccountType
        const char* title;
        int row; // 0: nothing happens
        // Stays 0 where the tap writes no command, which also happens for rows that do open a
        // screen, such as TITLE_PURCHASE.
        quint8 command;
        const char* parameters;
        // The transfer rows set this: "2" to a card, "1" to an account, "3" for
        // TITLE_FUND_TRANSFER_SATNA and "4" for TITLE_FUND_TRANSFER_PAIA. Elsewhere "1" is simply
        // the starting value.
        const char* destination;
        // Remains at the starting value 4 except for installment status, with 8 for a card and 12
        // for an account, and for TITLE_PAYMENT on a card, with 8.
        quint8 paymentType;
        // Empty both when nothing happens and when the IBAN is shown in place of a screen; the
        // expected kind tells the two apart.
        const char* next;
        Extra extra;
    } cases[] = {
        {"sorbel", true, 3, "TITLE_BALANCE", 1, 101, "", "1", 4, "PasswordViewController", none},
        {"tarvin", false, 2, "TITLE_BALANCE_INSTALLMENT", 2, 101, "", "1", 4, "PasswordViewController", none},
        {"kestrin", true, 1, "TITLE_CHARGE_PURCHASE", 3, 121, "", "1", 4, "EvoucherViewController", none},
        {"tarvin", true, 1, "TITLE_CHARGE_RFID", 4, 0, "", "1", 4, "EvoucherRFIDViewController", none},
        {"welkarin", true, 1, "TITLE_GET_TRANSACTIONS", 5, 0, "1", "1", 4, "SelectNumlastTransViewController", none},
        {"kestrin", false, 3, "TITLE_GET_TRANSACTIONS", 5, 0, "3", "1", 4, "SelectNumlastTransViewController", none},
        {"sorbel", false, 1, "TITLE_GET_TRANSACTIONS", 5, 104, "1", "1", 4, "PasswordViewController", none},
        {"tarvin", true, 3, "TITLE_GET_TRANSACTIONS", 5, 104, "3", "1", 4, "PasswordViewController", none},
        // sorbel's card item has no row of its own: it acts through its text, that of row 5.
        {"sorbel", true, 2, "TITLE_GET_CARD_TRANSACTIONS", 5, 104, "2", "1", 4, "PasswordViewController", none},
        {"tarvin", true, 1, "TITLE_LIST_TRANSACTIONS", 6, 0, "", "1", 4, "TarvinLastCardListViewController", none},
        {"tarvin", false, 1, "TITLE_LIST_TRANSACTIONS", 6, 0, "", "1", 4, "TarvinLastAccountListViewController", none},
        {"sorbel", true, 1, "TITLE_LIST_TRANSACTIONS", 0, 0, "", "1", 4, "", none}, // passed over elsewhere
        {"welkarin", false, 1, "TITLE_LIST_TRANSACTIONS", 0, 0, "", "1", 4, "", none},
        {"sorbel", true, 3, "TITLE_LAST_TEN_TRANSACTIONS", 7, 91, "3", "1", 4, "PasswordViewController", none},
        {"sorbel", true, 1, "TITLE_LAST_E_VOUCHER_TRANSACTIONS", 8, 99, "", "1", 4,
         "LastThreeEvoucherChargeViewController", none},
        {"tarvin", true, 1, "TITLE_DIRECT_EVOCHER", 9, 61, "", "1", 4, "TarvinTypeDirectedEvocherViewController", none},
        {"kestrin", true, 4, "TITLE_DIRECT_EVOCHER", 9, 61, "", "1", 4, "TarvinTypeDirectedEvocherViewController",
         none},
        {"sorbel", true, 1, "TITLE_DIRECT_EVOCHER", 0, 0, "", "1", 4, "", none},
        {"welkarin", true, 1, "TITLE_DIRECT_EVOCHER", 0, 0, "", "1", 4, "", none},
        {"sorbel", true, 1, "TITLE_DELETE_CARDS", 10, 0, "", "1", 4, "CardListViewController", deletesCard},
        {"tarvin", false, 1, "TITLE_DELETE_ACCOUNTS", 11, 0, "", "1", 4, "AccountListViewController", deletesAccount},
        {"welkarin", true, 1, "TITLE_UPDATE_SERVICE", 12, 63, "", "1", 4, "PasswordViewController", none},
        {"sorbel", true, 1, "TITLE_BLOCK_CARD", 13, 114, "", "1", 4, "PasswordViewController", none},
        {"sorbel", false, 1, "TITLE_STATUS_PAYA", 14, 80, "", "1", 4, "PayaIquryActivityViewController", none},
        {"kestrin", false, 1, "TITLE_BLOCK_ACCOUNT", 15, 114, "", "1", 4, "PasswordViewController", none},
        {"welkarin", true, 4, "TITLE_RELEASE_CARD", 16, 119, "", "1", 4, "PasswordViewController", none},
        {"tarvin", false, 1, "TITLE_RELEASE_ACCOUNT", 17, 119, "", "1", 4, "PasswordViewController", none},
        // Row 18 and the later row 32 share the key: the earlier one always acts.
        {"sorbel", false, 1, "TITLE_CHANGE_ACCOUNT_PASS", 18, 120, "", "1", 4, "ChangeAccountPasswordViewController",
         none},
        {"kestrin", false, 1, "TITLE_CHANGE_ACCOUNT_PASS", 18, 120, "", "1", 4, "ChangeAccountPasswordViewController",
         none},
        {"welkarin", false, 1, "TITLE_SHABA", 19, 0, "", "1", 4, "", iban},
        {"kestrin", false, 1, "TITLE_SHABA", 19, 0, "", "1", 4, "", iban},
        {"tarvin", false, 1, "TITLE_SHABA", 19, 98, "", "1", 4, "PasswordViewController", none},
        {"sorbel", false, 1, "TITLE_SHABA", 19, 98, "", "1", 4, "PasswordViewController", none},
        {"tarvin", false, 1, "TITLE_SUBSIDIES", 20, 97, "", "1", 4, "PasswordViewController", none},
        {"welkarin", true, 1, "TITLE_TRANSFER_FUNDU_TO_CARD", 21, 106, "", "2", 4, "TransferMoneyShetabViewController",
         none},
        {"kestrin", true, 1, "TITLE_TRANSFER_FUNDU_TO_CARD", 21, 106, "", "2", 4, "TransferMoneyShetabViewController",
         none},
        {"sorbel", true, 1, "TITLE_TRANSFER_FUNDU_TO_CARD", 21, 106, "", "2", 4, "TransferMoneyViewController", none},
        {"tarvin", true, 1, "TITLE_TRANSFER_FUNDU_TO_CARD", 21, 106, "", "2", 4, "TransferMoneyViewController", none},
        {"welkarin", false, 1, "TITLE_TRANSFER_FUNDU_TO_ACCOUNT", 22, 106, "", "1", 4, "TransferMoneyViewController",
         none},
        {"welkarin", false, 1, "TITLE_FUND_TRANSFER_SATNA", 23, 102, "", "3", 4, "TransferSatnaPayaViewController",
         none},
        {"tarvin", false, 1, "TITLE_FUND_TRANSFER_SATNA", 23, 102, "", "3", 4, "TarvinTransferSatnaPayaViewController",
         none},
        {"kestrin", false, 1, "TITLE_FUND_TRANSFER_PAIA", 24, 102, "", "4", 4, "TransferSatnaPayaViewController", none},
        {"tarvin", false, 1, "TITLE_FUND_TRANSFER_PAIA", 24, 102, "", "4", 4, "TarvinTransferSatnaPayaViewController",
         none},
        {"sorbel", false, 1, "TITLE_FUND_TRANSFER_PAIA", 24, 102, "", "4", 4, "TransferMoneyViewController", none},
        {"sorbel", true, 1, "TITLE_BILL", 25, 122, "", "1", 4, "BillPaymentViewController", none},
        {"sorbel", false, 1, "TITLE_BILL", 25, 103, "", "1", 4, "BillPaymentViewController", none},
        {"kestrin", true, 1, "TITLE_BILL", 25, 103, "", "1", 4, "BillPaymentViewController", none},
        {"welkarin", true, 1, "TITLE_BILL", 25, 103, "", "1", 4, "SelectTypeBillpaymentViewController", none},
        {"tarvin", true, 1, "TITLE_BILL", 25, 103, "", "1", 4, "SelectTypeBillpaymentViewController", none},
        {"welkarin", true, 1, "TITLE_SEND_TO_MAIL", 26, 113, "", "1", 4, "EmailListViewController", sendMode},
        {"welkarin", false, 1, "TITLE_SEND_TO_FAX", 27, 89, "", "1", 4, "WKFaxListViewController", sendMode},
        {"kestrin", true, 1, "TITLE_SEND_TO_FAX", 27, 89, "", "1", 4, "WKFaxListViewController", sendMode},
        {"sorbel", true, 1, "TITLE_SEND_TO_FAX", 27, 89, "", "1", 4, "FaxListViewController", sendMode},
        {"tarvin", true, 1, "TITLE_PURCHASE", 28, 0, "", "1", 4, "PurchaseViewController", none},
        {"tarvin", false, 1, "TITLE_CHEQUE_OPERATIONS", 29, 0, "", "1", 4, "ChequeServicesListViewController", none},
        {"sorbel", false, 1, "TITLE_CHEQUE_STATUS", 30, 92, "", "1", 4, "ChequeSerialViewController", none},
        {"tarvin", true, 1, "TITLE_PAYMENT", 31, 111, "", "1", 8, "PaymentsCardsListViewController", none},
        {"sorbel", true, 1, "TITLE_PAYMENT", 31, 111, "", "1", 8, "PaymentsCardsListViewController", none},
        {"sorbel", false, 1, "TITLE_PAYMENT", 31, 111, "", "1", 4, "PaymentCardViewController", none},
        {"tarvin", false, 1, "TITLE_PAYMENT", 31, 111, "", "1", 4, "ChoosePaymentTypeViewController", none},
        {"welkarin", false, 1, "TITLE_CHANGE_WK_PASS_ACCOUNT", 33, 120, accountNumber, "1", 4,
         "ChangeAccountPasswordViewController", none},
        {"tarvin", true, 1, "TITLE_GET_INSTALLMENT_STATUS", 34, 118, "6037991234567890#1", "1", 8,
         "PasswordViewController", none},
        {"tarvin", false, 1, "TITLE_GET_INSTALLMENT_STATUS", 34, 118, "1234-567-12345678-123#2", "1", 12,
         "PasswordViewController", none},
    };
    for (const auto& c : cases) {
        const QString edition = QString::fromLatin1(c.edition);
        // Built per edition because the same key can read differently from one edition to the
        // next.
        BundleResourceSource source(edition, app().bundle);
        for (const QString& language : languages) {
            const auto text = textsOf(source, language);
            const QString tapped = text(QString::fromLatin1(c.title));
            // An empty text cannot stand for a tapped title, since dispatch does nothing with one.
            // The assertion ends the whole test here, so later cases are not run once a text is
            // missing.
            ASSERT_FALSE(tapped.isEmpty()) << c.edition << " " << c.title << " has no text in " << qPrintable(language);
            // Dispatch writes into the request, so a new one is needed for each language;
            // otherwise the second pass could succeed on values left by the first.
            CommandRequestInfo request = pickedRecord(c.card, c.kind);
            // The tapped text and the lookup must come from the same language, because dispatch
            // compares the text with what the lookup returns for the rows' keys.
            const ServiceAction action = ServiceActionTable::dispatch(tapped, text, settingsOf(edition), request);
            const std::string label = std::string(c.edition) + " " + c.title + " " + language.toStdString();
            EXPECT_EQ(action.row, c.row) << label;
            EXPECT_EQ(request.command(), c.command) << label;
            // The record's own type must survive the dispatch; the payment type is a separate
            // field and may change.
            EXPECT_EQ(request.type(), c.card ? 8 : 12) << label;
            EXPECT_EQ(request.parameters(), QLatin1String(c.parameters)) << label;
            EXPECT_EQ(request.destinationType(), QLatin1String(c.destination)) << label;
            EXPECT_EQ(request.paymentType(), c.paymentType) << label;
            EXPECT_EQ(request.services(), QLatin1String(everyCode)) << label << ": the record's services stay";
            EXPECT_EQ(action.nextScreen, QLatin1String(c.next)) << label;
            // Expected even for a tap that does nothing, so the flag says nothing about whether a
            // row was found.
            EXPECT_TRUE(action.copy) << label;
            // The IBAN case has to be tested first: its next screen is empty as well, and the
            // second condition alone would class it as nothing.
            EXPECT_EQ(action.kind, c.extra == iban             ? ServiceAction::Kind::ibanAlert
                                   : QString(c.next).isEmpty() ? ServiceAction::Kind::nothing
                                                               : ServiceAction::Kind::open)
                << label;
            EXPECT_EQ(action.params.has_value(), c.extra == sendMode) << label;
            // The check above does not stop the test when it fails, so this guard keeps an empty
            // optional from being dereferenced.
            if (action.params) {
                EXPECT_EQ(*action.params, (QVariantMap{{"issendmode", "yes"}})) << label;
            }
            // Dispatch only reports which kind of record is to be deleted. Here TITLE_DELETE_CARDS
            // gives card, TITLE_DELETE_ACCOUNTS gives account, and the other cases must give none.
            EXPECT_EQ(action.deleteRecord, c.extra == deletesCard      ? ServiceAction::Delete::card
                                           : c.extra == deletesAccount ? ServiceAction::Delete::account
                                                                       : ServiceAction::Delete::none)
                << label;
            // The expected IBAN is IR, the check digits 65, the bank code 042, one 0 and then the
            // account number without dashes, 123456712345678123. That makes 22 digits after the
            // check digits, and 65 follows from the standard modulo 97 rule. Only welkarin and
            // kestrin build it locally; tarvin and sorbel send command 98.
            EXPECT_EQ(action.message, c.extra == iban ? QStringLiteral("IR650420123456712345678123") : QString())
                << label;
        }
    }
}

TEST_F(ServiceActionTableTest, SorbelCardBillVerifiesFirstFromMajorVersionFour)
{
    const struct {
        const char* version;
        bool card;
        quint8 command;
    } cases[] = {{"7.2.1.32250", true, 122},
                 {"4.0.0.1", true, 122},
                 {"3.9.9.9", true, 103},
                 {"7.2.1.32250", false, 103},
                 {"x.1", true, 103}};
    BundleResourceSource source(QStringLiteral("sorbel"), app().bundle);
    const auto text = textsOf(source, QStringLiteral("en_US"));
    for (const auto& c : cases) {
        CommandRequestInfo request = pickedRecord(c.card, 1);
        // The returned action is ignored because only the command differs by version.
        ServiceActionTable::dispatch(text(QStringLiteral("TITLE_BILL")), text,
                                     settingsOf(QStringLiteral("sorbel"), c.version), request);
        EXPECT_EQ(request.command(), c.command) << c.version << (c.card ? " card" : " account");
    }
}

TEST_F(ServiceActionTableTest, AnUnknownTitleDoesNothing)
{
    BundleResourceSource source(QStringLiteral("tarvin"), app().bundle);
    for (const QString& language : languages) {
        CommandRequestInfo request = pickedRecord(true, 1);
        // Keeps the values from before the dispatches, so the checks after the loop compare with
        // the real starting state and not with assumed defaults.
        const CommandRequestInfo before = request;
        // The empty title is a case of its own: it must not match a row whose text happens to be
        // empty in a dictionary. Both titles share one request, which works because neither may
        // write to it.
        for (const QString& title : {QStringLiteral("No such service"), QString()}) {
            const ServiceAction action =
                ServiceActionTable::dispatch(title, textsOf(source, language), settingsOf("tarvin"), request);
            EXPECT_EQ(action.kind, ServiceAction::Kind::nothing);
            EXPECT_EQ(action.row, 0);
        }
        EXPECT_EQ(request.command(), before.command());
        EXPECT_EQ(request.parameters(), before.parameters());
    }
}

TEST_F(ServiceActionTableTest, TheFirstRowOfEqualTextActs)
{
    // Texts where the balance (row 1) and the card block (row 13) read alike: the balance acts for both.
    const ServiceActionTable::TextLookup alike = [](const QString& key) {
        // Only these two keys share a text. Any other key reads as itself, so no third row can
        // match "Same" and blur the result.
        const bool same = key == QLatin1String("TITLE_BLOCK_CARD") || key == QLatin1String("TITLE_BALANCE");
        return same ? QStringLiteral("Same") : key;
    };
    CommandRequestInfo request = pickedRecord(true, 1);
    // Row 1 wins over row 13 by order alone. The command checked next confirms it: 101 belongs to
    // the balance, whereas the card block would have written 114.
    EXPECT_EQ(ServiceActionTable::dispatch(QStringLiteral("Same"), alike, settingsOf("sorbel"), request).row, 1);
    EXPECT_EQ(request.command(), 101);
}

// (sub-menu, tapped title) -> (command, parameter fields, next screen), in both languages.
TEST_F(TarvinTransactionsMenuTest, WhatEachReportWritesAndOpens)
{
    // Row numbers here belong to the reports table and not to the service menu.
    // TITLE_GET_TRANSACTIONS is row 1 here and row 5 there, and TITLE_LAST_E_VOUCHER_TRANSACTIONS
    // leads to the password screen here but to LastThreeEvoucherChargeViewController there.
    // TITLE_BALANCE is a valid service title yet must do nothing in this table.
    const struct {
        bool account;
        // A QString, so that plain literals and the ServiceMenuKeys constant can stand in the same
        // column.
        const QString title;
        int row;
        quint8 command;
        const char* parameters;
        const char* next;
        bool sendMode;
    } cases[] = {
        {false, "TITLE_GET_TRANSACTIONS", 1, 104, "3", "PasswordViewController", false},
        {true, "TITLE_GET_TRANSACTIONS", 1, 104, "3", "PasswordViewController", false},
        {false, "TITLE_LAST_E_VOUCHER_TRANSACTIONS", 2, 99, "", "PasswordViewController", false},
        // The account screen's e-voucher item acts through its text, that of row 2.
        {true, "LIST_VIEW_CHOOSE_LOG_THREE_EVOUCHER", 2, 99, "", "PasswordViewController", false},
        {false, ServiceMenuKeys::TITLE_GET_LAST_BILLPAYMENTS, 3, 88, "", "PasswordViewController", false},
        {true, ServiceMenuKeys::TITLE_GET_LAST_BILLPAYMENTS, 3, 88, "", "PasswordViewController", false},
        {true, "TITLE_SUBSIDIES", 4, 97, "", "PasswordViewController", false},
        {false, "TITLE_SUBSIDIES", 0, 0, "", "", false}, // the card screen has no subsidies
        {false, "TITLE_GET_LAST_TRANSFERS", 5, 87, "", "PasswordViewController", false},
        {true, "TITLE_GET_LAST_TRANSFERS", 5, 87, "", "PasswordViewController", false},
        {false, "TITLE_SEND_TO_MAIL", 6, 113, "", "EmailListViewController", true},
        {true, "TITLE_SEND_TO_MAIL", 6, 113, "", "EmailListViewController", true},
        {true, "TITLE_BALANCE", 0, 0, "", "", false},
    };
    BundleResourceSource source(QStringLiteral("tarvin"), app().bundle);
    for (const auto& c : cases) {
        for (const QString& language : languages) {
            const auto text = textsOf(source, language);
            // Kind 3 is what the transactions row returns as parameters "3"; the other reports
            // must leave the parameters empty.
            CommandRequestInfo request = pickedRecord(!c.account, 3);
            // This overload takes the rows directly, so no edition settings are involved. The rows
            // differ by screen: TITLE_SUBSIDIES is row 4 for accounts and is not found for cards.
            const ServiceAction action =
                ServiceActionTable::dispatch(TarvinTransactionsMenu::rows(c.account), text(c.title), text, request);
            const std::string label =
                c.title.toStdString() + (c.account ? " account " : " card ") + language.toStdString();
            EXPECT_EQ(action.row, c.row) << label;
            EXPECT_EQ(request.command(), c.command) << label;
            EXPECT_EQ(request.parameters(), QLatin1String(c.parameters)) << label;
            EXPECT_EQ(action.nextScreen, QLatin1String(c.next)) << label;
            // Only the mail report carries parameters for the next screen.
            EXPECT_EQ(action.params.has_value(), c.sendMode) << label;
        }
    }
}

// (screen, services text) -> the ordered item keys.
TEST_F(TarvinTransactionsMenuTest, ItemsFromTheServices)
{
    // Taken from the constant because the real key contains a joiner character; typing the same
    // visible letters would give a different key.
    const QString bills = ServiceMenuKeys::TITLE_GET_LAST_BILLPAYMENTS;
    // The order of the items is fixed per screen and does not follow the services text:
    // "EM;SU;LT01;" still puts mail last. LT brings the group of four, SU adds subsidies on the
    // account screen only, and EM adds mail. "LT01" counts as LT, and the empty part after the
    // last semicolon brings nothing.
    const struct {
        bool account;
        const char* services;
        QStringList keys;
    } cases[] = {
        {false, "", {}},
        {true, "", {}},
        {false, "EM", {"TITLE_SEND_TO_MAIL"}},
        {false,
         "LT",
         {"TITLE_GET_TRANSACTIONS", bills, "TITLE_LAST_E_VOUCHER_TRANSACTIONS", "TITLE_GET_LAST_TRANSFERS"}},
        {false,
         "SU;EM;LT",
         {"TITLE_GET_TRANSACTIONS", bills, "TITLE_LAST_E_VOUCHER_TRANSACTIONS", "TITLE_GET_LAST_TRANSFERS",
          "TITLE_SEND_TO_MAIL"}},
        {true,
         "SU;LT",
         {"TITLE_GET_TRANSACTIONS", "TITLE_GET_LAST_TRANSFERS", "LIST_VIEW_CHOOSE_LOG_THREE_EVOUCHER", bills,
          "TITLE_SUBSIDIES"}},
        {true,
         "EM;SU;LT01;",
         {"TITLE_GET_TRANSACTIONS", "TITLE_GET_LAST_TRANSFERS", "LIST_VIEW_CHOOSE_LOG_THREE_EVOUCHER", bills,
          "TITLE_SUBSIDIES", "TITLE_SEND_TO_MAIL"}},
        // LB, LE and LR list the transactions item on the service menu but bring nothing here.
        {false, "LB;LE;LR", {}},
        {true, "LB;LE;LR", {}},
    };
    for (const auto& c : cases) {
        const auto items = c.account ? TarvinTransactionsMenu::accountItems(QString::fromLatin1(c.services))
                                     : TarvinTransactionsMenu::cardItems(QString::fromLatin1(c.services));
        QStringList keys;
        for (const auto& item : items)
            keys << item.first;
        // Joined into one string so that a failure prints both lists readably; the comparison
        // still covers order and number.
        EXPECT_EQ(keys.join(' ').toStdString(), c.keys.join(' ').toStdString())
            << (c.account ? "account " : "card ") << c.services;
    }
}

// Dispatch compares displayed texts: every row must be reachable by its own text in both languages
// of every edition, and no two items of one menu may read alike.
TEST_F(ServiceMenuTextsTest, EveryRowIsReachableAndNoMenuRepeatsAText)
{
    // Item keys that are not the title key of any row. Their displayed text must equal that of the
    // key on the right, otherwise tapping them would do nothing.
    const std::map<QString, QString> actsAs = {
        {QStringLiteral("TITLE_GET_CARD_TRANSACTIONS"), QStringLiteral("TITLE_GET_TRANSACTIONS")},
        {QStringLiteral("LIST_VIEW_CHOOSE_LOG_THREE_EVOUCHER"), QStringLiteral("TITLE_LAST_E_VOUCHER_TRANSACTIONS")},
    };
    for (const QString& edition : DictionaryCoverage::allEditions()) {
        BundleResourceSource source(edition, app().bundle);
        const EditionSettings settings = settingsOf(edition);
        for (const QString& language : languages) {
            const auto text = textsOf(source, language);
            const std::string where = edition.toStdString() + " " + language.toStdString();

            // Each row's title has a text of its own (the one key two rows share aside).
            const QList<ServiceActionTable::Row> rows = ServiceActionTable::rows(settings);
            // Maps a displayed text to the first key that produced it. Emplace leaves an existing
            // entry alone, so a second row with the same text is compared with the earlier key.
            // Rows 18 and 32 share TITLE_CHANGE_ACCOUNT_PASS and pass that comparison; two
            // different keys with one text fail it.
            std::map<QString, QString> keyOfText;
            for (const auto& row : rows) {
                const QString t = text(row.titleKey);
                EXPECT_FALSE(t.isEmpty()) << where << " " << row.titleKey.toStdString();
                auto [it, fresh] = keyOfText.emplace(t, row.titleKey);
                EXPECT_TRUE(fresh || it->second == row.titleKey)
                    << where << ": " << row.titleKey.toStdString() << " reads like " << it->second.toStdString();
            }
            // Returns the first row with the key, as dispatch would, or 0 if there is none.
            auto rowOf = [&rows](const QString& key) {
                for (const auto& row : rows)
                    if (row.titleKey == key)
                        return row.number;
                return 0;
            };

            // Every menu the edition can show: each item readable, distinct, and acting as its own row.
            auto checkMenu = [&](const QList<QPair<QString, QString>>& items,
                                 const QList<ServiceActionTable::Row>& table, const std::string& menu) {
                // Starts empty for each menu, since the same text may appear in different menus
                // but not twice in one.
                QSet<QString> seen;
                for (const auto& [key, icon] : items) {
                    const QString t = text(key);
                    EXPECT_FALSE(t.isEmpty()) << where << " " << menu << " " << key.toStdString();
                    EXPECT_FALSE(seen.contains(t)) << where << " " << menu << " repeats " << t.toStdString();
                    seen.insert(t);
                    // A misspelt or unshipped icon name shows up here as a null image.
                    EXPECT_FALSE(ScreenLook::image(icon).isNull()) << icon.toStdString();
                    const QString intended = actsAs.count(key) ? actsAs.at(key) : key;
                    int expectedRow = 0;
                    // Keeps the first matching row only, because dispatch stops at the first one
                    // as well. Without the check on expectedRow, a key shared by two rows would
                    // end with the later number.
                    for (const auto& row : table)
                        if (row.titleKey == intended && !expectedRow)
                            expectedRow = row.number;
                    // A card record serves for the account menus too, because only the row found
                    // is compared here, not the fields written.
                    CommandRequestInfo request = pickedRecord(true, 1);
                    EXPECT_EQ(ServiceActionTable::dispatch(table, t, text, request).row, expectedRow)
                        << where << " " << menu << " " << key.toStdString();
                    // Needed beside the check above: an item whose key is in no row would give 0
                    // on both sides and pass there unnoticed.
                    EXPECT_NE(expectedRow, 0) << where << " " << menu << " " << key.toStdString() << " acts nowhere";
                }
            };
            const auto provider = ServiceListItemProviderFactory::getServiceListProvider(appWith(settings));
            for (const bool card : {true, false}) {
                // The type can change the menu, for instance the shorter card menu of type 4 or
                // the installment balance of type 2, so each combination is checked with the full
                // set of codes.
                for (const quint8 type : {0, 1, 2, 3, 4}) {
                    checkMenu(provider->itemKeysWithCardMode(card, QString::fromLatin1(everyCode), type), rows,
                              card ? "card menu" : "account menu");
                }
            }
            // The reports menu takes its texts from tarvin's dictionary, and its items are checked
            // against its own rows for each screen.
            if (edition == QLatin1String("tarvin")) {
                checkMenu(TarvinTransactionsMenu::cardItems(QString::fromLatin1(everyCode)),
                          TarvinTransactionsMenu::rows(false), "card reports");
                checkMenu(TarvinTransactionsMenu::accountItems(QString::fromLatin1(everyCode)),
                          TarvinTransactionsMenu::rows(true), "account reports");
            }
            // Two rows carry this key, and in every edition the earlier one must be the one that
            // is found.
            EXPECT_EQ(rowOf(QStringLiteral("TITLE_CHANGE_ACCOUNT_PASS")), 18);
        }
    }
}

// Each expected empty list means that no key lacks a text. The final check turns this round: the
// key typed without its joiner must be reported twice, once for each language.
TEST_F(ServiceMenuTextsTest, EveryKeyHasATextInBothLanguagesOfTheEditionsThatReachIt)
{
    // Without an edition list, the shared keys are checked across the editions and not only in
    // one.
    EXPECT_EQ(missingDictionaryKeys(ServiceMenuKeys::sharedUiKeys(), DictionaryNames::Kind::UI), QStringList());
    // Only sorbel's card menu lists this item, so its text is required in that edition alone.
    EXPECT_EQ(missingDictionaryKeys({ServiceMenuKeys::TITLE_GET_CARD_TRANSACTIONS}, DictionaryNames::Kind::UI,
                                    {QStringLiteral("sorbel")}),
              QStringList());
    // Only tarvin's account reports list this item, so the other editions need no text for it.
    EXPECT_EQ(missingDictionaryKeys({ServiceMenuKeys::LIST_VIEW_CHOOSE_LOG_THREE_EVOUCHER}, DictionaryNames::Kind::UI,
                                    {QStringLiteral("tarvin")}),
              QStringList());
    // The bill-payments key is not the same letters without the joiner.
    EXPECT_EQ(missingDictionaryKeys({QStringLiteral("TITLE_GET_LAST_BILLPAYMENTS")}, DictionaryNames::Kind::UI,
                                    {QStringLiteral("tarvin")})
                  .size(),
              2);
}
