// The form models of the e-voucher, top-up, cheque and toll-tag screens: every check in order with
// its alert and focus field, and exactly what each hands over.
#include <gtest/gtest.h>

#include <QHash>

#include <limits>

#include "ui/cheques/ChequeForm.h"
#include "ui/tolltags/TollTagKeys.h"
#include "ui/cheques/ChequeKeys.h"
#include "ui/vouchers/DirectedTopUpForm.h"
#include "ui/vouchers/EvoucherForm.h"
#include "ui/tolltags/TollTagAmountRule.h"
#include "ui/tolltags/TollTagForm.h"
#include "ui/vouchers/VoucherKeys.h"

namespace
{

// The operator titles as a dictionary would give them.
QString titleText(const QString& key)
{
    // Built on the first call and kept after that. The forms receive this function as an argument,
    // so the titles they compare against are the four given here and no dictionary has to be
    // loaded.
    static const QHash<QString, QString> texts{{QStringLiteral("TITLE_IRANCELL"), QStringLiteral("Irancell")},
                                               {QStringLiteral("TITLE_MCI"), QStringLiteral("MCI")},
                                               {QStringLiteral("TITLE_RIGHTEL"), QStringLiteral("Rightel")},
                                               {QStringLiteral("TITLE_TALIA"), QStringLiteral("Talia")}};
    // A key outside the table gives an empty string, not a failure.
    return texts.value(key);
}

// Same texts as titleText gives, so a chosen entry can be matched to its title. The tests refer to
// entries by position: 0 Irancell, 1 MCI, 2 Rightel, 3 Talia. Reordering this list changes what
// the case tables below mean.
const QStringList fourOperators{QStringLiteral("Irancell"), QStringLiteral("MCI"), QStringLiteral("Rightel"),
                                QStringLiteral("Talia")};
const QStringList amounts{QStringLiteral("20000"), QStringLiteral("50000")};
// The alert key expected wherever a choice or a required text is missing; the voucher, cheque and
// toll-tag tests share it.
const QString completeAll = QLatin1String(VoucherKeys::MSG_COMPLETE_ALL_INFO);

} // namespace

// Runs one purchase per row and compares the alert, the parameter text and, for accepted rows, the
// step that follows. Parameters have the form code#amount#, with a closing separator.
TEST(EvoucherForm, PurchaseHandsOverTheEditionsOperatorCodeAndTheAmountShown)
{
    struct Case {
        Edition edition;
        QStringList operators;
        int op;
        QStringList amounts;
        int amount;
        QString parameters; // "" when refused
        QString alert;
    };
    // The code depends on operator and edition together. Position 2 (Rightel) gives 5 for tarvin
    // but 3 for sorbel and welkarin, while tarvin uses 3 for Talia at position 3. So tarvin with
    // position 2 and amount 0 yields 5#20000#, and welkarin with amount 1 yields 3#50000#.
    const Case cases[] = {
        {Edition::tarvin, fourOperators, 2, amounts, 0, QStringLiteral("5#20000#"), {}},
        {Edition::sorbel, fourOperators, 2, amounts, 0, QStringLiteral("3#20000#"), {}},
        {Edition::welkarin, fourOperators, 2, amounts, 1, QStringLiteral("3#50000#"), {}},
        {Edition::tarvin, fourOperators, 3, amounts, 1, QStringLiteral("3#50000#"), {}},
        {Edition::kestrin, fourOperators, 0, amounts, 0, QStringLiteral("1#20000#"), {}},
        {Edition::tarvin, fourOperators, 1, amounts, 0, QStringLiteral("2#20000#"), {}},
        // A list out of step with the title keys, an empty list, a choice outside the list.
        {Edition::tarvin, {QStringLiteral("Hamrah")}, 0, amounts, 0, {}, completeAll},
        {Edition::tarvin, {}, 0, amounts, 0, {}, completeAll},
        {Edition::tarvin, fourOperators, 0, {}, 0, {}, completeAll},
        {Edition::tarvin, fourOperators, 0, amounts, 2, {}, completeAll},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters.toStdString() + " / " + c.alert.toStdString());
        // Each braced pair is a list with the index chosen in it. The operator's text is looked up
        // through titleText, which is why a list holding only "Hamrah" is refused although index 0
        // exists in it.
        const RequestFormOutcome outcome =
            EvoucherForm::purchase(c.edition, {c.operators, c.op}, {c.amounts, c.amount}, titleText);
        EXPECT_EQ(outcome.alertKey, c.alert);
        EXPECT_EQ(outcome.parameters, c.parameters);
        // Refused rows must not get past this check: some have an empty operator list, and at() on
        // it would be out of range.
        if (c.alert.isEmpty()) {
            EXPECT_EQ(outcome.informations, c.operators.at(c.op));
            EXPECT_EQ(outcome.next, RequestHandOver::Next::PinStep);
            // The outcome leaves the command unset here, unlike the directed top-up below, which
            // sets 61 itself.
            EXPECT_FALSE(outcome.command) << "the menu set the command";
        }
    }
}

