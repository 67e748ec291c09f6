/*
 * Pins down how a bank reply becomes the list of label and value lines shown to the user.
 * translate() builds a reply and its request, runs CommandResponseTranslator::fetchMessage() and
 * returns the lines with its success flag; expectTable() does this for a table of cases and adds
 * the framing spacers. The layout depends on the command, the edition, the client version, the
 * request's card or account type and the number of fields in the reply. Later tests cover lines
 * read by position, short replies, missing requests and fields that are not amounts.
 */
#include "protocol/CommandResponseTranslator.h"

#include <gtest/gtest.h>

#include "protocol/CommandCode.h"
#include "tests/protocol/translators/TranslatorFixture.h"

using namespace TranslatorFixture;

namespace
{

// Request type and payment type are separate settings of a request. The short names keep the
// tables readable, where both are given by position.
constexpr quint8 cardType = RequestType::cardMode;
constexpr quint8 accountType = RequestType::accountMode;
constexpr quint8 payByCard = PaymentType::cardMode;
constexpr quint8 payByAccount = PaymentType::accountMode;

// The closing line of most successful layouts. Those that show a message or a name instead, such
// as the version check and the payment inquiry, leave it out.
const Line success{"result", "success"};
// Stands before the success line when a list reply holds no records, so the user sees that the
// request worked but there was nothing to list.
const Line noReport{"response", "noreportfound"};

// One reply and the lines it must give. It is initialized by position, so new members belong at
// the end with a default. The defaults describe a card request of general payment type on a
// version 7 client.
struct ReplyCase {
    const char* name;
    const char* edition;
    quint8 command;
    const char* response; // nullptr: the reply has no response text
    Lines expected;       // the lines between the framing spacers
    quint8 type = cardType;
    quint8 paymentType = PaymentType::generalMode;
    const char* version = "7.2.1.32250";
    // False: the reply lacks a field its layout reads; the lines up to it stay, no closing spacer.
    bool complete = true;
};

// complete is the return value of fetchMessage(). It is kept beside the lines because a reply that
// is too short still leaves lines in the list.
struct Result {
    Lines lines;
    bool complete;
};

// The command is set on the reply and on the request, while type and payment type exist only on
// the request. Tests that need a missing request call the translator themselves, because this
// helper passes one in each call.
Result translate(const ReplyCase& c, quint8 result = ResultCode::success, const char* language = "fa_IR")
{
    const EditionSettings s = settings(c.edition, c.version);
    auto reply = std::make_shared<CommandResponseInfo>();
    reply->setCommand(c.command);
    reply->setResult(result);
    // A null response is left unset rather than set to an empty text, so that the table can tell
    // the two apart.
    if (c.response)
        reply->setResponse(QString::fromUtf8(c.response));
    CommandRequestInfo request;
    request.setCommand(c.command);
    request.setType(c.type);
    request.setPaymentType(c.paymentType);
    CommandResponseTranslator translator(TranslatorContext{QString::fromLatin1(language), s, dictionaries()}, reply);
    NameValueList list;
    const bool complete = translator.fetchMessage(list, &request);
    return {lines(list), complete};
}

// The spacers are added here, so a table lists only the lines between them. A complete reply with
// no lines thus expects two spacers, and a short one has the opening spacer only.
void expectTable(const std::vector<ReplyCase>& table)
{
    for (const ReplyCase& c : table) {
        SCOPED_TRACE(std::string(c.name) + " (" + c.edition + ", command " + std::to_string(c.command) + ")");
        Lines expected{spacer()};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        if (c.complete)
            expected.push_back(spacer());
        const Result got = translate(c);
        EXPECT_EQ(got.lines, expected);
        EXPECT_EQ(got.complete, c.complete);
    }
}

} // namespace

// Every failure is one result line framed by spacers; its fields are never read.
TEST(CommandResponseTranslator, FailuresShowTheMessageOfTheirCode)
{
    // Most codes have a fixed text. Code 11 shows the bank's own words trimmed and falls back to
    // "transerror" when they are blank or absent. Code 13 shows them exactly as sent, blanks
    // included, with no fallback.
    const struct {
        quint8 result;
        const char* response;
        const char* message;
        const char* language = "fa_IR";
    } cases[] = {
        {1, "", "BTN_CANCEL"},
        {8, "", "activationkeyisinvalid"},
        {11, "   ", "transerror"},
        {11, nullptr, "transerror"},
        {11, "  Insufficient funds  ", "Insufficient funds"},
        {12, "", "mobileNotRegister"},
        {13, "  as the bank wrote it ", "  as the bank wrote it "},
        {13, nullptr, ""},
        {14, "", "exceedTransitionLimit"},
        {15, "", "majorversionmismatch"},
        {16, "", "minorversionmismatch"},
        {17, "", "merchantnotregister"},
        {18, "", "serviceauthority"},
        {19, "", "invalidmerchant"},
        {20, "", "mobileNotActive"},
        {50, "", "cardNotRegister"},
        {51, "", "cardNotActive"},
        {52, "", "cardServiceNotActive"},
        {53, "", "cardServiceNotRegister"},
        {54, "", "cardasignanother"},
        {55, "", "incorrectpin"},
        {56, "", "cardMobileNotRegister"},
        {57, "", "merchantnotregister"},
        {58, "", "purchasesuccess"},
        {59, "", "card number is existed"},
        {59, "", "card number is existed", "en_US"},
        {60, "", "cardisblock"},
        {80, "", "accountNotRegister"},
        {81, "", "accountNotActive"},
        {82, "", "accountServiceNotActive"},
        {83, "", "accountServiceNotRegister"},
        {84, "", "accountasignanother"},
        {85, "", "incorrectpin"},
        {86, "", "accountMobileNotRegister"},
        {114, "", "emailnotsend"},
        {115, "", "exceedTransitionCountLimit"},
        {118, "", "MoreThan3Loan"},
        // Codes the client does not know: an empty message.
        {0, "", ""},
        {9, "x~y", ""},
        {21, "", ""},
        {200, "", ""},
    };
    for (const auto& f : cases) {
        // The result code and language go into the trace because the layout and command are the
        // same in each round.
        SCOPED_TRACE("result " + std::to_string(f.result) + " " + f.language);
        // A layout that would read missing fields: a failure must not read them.
        const ReplyCase reply{"", "sorbel", CommandCode::evoucherrfid, f.response, {}};
        const Result got = translate(reply, f.result, f.language);
        // A failure puts two spacers before its line, unlike a success, which has one. The flag is
        // still true: the reply was shown in full, even though the bank refused the request.
        EXPECT_EQ(got.lines, (Lines{spacer(), spacer(), {"result", f.message}, spacer()}));
        EXPECT_TRUE(got.complete);
    }
}

