/*
 * Makes and finds toll-tag records; the caller does the saving.
 */
#include "model/EtcBC.h"

EtcInfoPtr EtcBC::createNewEtcInfo()
{
    return insertWithNextId<EtcInfo>(EtcInfo::F::etcSerialId);
}

QList<EtcInfoPtr> EtcBC::etcInfoListByEtcSerialNumber(const QString& etcSerialNumber)
{
    if (etcSerialNumber.isEmpty())
        return {};
    // Serials are stored as plain text, so no enciphering comes first.
    return fetch<EtcInfo>(requestFor<EtcInfo>().where(EtcInfo::F::etcSerialNumber, etcSerialNumber));
}

QList<EtcInfoPtr> EtcBC::etcInfoList()
{
    return fetchAll<EtcInfo>();
}
