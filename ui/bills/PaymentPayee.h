#pragma once

#include <QString>

#include "model/ApplicationContext.h"

class CommandRequestInfo;

// The payee of a loan payment (command 111), without widgets: a card or an account of the bank kept
// as a payee record (type 2, never shown among the user's own), and the parameters it writes.
namespace PaymentPayee
{

inline constexpr quint8 payeeType = 2;

// "1" for a payee card (paymentType 8), "2" for an account.
QString kindOf(quint8 paymentType);

// The request's parameters afresh: the number (blanks removed) and the kind; an empty number adds
// nothing, not even a "#".
void writeParameters(CommandRequestInfo& request, const QString& number, const QString& kind);

// Keeps the typed number as a payee record titled with itself. A payee already kept with that number
// is not stored again. False (after a log line) when the store refuses; nothing is left pending then.
bool save(const ApplicationContext& app, const QString& number, bool card);

} // namespace PaymentPayee
