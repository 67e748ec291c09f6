#include "model/MerchantBC.h"

MerchantInfoPtr MerchantBC::saveNewMerchantInfoByMerchantId(const QString& merchantId)
{
    MerchantInfoPtr info = insertWithNextId<MerchantInfo>(MerchantInfo::F::merchantInfoId);
    if (!info)
        return nullptr;
    info->setMerchantId(merchantId);
    // A record whose save failed is not handed out as if it were kept.
    if (!saveCurrentContext())
        return nullptr;
    return info;
}

QList<MerchantInfoPtr> MerchantBC::merchantInfoList()
{
    return fetchAll<MerchantInfo>();
}

QList<MerchantInfoPtr> MerchantBC::merchantInfoListByMerchantId(const QString& merchantId)
{
    if (merchantId.isEmpty())
        return {};
    return fetch<MerchantInfo>(requestFor<MerchantInfo>().where(MerchantInfo::F::merchantId, merchantId));
}
