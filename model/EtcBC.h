#pragma once

#include "model/BaseBC.h"
#include "model/EtcInfo.h"

// Toll-tag serial numbers.
class EtcBC : public BaseBC
{
public:
    using BaseBC::BaseBC;

    // A record with the next id, pending: the caller sets the serial and saves.
    EtcInfoPtr createNewEtcInfo();
    // Nothing for an empty text, without asking the store.
    QList<EtcInfoPtr> etcInfoListByEtcSerialNumber(const QString& etcSerialNumber);
    QList<EtcInfoPtr> etcInfoList();
};
