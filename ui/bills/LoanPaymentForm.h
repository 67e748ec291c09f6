#pragma once

#include <QString>

#include <optional>

#include "protocol/NameValueList.h"

// The loan payment (command 112) after the bank answered the inquiry (111), without widgets. Amounts
// are whole rials in 64 bits: a sum that would pass that range is never proposed.
namespace LoanPaymentForm
{

inline constexpr quint8 command = 112;

// The amount received with the request (its parameter 2), grouped by thousands with ",".
QString receivedAmount(const QString& parameter2);

// The amount to propose from the inquiry's reply lines (as the reply translator lays them out, its
// opening spacer first): in the sorbel edition parameter 2 plus the due amount (line 2), exact;
// in the others the loan amount line (line 5) as it stands. Nothing when the lines are too few or
// the sum would overflow.
std::optional<QString> proposedAmount(bool sorbel, const QString& parameter2, const NameValueList& replyLines);

// How many of the reply's lines the screen shows: all but the last two (the loan amount and the
// closing spacer in the layout outside sorbel; in sorbel the payment type and the spacer).
int shownReplyLines(const NameValueList& replyLines);

// The payee number, "#" and the amount without grouping; for an account source (any type but 8)
// also "#" and the payee kind. No "#" closes it.
QString parameters(const QString& paymentId, const QString& amountText, quint8 sourceType, const QString& payeeKind);

} // namespace LoanPaymentForm
