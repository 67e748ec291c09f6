#include "protocol/CommandRequestInfo.h"

namespace
{

// Digits only, a blank after every fourth one (the digit-grouping rule with group size 4).
QString groupByFour(const QString& number)
{
    QString out;
    int kept = 0;
    const QString digits = QString(number).remove(QLatin1Char(' '));
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const QChar c = digits.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            continue;
        out += c;
        ++kept;
        if (kept % 4 == 0 && i != 0)
            out += QLatin1Char(' ');
    }
    return out;
}

} // namespace

CommandRequestInfo::CommandRequestInfo()
{
    setType(4);
    setPaymentType(4);
    setCardAccountType(1);
}

QString CommandRequestInfo::getFormatedCardNumber() const
{
    return groupByFour(m_cardNumber).trimmed();
}

QString CommandRequestInfo::getFormatedAccountNumber() const
{
    return m_accountNumber.trimmed();
}
