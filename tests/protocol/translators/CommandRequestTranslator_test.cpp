/*
 * Runs CommandRequestTranslator over tables of requests and compares the label and value lines it
 * appends to a list. Each row names an edition, a command code and the raw '#'-separated
 * parameters; translate builds the settings and the request from it, and expectTable reports the
 * row that differs. The tables are grouped by kind of command and show where the edition, the
 * version, the request type or the payment type changes the lines. The last tests cover commands
 * without lines, a translator without a request, and the choice of label language.
 */
#include "protocol/CommandRequestTranslator.h"

#include <gtest/gtest.h>

#include "edition/ResourceManager.h"
#include "protocol/CommandCode.h"
#include "tests/protocol/translators/TranslatorFixture.h"

using namespace TranslatorFixture;

namespace
{

// The stored number has no blanks; the screens show it in groups of four, as in the next constant.
const char* const cardNumber = "6037991234567890";
const char* const card = "6037 9912 3456 7890";
// Stored with blanks around it: some layouts show it as stored, others trimmed.
const char* const accountNumber = " 0101-12345-1 ";
// The trimmed form. Keeping both constants lets a row state exactly whether a layout trims the
// stored number.
const char* const account = "0101-12345-1";

constexpr quint8 cardType = RequestType::cardMode;
constexpr quint8 accountType = RequestType::accountMode;
constexpr quint8 payByCard = PaymentType::cardMode;
constexpr quint8 payByAccount = PaymentType::accountMode;

// One table row. The members with defaults stand last, so a row names them only when it needs
// them, but to set a later one it must also spell out those before it. That is why the version
// rows repeat the general payment type and "1".
struct RequestCase {
    const char* name;
    const char* edition;
    quint8 command;
    quint8 type;
    const char* parameters;
    Lines expected;
    // Text that an earlier step left with the request: an owner's or payer's name, an operator's
    // name, or the fields of a bill inquiry reply.
    const char* informations = "";
    quint8 paymentType = PaymentType::generalMode;
    // The translator reads this property for the kind of destination. The third parameter field of
    // a transfer carries a similar digit, but the card-to-card rows leave this at "1" while that
    // field is 2.
    const char* destinationType = "1";
    const char* version = "7.2.1.32250";
};

// Translates one row into comparable lines. Both the card and the account number are set for every
// row, so a wrong choice between them shows up as a wrong line and not as an empty one.
Lines translate(const RequestCase& c)
{
    const EditionSettings s = settings(c.edition, c.version);
    auto request = std::make_shared<CommandRequestInfo>();
    request->setCommand(c.command);
    request->setType(c.type);
    request->setPaymentType(c.paymentType);
    request->setDestinationType(QString::fromLatin1(c.destinationType));
    // Parameters and informations are read as UTF-8 because they can hold Persian names; the
    // numbers are plain Latin-1.
    request->setParameters(QString::fromUtf8(c.parameters));
    request->setInformations(QString::fromUtf8(c.informations));
    request->setCardNumber(QString::fromLatin1(cardNumber));
    request->setAccountNumber(QString::fromLatin1(accountNumber));
    CommandRequestTranslator translator(TranslatorContext{QStringLiteral("fa_IR"), s, dictionaries()}, request);
    NameValueList list;
    translator.fetchMessages(list);
    return lines(list);
}

void expectTable(const std::vector<RequestCase>& table)
{
    for (const RequestCase& c : table) {
        // Adds the row's name and edition to a failure message. EXPECT below doesn't stop the
        // loop, so the remaining rows still run.
        SCOPED_TRACE(std::string(c.name) + " (" + c.edition + ")");
        EXPECT_EQ(translate(c), c.expected);
    }
}

// Bill analysis reads its kind texts from the context's dictionaries too.
using CommandRequestTranslatorTest = ::testing::Test;

} // namespace