// Commands whose reply shows only that it succeeded, whatever the bank sent with it.
TEST(CommandResponseTranslator, SuccessLineOnly)
{
    // The reply text has a "~" in it on purpose: if one of these commands started to read fields,
    // an extra line would appear in some edition.
    const quint8 codes[] = {63, 64, 65, 100, 105, 107, 115, 89, 93, 94, 95, 96, 110, 113, 114, 119, 120};
    for (const char* edition : {"sorbel", "tarvin", "welkarin", "kestrin"}) {
        for (const quint8 code : codes)
            expectTable({{"success only", edition, code, "12~text the client does not show", {success}}});
    }
}

// A command without a layout is not an error: fetchMessage() returns true and adds just the
// opening and the closing spacer. 0 and 255 are the ends of the quint8 range.
TEST(CommandResponseTranslator, NoLayoutShowsOnlyTheSpacers)
{
    for (const quint8 code : {0, 62, 70, 117, 127, 255})
        expectTable({{"no layout", "welkarin", quint8(code), "1~2~3", {}}});
}

// Replies whose lines stand in a fixed order. Fields are separated by "~", and an optional field
// is recognised by its presence: "TX81~JN42" gives a transaction code and a journal number, "TX81"
// the code alone.
TEST(CommandResponseTranslator, FixedLayouts)
{
    expectTable({
        {"activation", "tarvin", 9, "", {{"result", "ACTIVATION_KEY_SENT"}}},
        {"new settings", "welkarin", 108, "x", {{"result", "success\n\rapplychanges"}}},
        {"directed top-up", "sorbel", 61, "TRK77~x", {success}},
        {"directed top-up with its tracking code", "tarvin", 61, "TRK77~x", {success, {"trackingcode", "TRK77"}}},
        {"Paya status", "kestrin", 80, "  در انتظار تسویه  ", {{"result", "در انتظار تسویه"}}},
        {"IBAN", "welkarin", 98, " IR120170000000101234567001 ", {{"IBAN", "IR120170000000101234567001"}, success}},
        {"balance grouped", "sorbel", 101, "12345", {{"accessbalancewithrial", "12,345"}, success}},
        {"balance beyond 32 bits",
         "tarvin",
         101,
         " 12345678901 ",
         {{"accessbalancewithrial", "12,345,678,901"}, success}},
        // No balance is no balance of 0: shown as the bank wrote it.
        {"blank balance", "kestrin", 101, "   ", {{"accessbalancewithrial", ""}, success}},
        {"no balance", "welkarin", 101, nullptr, {{"accessbalancewithrial", ""}, success}},
        {"transfer with journal number",
         "sorbel",
         102,
         "TX81~JN42",
         {{"transactioncode", "TX81"}, {"Journal Number", "JN42"}, success}},
        {"bill without journal number", "kestrin", 103, "TX81", {{"transactioncode", "TX81"}, success}},
        {"transfer without journal number", "tarvin", 102, "TX81", {{"transactioncode", "TX81"}, success}},
        {"bill with journal number",
         "welkarin",
         103,
         "TX81~JN42",
         {{"transactioncode", "TX81"}, {"Journal Number", "JN42"}, success}},
        {"version check",
         "sorbel",
         123,
         "7.3.0.1~x~A newer version is ready",
         {{"result", "A newer version is ready"}, {"lastversion", "7.3.0.1"}}},
        {"version check, a ~ only at the start", "tarvin", 123, "~7.3.0.1", {}},
        {"version check without fields", "kestrin", 123, "7.3.0.1", {}},
        {"verify a card transfer: the owner", "sorbel", 106, "  Ali Rezaei ", {{"destinationCardOwner", "Ali Rezaei"}}},
        {"verify an account transfer: the owner",
         "kestrin",
         106,
         " Sara ",
         {{"destinationAccountOwner", "Sara"}},
         accountType},
        {"verify a card transfer", "welkarin", 106, "Sara", {{"destinationCardOwner", "Sara"}}},
        {"verify, owner first of the fields",
         "tarvin",
         106,
         "  Ali Rezaei~600 ",
         {{"destinationCardOwner", "Ali Rezaei"}},
         accountType},
        {"verify, owner alone", "tarvin", 106, " Ali ", {{"destinationCardOwner", "Ali"}}},
        {"purchase verify",
         "sorbel",
         109,
         "M123~Tehran, Valiasr",
         {{"merchantcode", "M123"}, {"merchantlocation", "Tehran, Valiasr"}, success}},
        {"purchase verify, code only", "welkarin", 109, "M123", {{"merchantcode", "M123"}, success}},
        {"payment with journal number",
         "sorbel",
         112,
         "TRK5~JN6",
         {success, {"Journal Number", "JN6"}, {"trackingcode", "TRK5"}}},
        {"payment", "kestrin", 112, " TRK5 ", {success, {"trackingcode", "TRK5"}}},
        {"pushed purchase", "tarvin", 116, "110~5022~1~2~3", {{"", "acceptpurchase"}}},
        {"e-voucher",
         "sorbel",
         121,
         "SER1~7788~TRK3",
         {{"chargeserial", "SER1"}, {"chargepassword", "7788"}, {"trackingcode", "TRK3"}, success}},
        {"e-voucher with charge method",
         "tarvin",
         121,
         "SER1~7788~TRK3~Dial *141*P#",
         {{"chargeserial", "SER1"},
          {"chargepassword", "7788"},
          {"chargemethod", "Dial *141*7788#"},
          {"trackingcode", "TRK3"},
          success}},
        {"e-voucher before the charge method",
         "tarvin",
         121,
         "SER1~7788~TRK3",
         {{"chargeserial", "SER1"}, {"chargepassword", "7788"}, {"trackingcode", "TRK3"}, success},
         cardType,
         PaymentType::generalMode,
         "4.9.0.1"},
        {"e-voucher with charge method from major version 5 on",
         "tarvin",
         121,
         "SER1~7788~TRK3~*141*P#",
         {{"chargeserial", "SER1"},
          {"chargepassword", "7788"},
          {"chargemethod", "*141*7788#"},
          {"trackingcode", "TRK3"},
          success},
         cardType,
         PaymentType::generalMode,
         "5.0.0.1"},
        {"e-voucher with two fields", "welkarin", 121, "SER1~7788", {}},
        {"toll-tag charge",
         "kestrin",
         124,
         "x~15000~230000",
         {{"completedevoucherrfid", "15,000"}, {"evoucherrfidbalance", "230,000"}, success}},
        {"toll-tag balance", "sorbel", 125, "98000~x", {{"balancewithrial", "98,000"}, success}},
        {"toll-tag serial balance", "tarvin", 126, "1250000", {{"balancewithrial", "1,250,000"}, success}},
    });
}

