#pragma once

#include "model/BaseBC.h"
#include "model/SmsCenterPhoneInfo.h"

// The bank's SMS-centre numbers.
class SmsCenterPhoneBC : public BaseBC
{
public:
    using BaseBC::BaseBC;

    QList<SmsCenterPhoneInfoPtr> smsCenterList();
    // A record with the next id, saved at once (nothing when the save fails); the caller sets the number and the flag
    // and saves again.
    SmsCenterPhoneInfoPtr createNewSmsCenterInfo();
    // Exact comparison: a number with and without its country prefix are different numbers.
    QList<SmsCenterPhoneInfoPtr> smsCenterListByCenterNumber(const QString& centerNumber);
    // Callers take the last record for true as the active number.
    QList<SmsCenterPhoneInfoPtr> smsCenterListByActiveStatus(bool isActive);
};
