#include "ui/common/WholeAmount.h"

#include <limits>

namespace WholeAmount
{

qint64 leadingNumber(const QString& entry)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (const QChar c : entry) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        const int digit = c.unicode() - '0';
        if (value > (largest - digit) / 10)
            return largest;
        value = value * 10 + digit;
    }
    return value;
}

qint64 read(const QString& text)
{
    QString plain = text;
    plain.remove(QLatin1Char(','));
    return leadingNumber(plain.trimmed());
}

} // namespace WholeAmount