TEST_F(CommandRequestTranslatorTest, CardOrAccountOnly)
{
    // The request type picks the card or the account line, with two exceptions. Installments (118)
    // follow the payment type, so an account request paid by card shows the card. The version
    // check (123) shows the version from the settings instead. Most rows keep the blanks around
    // the account number; bill payments (88) and installments trim them. Parameters such as the
    // fax fields or the mail address aren't shown, while the Paya status (80) shows just the first
    // field, so "140201150001#x" loses its "#x".
    expectTable({
        {"service update, card", "sorbel", 63, cardType, "", {{"cardnumber", card}}},
        {"last transfers, account as stored", "tarvin", 87, accountType, "", {{"accountnumber", accountNumber}}},
        {"fax", "welkarin", 89, cardType, "x#y", {{"cardnumber", card}}},
        {"last ten", "kestrin", 91, accountType, "", {{"accountnumber", accountNumber}}},
        {"cheque issue report", "sorbel", 93, accountType, "", {{"accountnumber", accountNumber}}},
        {"transactions", "tarvin", 97, cardType, "10", {{"cardnumber", card}}},
        {"IBAN", "welkarin", 98, accountType, "", {{"accountnumber", accountNumber}}},
        {"balance", "kestrin", 101, cardType, "", {{"cardnumber", card}}},
        {"statement", "sorbel", 104, accountType, "5", {{"accountnumber", accountNumber}}},
        {"registration", "tarvin", 105, cardType, "", {{"cardnumber", card}}},
        {"mail", "welkarin", 113, accountType, "a@b.cd", {{"accountnumber", accountNumber}}},
        {"block", "kestrin", 114, cardType, "", {{"cardnumber", card}}},
        {"release", "sorbel", 119, accountType, "", {{"accountnumber", accountNumber}}},
        {"bill payments, card", "tarvin", 88, cardType, "", {{"cardnumber", card}}},
        {"bill payments, account trimmed", "tarvin", 88, accountType, "", {{"accountnumber", account}}},
        {"installments by card", "kestrin", 118, accountType, "", {{"paymentid", card}}, "", payByCard},
        {"installments by account", "kestrin", 118, cardType, "", {{"paymentaccountid", account}}, "", payByAccount},
        {"version check", "welkarin", 123, RequestType::generalMode, "", {{"currentversion", "7.2.1.32250"}}},
        {"Paya status, a UI label",
         "sorbel",
         80,
         accountType,
         "140201150001#x",
         {{"TITLE_STATUS_PAYA", "140201150001"}}},
    });
}

