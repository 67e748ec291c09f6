// The form models of the toll-tag screens: every check in order with its alert and focus field, and
// exactly what each hands over.
#include <gtest/gtest.h>

#include <limits>

#include "ui/tolltags/TollTagAmountRule.h"
#include "ui/tolltags/TollTagForm.h"
#include "ui/tolltags/TollTagKeys.h"

namespace
{

const QString completeAll = QLatin1String(TollTagKeys::MSG_COMPLETE_ALL_INFO);

// The second entry carries a unit after the number, to show that only the leading digits count.
// The last entry means that the typed amount is used.
const QStringList rfidAmounts{QStringLiteral("50000"), QStringLiteral("100000 rials"), QStringLiteral("Other amount")};
const ListChoice otherAmount{rfidAmounts, 2};
const QString serial13 = QStringLiteral("1234567890123");

// Stands in for the dictionary lookup that chargeOrBalance takes as a function. A key other than
// these two gives a null string.
QString serviceText(const QString& key)
{
    if (key == QLatin1String(TollTagKeys::TITLE_PAY_TOLL_SERVICE_BALANCE))
        return QStringLiteral("Balance");
    if (key == QLatin1String(TollTagKeys::TITLE_PAY_TOLL_SERVICE_EVOUCHER))
        return QStringLiteral("Charge");
    return QString();
}
// The entries must equal the texts from serviceText, since the chosen service is recognised by its
// text. Index 0 leads to command 124 and index 1 to 125.
const QStringList services{QStringLiteral("Charge"), QStringLiteral("Balance")};

} // namespace

// The minimum is checked before the multiple: 25,000 breaks both rules and gets the 30000 alert,
// while 35,000 passes the minimum and gets the 10000 one. Grouping commas are dropped, so "30,000"
// reads as 30000, and a blank entry counts as 0.
TEST(TollTagAmountRule, AListedAmountIsItsLeadingDigitsAndAnOtherAmountIsChecked)
{
    struct Case {
        ListChoice amounts;
        const char* typed;
        qint64 amount;
        const char* alert; // "" when accepted
    };
    // 4,294,997,296 is 2^32 + 30000, so cut to 32 bits it would turn into the acceptable 30000.
    // The twenty nines do not fit 64 bits either and stop at the largest qint64,
    // 9223372036854775807, which is no multiple of 10000.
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
        {{{}, 0}, "", 0, TollTagKeys::MSG_COMPLETE_ALL_INFO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const TollTagAmountRule::Result result = TollTagAmountRule::amount(c.amounts, QLatin1String(c.typed));
        EXPECT_EQ(result.alertKey, QLatin1String(c.alert));
        // The amount is compared for refused cases too: 25,000 is reported as 25000 beside its
        // alert.
        EXPECT_EQ(result.amount, c.amount);
    }
    EXPECT_TRUE(TollTagAmountRule::isOtherAmount(otherAmount));
    EXPECT_FALSE(TollTagAmountRule::isOtherAmount({rfidAmounts, 1}));
    // With an empty list, index 0 is also the would-be last position, yet it must not count as the
    // other amount.
    EXPECT_FALSE(TollTagAmountRule::isOtherAmount({{}, 0}));
}

// An accepted charge joins amount and serial, each closed by "#": 30,000 and the serial give
// "30000#1234567890123#". A balance sends the serial alone. Spaces around the serial are trimmed
// before its length is checked, and both 12 and 14 digits are refused.
TEST(TollTagForm, ChargeOrBalanceChecksTheAmountBeforeTheSerial)
{
    struct Case {
        int service;
        ListChoice amounts;
        const char* typed;
        QString serial;
        // 0 marks a refused case, for which result holds the alert key and focus the field to
        // return to. Amount alerts name no field; the serial alert names serialTextField.
        quint8 command;     // when accepted
        const char* result; // parameters, or the alert key
        const char* focus;
    };
    const Case cases[] = {
        {0, otherAmount, "30,000", serial13, 124, "30000#1234567890123#", ""},
        {0, {rfidAmounts, 0}, "", serial13, 124, "50000#1234567890123#", ""},
        {0, {rfidAmounts, 0}, "", QStringLiteral(" 1234567890123 "), 124, "50000#1234567890123#", ""},
        {1, otherAmount, "25,000", serial13, 125, "1234567890123#", ""}, // no amount rule for the balance
        {0, otherAmount, "25,000", serial13, 0, TollTagKeys::RFID_Error_OtherAmount30000, ""},
        {0, otherAmount, "35,000", serial13, 0, TollTagKeys::RFID_Error_OtherAmount10000, ""},
        {0, otherAmount, "99,999,999,999", serial13, 0, TollTagKeys::RFID_Error_OtherAmount10000, ""},
        {0, otherAmount, "25,000", QStringLiteral("12"), 0, TollTagKeys::RFID_Error_OtherAmount30000, ""},
        {0,
         {rfidAmounts, 0},
         "",
         QStringLiteral("123456789012"),
         0,
         TollTagKeys::RFID_Error_13digits,
         "serialTextField"},
        {1,
         {rfidAmounts, 0},
         "",
         QStringLiteral("12345678901234"),
         0,
         TollTagKeys::RFID_Error_13digits,
         "serialTextField"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + c.serial.toStdString());
        const RequestFormOutcome outcome = TollTagForm::chargeOrBalance({services, c.service}, c.amounts,
                                                                        QLatin1String(c.typed), c.serial, serviceText);
        if (c.command == 0) {
            EXPECT_EQ(outcome.alertKey, QLatin1String(c.result));
            EXPECT_EQ(outcome.focusField, QLatin1String(c.focus));
            continue;
        }
        EXPECT_FALSE(outcome.refused());
        EXPECT_EQ(outcome.command, c.command);
        EXPECT_EQ(outcome.parameters, QLatin1String(c.result));
        EXPECT_EQ(outcome.informations, QString());
        EXPECT_FALSE(outcome.etcSerial) << "the charge screen leaves etcSerial alone";
        EXPECT_EQ(outcome.next, RequestHandOver::Next::PinStep);
    }
    // A service list out of step with the service titles, or none, sends nothing.
    EXPECT_EQ(TollTagForm::chargeOrBalance({{QStringLiteral("Top up")}, 0}, {rfidAmounts, 0}, {}, serial13, serviceText)
                  .alertKey,
              completeAll);
    EXPECT_EQ(TollTagForm::chargeOrBalance({{}, 0}, {rfidAmounts, 0}, {}, serial13, serviceText).alertKey, completeAll);
}