TEST(EvoucherForm, TheAmountListFollowsTheOperatorEntryAndTheEdition)
{
    struct Case {
        Edition edition;
        int index;
        const char* key;
    };
    // Positions 0 and 1 lead to the Irancell and MCI lists. From position 2 on, the edition
    // matters: tarvin has its own Rightel list at 2 and gets the Talia list at 3 and also at 6,
    // past the end of the four operators. The sorbel and kestrin rows get the common Rightel list
    // at 2 and 3.
    const Case cases[] = {
        {Edition::tarvin, 0, VoucherKeys::voucher_amounts_Irancell},
        {Edition::sorbel, 1, VoucherKeys::voucher_amounts_mci},
        {Edition::tarvin, 2, VoucherKeys::voucher_amounts_tarvin_rightel},
        {Edition::tarvin, 3, VoucherKeys::voucher_amounts_talia},
        {Edition::tarvin, 6, VoucherKeys::voucher_amounts_talia},
        {Edition::sorbel, 2, VoucherKeys::voucher_amounts_rightel},
        {Edition::kestrin, 3, VoucherKeys::voucher_amounts_rightel},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EvoucherForm::amountsKey(c.edition, c.index), QLatin1String(c.key)) << c.index;
    // The two operator-list lookups split the editions separately: for a purchase tarvin gets the
    // tarvin list and kestrin the common one, for the last three welkarin gets the tarvin list and
    // sorbel the common one.
    EXPECT_EQ(EvoucherForm::purchaseOperatorsKey(Edition::tarvin), QLatin1String(VoucherKeys::operators_list_tarvin));
    EXPECT_EQ(EvoucherForm::purchaseOperatorsKey(Edition::kestrin), QLatin1String(VoucherKeys::operators_list));
    EXPECT_EQ(EvoucherForm::lastThreeOperatorsKey(Edition::sorbel), QLatin1String(VoucherKeys::operators_list));
    EXPECT_EQ(EvoucherForm::lastThreeOperatorsKey(Edition::welkarin),
              QLatin1String(VoucherKeys::operators_list_tarvin));
}

TEST(EvoucherForm, LastThreeHandsOverTheCodeAlone)
{
    // Rightel and Talia both give 3, and no edition is passed in, so the tarvin code 5 of a
    // purchase does not appear here. The code stands without a closing separator.
    const std::pair<int, QString> cases[] = {{0, QStringLiteral("1")}, {1, QStringLiteral("2")},
                                             {2, QStringLiteral("3")}, {3, QStringLiteral("3")}};
    for (const auto& [index, code] : cases) {
        const RequestFormOutcome outcome = EvoucherForm::lastThree({fourOperators, index}, titleText);
        EXPECT_EQ(outcome.parameters, code);
        EXPECT_EQ(outcome.informations, fourOperators.at(index));
        EXPECT_FALSE(outcome.refused());
    }
    // An unknown operator and an empty list end in the same alert, as in a purchase.
    EXPECT_EQ(EvoucherForm::lastThree({{QStringLiteral("Hamrah")}, 0}, titleText).alertKey, completeAll);
    EXPECT_EQ(EvoucherForm::lastThree({{}, 0}, titleText).alertKey, completeAll);
}