// One command has two field orders. Server bills are journal number, amount, service type,
// transaction code; the older form is transaction code, then journal number.
TEST(CommandResponseTranslator, BillInquiry)
{
    expectTable({
        {"server bill",
         "sorbel",
         122,
         "JN1~250000~EL~TX9",
         {{"Journal Number", "JN1"}, {"amount", "250000"}, {"servicetype", "EL"}, {"transactioncode", "TX9"}, success}},
        {"server bill, two fields",
         "sorbel",
         122,
         "JN1~250000",
         {{"Journal Number", "JN1"}, {"amount", "250000"}, success}},
        {"server bill from major version 4 on, three fields",
         "sorbel",
         122,
         "JN1~250000~EL",
         {{"Journal Number", "JN1"}, {"amount", "250000"}, {"servicetype", "EL"}, success},
         cardType,
         PaymentType::generalMode,
         "4.0.0.1"},
        {"before server bills",
         "sorbel",
         122,
         "TX9~JN1",
         {{"transactioncode", "TX9"}, {"Journal Number", "JN1"}, success},
         cardType,
         PaymentType::generalMode,
         "3.9.0.1"},
        {"other editions", "tarvin", 122, "TX9~JN1", {{"transactioncode", "TX9"}, {"Journal Number", "JN1"}, success}},
        {"a ~ only at the start", "sorbel", 122, "~TX9", {{"transactioncode", "~TX9"}, success}},
        {"no ~", "welkarin", 122, "TX9", {{"transactioncode", "TX9"}, success}},
    });
}

// None of these layouts ends with the success line. sorbel shows four fields in order and
// ungrouped, while the other editions skip the first field and group the amounts.
TEST(CommandResponseTranslator, PaymentInquiry)
{
    // The lines do not follow the order of the fields. In
    // "x~Ali~10000000~2500000~14020115~4000000" the last field, 4,000,000, is the remaining amount
    // and is shown third, while 2,500,000 is the loan amount and is shown last. The date only gets
    // its slashes, since it is Persian already. The payer's label depends on whether the request
    // is by card or by account.
    expectTable({
        {"loan",
         "sorbel",
         111,
         "Ali Rezaei~500000~12000000~1",
         {{"payername", "Ali Rezaei"},
          {"dueamount", "500000"},
          {"currentloanamount", "12000000"},
          {"paymenttype", "1"}}},
        {"paid by card",
         "tarvin",
         111,
         "x~Ali~10000000~2500000~14020115~4000000",
         {{"payername", "Ali"},
          {"paymentorginamountwithrial", "10,000,000"},
          {"paymentremainamountwithrial", "4,000,000"},
          {"fristpaymentdate", "1402/01/15"},
          {"TITLE_LOANAMOUNT", "2,500,000"}},
         cardType,
         payByCard},
        {"paid by account",
         "kestrin",
         111,
         "x~Sara~10000000~2500000~14020115~4000000",
         {{"payernameaccount", "Sara"},
          {"paymentorginamountwithrial", "10,000,000"},
          {"paymentremainamountwithrial", "4,000,000"},
          {"fristpaymentdate", "1402/01/15"},
          {"TITLE_LOANAMOUNT", "2,500,000"}},
         accountType,
         payByAccount},
    });
}

// Three reply shapes share this command. In these cases four or six fields ending in "2" are a
// status and a loan; the eight-field replies, which end otherwise, describe an account.
TEST(CommandResponseTranslator, InstallmentStatus)
{
    // The same status code means different things by shape: in the four-field form 1 is "refund"
    // and 4 is "executiv", in the account form 2 is "Blocked" and 9 is "requisition". The
    // four-field form has no opening date to read, so that line is blank. "Pelam" is not taken
    // from the reply. Labels vary too: tarvin uses balanceAccount where kestrin uses amount, and
    // the number in the seventh field is a card or an account number by request type.
    expectTable({
        {"four fields ending in 2",
         "welkarin",
         118,
         "Ali~3500000~1~2",
         {{"payername", "Ali"},
          {"paymentremainamountwithrial", "3,500,000"},
          {"status", "refund"},
          {"openingdate", ""},
          success},
         cardType,
         payByCard},
        {"four fields ending in 2",
         "tarvin",
         118,
         "Ali~3500000~4~2",
         {{"AccountOwnerFullName", "Ali"},
          {"balanceAccountwithrial", "3,500,000"},
          {"accountstatus", "executiv"},
          {"openingdate", ""},
          success},
         accountType,
         payByAccount},
        {"a loan",
         "sorbel",
         118,
         "Ali~10000000~2500000~14020115~4000000~2",
         {{"payernameaccount", "Ali"},
          {"paymentorginamountwithrial", "10,000,000"},
          {"paymentremainamountwithrial", "4,000,000"},
          {"fristpaymentdate", "1402/01/15"},
          {"TITLE_LOANAMOUNT", "2,500,000"},
          success},
         accountType,
         payByAccount},
        {"a loan",
         "tarvin",
         118,
         "Ali~10000000~2500000~14020115~4000000~2",
         {{"CardOwnerFullName", "Ali"},
          {"paymentorginamountwithrial", "10,000,000"},
          {"paymentremainamountwithrial", "4,000,000"},
          {"fristpaymentdate", "1402/01/15"},
          {"TITLE_LOANAMOUNT", "2,500,000"},
          success},
         cardType,
         payByCard},
        {"an account",
         "kestrin",
         118,
         "Ali~Rezaei~5000000~2~12~x~0101-12345-1~1",
         {{"AccountOwnerName", "Ali"},
          {"AccountOwnerLastName", "Rezaei"},
          {"amount", "5,000,000"},
          {"status", "Blocked"},
          {"Installmentfraction", "12"},
          {"AccountType", "Pelam"},
          {"accountnumber", "0101-12345-1"},
          success},
         accountType},
        {"an account",
         "tarvin",
         118,
         "Ali~Rezaei~5000000~9~12~x~6037991234567890~7",
         {{"AccountOwnerName", "Ali"},
          {"AccountOwnerLastName", "Rezaei"},
          {"balanceAccount", "5,000,000"},
          {"accountstatus", "requisition"},
          {"Installmentfraction", "12"},
          {"AccountType", "Pelam"},
          {"cardnumber", "6037991234567890"},
          success}},
    });
}