// Command 106 verifies a transfer and 102 carries it out. Both read the destination from field 0
// and the amount from field 1. Only 102 adds an owner line for a card or account destination,
// filled from the informations and kept even when empty; an IBAN destination reached from an
// account has none.
TEST_F(CommandRequestTranslatorTest, Transfers)
{
    const char* const amountLabel = "withamountrial";
    // Without any '#', the destination and the amount both stay empty, even though field 0 holds
    // text. Card destinations keep only digits, so "IR12" becomes "12", and in 102 a full card
    // number ends with a blank that 106 doesn't show. In tarvin, Satna and Paya transfers add
    // name, family, bank and description from fields 3 to 6, trimmed, and the lines remain when
    // those fields are missing. The same Paya parameters in welkarin give no such lines.
    expectTable({
        {"verify card to card",
         "sorbel",
         106,
         cardType,
         "6219861012345678#1250000#2",
         {{"fromcard", card}, {"tocard", "6219 8610 1234 5678"}, {amountLabel, "1,250,000"}}},
        {"verify to account",
         "kestrin",
         106,
         accountType,
         " 0202-777-3 #5000#1",
         {{"fromaccount", accountNumber}, {"toaccount", "0202-777-3"}, {amountLabel, "5,000"}}},
        {"verify to IBAN",
         "welkarin",
         106,
         accountType,
         "IR120170000000101234567001#900#3",
         {{"fromaccount", accountNumber}, {"destinationIBAN", "IR120170000000101234567001"}, {amountLabel, "900"}},
         "",
         payByAccount,
         "3"},
        {"verify with a single field: destination and amount empty",
         "sorbel",
         106,
         cardType,
         "6219861012345678",
         {{"fromcard", card}, {"tocard", ""}, {amountLabel, ""}}},
        {"verify to IBAN by Paya",
         "tarvin",
         106,
         accountType,
         " IR120170000000101234567001 #900#4",
         {{"fromaccount", accountNumber}, {"destinationIBAN", "IR120170000000101234567001"}, {amountLabel, "900"}},
         "",
         payByAccount,
         "4"},
        // In this edition the receiver's lines follow every interbank transfer, from a card as well.
        {"Satna from a card: the receiver's lines too",
         "tarvin",
         102,
         cardType,
         "IR12#10#3#Reza#Ahmadi#Melli#rent",
         {{"fromcard", card},
          {"tocard", "12"},
          {"destinationCardOwner", ""},
          {amountLabel, "10"},
          {"name", "Reza"},
          {"family", "Ahmadi"},
          {"desbankname", "Melli"},
          {"", "rent"}},
         "",
         payByCard,
         "3"},
        {"card to card with the owner from the verify step",
         "sorbel",
         102,
         cardType,
         "6219861012345678#1250000#2",
         {{"fromcard", card},
          {"tocard", "6219 8610 1234 5678 "},
          {"destinationCardOwner", "علی رضایی"},
          {amountLabel, "1,250,000"}},
         "علی رضایی"},
        {"card to card without information",
         "kestrin",
         102,
         cardType,
         "6219861012345678#1000#2",
         {{"fromcard", card},
          {"tocard", "6219 8610 1234 5678 "},
          {"destinationCardOwner", ""},
          {amountLabel, "1,000"}}},
        {"to account with its owner",
         "welkarin",
         102,
         accountType,
         "0202-777-3#25000000#1",
         {{"fromaccount", accountNumber},
          {"toaccount", "0202-777-3"},
          {"destinationAccountOwner", "Sara"},
          {amountLabel, "25,000,000"}},
         "Sara"},
        {"Satna: IBAN, no owner line",
         "sorbel",
         102,
         accountType,
         "IR120170000000101234567001#3000000000#3",
         {{"fromaccount", accountNumber},
          {"destinationIBAN", "IR120170000000101234567001"},
          {amountLabel, "3,000,000,000"}},
         "Sara",
         payByAccount,
         "3"},
        {"Paya: the receiver's name, bank and description",
         "tarvin",
         102,
         accountType,
         "IR120170000000101234567001#700000#4# Reza # Ahmadi #Melli# rent ",
         {{"fromaccount", accountNumber},
          {"destinationIBAN", "IR120170000000101234567001"},
          {amountLabel, "700,000"},
          {"name", "Reza"},
          {"family", "Ahmadi"},
          {"desbankname", "Melli"},
          // The fixture dictionary has no text for this label.
          {"", "rent"}},
         "",
         payByAccount,
         "4"},
        {"Paya with a single field",
         "tarvin",
         102,
         accountType,
         "IR12",
         {{"fromaccount", accountNumber},
          {"destinationIBAN", ""},
          {amountLabel, ""},
          {"name", ""},
          {"family", ""},
          {"desbankname", ""},
          {"", ""}},
         "",
         payByAccount,
         "4"},
        {"Paya elsewhere: no receiver lines",
         "welkarin",
         102,
         accountType,
         "IR12#10#4#Reza#Ahmadi#Melli#rent",
         {{"fromaccount", accountNumber}, {"destinationIBAN", "IR12"}, {amountLabel, "10"}},
         "",
         payByAccount,
         "4"},
    });
}