TEST(DirectedTopUpForm, TheNumberStepAcceptsThreeShapesAndSendsThe98Form)
{
    struct Case {
        const char* typed;
        // A null pointer marks refusal, so the loop can tell it apart from any text, an empty one
        // included.
        const char* sent; // null when refused
    };
    // Eleven digits beginning with 0 lose the 0 and gain 98: 09121234567 becomes 98 + 9121234567.
    // Twelve digits beginning with 98 pass unchanged. Thirteen digits get 98 put in front as they
    // are, which makes fifteen. The refused rows each miss one of these shapes by length or by
    // first digits.
    const Case cases[] = {
        {"09121234567", "989121234567"},
        {"989121234567", "989121234567"},
        {"1234567890123", "981234567890123"},
        {"9121234567", nullptr},   // ten digits: the short-number alert
        {"19121234567", nullptr},  // eleven, not beginning with 0
        {"971234567890", nullptr}, // twelve, not beginning with 98
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const RequestFormOutcome outcome = DirectedTopUpForm::numberStep(Edition::tarvin, QLatin1String(c.typed));
        // A refused row has no sent number to compare, so it ends after the alert check.
        if (!c.sent) {
            EXPECT_EQ(outcome.alertKey, QLatin1String(VoucherKeys::MSG_MOBILE_NUMBER_SHORT_LENGTH_FULLMESSAGE));
            continue;
        }
        EXPECT_FALSE(outcome.refused());
        EXPECT_EQ(outcome.parameters, QLatin1String(c.sent));
        EXPECT_EQ(outcome.nextScreen, "TarvinDirectedEvocherViewController");
    }
    // The edition picks the following screen by name: kestrin has one of its own, while sorbel
    // shares the one tarvin opens.
    EXPECT_EQ(DirectedTopUpForm::numberStep(Edition::kestrin, QStringLiteral("09121234567")).nextScreen,
              "KestrinDirectedEvocherViewController");
    EXPECT_EQ(DirectedTopUpForm::numberStep(Edition::sorbel, QStringLiteral("09121234567")).nextScreen,
              "TarvinDirectedEvocherViewController");
}

TEST(DirectedTopUpForm, TheNumberChoiceFillsTheOwnNumberAndLeavesOtherTextAlone)
{
    // Choice 0 puts the own number in whatever the field held, so 0935 is overwritten. Choice 1
    // changes the field only if it still holds the own number, which is then replaced by 9893;
    // text the user typed, such as 0935, stays.
    const QString own = QStringLiteral("989121110000");
    EXPECT_EQ(DirectedTopUpForm::numberAfterChoice(0, QString(), own), own);
    EXPECT_EQ(DirectedTopUpForm::numberAfterChoice(0, QStringLiteral("0935"), own), own);
    EXPECT_EQ(DirectedTopUpForm::numberAfterChoice(1, own, own), "9893");
    EXPECT_EQ(DirectedTopUpForm::numberAfterChoice(1, QStringLiteral("0935"), own), "0935");
}

