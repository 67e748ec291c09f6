#include "model/EtcBC.h"

EtcInfoPtr EtcBC::createNewEtcInfo()
{
    return insertWithNextId<EtcInfo>("etcSerialId");
}

QList<EtcInfoPtr> EtcBC::etcInfoListByEtcSerialNumber(const QString& etcSerialNumber)
{
    if (etcSerialNumber.isEmpty())
        return {};
    return fetch<EtcInfo>(requestFor<EtcInfo>().where(QStringLiteral("etcSerialNumber"), etcSerialNumber));
}

QList<EtcInfoPtr> EtcBC::etcInfoList()
{
    return fetchAll<EtcInfo>();
}
