/*
 * Looks up the record's service code and writes its type text and number.
 */
#include "protocol/BillAnalysisProviderFromHlv.h"

std::optional<BillInfo> BillAnalysisProviderFromHlv::analysis(BillInfo info)
{
    const Kind kind = kindOfServiceCode(info.serviceNumber());
    info.setBillType(typeText(kind.key));
    info.setBillId(kind.number);
    return info;
}
