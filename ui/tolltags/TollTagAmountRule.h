#pragma once

#include <QString>
#include <QStringList>

#include "ui/common/ListChoice.h"

// The charge amount of a toll tag, as the charge screens share it: an entry of the amount list (its
// leading digits, no checks), or, when the list's last entry ("other amount") is chosen, the typed
// amount, which must be at least 30000 and a multiple of 10000. The typed amount is read as a 64-bit
// number that stops at the largest value instead of wrapping.
namespace TollTagAmountRule
{

constexpr qint64 minimumOtherAmount = 30000;
constexpr qint64 otherAmountStep = 10000;

// Whether the chosen entry stands for an amount of the user's own (it equals the list's last entry).
bool isOtherAmount(const ListChoice& amounts);

struct Result {
    QString alertKey; // "RFID_Error_OtherAmount30000", "RFID_Error_OtherAmount10000" or "MSG_COMPLETE_ALL_INFO"
    qint64 amount = 0;
    bool refused() const { return !alertKey.isEmpty(); }
};
// An empty list (nothing can be chosen) gives "MSG_COMPLETE_ALL_INFO".
Result amount(const ListChoice& amounts, const QString& otherAmountText);

} // namespace TollTagAmountRule
