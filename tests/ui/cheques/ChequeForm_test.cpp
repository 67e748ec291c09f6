// The form model of the cheque screens: every check in order with its alert and focus field, and
// exactly what it hands over.
#include <gtest/gtest.h>

#include "ui/cheques/ChequeForm.h"
#include "ui/cheques/ChequeKeys.h"

namespace
{

// The serial form and the book form are both expected to refuse with this one key, so one constant
// serves both tests below.
const QString completeAll = QLatin1String(ChequeKeys::MSG_COMPLETE_ALL_INFO);

} // namespace

TEST(ChequeForm, TheMenuOffersTheAccountsOperationsInTheFixedOrderEachOnce)
{
    using ChequeKeys::TITLE_CHEQUE_BLOCK;
    using ChequeKeys::TITLE_CHEQUE_CONFRIM_AMOUNT;
    using ChequeKeys::TITLE_CHEQUE_ISSUE_REPORT;
    using ChequeKeys::TITLE_CHEQUE_ISSUE_REUQEST;
    using ChequeKeys::TITLE_CHEQUE_STATUS;
    // The rows are title keys, not translated texts, so the table needs no dictionary.
    struct Case {
        Edition edition;
        const char* services;
        std::vector<const char*> rows;
    };
    // The expected order is the menu's own, not that of the services string: "CS01;CB;BL;CS" names
    // the status code first, yet the block row leads, and CS01 and CS together give a single
    // status row. "CPX" still gives the report row, while a lone "C", an empty piece between two
    // semicolons and codes such as BL give nothing. The sorbel cases show the status row whatever
    // the services say, and the kestrin case shows no row even with CC and CS.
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
        // Whole lists are compared, so a wrong order, a repeated row and an extra row all fail.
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
        quint8 command;
        const char* serial;
        const char* series;
        const char* amount;
        const char* parameters; // null when refused
    };
    // Only the amount is treated as a number: "0,025,000" becomes 25000, while "0012" and "034"
    // keep their zeros. 3000000000 is above 2147483647, so an amount squeezed into a signed 32-bit
    // integer would fail the first case. Command 94 leaves out the amount it is given, and sorbel
    // without a series still keeps the separator, as in "00123#". An amount of "0" and a series of
    // one space count as missing.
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
        // The first operand must be a std::string, because two plain character pointers cannot be
        // added.
        SCOPED_TRACE(std::string(c.serial) + "/" + c.series + "/" + c.amount);
        const RequestFormOutcome outcome = ChequeForm::serialStep(c.edition, c.command, QLatin1String(c.serial),
                                                                  QLatin1String(c.series), QLatin1String(c.amount));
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
    // Command 95 belongs to the book request, which has a form of its own, so the serial form has
    // no title for it.
    EXPECT_TRUE(ChequeForm::serialTitleKey(95).isEmpty());
}

TEST(ChequeForm, TheBookSizeFollowsTheChosenIndexNotItsText)
{
    // The texts are words without digits, so a size read from the text could not give 25; index 0
    // stands for 10, 1 for 25 and 2 for 50.
    const QStringList sizes{QStringLiteral("ten"), QStringLiteral("twenty-five"), QStringLiteral("fifty")};
    EXPECT_EQ(ChequeForm::bookStep(QStringLiteral("0123"), {sizes, 1}).parameters, "0123#25");
    EXPECT_EQ(ChequeForm::bookStep(QStringLiteral("0123"), {sizes, 0}).parameters, "0123#10");
    EXPECT_EQ(ChequeForm::bookStep(QStringLiteral("9"), {sizes, 2}).parameters, "9#50");
    EXPECT_EQ(ChequeForm::bookStep(QString(), {sizes, 1}).alertKey, completeAll);
    // With no sizes to choose from, index 0 points at nothing, and this is refused just like a
    // blank branch code.
    EXPECT_EQ(ChequeForm::bookStep(QStringLiteral("0123"), {{}, 0}).alertKey, completeAll);
}
