#pragma once

#include <QString>

#include <array>
#include <functional>
#include <optional>

#include "edition/Edition.h"

// The mobile operators that sell top-up e-vouchers.
enum class TopUpOperator { irancell, mci, rightel, talia };

// The one-character code of an operator in the parameters of the top-up commands, in one table by
// command and edition. A screen finds the operator of a chosen list entry by comparing the entry with
// the operators' title texts in the user's language, in the table's order.
namespace TopUpOperatorCode
{

// The commands whose parameters carry an operator code.
enum class Use {
    purchase,  // e-voucher purchase (121)
    lastThree, // the last three e-vouchers (99)
    directed   // directed top-up (61)
};

struct Row {
    TopUpOperator op;
    const char* titleKey;
    const char* purchaseTarvin;
    const char* purchaseOtherEditions;
    const char* lastThree;
    const char* directed;
};

inline constexpr std::array<Row, 4> table{{
    {TopUpOperator::irancell, "TITLE_IRANCELL", "1", "1", "1", "1"},
    {TopUpOperator::mci, "TITLE_MCI", "2", "2", "2", "2"},
    {TopUpOperator::rightel, "TITLE_RIGHTEL", "5", "3", "3", "5"},
    {TopUpOperator::talia, "TITLE_TALIA", "3", "3", "3", "3"},
}};

QString code(Use use, Edition edition, TopUpOperator op);

using TextLookup = std::function<QString(const QString& key)>;
// The first operator whose title text equals the entry; none when no title does (a list out of step
// with the title keys) or the entry is empty.
std::optional<TopUpOperator> operatorOf(const QString& entry, const TextLookup& uiText);

} // namespace TopUpOperatorCode
