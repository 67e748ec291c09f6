#include "ui/menus/ServiceCode.h"

#include <QStringList>

QSet<QString> ServiceCode::codesIn(const QString& services)
{
    QSet<QString> codes;
    if (services.isEmpty())
        return codes;
    for (const QString& part : services.split(QLatin1Char(';'))) {
        if (part.size() >= 2)
            codes.insert(part.left(2));
    }
    return codes;
}