TEST(DirectedTopUpForm, TheSecondStepHandsOverCommand61WithTheDirectedCodes)
{
    // Already in the 98 form that the number step hands on; this step appends it unchanged.
    const QString number = QStringLiteral("989121234567");
    const QStringList tenThousand{QStringLiteral("10000"), QStringLiteral("20000")};
    // The two ways of giving an amount differ in one character: the listed form closes with a
    // separator after the number, the typed form does not. Both texts must be kept exactly.
    struct Case {
        int op;
        const char* listed; // code # amount # number #
        const char* typed;  // code # amount # number
    };
    // No edition is passed to these steps, so Rightel is 5 and Talia 3 in each case, the same
    // codes a tarvin purchase uses.
    const Case cases[] = {
        {0, "1#10000#989121234567#", "1#10000#989121234567"},
        {1, "2#10000#989121234567#", "2#10000#989121234567"},
        {2, "5#10000#989121234567#", "5#10000#989121234567"},
        {3, "3#10000#989121234567#", "3#10000#989121234567"},
    };
    for (const Case& c : cases) {
        const RequestFormOutcome listed =
            DirectedTopUpForm::listedAmountStep({fourOperators, c.op}, {tenThousand, 0}, number, titleText);
        EXPECT_EQ(listed.parameters, QLatin1String(c.listed));
        // This step sets the command itself, so the outcome does not depend on one chosen earlier.
        EXPECT_EQ(listed.command, 61);
        EXPECT_EQ(listed.informations, fourOperators.at(c.op));
        EXPECT_EQ(listed.next, RequestHandOver::Next::PinStep);
        const RequestFormOutcome typed =
            DirectedTopUpForm::typedAmountStep({fourOperators, c.op}, QStringLiteral("10000"), number, titleText);
        EXPECT_EQ(typed.parameters, QLatin1String(c.typed));
        EXPECT_EQ(typed.command, 61);
    }
    // Any typed amount text is taken, an empty one too.
    EXPECT_EQ(DirectedTopUpForm::typedAmountStep({fourOperators, 0}, QString(), number, titleText).parameters,
              "1##989121234567");
    // An operator out of step with the titles, or no list, is refused.
    for (const QStringList& operators : {QStringList{QStringLiteral("Hamrah")}, QStringList{}}) {
        // The operator is checked in both variants, even where the amount given is valid.
        EXPECT_EQ(DirectedTopUpForm::listedAmountStep({operators, 0}, {tenThousand, 0}, number, titleText).alertKey,
                  completeAll);
        EXPECT_EQ(DirectedTopUpForm::typedAmountStep({operators, 0}, QStringLiteral("1"), number, titleText).alertKey,
                  completeAll);
    }
    // A missing amount is refused only when it should come from the list; the empty typed text
    // above went through as 1##989121234567.
    EXPECT_EQ(DirectedTopUpForm::listedAmountStep({fourOperators, 0}, {{}, 0}, number, titleText).alertKey,
              completeAll);
    // Positions 2 and 3 give the same keys as the tarvin voucher lists, but position 4 gives an
    // empty key here, whereas EvoucherForm::amountsKey still answered position 6 with the Talia
    // list.
    EXPECT_EQ(DirectedTopUpForm::amountsKey(3), QLatin1String(VoucherKeys::voucher_amounts_talia));
    EXPECT_EQ(DirectedTopUpForm::amountsKey(2), QLatin1String(VoucherKeys::voucher_amounts_tarvin_rightel));
    EXPECT_TRUE(DirectedTopUpForm::amountsKey(4).isEmpty());
}

TEST(ChequeForm, TheMenuOffersTheAccountsOperationsInTheFixedOrderEachOnce)
{
    using ChequeKeys::TITLE_CHEQUE_BLOCK;
    using ChequeKeys::TITLE_CHEQUE_CONFRIM_AMOUNT;
    using ChequeKeys::TITLE_CHEQUE_ISSUE_REPORT;
    using ChequeKeys::TITLE_CHEQUE_ISSUE_REUQEST;
    using ChequeKeys::TITLE_CHEQUE_STATUS;
    struct Case {
        Edition edition;
        const char* services;
        std::vector<const char*> rows;
    };
    // A service part counts by its first two letters, so CS01 means CS and CPX means CP, while a
    // lone C and an empty part are skipped. CC, CR, CP, CB and CS map to the rows in that order,
    // whatever order the services come in: CS01;CB;BL;CS gives block, then status once. In the
    // sorbel rows the answer is status alone and in the kestrin row nothing, whatever the
    // services.
    const Case cases[] = {
        {Edition::tarvin, "", {}},
        {Edition::tarvin, "BL;PU;RF", {}},
        {Edition::tarvin, "CS01;CB;BL;CS", {TITLE_CHEQUE_BLOCK, TITLE_CHEQUE_STATUS}},
        {Edition::tarvin, "CC;;CR", {TITLE_CHEQUE_CONFRIM_AMOUNT, TITLE_CHEQUE_ISSUE_REUQEST}},
        {Edition::tarvin, "C;CPX", {TITLE_CHEQUE_ISSUE_REPORT}},
        {Edition::welkarin,
         "CS;CB;CP;CR;CC",
         {TITLE_CHEQUE_CONFRIM_AMOUNT, TITLE_CHEQUE_ISSUE_REUQEST, TITLE_CHEQUE_ISSUE_REPORT, TITLE_CHEQUE_BLOCK,
          TITLE_CHEQUE_STATUS}},
        {Edition::sorbel, "", {TITLE_CHEQUE_STATUS}},
        {Edition::sorbel, "CC;CB", {TITLE_CHEQUE_STATUS}},
        {Edition::kestrin, "CC;CS", {}},
    };
    for (const Case& c : cases) {
        QStringList expected;
        for (const char* key : c.rows)
            expected << QLatin1String(key);
        // Comparing whole lists checks order and repeats as well as membership.
        QStringList rows;
        for (const ChequeForm::MenuRow& row : ChequeForm::menuRows(c.edition, QLatin1String(c.services)))
            rows << row.titleKey;
        EXPECT_EQ(rows, expected) << c.services;
    }
}

