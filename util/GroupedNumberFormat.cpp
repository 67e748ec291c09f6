#include "util/GroupedNumberFormat.h"

#include <QStringList>

#include "util/Helper.h"
#include "util/Strings.h"

namespace
{

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QString leadingDigits(QStringView text)
{
    qsizetype n = 0;
    while (n < text.size() && isDigit(text.at(n)))
        ++n;
    return text.left(n).toString();
}

// Adds one to a digit text, growing it when every digit carries.
QString incremented(QString digits)
{
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits.at(i) != u'9') {
            digits[i] = QChar(digits.at(i).unicode() + 1);
            return digits;
        }
        digits[i] = u'0';
    }
    return QLatin1Char('1') + digits;
}

// One part of a group: its leading number written back, or, when it does not begin with a non-zero
// digit, "0" followed by the digits after its first character with their leading zeros.
QString convertPart(const QString& part)
{
    if (!part.isEmpty() && part.at(0) >= u'1' && part.at(0) <= u'9')
        return leadingDigits(part);
    return QLatin1Char('0') + leadingDigits(QStringView(part).mid(1));
}

QString convertGroup(const QString& group)
{
    // Long groups go in two parts, as the field has always read them.
    if (group.size() < 16)
        return convertPart(group);
    return convertPart(group.left(12)) + convertPart(group.mid(12));
}

} // namespace

QString GroupedNumberFormat::formatTextAsNumber(const QString& text)
{
    if (text.isEmpty())
        return text;
    const QString plain = QString(text).remove(QLatin1Char(','));

    // The leading number: blanks, a sign, whole digits, and a fraction after ".".
    qsizetype i = 0;
    while (i < plain.size() && plain.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < plain.size() && (plain.at(i) == u'-' || plain.at(i) == u'+')) {
        negative = plain.at(i) == u'-';
        ++i;
    }
    QString whole = leadingDigits(QStringView(plain).mid(i));
    i += whole.size();
    QString fraction;
    if (i < plain.size() && plain.at(i) == u'.')
        fraction = leadingDigits(QStringView(plain).mid(i + 1));

    // At most three fraction digits, rounded half to even.
    if (fraction.size() > 3) {
        const QChar next = fraction.at(3);
        bool restNonZero = false;
        for (const QChar c : QStringView(fraction).mid(4))
            restNonZero = restNonZero || c != u'0';
        const QChar last = fraction.at(2);
        const bool roundUp = next > u'5' || (next == u'5' && (restNonZero || (last.unicode() - u'0') % 2 == 1));
        QString digits = whole + fraction.left(3);
        if (roundUp)
            digits = incremented(digits);
        whole = digits.left(digits.size() - 3);
        fraction = digits.right(3);
    }
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");

    QString result = Helper::getThreePoint(whole);
    if (!fraction.isEmpty())
        result += QLatin1Char('.') + fraction;
    if (negative && result != QLatin1String("0"))
        result.prepend(QLatin1Char('-'));
    return result;
}

QString GroupedNumberFormat::formatTextAsOnlyNumber(const QString& text)
{
    if (text.isEmpty())
        return text;
    const QString plain = QString(text).remove(QLatin1Char(','));
    if (plain.isEmpty())
        return plain;
    const bool trailingDash = plain.endsWith(QLatin1Char('-'));
    QStringList groups = Strings::split(plain, QStringLiteral("-"));
    if (trailingDash)
        groups.removeLast();
    QStringList converted;
    for (const QString& group : groups)
        converted.append(convertGroup(group));
    QString result = converted.join(QLatin1Char('-'));
    if (trailingDash)
        result.append(QLatin1Char('-'));
    return result;
}
