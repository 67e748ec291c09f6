#pragma once

#include "model/InterbankSecrets.h"
#include "protocol/CommandRequestInfo.h"

// Where an interbank card transfer carries the source card's CVV2 and expiry: parameters 3 and 4 of
// an inquiry (106) or transfer (102) to a card or an account, written by the Shetab form as
// destination#amount#type#CVV2#YYMM#. (A Satna or Paya transfer has the receiver's names there.)
namespace InterbankTransfer
{

inline constexpr int cvv2Parameter = 3;
inline constexpr int expiryParameter = 4;

// Whether the request has the places of the two secrets (whether or not they are filled).
bool hasCardSecretFields(const CommandRequestInfo& request);
// The two secrets as the request carries them (empty texts when it has no such places).
InterbankSecrets::Secrets secretsOf(const CommandRequestInfo& request);
// The request with both places blank and no CVV2 or expiry date of its own: what the log keeps.
CommandRequestInfo withoutCardSecrets(const CommandRequestInfo& request);
// Puts held secrets back into a request rebuilt from the log.
void restoreCardSecrets(CommandRequestInfo& request, const InterbankSecrets::Secrets& secrets);

} // namespace InterbankTransfer
