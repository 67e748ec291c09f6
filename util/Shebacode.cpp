/*
 * Builds an IBAN from an account number: getShebaCode checks and pads the parts into 22 digits,
 * and the other two methods derive the check digits from them. Failures come back as texts in
 * place of the result.
 */
#include "util/Shebacode.h"

#include <QStringList>
#include <QtGlobal>

#include "util/Helper.h"
#include "util/Strings.h"

namespace
{

const char* const invalidAccount = "account number is invalid";

bool isDigits(const QString& text, int minLength, int maxLength)
{
    if (text.size() < minLength || text.size() > maxLength)
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

int Shebacode::computeRemainBiginteager(const QString& number, int)
{
    // The remainder, at most two digits, leads the next chunk, so an IBAN's 28 digits never make a
    // number longer than 9 digits.
    const QString chunks[] = {number.left(9), number.mid(9, 7), number.mid(16, 7), number.mid(23)};
    qint64 r = Helper::integerValue(chunks[0]) % 97;
    for (int i = 1; i < 4; ++i) {
        if (chunks[i].isEmpty())
            continue;
        r = Helper::integerValue(QString::number(r) + chunks[i]) % 97;
    }
    return static_cast<int>(r);
}

QString Shebacode::computeIbanCheckDigits(const QString& iban)
{
    if (iban.size() != 26)
        return QStringLiteral("IBAN_LENGTH_MUST_BE_EXACTLY_26_MESSAGE");
    const int r = computeRemainBiginteager(iban.mid(4) + QStringLiteral("182700"), 97);
    // r is 0 to 96; r = 95 gives "03".
    return QStringLiteral("%1").arg(98 - r, 2, 10, QLatin1Char('0'));
}

QString Shebacode::getShebaCode(const QString& accountNumber, const QString& bankCode)
{
    // An empty part arrives as " ", so "12--45-6" has four parts but fails in isDigits.
    const QStringList parts = Strings::split(accountNumber, QStringLiteral("-"));
    const int widths[] = {4, 3, 8, 3};
    if (parts.size() != 4)
        return QString::fromLatin1(invalidAccount);
    for (int i = 0; i < 4; ++i) {
        // Wider or non-digit parts would make a national part that is not 22 digits.
        if (!isDigits(parts.at(i), 1, widths[i]))
            return QString::fromLatin1(invalidAccount);
    }
    if (!isDigits(bankCode, 1, 3)) {
        qWarning("The IBAN bank code of the deployment settings is not one to three digits");
        return QString::fromLatin1(invalidAccount);
    }
    // Bank code "17" and account "12-3-45-6" give 017, 0, 0012, 003, 00000045 and 006, 22 digits.
    QString national = Strings::padlData(bankCode, QStringLiteral("0"), 3) + QLatin1Char('0');
    for (int i = 0; i < 4; ++i)
        national += Strings::padlData(parts.at(i), QStringLiteral("0"), widths[i]);
    const QString check = computeIbanCheckDigits(QStringLiteral("IR00") + national);
    return QStringLiteral("IR") + check + national;
}
