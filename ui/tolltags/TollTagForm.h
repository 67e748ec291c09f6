#pragma once

#include <QString>

#include "ui/common/ListChoice.h"
#include "ui/common/RequestFormOutcome.h"
#include "ui/common/TopUpOperatorCode.h"

// The toll-tag forms: the charge or balance of a typed serial (124 / 125), the serial entry, the
// toll-tag service menu's commands, and the charges from a stored card or a stored serial (124).
namespace TollTagForm
{

constexpr int serialLength = 13;
constexpr int maxOtherAmountLength = 20;
constexpr int maxEntrySerialLength = 16;

// The serial trimmed of blanks when it has exactly 13 characters; none otherwise.
std::optional<QString> thirteenCharacterSerial(const QString& typed);

// Whether the chosen service of the charge screen is the balance (its text equals the balance title).
bool isBalance(const ListChoice& services, const TopUpOperatorCode::TextLookup& uiText);

// Charge screen: the amount first (balance: none), then the 13-character serial (its alert gives the
// serial field the focus); the service sets the command: balance 125 "serial#", charge 124
// "amount#serial#". A service that is neither, or no service list, is refused.
RequestFormOutcome chargeOrBalance(const ListChoice& services, const ListChoice& amounts,
                                   const QString& otherAmountText, const QString& serial,
                                   const TopUpOperatorCode::TextLookup& uiText);

// Serial entry: nothing when the serial is stored already; else the serial into the parameters and
// `etcSerial`, type 8, and the toll-tag service menu.
RequestFormOutcome serialEntry(const QString& serial, bool alreadyStored);

// Whether a card carries the toll service: some ";"-part of its services begins with "RF".
bool hasRfidService(const QString& services);

// Charge from a stored card: the amount, then the card (none stored with the service is refused):
// command 124, "amount#etcSerial#", the card number, empty informations, type 8; the PIN step.
RequestFormOutcome cardCharge(const ListChoice& amounts, const QString& otherAmountText, const ListChoice& cards,
                              const QString& etcSerial);

// Charge of a stored serial or another one typed: the amount, then the serial (the chosen stored one,
// or when the last entry "another serial" is chosen the typed one of 13 characters).
RequestFormOutcome serialCharge(const ListChoice& amounts, const QString& otherAmountText, const ListChoice& serials,
                                const QString& typedSerial);
// Whether the serial choice is the last entry, "another serial".
bool isOtherSerial(const ListChoice& serials);

} // namespace TollTagForm
