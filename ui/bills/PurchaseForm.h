#pragma once

#include <QString>

// The purchase at a merchant (command 109, the bank's inquiry), without widgets: no checks, the two
// fields as typed (the amount without its grouping), each closed by "#".
namespace PurchaseForm
{

inline constexpr quint8 command = 109;

QString parameters(const QString& merchantId, const QString& amountText);

// Whether a change that brings in this text may be made: only the ten decimal digits.
bool acceptsReplacement(const QString& replacement);

} // namespace PurchaseForm
