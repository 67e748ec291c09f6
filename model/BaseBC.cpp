/*
 * Holds the untemplated helpers of the store classes: the id query behind new records, and the log
 * line for failed fetches.
 */
#include "model/BaseBC.h"

#include <QDebug>

qint32 BaseBC::maxIdWithEntityName(const QString& entityName, const QString& fieldName) const
{
    const ObjectContext::MaxResult result = managedObjectContext()->maxValue(entityName, fieldName);
    if (!result.ok)
        qWarning().noquote() << QStringLiteral("error is %1 %2").arg(result.error.error, result.error.detail);
    // insertWithNextId adds 1, so an empty table starts at id 1.
    return qint32(result.value);
}

void BaseBC::logFetchError(const StoreError& error)
{
    qWarning().noquote() << QStringLiteral("the error is %1 and its detail is %2").arg(error.error, error.detail);
}