TEST(ChequeForm, TheSerialFormChecksInOrderAndHandsOverSerialSeriesAndAmount)
{
    struct Case {
        Edition edition;
        // The command decides whether the amount matters: 96 needs one and sends it, 92 and 94
        // leave it out of the parameters.
        quint8 command;
        const char* serial;
        const char* series;
        const char* amount;
        const char* parameters; // null when refused
    };
    // Serial and series travel as text and keep leading zeros (0012#034), while the amount is read
    // as a number: 0,025,000 becomes 25000, and 3,000,000,000 must survive although it exceeds a
    // signed 32-bit integer. With 96 an empty or zero amount is refused. The sorbel row goes
    // through without a series yet keeps the separator (00123#), but an empty serial is refused
    // there too. A series of one blank counts as empty.
    const Case cases[] = {
        {Edition::tarvin, 96, "12", "34", "3,000,000,000", "12#34#3000000000"},
        {Edition::tarvin, 96, "12", "34", "0,025,000", "12#34#25000"},
        {Edition::tarvin, 92, "0012", "034", "", "0012#034"},
        {Edition::tarvin, 94, "1", "2", "5,000", "1#2"},
        {Edition::sorbel, 92, "00123", "", "", "00123#"},
        {Edition::tarvin, 96, "12", "34", "", nullptr},
        {Edition::tarvin, 96, "12", "34", "0", nullptr},
        {Edition::tarvin, 92, "", "34", "", nullptr},
        {Edition::tarvin, 92, "12", "", "", nullptr},
        {Edition::welkarin, 94, "12", " ", "", nullptr},
        {Edition::sorbel, 92, "", "", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.serial) + "/" + c.series + "/" + c.amount);
        // The raw field texts go in, commas and blanks included; cleaning them up is the form's
        // work.
        const RequestFormOutcome outcome = ChequeForm::serialStep(
            c.edition, c.command, QLatin1String(c.serial), QLatin1String(c.series), QLatin1String(c.amount));
        if (!c.parameters) {
            EXPECT_EQ(outcome.alertKey, completeAll);
            continue;
        }
        EXPECT_FALSE(outcome.refused());
        EXPECT_EQ(outcome.parameters, QLatin1String(c.parameters));
        EXPECT_EQ(outcome.next, RequestHandOver::Next::PinStep);
    }
    EXPECT_EQ(ChequeForm::serialTitleKey(92), QLatin1String(ChequeKeys::TITLE_CHEQUE_STATUS));
    EXPECT_EQ(ChequeForm::serialTitleKey(96), QLatin1String(ChequeKeys::TITLE_CHEQUE_CONFRIM_AMOUNT));
    // A command without a serial form, such as 95, has an empty title key.
    EXPECT_TRUE(ChequeForm::serialTitleKey(95).isEmpty());
}

TEST(ChequeForm, TheBookSizeFollowsTheChosenIndexNotItsText)
{
    // The sizes are spelled as words so that reading the text as a number would fail. Index 0, 1
    // and 2 stand for 10, 25 and 50, so index 1 sends 0123#25.
    const QStringList sizes{QStringLiteral("ten"), QStringLiteral("twenty-five"), QStringLiteral("fifty")};
    EXPECT_EQ(ChequeForm::bookStep(QStringLiteral("0123"), {sizes, 1}).parameters, "0123#25");
    EXPECT_EQ(ChequeForm::bookStep(QStringLiteral("0123"), {sizes, 0}).parameters, "0123#10");
    EXPECT_EQ(ChequeForm::bookStep(QStringLiteral("9"), {sizes, 2}).parameters, "9#50");
    EXPECT_EQ(ChequeForm::bookStep(QString(), {sizes, 1}).alertKey, completeAll);
    // An empty list is refused even though index 0 alone would name a size.
    EXPECT_EQ(ChequeForm::bookStep(QStringLiteral("0123"), {{}, 0}).alertKey, completeAll);
}

