#include "platform/store/StoreFailure.h"

#include <QDebug>

#include <cstdlib>

namespace
{
StoreFailure::Handler& handler()
{
    static StoreFailure::Handler h;
    return h;
}
} // namespace

void StoreFailure::fatal(const QString& error, const QString& detail)
{
    qCritical().noquote() << QStringLiteral("Unresolved error %1, %2").arg(error, detail);
    if (handler()) {
        handler()(error, detail);
        return;
    }
    std::abort();
}

void StoreFailure::setHandler(Handler h)
{
    handler() = std::move(h);
}
