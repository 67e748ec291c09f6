/*
 * Checks two formatters for text fields against tables of input and shown text. One reads an
 * amount, groups its thousands and keeps at most three decimals; the other keeps digits as text,
 * with their leading zeros, in groups parted by hyphens. Both give nothing for an empty text.
 */
#include <gtest/gtest.h>

#include "util/GroupedNumberFormat.h"

namespace
{

TEST(GroupedNumberFormat, AmountFields)
{
    // 1.2345 lies half way and goes to the even 1.234, while 1.23451 is past half way and goes up.
    // The 21-digit row is beyond 64 bits and must still keep each digit.
    struct Case {
        const char* text;
        const char* shown;
    } cases[] = {
        {"", ""},
        {"1234567", "1,234,567"},
        {"1,234,5678", "12,345,678"}, // regrouped after a keystroke
        {"1,234", "1,234"},
        {"1234", "1,234"}, // deleting back to four digits
        {"123", "123"},
        {",", "0"},
        {"abc", "0"},
        {"12a34", "12"},
        {"3000000000", "3,000,000,000"}, // above 2^31 - 1, exact
        {"123456789012345678901", "123,456,789,012,345,678,901"},
        {"007", "7"},
        {"-1234", "-1,234"},
        {"-0", "0"},
        {"1234.5", "1,234.5"},
        {"1234.", "1,234"},
        {"1.2345", "1.234"}, // half to even
        {"1.2355", "1.236"},
        {"1.23451", "1.235"},
        {"999.9996", "1,000"},
        {"1.500", "1.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GroupedNumberFormat::formatTextAsNumber(QString::fromLatin1(c.text)), QLatin1String(c.shown))
            << c.text;
}

TEST(GroupedNumberFormat, NumberFields)
{
    // A group left empty before a hyphen reads as 0, so 12-- gives 12-0- and -12 gives 0-12. After
    // the last hyphen nothing is filled in: 12- stays.
    struct Case {
        const char* text;
        const char* shown;
    } cases[] = {
        {"", ""},
        {",", ""},
        {",,", ""},
        {"09121234567", "09121234567"}, // mobile number with its leading 0
        {"12a3", "12"},
        {"01-002-0003", "01-002-0003"}, // each group keeps its own leading zeros
        {"12-", "12-"},
        {"12--", "12-0-"},
        {"-12", "0-12"},
        {"6037991234560789", "6037991234560789"}, // 16 digits, 13th digit 0
        {"6037991234561789", "6037991234561789"},
        {"123456789012345678901234", "123456789012345678901234"}, // 24-digit IBAN field
        {"000000000000000000000001", "000000000000000000000001"},
        {"1,234", "1234"},
        {"a12", "012"},
        {"0", "0"},
        {" ", "0"},
        {"1234-56b7-0x9", "1234-56-0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GroupedNumberFormat::formatTextAsOnlyNumber(QString::fromLatin1(c.text)), QLatin1String(c.shown))
            << c.text;
}

} // namespace