namespace
{

// The second entry carries a word after the number, to show that its digits are cut out. The last
// entry has none and means that the amount is typed.
const QStringList rfidAmounts{QStringLiteral("50000"), QStringLiteral("100000 rials"), QStringLiteral("Other amount")};
const ListChoice otherAmount{rfidAmounts, 2};
// Exactly thirteen digits, the length the charge and balance checks require.
const QString serial13 = QStringLiteral("1234567890123");

QString serviceText(const QString& key)
{
    if (key == QLatin1String(TollTagKeys::TITLE_PAY_TOLL_SERVICE_BALANCE))
        return QStringLiteral("Balance");
    if (key == QLatin1String(TollTagKeys::TITLE_PAY_TOLL_SERVICE_EVOUCHER))
        return QStringLiteral("Charge");
    return QString();
}
// The service is recognised by its text through serviceText, not by its position, so these texts
// must match that function's answers.
const QStringList services{QStringLiteral("Charge"), QStringLiteral("Balance")};

} // namespace

TEST(TollTagAmountRule, AListedAmountIsItsLeadingDigitsAndAnOtherAmountIsChecked)
{
    struct Case {
        ListChoice amounts;
        const char* typed;
        // The amount read is reported with a refusal too, so rows with an alert still expect a
        // number, such as 25000.
        qint64 amount;
        const char* alert; // "" when accepted
    };
    // A typed amount must be at least 30,000 and a multiple of 10,000, checked in that order:
    // 29,990 breaks both and gets the minimum alert, 35,000 only the second. Empty or blank text
    // reads as 0. 4,294,997,296 is 2^32 + 30,000, so cutting it to 32 bits would leave an
    // acceptable 30,000. Twenty nines exceed 64 bits and stop at the largest qint64, which ends in
    // 5807 and so fails the multiple check.
    const Case cases[] = {
        {{rfidAmounts, 0}, "", 50000, ""},
        {{rfidAmounts, 1}, "", 100000, ""},
        {otherAmount, "30,000", 30000, ""},
        {otherAmount, "1,230,000", 1230000, ""},
        {otherAmount, "25,000", 25000, TollTagKeys::RFID_Error_OtherAmount30000},
        {otherAmount, "29,990", 29990, TollTagKeys::RFID_Error_OtherAmount30000},
        {otherAmount, "", 0, TollTagKeys::RFID_Error_OtherAmount30000},
        {otherAmount, "  ", 0, TollTagKeys::RFID_Error_OtherAmount30000},
        {otherAmount, "35,000", 35000, TollTagKeys::RFID_Error_OtherAmount10000},
        {otherAmount, "45,000", 45000, TollTagKeys::RFID_Error_OtherAmount10000},
        // Past 32 bits, read whole: refused as not a multiple, never wrapped into an accepted amount.
        {otherAmount, "99,999,999,999", 99999999999LL, TollTagKeys::RFID_Error_OtherAmount10000},
        {otherAmount, "4,294,997,296", 4294997296LL, TollTagKeys::RFID_Error_OtherAmount10000},
        {otherAmount, "99999999999999999999", std::numeric_limits<qint64>::max(),
         TollTagKeys::RFID_Error_OtherAmount10000},
        {{{}, 0}, "", 0, VoucherKeys::MSG_COMPLETE_ALL_INFO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const TollTagAmountRule::Result result = TollTagAmountRule::amount(c.amounts, QLatin1String(c.typed));
        EXPECT_EQ(result.alertKey, QLatin1String(c.alert));
        EXPECT_EQ(result.amount, c.amount);
    }
    EXPECT_TRUE(TollTagAmountRule::isOtherAmount(otherAmount));
    EXPECT_FALSE(TollTagAmountRule::isOtherAmount({rfidAmounts, 1}));
    // With an empty list, index 0 does not count as the typed-amount entry.
    EXPECT_FALSE(TollTagAmountRule::isOtherAmount({{}, 0}));
}

TEST(TollTagForm, ChargeOrBalanceChecksTheAmountBeforeTheSerial)
{
    struct Case {
        int service;
        ListChoice amounts;
        const char* typed;
        QString serial;
        // 0 marks a refused row, and the result column then holds the alert key in place of the
        // parameters.
        quint8 command;     // when accepted
        const char* result; // parameters, or the alert key
        const char* focus;
    };
    // Charge gives 124 and amount#serial#, balance gives 125 and the serial alone, so an amount of
    // 25,000 does not stop it. Blanks around the serial are dropped before the length check, and
    // twelve or fourteen digits are refused. When amount and serial are both wrong (25,000 with
    // 12), the amount alert wins. Only the serial alert names a field to focus.
    const Case cases[] = {
        {0, otherAmount, "30,000", serial13, 124, "30000#1234567890123#", ""},
        {0, {rfidAmounts, 0}, "", serial13, 124, "50000#1234567890123#", ""},
        {0, {rfidAmounts, 0}, "", QStringLiteral(" 1234567890123 "), 124, "50000#1234567890123#", ""},
        {1, otherAmount, "25,000", serial13, 125, "1234567890123#", ""}, // no amount rule for the balance
        {0, otherAmount, "25,000", serial13, 0, TollTagKeys::RFID_Error_OtherAmount30000, ""},
        {0, otherAmount, "35,000", serial13, 0, TollTagKeys::RFID_Error_OtherAmount10000, ""},
        {0, otherAmount, "99,999,999,999", serial13, 0, TollTagKeys::RFID_Error_OtherAmount10000, ""},
        {0, otherAmount, "25,000", QStringLiteral("12"), 0, TollTagKeys::RFID_Error_OtherAmount30000, ""},
        {0, {rfidAmounts, 0}, "", QStringLiteral("123456789012"), 0, TollTagKeys::RFID_Error_13digits,
         "serialTextField"},
        {1, {rfidAmounts, 0}, "", QStringLiteral("12345678901234"), 0, TollTagKeys::RFID_Error_13digits,
         "serialTextField"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + c.serial.toStdString());
        const RequestFormOutcome outcome =
            TollTagForm::chargeOrBalance({services, c.service}, c.amounts, QLatin1String(c.typed), c.serial, serviceText);
        if (c.command == 0) {
            EXPECT_EQ(outcome.alertKey, QLatin1String(c.result));
            EXPECT_EQ(outcome.focusField, QLatin1String(c.focus));
            continue;
        }
        EXPECT_FALSE(outcome.refused());
        EXPECT_EQ(outcome.command, c.command);
        EXPECT_EQ(outcome.parameters, QLatin1String(c.result));
        // Information text stays empty for toll tags, whereas the voucher forms put the operator's
        // name there.
        EXPECT_EQ(outcome.informations, QString());
        EXPECT_FALSE(outcome.etcSerial) << "the charge screen leaves etcSerial alone";
        EXPECT_EQ(outcome.next, RequestHandOver::Next::PinStep);
    }
    // A service list out of step with the service titles, or none, sends nothing.
    EXPECT_EQ(TollTagForm::chargeOrBalance({{QStringLiteral("Top up")}, 0}, {rfidAmounts, 0}, {}, serial13, serviceText)
                  .alertKey,
              completeAll);
    // The amount and serial are valid here, so the alert can come only from the service choice.
    EXPECT_EQ(TollTagForm::chargeOrBalance({{}, 0}, {rfidAmounts, 0}, {}, serial13, serviceText).alertKey, completeAll);
}

TEST(TollTagForm, TheSerialEntryOpensTheServicesUnlessTheSerialIsStored)
{
    // Ten digits are accepted, so the thirteen-digit rule of the charge does not apply at this
    // entry. The serial is handed over twice, as parameters and as etcSerial, because the charge
    // outcome does not fill the latter.
    const RequestFormOutcome fresh = TollTagForm::serialEntry(QStringLiteral("1234567890"), false);
    EXPECT_EQ(fresh.parameters, "1234567890");
    EXPECT_EQ(fresh.etcSerial, "1234567890");
    EXPECT_EQ(fresh.type, 8);
    EXPECT_EQ(fresh.nextScreen, "EvoucherRFIDServiceListViewController");
    // A serial already stored gives an ignored outcome, separate from a refusal with an alert.
    EXPECT_TRUE(TollTagForm::serialEntry(QStringLiteral("1234567890"), true).ignored);
}

TEST(TollTagForm, OnlyCardsWithAnRfPartAreOfferedAndTheCardChargeHandsOverItsNumber)
{
    // A part must begin with RF: RF01 and RFX qualify, BRF and XRF do not, and a lone R is too
    // short. Empty parts before a match do no harm.
    const std::pair<const char*, bool> cards[] = {{"BL;RF01", true}, {"RF", true},   {"R;BL", false},
                                                  {"", false},       {"BRF;XRF", false}, {";;RFX", true}};
    for (const auto& [codes, offered] : cards)
        EXPECT_EQ(TollTagForm::hasRfidService(QLatin1String(codes)), offered) << codes;

    // Index 1 is chosen below, so taking the first card by mistake would show up in the number
    // handed over.
    const QStringList numbers{QStringLiteral("6037991234567890"), QStringLiteral("6037990000000001")};
    const RequestFormOutcome charged = TollTagForm::cardCharge({rfidAmounts, 0}, {}, {numbers, 1}, serial13);
    EXPECT_EQ(charged.command, 124);
    EXPECT_EQ(charged.parameters, "50000#1234567890123#");
    // The card number has a field of its own; the parameters hold just amount and serial, in the
    // same form as a charge from the service screen.
    EXPECT_EQ(charged.cardNumber, "6037990000000001");
    EXPECT_EQ(charged.informations, QString());
    EXPECT_EQ(charged.type, 8);
    EXPECT_EQ(charged.next, RequestHandOver::Next::PinStep);
    // A typed amount follows the same two rules here, with the multiple alert for 45,000 and the
    // minimum alert for 29,990.
    EXPECT_EQ(TollTagForm::cardCharge(otherAmount, QStringLiteral("45,000"), {numbers, 0}, serial13).alertKey,
              QLatin1String(TollTagKeys::RFID_Error_OtherAmount10000));
    EXPECT_EQ(TollTagForm::cardCharge(otherAmount, QStringLiteral("29,990"), {numbers, 0}, serial13).alertKey,
              QLatin1String(TollTagKeys::RFID_Error_OtherAmount30000));
    // No stored card carries the toll service.
    EXPECT_EQ(TollTagForm::cardCharge({rfidAmounts, 0}, {}, {{}, 0}, serial13).alertKey, completeAll);
}

TEST(TollTagForm, TheSerialChargeTakesAStoredSerialOrATyped13DigitOne)
{
    // The last entry stands for a typed serial, much as the last amount stands for a typed amount.
    // With index 0 the stored serial is sent and the empty typed text does not matter; with index
    // 1 the typed text is trimmed and must have thirteen digits.
    const QStringList serials{QStringLiteral("1111111111111"), QStringLiteral("Another serial")};
    EXPECT_EQ(TollTagForm::serialCharge({rfidAmounts, 0}, {}, {serials, 0}, QString()).parameters,
              "50000#1111111111111#");
    EXPECT_EQ(TollTagForm::serialCharge({rfidAmounts, 0}, {}, {serials, 1}, QStringLiteral(" 2222222222222")).parameters,
              "50000#2222222222222#");
    const RequestFormOutcome shortSerial =
        TollTagForm::serialCharge({rfidAmounts, 0}, {}, {serials, 1}, QStringLiteral("222"));
    // The refusal carries the alert and the field to return to, the same pair as on the charge or
    // balance screen.
    EXPECT_EQ(shortSerial.alertKey, QLatin1String(TollTagKeys::RFID_Error_13digits));
    EXPECT_EQ(shortSerial.focusField, "serialTextField");
    EXPECT_EQ(TollTagForm::serialCharge(otherAmount, QStringLiteral("25,000"), {serials, 1}, QStringLiteral("2")).alertKey,
              QLatin1String(TollTagKeys::RFID_Error_OtherAmount30000))
        << "the amount is checked first";
    // The command is 124, as for the other two ways of charging a tag.
    EXPECT_EQ(TollTagForm::serialCharge({rfidAmounts, 0}, {}, {serials, 0}, {}).command, 124);
}
