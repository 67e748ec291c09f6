#include "model/FaxBC.h"

FaxInfoPtr FaxBC::saveNewFaxInfoByFaxTitle(const QString& faxTitle, const QString& faxNumber)
{
    FaxInfoPtr info = insertWithNextId<FaxInfo>("faxInfoId");
    if (!info)
        return nullptr;
    info->setFaxNumber(faxNumber);
    info->setFaxTitle(faxTitle);
    saveCurrentContext();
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
    return fetch<FaxInfo>(requestFor<FaxInfo>().where(QStringLiteral("faxNumber"), faxNumber));
}
