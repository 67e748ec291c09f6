#include "ui/services/StoredRows.h"

#include "edition/EditionSettings.h"

namespace
{

// The type byte; 0 (no type) when unset.
quint8 typeOf(const QByteArray& type)
{
    return type.isEmpty() ? 0 : static_cast<quint8>(type.at(0));
}

} // namespace

namespace StoredRows
{

QString cardIcon(const QByteArray& cardType)
{
    switch (typeOf(cardType)) {
    case 1: // the bank's own card
    case 4: // a card of another issuer
        return QStringLiteral("mcards.png");
    case 2:
        return QStringLiteral("mpayment.png");
    case 3:
        return QStringLiteral("myouth.png");
    default:
        return QString();
    }
}

QString accountIcon(const EditionSettings& settings, const QByteArray& accountType, bool saveFlagWritten)
{
    const quint8 type = typeOf(accountType);
    if (type == 1)
        return QStringLiteral("maccounts.png");
    if (settings.is(Edition::sorbel))
        return type == 2 && saveFlagWritten ? QStringLiteral("mpayment.png") : QString();
    if (type == 2)
        return QStringLiteral("mpayment.png");
    if (type == 3)
        return QStringLiteral("myouth.png");
    return QString();
}

} // namespace StoredRows
