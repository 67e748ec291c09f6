#pragma once

#include "protocol/BillAnalysisProviderBase.h"

// Reads both identifiers locally. Bill identifier, from the left: folder number (any length),
// organization code (3), service digit (1), check digit (1). Payment identifier: amount in
// thousands of rials (any length), year digit (1), period (2), two check digits. Each step stops
// quietly at the first part an identifier is too short for, leaving the rest at 0.
class BillAnalysisProvider : public BillAnalysisProviderBase
{
public:
    std::optional<BillInfo> analysis(BillInfo info) override;

private:
    qint64 controlNumber = 0;
    qint64 servicenumber = 0;
    qint64 organizationNumber = 0;
    qint64 folderNumber = 0;
    QString strBillIdentityNumber;
    QString strAmountIdentityNumber;
    qint64 controlNumber1 = 0;
    qint64 controlNumber2 = 0;
    qint32 periodNumber = 0;
    qint32 yearNumber = 0;
    qint64 priceNumber = 0;
};
