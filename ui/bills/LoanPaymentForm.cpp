/*
 * Converts loan amounts between grouped text and 64-bit numbers and joins the payment's parameters
 * into one string.
 */
#include "ui/bills/LoanPaymentForm.h"

#include "ui/common/GroupedAmountField.h"
#include "util/Helper.h"

namespace
{

// An amount text read by its leading digits once its grouping is gone.
qint64 amountOf(const QString& text)
{
    return Helper::integerValue(GroupedAmountField::withoutGrouping(text));
}

QString grouped(qint64 amount)
{
    // The "-" is added here, so getThreePoint has to return the digits without a sign: -1500
    // becomes "-1,500".
    const QString digits = Helper::getThreePoint(QString::number(amount));
    return amount < 0 ? QString(QLatin1Char('-')) + digits : digits;
}

} // namespace

namespace LoanPaymentForm
{

QString receivedAmount(const QString& parameter2)
{
    return grouped(amountOf(parameter2));
}

std::optional<QString> proposedAmount(bool sorbel, const QString& parameter2, const NameValueList& replyLines)
{
    if (sorbel) {
        if (replyLines.size() <= 2)
            return std::nullopt;
        qint64 sum = 0;
        // The builtin returns true when the sum does not fit in 64 bits, so a wrapped amount is
        // never shown. 500,000 plus 20,000 gives "520,000".
        if (__builtin_add_overflow(amountOf(parameter2), amountOf(replyLines.getNameValue(2).value()), &sum))
            return std::nullopt;
        return grouped(sum);
    }
    if (replyLines.size() <= 5)
        return std::nullopt;
    return replyLines.getNameValue(5).value();
}

int shownReplyLines(const NameValueList& replyLines)
{
    // Seven lines give 5; one line or none would give a negative count, which qMax raises to 0.
    return qMax(0, replyLines.size() - 2);
}

QString parameters(const QString& paymentId, const QString& amountText, quint8 sourceType, const QString& payeeKind)
{
    QString text = paymentId + QLatin1Char('#') + GroupedAmountField::withoutGrouping(amountText);
    // Payee 55 with "1,000" and kind "2" gives "55#1000" for source type 8 and "55#1000#2" for
    // other types.
    if (sourceType != 8)
        text += QLatin1Char('#') + payeeKind;
    return text;
}

} // namespace LoanPaymentForm
