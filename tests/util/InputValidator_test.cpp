/*
 * Checks the InputValidator functions against one table that pairs a function with a text and the
 * answer expected for it. The first test walks the table and compares each answer with its row.
 * The second uses the rows just for their functions and feeds each one a null string. The table is
 * constant, so the tests don't depend on their order.
 */
#include <gtest/gtest.h>

#include "util/InputValidator.h"

namespace
{

using Validator = bool (*)(const QString&);

// Rows are filled by position, so the field order has to match the braces in the table.
struct Case {
    Validator validate;
    // Printed when a check fails; it takes no part in the comparison.
    const char* name;
    const char* text;
    bool valid;
};

// Several rows come in pairs around a limit: a first account part of 123 passes and 12 fails. The
// rows ending in a newline matter because a plain $ in a PCRE pattern also matches just before a
// final newline, so a pattern anchored that way would let them through.
const Case cases[] = {
    {InputValidator::ValidateEmailAddress, "email", "user.name+tag@example.co", true},
    {InputValidator::ValidateEmailAddress, "email", "A_B%c-d@mail-1.example.info", true},
    {InputValidator::ValidateEmailAddress, "email", " user@example.com", false}, // leading blank
    {InputValidator::ValidateEmailAddress, "email", "user@example.com ", false},
    {InputValidator::ValidateEmailAddress, "email", "user@example.c", false}, // one letter after the dot
    {InputValidator::ValidateEmailAddress, "email", "user@example.museum", false},
    {InputValidator::ValidateEmailAddress, "email", "user@example.com\n", false},
    {InputValidator::ValidateEmailAddress, "email", "userexample.com", false},
    {InputValidator::ValidateEmailAddress, "email", "   ", false},
    {InputValidator::ValidateEmailAddress, "email", "", false},

    {InputValidator::ValidateIPAddress, "ip", "0.0.0.0", true},
    {InputValidator::ValidateIPAddress, "ip", "255.255.255.255", true},
    {InputValidator::ValidateIPAddress, "ip", "192.168.10.249", true},
    {InputValidator::ValidateIPAddress, "ip", "10.01.0.1", false}, // leading zero
    {InputValidator::ValidateIPAddress, "ip", "256.1.1.1", false},
    {InputValidator::ValidateIPAddress, "ip", "1.1.1.260", false},
    {InputValidator::ValidateIPAddress, "ip", "192a168b1c1", false}, // letters in place of the dots
    {InputValidator::ValidateIPAddress, "ip", "1.1.1", false},
    {InputValidator::ValidateIPAddress, "ip", "1.1.1.1.1", false},
    {InputValidator::ValidateIPAddress, "ip", "1..1.1", false},
    {InputValidator::ValidateIPAddress, "ip", " 1.1.1.1", false},
    {InputValidator::ValidateIPAddress, "ip", "", false},

    {InputValidator::ValidateWKBankAccountNumber, "account", "123-1-1-1", true},
    {InputValidator::ValidateWKBankAccountNumber, "account", "1234-123-12345678-123", true},
    {InputValidator::ValidateWKBankAccountNumber, "account", "12-1-1-1", false},
    {InputValidator::ValidateWKBankAccountNumber, "account", "1234-1234-1-1", false},
    {InputValidator::ValidateWKBankAccountNumber, "account", "1234-1-123456789-1", false},
    {InputValidator::ValidateWKBankAccountNumber, "account", "1234-1-1", false},
    {InputValidator::ValidateWKBankAccountNumber, "account", "1234-1-1-1\n", false},
    {InputValidator::ValidateWKBankAccountNumber, "account", "1234--1-1", false},

    {InputValidator::ValidateWKBankCVV2, "cvv2", "123", true},
    {InputValidator::ValidateWKBankCVV2, "cvv2", "1234", true},
    {InputValidator::ValidateWKBankCVV2, "cvv2", "12", false},
    {InputValidator::ValidateWKBankCVV2, "cvv2", "12345", false},
    {InputValidator::ValidateWKBankCVV2, "cvv2", "12a", false},
    {InputValidator::ValidateWKBankCVV2, "cvv2", " 123", false},

    {InputValidator::ValidateWKBankYear, "year", "03", true},
    {InputValidator::ValidateWKBankYear, "year", "3", false},
    {InputValidator::ValidateWKBankYear, "year", "003", false},
    {InputValidator::ValidateWKBankMounth, "month", "12", true},
    {InputValidator::ValidateWKBankMounth, "month", "1", false},
    {InputValidator::ValidateWKBankMounth, "month", "  ", false},
};

TEST(InputValidator, WholeTextMustMatch)
{
    // The quotes printed around the text make a leading or trailing blank visible in a failure
    // message.
    for (const Case& c : cases)
        EXPECT_EQ(c.validate(QString::fromLatin1(c.text)), c.valid) << c.name << ": '" << c.text << "'";
}

// QString() is null, while the "" rows become strings that are empty but not null, so this is a
// separate input.
TEST(InputValidator, MissingTextFails)
{
    // The row's text and verdict are ignored here, so a function added to the table gets this
    // check as well.
    for (const Case& c : cases)
        EXPECT_FALSE(c.validate(QString())) << c.name;
}

} // namespace