// Bill identifier 12345678926: service digit 2. Payment identifier 2530411: 25 thousand rials,
// year 3, period 04.
TEST_F(CommandRequestTranslatorTest, Bills)
{
    // The amount is what precedes the last five digits of the payment identifier, times a
    // thousand: 2530411 leaves 25, hence 25,000. The longer identifier below leaves 123456789012,
    // hence 123,456,789,012,000, which needs 64-bit arithmetic.
    const char* const ids = "12345678926#2530411#";
    expectTable({
        {"bill from an account, read locally",
         "kestrin",
         103,
         accountType,
         ids,
         {{"accountnumber", accountNumber},
          {"servicetype", "type2"},
          {"amount", "25,000"},
          {"billcode", "12345678926"},
          {"paymentcode", "2530411"}}},
        {"a single field: no identifiers",
         "tarvin",
         103,
         cardType,
         "12345678926",
         {{"cardnumber", card}, {"servicetype", "type6"}, {"amount", "0"}, {"billcode", ""}, {"paymentcode", ""}}},
        {"an amount beyond 32 bits",
         "welkarin",
         103,
         cardType,
         "12345678926#12345678901230411",
         {{"cardnumber", card},
          {"servicetype", "type2"},
          {"amount", "123,456,789,012,000"},
          {"billcode", "12345678926"},
          {"paymentcode", "12345678901230411"}}},
        {"kind and amount from the bank's inquiry reply",
         "sorbel",
         103,
         cardType,
         "12345678926#2530411##JN1#TX9",
         {{"cardnumber", card},
          {"billcode", "12345678926"},
          {"paymentcode", "2530411"},
          {"servicetype", "type3"},
          {"amount", "1,200,000"}},
         "JN1#1200000#GA#TX9"},
        {"before server bill kinds",
         "sorbel",
         103,
         cardType,
         ids,
         {{"cardnumber", card},
          {"servicetype", "type2"},
          {"amount", "25,000"},
          {"billcode", "12345678926"},
          {"paymentcode", "2530411"}},
         "JN1#1200000#GA#TX9",
         PaymentType::generalMode,
         "1",
         "3.9.0.1"},
        {"account bill in sorbel, read locally",
         "sorbel",
         103,
         accountType,
         ids,
         {{"accountnumber", accountNumber},
          {"servicetype", "type2"},
          {"amount", "25,000"},
          {"billcode", "12345678926"},
          {"paymentcode", "2530411"}}},
        {"inquiry: the bank tells kind and amount",
         "sorbel",
         122,
         cardType,
         ids,
         {{"cardnumber", card}, {"billcode", "12345678926"}, {"paymentcode", "2530411"}}},
        {"server bill kinds from major version 4 on",
         "sorbel",
         103,
         cardType,
         "12345678926#2530411",
         {{"cardnumber", card},
          {"billcode", "12345678926"},
          {"paymentcode", "2530411"},
          {"servicetype", "type1"},
          {"amount", "90,000"}},
         "JN1#90000#WA",
         PaymentType::generalMode,
         "1",
         "4.0.0.1"},
        // The inquiry's gate is edition and version alone: an account request shows no kind either.
        {"inquiry from an account: the bank tells kind and amount",
         "sorbel",
         122,
         accountType,
         ids,
         {{"accountnumber", accountNumber}, {"billcode", "12345678926"}, {"paymentcode", "2530411"}}},
        {"inquiry before server bill kinds",
         "sorbel",
         122,
         cardType,
         ids,
         {{"cardnumber", card},
          {"billcode", "12345678926"},
          {"paymentcode", "2530411"},
          {"servicetype", "type2"},
          {"amount", "25,000"}},
         "",
         PaymentType::generalMode,
         "1",
         "3.9.0.1"},
        {"inquiry read locally",
         "tarvin",
         122,
         cardType,
         ids,
         {{"cardnumber", card},
          {"billcode", "12345678926"},
          {"paymentcode", "2530411"},
          {"servicetype", "type2"},
          {"amount", "25,000"}}},
    });
}

TEST_F(CommandRequestTranslatorTest, PaymentsAndInstallments)
{
    const char* const amountLabel = "paymentamountwithrial";
    // Command 111 asks about an installment and 112 pays it, so only 112 has payer and amount
    // lines. The payer comes from the informations, under one label for cards and another for
    // accounts, and a blank name drops the line. Targets are trimmed and grouped in fours, with a
    // short last group: 0101123456 becomes "0101 1234 56". The exception is sorbel's inquiry for
    // 2001-45-778, which keeps its hyphens and has its own label. The request type and the payment
    // type agree in each of these rows.
    expectTable({
        {"inquiry for a card, from a card",
         "kestrin",
         111,
         cardType,
         " 6274121234567890 ",
         {{"cardnumber", card}, {"TitlePaymentCardLabel", "6274 1212 3456 7890"}},
         "",
         payByCard},
        {"inquiry for a loan account",
         "sorbel",
         111,
         accountType,
         "  2001-45-778 ",
         {{"accountnumber", account}, {"accinstallmentnumber", "2001-45-778"}},
         "",
         payByAccount},
        {"inquiry for an account elsewhere",
         "welkarin",
         111,
         accountType,
         " 0101123456",
         {{"accountnumber", account}, {"PaymentAccountLabel", "0101 1234 56"}},
         "",
         payByAccount},
        {"payment from a card with the payer",
         "tarvin",
         112,
         cardType,
         "6274121234567890#4500000",
         {{"cardnumber", card},
          {"TitlePaymentCardLabel", "6274 1212 3456 7890"},
          {"payername", "Ali"},
          {amountLabel, "4,500,000"}},
         "Ali",
         payByCard},
        {"payment from an account, blank payer: no payer line",
         "sorbel",
         112,
         accountType,
         "0101123456#75",
         {{"accountnumber", account}, {"PaymentAccountLabel", "0101 1234 56"}, {amountLabel, "75"}},
         "  ",
         payByAccount},
        {"payment from an account with the payer",
         "kestrin",
         112,
         accountType,
         "0101123456#75",
         {{"accountnumber", account},
          {"PaymentAccountLabel", "0101 1234 56"},
          {"payernameaccount", "Sara"},
          {amountLabel, "75"}},
         "Sara",
         payByAccount},
    });
}

