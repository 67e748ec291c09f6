/*
 * Reads and adds SMS-centre records through BaseBC's fetch and insert helpers; the lookups differ
 * only in the condition their request carries.
 */
#include "model/SmsCenterPhoneBC.h"

QList<SmsCenterPhoneInfoPtr> SmsCenterPhoneBC::smsCenterList()
{
    return fetchAll<SmsCenterPhoneInfo>();
}

SmsCenterPhoneInfoPtr SmsCenterPhoneBC::createNewSmsCenterInfo()
{
    SmsCenterPhoneInfoPtr info = insertWithNextId<SmsCenterPhoneInfo>(SmsCenterPhoneInfo::F::smsCenterPhoneInfoId);
    // A record whose save failed is not handed out as if it were kept.
    if (!saveCurrentContext())
        return nullptr;
    return info;
}

QList<SmsCenterPhoneInfoPtr> SmsCenterPhoneBC::smsCenterListByCenterNumber(const QString& centerNumber)
{
    return fetch<SmsCenterPhoneInfo>(
        requestFor<SmsCenterPhoneInfo>().where(SmsCenterPhoneInfo::F::centerNumber, centerNumber));
}

QList<SmsCenterPhoneInfoPtr> SmsCenterPhoneBC::smsCenterListByActiveStatus(bool isActive)
{
    // The argument is the value looked for, not a switch: false selects the inactive records
    // instead of lifting the condition.
    return fetch<SmsCenterPhoneInfo>(requestFor<SmsCenterPhoneInfo>().where(SmsCenterPhoneInfo::F::isActive, isActive));
}
