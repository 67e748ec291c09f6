#include "ui/cards/StoredRows.h"

#include <QFontMetrics>
#include <QRect>

#include <algorithm>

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

double rowHeightFor(const QString& title, const QFont& font, int listWidth, double listHeight)
{
    // The cell's text column: the list less the margins, the image and the disclosure indicator.
    constexpr int besidesText = 10 + 30 + 10 + 20 + 4 + 10;
    constexpr int padding = 8;
    // A list not laid out yet counts as wide as the window.
    const int width = (listWidth > 2 * besidesText ? listWidth : 320) - besidesText;
    const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, title);
    return std::max(listHeight, double(needed.height() + padding));
}

} // namespace StoredRows
