#pragma once

#include <QString>

#include "edition/Edition.h"
#include "ui/common/ListChoice.h"
#include "ui/common/RequestFormOutcome.h"
#include "ui/common/TopUpOperatorCode.h"

// The directed top-up (61) in two steps: the mobile number to charge, then the operator and the
// amount (from a list in tarvin and the other editions but kestrin, typed in kestrin).
namespace DirectedTopUpForm
{

// 11 characters beginning with "0", 12 beginning with "98", or 13 or more of any kind.
bool numberAccepted(const QString& number);
// The accepted number as sent: "98" and the national number.
QString sentNumber(const QString& number);
// The number field after a choice of the number list: entry 0 the registered number; another entry
// "9893" when the field holds exactly the registered number, else the field unchanged.
QString numberAfterChoice(int entry, const QString& field, const QString& registeredNumber);

// First step: the number's sent form alone, then the edition's second screen. A refused number
// gives "MSG_MOBILE_NUMBER_SHORT_LENGTH_FULLMESSAGE" (shown as the alert's title).
RequestFormOutcome numberStep(Edition edition, const QString& number);
// Second step with an amount from the list: code "#" amount "#" number "#".
RequestFormOutcome listedAmountStep(const ListChoice& operators, const ListChoice& amounts, const QString& number,
                                    const TopUpOperatorCode::TextLookup& uiText);
// Second step with a typed amount (kestrin): code "#" amount "#" number, without a closing "#".
RequestFormOutcome typedAmountStep(const ListChoice& operators, const QString& amount, const QString& number,
                                   const TopUpOperatorCode::TextLookup& uiText);

// The amount list of the tarvin second screen for the operator entry; "" for an entry past the
// fourth (the amount box then keeps its list).
QString amountsKey(int operatorIndex);

} // namespace DirectedTopUpForm
