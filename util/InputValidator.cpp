/*
 * Tests a text against a regular expression anchored to its whole length. The patterns are
 * function-local statics, each compiled on first use and then reused.
 */
#include "util/InputValidator.h"

#include <QRegularExpression>

namespace
{

bool matchesWhole(const QString& text, const QRegularExpression& pattern)
{
    if (text.trimmed().isEmpty())
        return false;
    return pattern.match(text).hasMatch();
}

QRegularExpression whole(const char* pattern)
{
    // The wrapping matters even for patterns with their own "^" and "$": a bare "$" also matches
    // before a final line break, so "123\n" would pass as three digits.
    return QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(pattern)));
}

} // namespace

bool InputValidator::ValidateEmailAddress(const QString& text)
{
    static const QRegularExpression pattern = whole("[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,4}");
    return matchesWhole(text, pattern);
}

bool InputValidator::ValidateIPAddress(const QString& text)
{
    // For "255" the first alternative takes just "2"; the dot or end required next fails, so
    // matching backtracks until 25[0-5] fits.
    static const QRegularExpression pattern = whole("(?:(?:[0-9]|[1-9][0-9]|1[0-9]{2}|2[0-4][0-9]|25[0-5])\\.){3}"
                                                    "(?:[0-9]|[1-9][0-9]|1[0-9]{2}|2[0-4][0-9]|25[0-5])");
    return matchesWhole(text, pattern);
}

bool InputValidator::ValidateWKBankAccountNumber(const QString& text)
{
    static const QRegularExpression pattern = whole("^([0-9]{3,4})-([0-9]{1,3})-([0-9]{1,8})-([0-9]{1,3})$");
    return matchesWhole(text, pattern);
}

bool InputValidator::ValidateWKBankCVV2(const QString& text)
{
    static const QRegularExpression pattern = whole("^([0-9]{3,4})$");
    return matchesWhole(text, pattern);
}

bool InputValidator::ValidateWKBankYear(const QString& text)
{
    static const QRegularExpression pattern = whole("^([0-9]{2,2})$");
    return matchesWhole(text, pattern);
}

bool InputValidator::ValidateWKBankMounth(const QString& text)
{
    return ValidateWKBankYear(text);
}
