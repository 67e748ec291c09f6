#pragma once

#include "protocol/BillAnalysisProviderBase.h"

// Takes the bill's kind from the two-letter service code the bank returned; the other fields stay
// as they are.
class BillAnalysisProviderFromHlv : public BillAnalysisProviderBase
{
public:
    std::optional<BillInfo> analysis(BillInfo info) override;
};
