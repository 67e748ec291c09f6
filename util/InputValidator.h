#pragma once

#include <QString>

// Checks of typed texts against fixed patterns. Each pattern must match the whole text as typed
// (leading or trailing blanks fail); a missing or blank text fails.
class InputValidator
{
public:
    static bool ValidateEmailAddress(const QString& text);
    // Four decimal octets 0-255 without leading zeros, separated by single dots.
    static bool ValidateIPAddress(const QString& text);
    // welkarin account number: 3-4, 1-3, 1-8 and 1-3 digits separated by "-".
    static bool ValidateWKBankAccountNumber(const QString& text);
    static bool ValidateWKBankCVV2(const QString& text);
    // Two digits.
    static bool ValidateWKBankYear(const QString& text);
    static bool ValidateWKBankMounth(const QString& text);
};
