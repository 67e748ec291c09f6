#include "platform/store/StoreFailure.h"

#include <QDebug>

#include <cstdio>
#include <cstdlib>

void StoreFailure::fatal(const QString& error, const QString& detail) const
{
    qCritical().noquote() << QStringLiteral("Unresolved error %1, %2").arg(error, detail);
    if (m_handler) {
        m_handler(error, detail);
        return;
    }
    // No handler given: end without a core dump, as plainly as this floor can say it.
    std::fputs("The saved data could not be read or saved. The program will close.\n", stderr);
    std::exit(EXIT_FAILURE);
}