// Lines that the message handler and the payment screen read by position.
TEST(CommandResponseTranslator, LinePositionsOthersRead)
{
    {
        const Result got = translate({"", "sorbel", 122, "JN1~250000~EL~TX9", {}});
        // The size is asserted and not just expected, because the indexing below would run past
        // the end of a shorter list.
        ASSERT_GE(got.lines.size(), 5u);
        EXPECT_EQ(got.lines[1], (Line{"Journal Number", "JN1"}));
        EXPECT_EQ(got.lines[2], (Line{"amount", "250000"}));
        EXPECT_EQ(got.lines[3], (Line{"servicetype", "EL"}));
        EXPECT_EQ(got.lines[4], (Line{"transactioncode", "TX9"}));
    }
    {
        const Result got = translate({"", "sorbel", 111, "Ali~500000~12000000~1", {}});
        ASSERT_GE(got.lines.size(), 3u);
        EXPECT_EQ(got.lines[2].second, "500000");
    }
    for (const char* edition : {"tarvin", "welkarin", "kestrin"}) {
        SCOPED_TRACE(edition);
        const Result got = translate({"", edition, 111, "x~Ali~10000000~2500000~14020115~4000000", {}});
        ASSERT_GE(got.lines.size(), 6u);
        EXPECT_EQ(got.lines[5], (Line{"TITLE_LOANAMOUNT", "2,500,000"}));
    }
}

// A reply one field short of its layout keeps the lines before the missing field and says so.
TEST(CommandResponseTranslator, ReplyShortOfItsLayout)
{
    // Names the false given for complete, so that the ends of the table rows can be read.
    const bool stops = false;
    // This and v7 repeat the defaults of ReplyCase: to reach complete, the last member, the ones
    // before it have to be written out.
    const quint8 none = PaymentType::generalMode;
    const char* const v7 = "7.2.1.32250";
    // Lines are appended as the fields are read, so what remains shows the reading order. For the
    // tarvin e-voucher the charge method is read before the tracking code, so TRK3 is not shown
    // although the reply has it. A payment puts its success line first, so it remains even though
    // the reply is incomplete. A value that is too short counts as missing: the first cheque date
    // "15032024" has eight characters where its reversal needs nine.
    expectTable({
        {"toll-tag charge with two fields",
         "sorbel",
         124,
         "x~15000",
         {{"completedevoucherrfid", "15,000"}},
         cardType,
         none,
         v7,
         stops},
        {"payment with one field", "sorbel", 112, "TRK5", {success}, cardType, none, v7, stops},
        {"e-voucher without its charge method",
         "tarvin",
         121,
         "SER1~7788~TRK3",
         {{"chargeserial", "SER1"}, {"chargepassword", "7788"}},
         cardType,
         none,
         v7,
         stops},
        {"payment inquiry with two fields",
         "kestrin",
         111,
         "x~Sara",
         {{"payernameaccount", "Sara"}},
         accountType,
         payByAccount,
         v7,
         stops},
        {"loan sorbel with three fields",
         "sorbel",
         111,
         "Ali~1~2",
         {{"payername", "Ali"}, {"dueamount", "1"}, {"currentloanamount", "2"}},
         cardType,
         none,
         v7,
         stops},
        {"account installment without its number",
         "welkarin",
         118,
         "Ali~Rezaei~5~1~12",
         {{"AccountOwnerName", "Ali"},
          {"AccountOwnerLastName", "Rezaei"},
          {"amount", "5"},
          {"status", "active"},
          {"Installmentfraction", "12"},
          {"AccountType", "Pelam"}},
         accountType,
         none,
         v7,
         stops},
        {"version check without its message", "welkarin", 123, "7.3~x", {}, cardType, none, v7, stops},
        {"statement entry without its date",
         "sorbel",
         104,
         "Purchase;1000~50000",
         {{"action", "Purchase"}, {"amount", "1000"}},
         cardType,
         none,
         v7,
         stops},
        {"cheque status with a short first date",
         "sorbel",
         92,
         "NP~PS~15032024",
         {{"oldstatus", "NP"}, {"newstatus", "PS"}},
         accountType,
         none,
         v7,
         stops},
    });
}

