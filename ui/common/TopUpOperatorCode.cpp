#include "ui/common/TopUpOperatorCode.h"

namespace TopUpOperatorCode
{

QString code(Use use, Edition edition, TopUpOperator op)
{
    for (const Row& row : table) {
        if (row.op != op)
            continue;
        switch (use) {
        case Use::purchase:
            return QLatin1String(edition == Edition::tarvin ? row.purchaseTarvin : row.purchaseOtherEditions);
        case Use::lastThree:
            return QLatin1String(row.lastThree);
        case Use::directed:
            return QLatin1String(row.directed);
        }
    }
    return QString();
}

std::optional<TopUpOperator> operatorOf(const QString& entry, const TextLookup& uiText)
{
    if (entry.isEmpty() || !uiText)
        return std::nullopt;
    for (const Row& row : table) {
        if (uiText(QLatin1String(row.titleKey)) == entry)
            return row.op;
    }
    return std::nullopt;
}

} // namespace TopUpOperatorCode
