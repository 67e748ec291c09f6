/*
 * Checks Shebacode's IBAN arithmetic from the inside out: the remainder of a long digit string,
 * the check digits, then the whole IBAN made from a dashed account number and a bank code. Errors
 * come back as text in place of a result, so failures are compared like other answers.
 */
#include <gtest/gtest.h>

#include "util/Shebacode.h"

// Expected IBANs and remainders were worked out with a short script outside this code
// (int(national + "182700") % 97, check digits 98 - r); IR062960000000100324200001 is a published
// example IBAN.
namespace
{

const QString bankCode = QStringLiteral("042"); // made up for this test

TEST(Shebacode, RemainderModulo97)
{
    // The last two rows have 28 digits, as many as 22 national digits plus 182700. That is too
    // large for a 64-bit integer, so one plain conversion can't give the remainder.
    struct Case {
        const char* digits;
        int remainder;
    } cases[] = {
        {"1", 1},
        {"96", 96},
        {"97", 0},
        {"98", 1},
        {"1234567890123456789012345678", 52},
        {"9999999999999999999999999999", 92},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shebacode::computeRemainBiginteager(QString::fromLatin1(c.digits), 97), c.remainder) << c.digits;
}

TEST(Shebacode, CheckDigits)
{
    // A remainder of 92 gives 98 - 92 = 6, so this also checks that the leading zero is kept.
    EXPECT_EQ(Shebacode::computeIbanCheckDigits("IR002960000000100324200001"), QLatin1String("06"));
    // Remainder 0 gives 98, the largest value the formula can yield.
    EXPECT_EQ(Shebacode::computeIbanCheckDigits("IR000990000100000000000001"), QLatin1String("98"));
    // Lengths of 25, 27 and 0 characters, so both sides of 26 are tried.
    for (const char* text : {"IR00296000000010032420000", "IR0029600000001003242000011", ""})
        EXPECT_EQ(Shebacode::computeIbanCheckDigits(QString::fromLatin1(text)),
                  QLatin1String("IBAN_LENGTH_MUST_BE_EXACTLY_26_MESSAGE"))
            << text;
}

TEST(Shebacode, IbanOfAnAccountNumber)
{
    // The account parts are padded with zeros to 4, 3, 8 and 3 digits and follow the bank code and
    // a single 0: 12-3-45-6 becomes 0012 003 00000045 006, giving IR 11 042 0 0012 003 00000045
    // 006.
    struct Case {
        const char* account;
        const char* code;
        const char* iban;
    } cases[] = {
        {"1234-567-12345678-123", "042", "IR650420123456712345678123"},
        {"12-3-45-6", "042", "IR110420001200300000045006"},
        {"1234-567-12345678-123", "42", "IR650420123456712345678123"}, // the bank code is padded
        {"0001-000-00000000-001", "099", "IR980990000100000000000001"},
        // Invalid numbers: parts count, widths, non-digits, empty parts.
        {"1234-567-12345678", "042", "account number is invalid"},
        {"1234-567-12345678-123-1", "042", "account number is invalid"},
        {"12345-567-12345678-123", "042", "account number is invalid"},
        {"1234-5678-12345678-123", "042", "account number is invalid"},
        {"1234-567-123456789-123", "042", "account number is invalid"},
        {"1234-567-12345678-1234", "042", "account number is invalid"},
        {"1234-5a7-12345678-123", "042", "account number is invalid"},
        {"1234--12345678-123", "042", "account number is invalid"},
        {"", "042", "account number is invalid"},
        // No usable bank code in the deployment.
        {"1234-567-12345678-123", "", "account number is invalid"},
        {"1234-567-12345678-123", "0420", "account number is invalid"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shebacode::getShebaCode(QString::fromLatin1(c.account), QString::fromLatin1(c.code)),
                  QLatin1String(c.iban))
            << c.account << " / " << c.code;
    // The bank code is a usable one here, so the null account number alone must cause the error.
    EXPECT_EQ(Shebacode::getShebaCode(QString(), bankCode), QLatin1String("account number is invalid"));
}

} // namespace