// Three record formats are read by edition: direction, amount and date in tarvin and welkarin;
// signed amount, date and time in kestrin; entries split by ";" with a balance as the last field
// in sorbel.
TEST(CommandResponseTranslator, Transactions)
{
    const Line v = separator();
    // In tarvin the date 0001011230 is year, month, day, hour and minute in the Gregorian
    // calendar, 2000-01-01 12:30, shown as 1378/10/11 12:30. One that cannot be read gives a blank
    // value and keeps its line. kestrin takes the direction from the sign: -250000 is a deposit,
    // 300000 a removal. One field means no report, while two are too few for a record and give the
    // success line alone. In sorbel account statements the action is a code and the date loses its
    // year: 9 is "bill", 20240316 is 03/16. The unknown code 7 has a blank action, and ";x", which
    // is no full entry, is shown as a balance.
    expectTable({
        {"one field", "tarvin", 104, "x", {noReport, success}},
        {"two fields", "welkarin", 97, "1~200", {success}},
        {"two records, the seventh field ignored",
         "tarvin",
         104,
         "1~1500000~0001011230~0~2000~0001021015~extra",
         {{"action", "removal"},
          {"amount", "1,500,000"},
          {"zaman", "1378/10/11 12:30"},
          v,
          {"action", "deposit"},
          {"amount", "2,000"},
          {"zaman", "1378/10/12 10:15"},
          spacer(),
          success}},
        {"a date that cannot be read",
         "tarvin",
         104,
         "0~100~xx",
         {{"action", "deposit"}, {"amount", "100"}, {"zaman", ""}, spacer(), success}},
        {"unknown direction",
         "welkarin",
         97,
         " 7 ~50~0001011230",
         {{"action", ""}, {"amount", "50"}, {"zaman", "1378/10/11 12:30"}, spacer(), success}},
        {"signed amounts",
         "kestrin",
         104,
         "-250000~1402/01/15~10:20~300000~1402/01/16~11:00",
         {{"action", "deposit"},
          {"amount", "-250,000"}, // an amount keeps its sign
          {"zaman", "1402/01/15 10:20"},
          {"action", "removal"},
          {"amount", "300,000"},
          {"zaman", "1402/01/16 11:00"},
          success}},
        {"two fields", "kestrin", 97, "1~2", {success}},
        {"card: an entry and the balance",
         "sorbel",
         104,
         "Purchase;1000;20240315~5000000",
         {{"action", "Purchase"},
          {"amount", "1000"},
          {"date", "2024/03/15"},
          spacer(),
          {"balance", "5,000,000"},
          success}},
        {"card: the balance alone", "sorbel", 104, "5000000", {noReport, success}},
        {"account: entry codes and month and day",
         "sorbel",
         104,
         "7;1000;20240315~9;2000;20240316~;x~3000000",
         {{"action", ""},
          {"amount", "1000"},
          {"date", "03/15"},
          spacer(),
          {"action", "bill"},
          {"amount", "2000"},
          {"date", "03/16"},
          spacer(),
          {"balance", ";x"}, // no amount: as written
          {"balance", "3,000,000"},
          success},
         accountType},
    });
}

