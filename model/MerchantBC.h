#pragma once

#include "model/BaseBC.h"
#include "model/MerchantInfo.h"

// Merchant ids the user has paid.
class MerchantBC : public BaseBC
{
public:
    using BaseBC::BaseBC;

    // A record with the next id and the merchant id, saved at once; nothing when the save fails.
    [[nodiscard]] MerchantInfoPtr saveNewMerchantInfoByMerchantId(const QString& merchantId);
    QList<MerchantInfoPtr> merchantInfoList();
    // Nothing for an empty text, without asking the store.
    QList<MerchantInfoPtr> merchantInfoListByMerchantId(const QString& merchantId);
};
