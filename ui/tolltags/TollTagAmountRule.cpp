/*
 * Turns the chosen list entry or the typed amount into a number to charge, or into the key of an
 * alert.
 */
#include "ui/tolltags/TollTagAmountRule.h"

#include "ui/common/WholeAmount.h"
#include "ui/tolltags/TollTagKeys.h"

namespace TollTagAmountRule
{

bool isOtherAmount(const ListChoice& amounts)
{
    const std::optional<QString> chosen = amounts.chosen();
    // Testing chosen first keeps constLast() away from an empty list. The match is by text, not by
    // index.
    return chosen && *chosen == amounts.entries.constLast();
}

Result amount(const ListChoice& amounts, const QString& otherAmountText)
{
    const std::optional<QString> chosen = amounts.chosen();
    if (!chosen)
        return {QLatin1String(TollTagKeys::MSG_COMPLETE_ALL_INFO), 0};
    if (!isOtherAmount(amounts))
        return {QString(), WholeAmount::leadingNumber(*chosen)};
    const qint64 typed = WholeAmount::read(otherAmountText);
    // The minimum is tested first, so 25000 reports the minimum and not the step. 35000 passes
    // here but leaves 5000 over in the next test; 40000 is accepted.
    if (typed < minimumOtherAmount)
        return {QLatin1String(TollTagKeys::RFID_Error_OtherAmount30000), typed};
    if (typed % otherAmountStep != 0)
        return {QLatin1String(TollTagKeys::RFID_Error_OtherAmount10000), typed};
    return {QString(), typed};
}

} // namespace TollTagAmountRule
