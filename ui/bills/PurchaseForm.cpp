/*
 * Builds the purchase's parameter text and filters typed text, with no state of its own.
 */
#include "ui/bills/PurchaseForm.h"

#include "ui/common/GroupedAmountField.h"

namespace PurchaseForm
{

QString parameters(const QString& merchantId, const QString& amountText)
{
    // Merchant 123 and amount 1,500 give "123#1500#".
    return merchantId + QLatin1Char('#') + GroupedAmountField::withoutGrouping(amountText) + QLatin1Char('#');
}

bool acceptsReplacement(const QString& replacement)
{
    for (const QChar c : replacement) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    // Empty text passes too, so deleting stays possible.
    return true;
}

} // namespace PurchaseForm
