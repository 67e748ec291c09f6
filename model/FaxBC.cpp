#include "model/FaxBC.h"

FaxInfoPtr FaxBC::saveNewFaxInfoByFaxTitle(const QString& faxTitle, const QString& faxNumber)
{
    FaxInfoPtr info = insertWithNextId<FaxInfo>(FaxInfo::F::faxInfoId);
    if (!info)
        return nullptr;
    info->setFaxNumber(faxNumber);
    info->setFaxTitle(faxTitle);
    // A record whose save failed is not handed out as if it were kept.
    if (!saveCurrentContext())
        return nullptr;
    return info;
}

QList<FaxInfoPtr> FaxBC::faxInfoList()
{
    return fetchAll<FaxInfo>();
}

QList<FaxInfoPtr> FaxBC::faxInfoListByFaxNumber(const QString& faxNumber)
{
    if (faxNumber.isEmpty())
        return {};
    return fetch<FaxInfo>(requestFor<FaxInfo>().where(FaxInfo::F::faxNumber, faxNumber));
}