TEST_F(CommandRequestTranslatorTest, Purchases)
{
    // Verify (109) and purchase (110) read the merchant and then the amount, and show the stored
    // card. Merchant confirmation (115) and pushed purchase (116) show the number from the
    // parameters instead, without grouping it. In 116 that number is field 1, behind the code of
    // the pushed command, followed by the amount and the merchant; the request type only decides
    // whether it is labelled as a card or an account.
    expectTable({
        {"verify",
         "sorbel",
         109,
         cardType,
         "1234567#98000",
         {{"cardnumber", card}, {"merchantid", "1234567"}, {"amount", "98,000"}}},
        {"purchase",
         "welkarin",
         110,
         cardType,
         "1234567#98000",
         {{"cardnumber", card}, {"merchantid", "1234567"}, {"amount", "98,000"}}},
        {"merchant confirmation: the card from the parameters",
         "tarvin",
         115,
         cardType,
         "5022291234567890#1200",
         {{"cardnumber", "5022291234567890"}, {"amount", "1,200"}}},
        {"pushed purchase to a card",
         "kestrin",
         116,
         cardType,
         "110#5022291234567890#25000#7001#x",
         {{"cardnumber", "5022291234567890"}, {"amount", "25,000"}, {"merchantid", "7001"}}},
        {"pushed purchase to an account",
         "sorbel",
         116,
         accountType,
         "110#0101-12345-1#25000#7001#x",
         {{"accountnumber", "0101-12345-1"}, {"amount", "25,000"}, {"merchantid", "7001"}}},
    });
}

TEST_F(CommandRequestTranslatorTest, Cheques)
{
    // Status (92) and block (94) read the serial and the series, but sorbel shows the serial
    // alone. That doesn't hold for sorbel's amount confirmation (96), which shows the series too.
    // Its amount stays as typed, 1234567, where the transfer and purchase layouts would group it.
    // The branch code is treated as text, so "0123" keeps its leading zero.
    expectTable({
        {"status: serial only",
         "sorbel",
         92,
         accountType,
         "451203#22",
         {{"accountnumber", accountNumber}, {"chequeSerial", "451203"}}},
        {"status with series",
         "kestrin",
         92,
         accountType,
         "451203#22",
         {{"accountnumber", accountNumber}, {"chequeSerial", "451203"}, {"chequeSeries", "22"}}},
        {"block: serial only",
         "sorbel",
         94,
         accountType,
         "451203#22",
         {{"accountnumber", accountNumber}, {"chequeSerial", "451203"}}},
        {"block with series",
         "tarvin",
         94,
         accountType,
         "451203#22",
         {{"accountnumber", accountNumber}, {"chequeSerial", "451203"}, {"chequeSeries", "22"}}},
        {"issue request",
         "welkarin",
         95,
         accountType,
         "0123#25",
         {{"accountnumber", accountNumber}, {"chequeBranch", "0123"}, {"chequeBookCount", "25"}}},
        {"amount confirmation: the amount as typed",
         "sorbel",
         96,
         accountType,
         "451203#22#1234567",
         {{"accountnumber", accountNumber}, {"chequeSerial", "451203"}, {"chequeSeries", "22"}, {"amount", "1234567"}}},
    });
}

TEST_F(CommandRequestTranslatorTest, TopUpAndTollTags)
{
    // For an e-voucher (121) the operator's name comes from the informations; the code in field 0
    // isn't shown. The list of last e-vouchers (99) shows that name in welkarin but not in tarvin,
    // although both rows supply it. A toll-tag charge (124) has the amount in field 0 and the tag
    // in field 1, yet the tag is listed first. The tag balance (125) takes the whole parameter as
    // the tag and shows no card line, even for a card request.
    expectTable({
        {"e-voucher from a card",
         "sorbel",
         121,
         cardType,
         "1#20000",
         {{"cardnumber", card}, {"opratorname", "Hamrah-e Aval"}, {"chargeamount", "20,000"}},
         "Hamrah-e Aval"},
        {"e-voucher from an account",
         "kestrin",
         121,
         accountType,
         "2#100000",
         {{"accountnumber", accountNumber}, {"opratorname", "Irancell"}, {"chargeamount", "100,000"}},
         "Irancell"},
        {"last e-vouchers: no operator line", "tarvin", 99, cardType, "", {{"cardnumber", card}}, "Irancell"},
        {"last e-vouchers with operator",
         "welkarin",
         99,
         accountType,
         "",
         {{"accountnumber", accountNumber}, {"opratorname", "Irancell"}},
         "Irancell"},
        {"toll-tag charge: the amount grouped",
         "sorbel",
         124,
         cardType,
         "1234567#TAG-0042",
         {{"cardnumber", card}, {"evoucherrfidserial", "TAG-0042"}, {"requestedevoucherrfid", "1,234,567"}}},
        {"toll-tag balance", "tarvin", 125, cardType, "TAG-0042", {{"evoucherrfidserial", "TAG-0042"}}},
    });
}