// More records than an edition shows: tarvin and welkarin show ten, kestrin three.
TEST(CommandResponseTranslator, TransactionsBeyondWhatAnEditionShows)
{
    // Eleven records of three fields, with amounts running from 1000 to 1010 so that the last one
    // shown can be identified.
    QStringList fields;
    for (int k = 0; k < 11; ++k)
        fields << QStringLiteral("1") << QString::number(1000 + k) << QStringLiteral("0001011230");
    // The bytes need a name of their own: ReplyCase keeps only a pointer to the text, so they must
    // outlive the translate() calls below.
    const QByteArray response = fields.join(QLatin1Char('~')).toUtf8();
    const struct {
        const char* edition;
        size_t records;
        // Separators stand between records, hence nine for ten. kestrin puts none between its
        // records.
        size_t separators;
    } cases[] = {{"tarvin", 10, 9}, {"welkarin", 10, 9}, {"kestrin", 3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        const Lines got = translate({"", c.edition, 104, response.constData(), {}}).lines;
        size_t records = 0, separators = 0;
        for (const Line& line : got) {
            // Each comparison adds 0 or 1. Counting the "action" lines counts the records, since a
            // record has exactly one.
            records += line.first == "action";
            separators += line == separator();
        }
        EXPECT_EQ(records, c.records);
        EXPECT_EQ(separators, c.separators);
        ASSERT_GE(got.size(), 2u);
        // The last line is the closing spacer, so the success line is the second from the end.
        // Cutting the list off must not cost it.
        EXPECT_EQ(got[got.size() - 2], success);
    }
    // Counted from the end: closing spacer, success, the spacer after the records, the date, the
    // amount. The fifth from the end is thus the amount of the tenth record, 1000 + 9.
    const Lines tarvin = translate({"", "tarvin", 104, response.constData(), {}}).lines;
    // The last record shown is the tenth (amount 1009); a spacer follows it.
    EXPECT_EQ(tarvin[tarvin.size() - 5], (Line{"amount", "1,009"}));
    EXPECT_EQ(tarvin[tarvin.size() - 3], spacer());
}

// Resembles the statement layouts but is not the same: tarvin and welkarin put no spacer between
// the last record and the success line, and the date label is "date" instead of "zaman".
TEST(CommandResponseTranslator, LastTransfers)
{
    const Line v = separator();
    // welkarin shows the first field of a record as it came, while tarvin reads it as a direction
    // code, 0 being "deposit". In the entry form a card request shows the bank's wording and the
    // full date. An account request translates a code (1 transferto, 2 buy, 3 deposit, 5
    // withdrawal, 9 bill) and shows month and day only. Even an empty reply counts as one field
    // and gives the no-report line.
    expectTable({
        {"one field", "welkarin", 87, "", {noReport, success}},
        {"two fields", "welkarin", 87, "a~b", {success}},
        {"as received",
         "welkarin",
         87,
         "Transfer~150000~0001011230~Transfer~20~0001021015",
         {{"action", "Transfer"},
          {"amount", "150,000"},
          {"date", "1378/10/11 12:30"},
          v,
          {"action", "Transfer"},
          {"amount", "20"},
          {"date", "1378/10/12 10:15"},
          success}},
        {"with direction",
         "tarvin",
         87,
         "0~150000~0001011230",
         {{"action", "deposit"}, {"amount", "150,000"}, {"date", "1378/10/11 12:30"}, success}},
        {"card entries",
         "kestrin",
         87,
         "Transfer;20000;20240101~750000",
         {{"action", "Transfer"},
          {"amount", "20000"},
          {"date", "2024/01/01"},
          spacer(),
          {"balance", "750,000"},
          success}},
        {"account entries",
         "kestrin",
         87,
         "1;500;20240101~2;600;20240102~5;700;20240103~3;800;20240104~1000",
         {{"action", "transferto"},
          {"amount", "500"},
          {"date", "01/01"},
          spacer(),
          {"action", "buy"},
          {"amount", "600"},
          {"date", "01/02"},
          spacer(),
          {"action", "withdrawal"},
          {"amount", "700"},
          {"date", "01/03"},
          spacer(),
          {"action", "deposit"},
          {"amount", "800"},
          {"date", "01/04"},
          spacer(),
          {"balance", "1,000"},
          success},
         accountType},
        {"account entries",
         "sorbel",
         87,
         "9;500;20240101~1000",
         {{"action", "bill"}, {"amount", "500"}, {"date", "01/01"}, spacer(), {"balance", "1,000"}, success},
         accountType},
    });
}

// The entries keep the bank's order and are not sorted by date: 2024/01/02 comes before 2024/01/01
// in the second case. The last field is the balance, so a reply of one field has no entries and
// its 1000 is not shown.
TEST(CommandResponseTranslator, LastTenTransactions)
{
    expectTable({
        {"one field", "tarvin", 91, "1000", {noReport, success}},
        {"two entries and the balance in order",
         "welkarin",
         91,
         "B;10;20240102~A;20;20240101~30000",
         {{"action", "B"},
          {"amount", "10"},
          {"date", "2024/01/02"},
          spacer(),
          {"action", "A"},
          {"amount", "20"},
          {"date", "2024/01/01"},
          spacer(),
          {"balance", "30,000"},
          success}},
    });
}

// Records are date, amount and tracking code, and fields left over after the last whole record are
// dropped.
TEST(CommandResponseTranslator, LastBillPayments)
{
    // The sign of the amount chooses the label: -120000 is a BillAmount, while 80000 and also 0
    // are a BillAmountReturn. A blank tracking code is shown as "0". The trailing "~" of the last
    // case matters: it makes an empty third field, without which the record of 1402/03/15 would
    // not be whole.
    expectTable({
        {"two fields", "tarvin", 88, "a~b", {success}},
        {"one whole record, the fourth field ignored",
         "tarvin",
         88,
         "1402/01/15~500~TRK1~1402/02/15",
         {{"date", "1402/01/15"}, {"BillAmountReturn", "500"}, {"trackingcode", "TRK1"}, success}},
        {"blank tracking code, both signs",
         "tarvin",
         88,
         "1402/01/15~-120000~ ~1402/02/15~80000~TRK9~1402/03/15~0~",
         {{"date", "1402/01/15"},
          {"BillAmount", "-120,000"}, // an amount keeps its sign
          {"trackingcode", "0"},
          separator(),
          {"date", "1402/02/15"},
          {"BillAmountReturn", "80,000"},
          {"trackingcode", "TRK9"},
          separator(),
          {"date", "1402/03/15"},
          {"BillAmountReturn", "0"},
          {"trackingcode", "0"},
          success}},
    });
}

// Records are old status, new status and date of change. A reply with fewer than three fields
// shows only success.
TEST(CommandResponseTranslator, ChequeStatus)
{
    // sorbel rearranges the first date alone: X15032024 loses its first character and becomes
    // 20240315, while the second record's date stays as sent. kestrin leaves the dates as they are
    // and stops after three records, so the one dated d4 does not appear. A status without a
    // translation, such as XX, is shown as its code.
    expectTable({
        {"two fields", "sorbel", 92, "NP~PS", {success}, accountType},
        {"first date reversed",
         "sorbel",
         92,
         "NP~PS~X15032024~CL~RT~2024/03/20",
         {{"oldstatus", "NP"},
          {"newstatus", "PS"},
          {"datechangestatus", "20240315"},
          {"oldstatus", "paymentcode"},
          {"newstatus", "RT"},
          {"datechangestatus", "2024/03/20"},
          success},
         accountType},
        {"dates as received",
         "kestrin",
         92,
         "DB~TB~X15032024~PR~XX~2024/03/20~NP~PS~d3~CL~CL~d4",
         {{"oldstatus", "DB"},
          {"newstatus", "TB"},
          {"datechangestatus", "X15032024"},
          {"oldstatus", "PR"},
          {"newstatus", "XX"},
          {"datechangestatus", "2024/03/20"},
          {"oldstatus", "NP"},
          {"newstatus", "PS"},
          {"datechangestatus", "d3"},
          success},
         accountType},
    });
}

// sorbel separates purchases by "~" and their parts by ","; the other editions use "~" for both
// and count the fields in fours.
TEST(CommandResponseTranslator, LastEVouchers)
{
    // A sorbel purchase may end after any of its parts, and its amount is in thousands: 20 is
    // shown as 20000, ungrouped. In the fours form 20000 becomes 20,000, the date is shown as sent
    // and a ninth field is ignored. There a separator follows each purchase, the last one
    // included. A blank sorbel reply, or a single field in tarvin, means nothing was bought.
    expectTable({
        {"one purchase",
         "sorbel",
         99,
         "SER1,PASS1,20,TRK1,0001011230",
         {{"chargeserial", "SER1"},
          {"chargepassword", "PASS1"},
          {"chargeamount", "20000"},
          {"trackingcode", "TRK1"},
          {"zaman", "1378/10/11 12:30"},
          spacer(),
          success}},
        {"three parts, then a serial alone",
         "sorbel",
         99,
         "SER1,PASS1,20~SER2",
         {{"chargeserial", "SER1"},
          {"chargepassword", "PASS1"},
          {"chargeamount", "20000"},
          spacer(),
          {"chargeserial", "SER2"},
          spacer(),
          success}},
        {"four parts, then two",
         "sorbel",
         99,
         "SER1,PASS1,20,TRK1~SER2,PASS2",
         {{"chargeserial", "SER1"},
          {"chargepassword", "PASS1"},
          {"chargeamount", "20000"},
          {"trackingcode", "TRK1"},
          spacer(),
          {"chargeserial", "SER2"},
          {"chargepassword", "PASS2"},
          spacer(),
          success}},
        {"nothing bought", "sorbel", 99, " ", {noReport, success}},
        {"one field", "tarvin", 99, "SER1", {noReport, success}},
        {"whole groups of four",
         "kestrin",
         99,
         "SER1~P1~20000~1402/01/15 10:20~SER2~P2~5000~d2~extra",
         {{"chargeserial", "SER1"},
          {"chargepassword", "P1"},
          {"chargeamount", "20,000"},
          {"zaman", "1402/01/15 10:20"},
          spacer(),
          separator(),
          {"chargeserial", "SER2"},
          {"chargepassword", "P2"},
          {"chargeamount", "5,000"},
          {"zaman", "d2"},
          spacer(),
          separator(),
          success}},
        {"one purchase",
         "welkarin",
         99,
         "SER1~P1~ 10000abc~d",
         {{"chargeserial", "SER1"},
          {"chargepassword", "P1"},
          {"chargeamount", " 10000abc"}, // no amount: as written, not the number of its digits
          {"zaman", "d"},
          spacer(),
          separator(),
          success}},
    });
}

// The helpers behind the layouts, called directly so that inputs the tables do not reach can be
// tried.
TEST(CommandResponseTranslator, ValueLookups)
{
    const EditionSettings s = settings("sorbel");
    // No reply is given: the lookups need only the dictionaries and the settings, and
    // getCommandResponseInfo() is then null.
    const CommandResponseTranslator t(TranslatorContext{QStringLiteral("fa_IR"), s, dictionaries()});
    EXPECT_EQ(t.getCommandResponseInfo(), nullptr);

    // The code is trimmed before it is compared. An unknown code gives an empty text rather than
    // the code itself.
    EXPECT_EQ(t.getDesc(QStringLiteral(" 1 ")), "removal");
    EXPECT_EQ(t.getDesc(QStringLiteral("0")), "deposit");
    EXPECT_EQ(t.getDesc(QStringLiteral("2")), "");

    // Gregorian reply dates: the Persian date, a blank, the time.
    EXPECT_EQ(t.getDateTime(QStringLiteral("20000101123045")), "1378/10/11 12:30:45");
    EXPECT_EQ(t.getDateTime(QStringLiteral("200001011230")), "1378/10/11 12:30");
    // The blank between date and time stays when there is no time, so the value ends in a blank.
    EXPECT_EQ(t.getDateTime(QStringLiteral("20000101")), "1378/10/11 ");
    // A date that cannot be read gives no value at all.
    EXPECT_EQ(t.getDateTime(QStringLiteral("20001341123045")), "");
    // Month 13 above and a text too short for a date here both give an empty value, not a partly
    // converted one.
    EXPECT_EQ(t.getDateTime(QStringLiteral("20")), "");

    // The first character is skipped, then day, month and year are put in reverse: X 15 03 2024
    // gives 2024 03 15. Without that extra character the text is too short and there is no value,
    // which fetchMessage() treats as a missing field.
    EXPECT_EQ(CommandResponseTranslator::getReverse(QStringLiteral("X15032024")), QStringLiteral("20240315"));
    EXPECT_EQ(CommandResponseTranslator::getReverse(QStringLiteral("15032024")), std::nullopt);
    EXPECT_EQ(CommandResponseTranslator::getReverse(QString()), std::nullopt);

    // In these dictionaries only CL has a text that differs from its code; an empty code stays
    // empty.
    const struct {
        const char* code;
        const char* text;
    } cheques[] = {{"CL", "paymentcode"}, {"PS", "PS"}, {"NP", "NP"}, {"DB", "DB"},
                   {"TB", "TB"},          {"PR", "PR"}, {"RT", "RT"}, {"", ""}};
    for (const auto& c : cheques)
        EXPECT_EQ(t.getChequeStatus(QLatin1String(c.code)), QLatin1String(c.text)) << c.code;

    // The flag selects one of two unrelated code tables. 1 is "refund" with it and "active"
    // without; 4 is known only with it, 2 only without. Passing the wrong flag gives a plausible
    // but wrong status, not an error.
    const struct {
        const char* code;
        bool installment;
        const char* text;
    } statuses[] = {{"1", true, "refund"},   {"4", true, "executiv"},      {"2", true, ""},
                    {"1", false, "active"},  {"2", false, "Blocked"},      {"9", false, "requisition"},
                    {"8", false, "invalid"}, {"5", false, "cancellation"}, {"4", false, ""}};
    for (const auto& c : statuses)
        EXPECT_EQ(t.getCardStatus(QLatin1String(c.code), c.installment), QLatin1String(c.text))
            << c.code << " " << c.installment;

    // Both P characters are replaced, so a template can use the password more than once.
    EXPECT_EQ(CommandResponseTranslator::getEVoucherChargeMethodWithResponse(QStringLiteral("*P#P"), "12"), "*12#12");
}

// With no reply not even the spacers are added, and the call still returns true: there was nothing
// to read, so nothing was missing.
TEST(CommandResponseTranslator, WithoutAReplyNothingIsAppended)
{
    const EditionSettings s = settings("tarvin");
    const CommandResponseTranslator t(TranslatorContext{QStringLiteral("fa_IR"), s, dictionaries()});
    NameValueList list;
    EXPECT_TRUE(t.fetchMessage(list, nullptr));
    EXPECT_EQ(list.size(), 0);
}

// Without the request, card and payment labels take their account forms; a repeated call appends
// the same lines again.
TEST(CommandResponseTranslator, WithoutTheRequestAndRepeated)
{
    // kestrin tells card from account owners in this layout, so the label shows which form is
    // taken when the request is null.
    const EditionSettings s = settings("kestrin");
    auto reply = std::make_shared<CommandResponseInfo>();
    reply->setCommand(CommandCode::fundrequestverify);
    reply->setResult(ResultCode::success);
    reply->setResponse(QStringLiteral("Sara"));
    const CommandResponseTranslator t(TranslatorContext{QStringLiteral("fa_IR"), s, dictionaries()}, reply);
    EXPECT_EQ(t.getCommandResponseInfo(), reply);
    NameValueList list;
    // fetchMessage() appends to the list and never clears it; a caller that reuses a list has to
    // empty it first. The translator is const and holds no position in the reply, which is why the
    // second call gives the same lines.
    EXPECT_TRUE(t.fetchMessage(list, nullptr));
    EXPECT_TRUE(t.fetchMessage(list, nullptr));
    const Lines once{spacer(), {"destinationAccountOwner", "Sara"}, spacer()};
    Lines twice = once;
    // The source is the separate vector, because inserting a vector's own range into itself is not
    // allowed.
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(lines(list), twice);
}

// Without the request (a log entry whose request cannot be read), the layouts take their account
// forms: account entries in a statement, account owner and account number labels.
TEST(CommandResponseTranslator, LayoutsWithoutTheRequestTakeTheAccountForms)
{
    // One case for each command and layout that looks at the request. In the first, code 9 becomes
    // "bill" and 20240101 becomes 01/01, both signs of the account form; a card statement would
    // show "9" and the full date.
    const struct {
        const char* edition;
        quint8 command;
        const char* response;
        Lines expected;
    } cases[] = {
        {"sorbel",
         104,
         "9;500;20240101~1000",
         {{"action", "bill"}, {"amount", "500"}, {"date", "01/01"}, spacer(), {"balance", "1,000"}, success}},
        {"kestrin",
         87,
         "2;600;20240102~700",
         {{"action", "buy"}, {"amount", "600"}, {"date", "01/02"}, spacer(), {"balance", "700"}, success}},
        {"welkarin",
         111,
         "x~Sara~100~200~14020115~300",
         {{"payernameaccount", "Sara"},
          {"paymentorginamountwithrial", "100"},
          {"paymentremainamountwithrial", "300"},
          {"fristpaymentdate", "1402/01/15"},
          {"TITLE_LOANAMOUNT", "200"}}},
        {"tarvin",
         118,
         "Ali~100~1~2",
         {{"AccountOwnerFullName", "Ali"},
          {"balanceAccountwithrial", "100"},
          {"accountstatus", "refund"},
          {"openingdate", ""},
          success}},
        {"kestrin",
         118,
         "Ali~Rezaei~5~1~12~x~0101-12345-1~1",
         {{"AccountOwnerName", "Ali"},
          {"AccountOwnerLastName", "Rezaei"},
          {"amount", "5"},
          {"status", "active"},
          {"Installmentfraction", "12"},
          {"AccountType", "Pelam"},
          {"accountnumber", "0101-12345-1"},
          success}},
    };
    // The reply is built by hand because translate() always passes a request, and here the request
    // has to be null.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edition) + " " + std::to_string(c.command));
        const EditionSettings s = settings(c.edition);
        auto reply = std::make_shared<CommandResponseInfo>();
        reply->setCommand(c.command);
        reply->setResult(ResultCode::success);
        reply->setResponse(QString::fromUtf8(c.response));
        const CommandResponseTranslator t(TranslatorContext{QStringLiteral("fa_IR"), s, dictionaries()}, reply);
        NameValueList list;
        EXPECT_TRUE(t.fetchMessage(list, nullptr));
        Lines expected{spacer()};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        expected.push_back(spacer());
        EXPECT_EQ(lines(list), expected);
    }
}

