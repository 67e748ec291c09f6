#include "platform/store/StoreFailure.h"

#include <QDebug>

#include <cstdlib>

void StoreFailure::fatal(const QString& error, const QString& detail) const
{
    qCritical().noquote() << QStringLiteral("Unresolved error %1, %2").arg(error, detail);
    if (m_handler) {
        m_handler(error, detail);
        return;
    }
    std::abort();
}