// The second argument tells whether the serial is already stored; if so the outcome is marked
// ignored. Ten digits are enough here, as the 13-digit rule belongs to the charge forms.
TEST(TollTagForm, TheSerialEntryOpensTheServicesUnlessTheSerialIsStored)
{
    const RequestFormOutcome fresh = TollTagForm::serialEntry(QStringLiteral("1234567890"), false);
    EXPECT_EQ(fresh.parameters, "1234567890");
    EXPECT_EQ(fresh.etcSerial, "1234567890");
    EXPECT_EQ(fresh.type, 8);
    EXPECT_EQ(fresh.nextScreen, "EvoucherRFIDServiceListViewController");
    EXPECT_TRUE(TollTagForm::serialEntry(QStringLiteral("1234567890"), true).ignored);
}

TEST(TollTagForm, OnlyCardsWithAnRfPartAreOfferedAndTheCardChargeHandsOverItsNumber)
{
    // The codes are split at ";" and a part has to begin with RF. "BRF;XRF" fails because RF is
    // not at the start of either part, and "R;BL" has no such part, while the empty parts in
    // ";;RFX" do no harm.
    const std::pair<const char*, bool> cards[] = {{"BL;RF01", true}, {"RF", true},       {"R;BL", false},
                                                  {"", false},       {"BRF;XRF", false}, {";;RFX", true}};
    for (const auto& [codes, offered] : cards)
        EXPECT_EQ(TollTagForm::hasRfidService(QLatin1String(codes)), offered) << codes;

    const QStringList numbers{QStringLiteral("6037991234567890"), QStringLiteral("6037990000000001")};
    // Index 1 picks the second number, so a form that took the first card regardless would fail
    // here.
    const RequestFormOutcome charged = TollTagForm::cardCharge({rfidAmounts, 0}, {}, {numbers, 1}, serial13);
    EXPECT_EQ(charged.command, 124);
    EXPECT_EQ(charged.parameters, "50000#1234567890123#");
    EXPECT_EQ(charged.cardNumber, "6037990000000001");
    EXPECT_EQ(charged.informations, QString());
    EXPECT_EQ(charged.type, 8);
    EXPECT_EQ(charged.next, RequestHandOver::Next::PinStep);
    EXPECT_EQ(TollTagForm::cardCharge(otherAmount, QStringLiteral("45,000"), {numbers, 0}, serial13).alertKey,
              QLatin1String(TollTagKeys::RFID_Error_OtherAmount10000));
    EXPECT_EQ(TollTagForm::cardCharge(otherAmount, QStringLiteral("29,990"), {numbers, 0}, serial13).alertKey,
              QLatin1String(TollTagKeys::RFID_Error_OtherAmount30000));
    // No stored card carries the toll service.
    EXPECT_EQ(TollTagForm::cardCharge({rfidAmounts, 0}, {}, {{}, 0}, serial13).alertKey, completeAll);
}

// The last entry, "Another serial", switches to the typed text, which is trimmed and must have 13
// digits. With a stored serial chosen the typed text is not needed and may be empty.
TEST(TollTagForm, TheSerialChargeTakesAStoredSerialOrATyped13DigitOne)
{
    const QStringList serials{QStringLiteral("1111111111111"), QStringLiteral("Another serial")};
    EXPECT_EQ(TollTagForm::serialCharge({rfidAmounts, 0}, {}, {serials, 0}, QString()).parameters,
              "50000#1111111111111#");
    EXPECT_EQ(
        TollTagForm::serialCharge({rfidAmounts, 0}, {}, {serials, 1}, QStringLiteral(" 2222222222222")).parameters,
        "50000#2222222222222#");
    const RequestFormOutcome shortSerial =
        TollTagForm::serialCharge({rfidAmounts, 0}, {}, {serials, 1}, QStringLiteral("222"));
    EXPECT_EQ(shortSerial.alertKey, QLatin1String(TollTagKeys::RFID_Error_13digits));
    EXPECT_EQ(shortSerial.focusField, "serialTextField");
    // Both inputs are wrong here, 25,000 and the one-digit serial, and only the amount's alert is
    // expected.
    EXPECT_EQ(
        TollTagForm::serialCharge(otherAmount, QStringLiteral("25,000"), {serials, 1}, QStringLiteral("2")).alertKey,
        QLatin1String(TollTagKeys::RFID_Error_OtherAmount30000))
        << "the amount is checked first";
    EXPECT_EQ(TollTagForm::serialCharge({rfidAmounts, 0}, {}, {serials, 0}, {}).command, 124);
}