// An amount keeps its sign; a field that is no amount (an optional "-" and digits) is shown as the
// bank wrote it, never as the number its digits would make.
TEST(CommandResponseTranslator, AmountsAreShownAsTheNumbersTheyAreOrAsWritten)
{
    // An error page sent in place of a reply. It contains the digits 503 and no "~", so a reader
    // that collected digits would show a balance of 503.
    const char* html = "<html><body>Service unavailable 503</body></html>";
    // Blanks around a number are dropped, then it is grouped: " 1250000 " becomes 1,250,000.
    // "1,250,000" is not an amount because of its commas and passes through unchanged, so it
    // merely looks the same. "1.5", "-" and "10000000x" pass through as well, and an empty field
    // stays empty instead of becoming 0. The thousands of a sorbel e-voucher follow the same rule:
    // 5 becomes 5000, while "five" gets no zeros appended.
    expectTable({
        {"a debit balance", "sorbel", 101, "-5000", {{"accessbalancewithrial", "-5,000"}, success}},
        {"a balance with a fraction", "tarvin", 101, "1.5", {{"accessbalancewithrial", "1.5"}, success}},
        {"a page instead of a balance", "kestrin", 101, html, {{"accessbalancewithrial", html}, success}},
        {"an empty balance", "welkarin", 101, "", {{"accessbalancewithrial", ""}, success}},
        {"no balance", "sorbel", 101, nullptr, {{"accessbalancewithrial", ""}, success}},
        {"a balance grouped already", "sorbel", 101, "1,250,000", {{"accessbalancewithrial", "1,250,000"}, success}},
        {"a minus alone", "sorbel", 101, "-", {{"accessbalancewithrial", "-"}, success}},
        {"a plain balance", "sorbel", 101, " 1250000 ", {{"accessbalancewithrial", "1,250,000"}, success}},
        {"toll-tag balance in debit", "tarvin", 125, "-12000", {{"balancewithrial", "-12,000"}, success}},
        {"toll-tag balance as a word", "tarvin", 126, "N/A", {{"balancewithrial", "N/A"}, success}},
        {"toll-tag charge",
         "sorbel",
         124,
         "x~2.5~-700",
         {{"completedevoucherrfid", "2.5"}, {"evoucherrfidbalance", "-700"}, success}},
        {"loan amounts",
         "tarvin",
         111,
         "x~Ali~10000000x~-2500000~14020115~",
         {{"payername", "Ali"},
          {"paymentorginamountwithrial", "10000000x"},
          {"paymentremainamountwithrial", ""},
          {"fristpaymentdate", "1402/01/15"},
          {"TITLE_LOANAMOUNT", "-2,500,000"}},
         cardType,
         payByCard},
        {"e-voucher amounts",
         "tarvin",
         99,
         "S1~P1~5000~1402/01/15~S2~P2~5,000~1402/01/16",
         {{"chargeserial", "S1"},
          {"chargepassword", "P1"},
          {"chargeamount", "5,000"},
          {"zaman", "1402/01/15"},
          spacer(),
          separator(),
          {"chargeserial", "S2"},
          {"chargepassword", "P2"},
          {"chargeamount", "5,000"},
          {"zaman", "1402/01/16"},
          spacer(),
          separator(),
          success}},
        {"sorbel e-voucher thousands",
         "sorbel",
         99,
         "S1,P1,5~S2,P2,five",
         {{"chargeserial", "S1"},
          {"chargepassword", "P1"},
          {"chargeamount", "5000"},
          spacer(),
          {"chargeserial", "S2"},
          {"chargepassword", "P2"},
          {"chargeamount", "five"},
          spacer(),
          success}},
    });
}
