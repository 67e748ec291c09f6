#pragma once

#include <QString>

#include "edition/Edition.h"
#include "ui/common/ListChoice.h"
#include "ui/common/RequestFormOutcome.h"
#include "ui/common/TopUpOperatorCode.h"

// The e-voucher purchase (121) and the last three e-vouchers (99): which lists the screens offer
// and what OK writes. Neither form has a check of its own; an empty list or an operator entry that
// matches no operator title is refused with "MSG_COMPLETE_ALL_INFO".
namespace EvoucherForm
{

// The operator list of the purchase screen.
QString purchaseOperatorsKey(Edition edition);
// The operator list of the last-three screen.
QString lastThreeOperatorsKey(Edition edition);
// The amount list shown for the operator entry at `operatorIndex` of the purchase screen.
QString amountsKey(Edition edition, int operatorIndex);

// Purchase: code "#" amount "#", the operator's name as the informations; then the PIN step.
RequestFormOutcome purchase(Edition edition, const ListChoice& operators, const ListChoice& amounts,
                            const TopUpOperatorCode::TextLookup& uiText);
// Last three: the code alone, the operator's name as the informations; then the PIN step.
RequestFormOutcome lastThree(const ListChoice& operators, const TopUpOperatorCode::TextLookup& uiText);

} // namespace EvoucherForm