// Requests whose screens show only their titles append nothing: the list stays as it was.
TEST_F(CommandRequestTranslatorTest, CommandsWithoutLinesAppendNothing)
{
    // The codes include 0 and 200 as well as gaps between commands that do have lines, and each is
    // tried in all four editions.
    const quint8 codes[] = {0, 9, 61, 64, 65, 70, 100, 107, 108, 117, 120, 126, 200};
    for (const char* edition : {"sorbel", "tarvin", "welkarin", "kestrin"}) {
        const EditionSettings s = settings(edition);
        for (const quint8 code : codes) {
            // std::to_string prints the code as a number; a quint8 written to a stream would
            // appear as a character.
            SCOPED_TRACE(std::string(edition) + " " + std::to_string(code));
            auto request = std::make_shared<CommandRequestInfo>();
            request->setCommand(code);
            request->setType(cardType);
            request->setCardNumber(QString::fromLatin1(cardNumber));
            // Filled fields and a card number give a layout chosen by mistake something to append,
            // so it can't pass unnoticed.
            request->setParameters(QStringLiteral("1#2#3"));
            NameValueList list;
            // An entry put in beforehand also catches a translator that clears or replaces the
            // list instead of adding to it.
            list.put(QStringLiteral("before"), QStringLiteral("kept"));
            CommandRequestTranslator(TranslatorContext{QStringLiteral("fa_IR"), s, dictionaries()}, request)
                .fetchMessages(list);
            // The parentheses around Lines are needed: the macro would otherwise split its
            // arguments at the comma inside the braces.
            EXPECT_EQ(lines(list), (Lines{{"before", "kept"}}));
        }
    }
}

TEST_F(CommandRequestTranslatorTest, WithoutARequestNothingIsAppended)
{
    const EditionSettings s = settings("sorbel");
    // With no second argument the translator holds a null request, and fetchMessages has to return
    // without reading from it.
    CommandRequestTranslator translator(TranslatorContext{QStringLiteral("en_US"), s, dictionaries()});
    EXPECT_EQ(translator.getCommandRequsetInfo(), nullptr);
    NameValueList list;
    translator.fetchMessages(list);
    EXPECT_EQ(list.size(), 0);
}

TEST_F(CommandRequestTranslatorTest, LabelsComeFromTheUsersLanguage)
{
    // This test uses its own texts, because the two languages need different labels for the same
    // key to be told apart.
    MapResourceSource texts;
    texts.english().insert(QStringLiteral("cardnumber"), QStringLiteral("Card number"));
    texts.farsi().insert(QStringLiteral("cardnumber"), QStringLiteral("شماره کارت"));
    const EditionSettings s = settings("welkarin");
    auto request = std::make_shared<CommandRequestInfo>();
    request->setCommand(CommandCode::balance);
    request->setType(cardType);
    request->setCardNumber(QString::fromLatin1(cardNumber));
    // An empty language falls back to the Farsi label. The expected value is the same in all three
    // cases, since only the label depends on the language.
    const struct {
        const char* language;
        const char* label;
    } cases[] = {{"en_US", "Card number"}, {"fa_IR", "شماره کارت"}, {"", "شماره کارت"}};
    for (const auto& c : cases) {
        CommandRequestTranslator translator(TranslatorContext{QString::fromLatin1(c.language), s, texts}, request);
        // The getter returns the very object passed in, and the same request serves three
        // translators in turn, so translating must leave it usable for the next one.
        EXPECT_EQ(translator.getCommandRequsetInfo(), request);
        NameValueList list;
        translator.fetchMessages(list);
        EXPECT_EQ(lines(list), (Lines{{c.label, card}})) << c.language;
    }
}
