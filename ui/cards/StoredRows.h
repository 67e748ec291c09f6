#pragma once

#include <QByteArray>
#include <QString>

class QFont;
struct EditionSettings;

// What the card and account lists show for a stored record, by its type byte: the row's image, or ""
// for a row that stays hidden (no text, no image; it still takes its place in the list).
namespace StoredRows
{

QString cardIcon(const QByteArray& cardType);
// `saveFlagWritten`: whether the record's list flag has ever been written (sorbel shows a payee
// account, type 2, only then).
QString accountIcon(const EditionSettings& settings, const QByteArray& accountType, bool saveFlagWritten);

// The row height that shows the title whole in a list of the width: the list's own height, or more
// where the title wraps to more lines than that holds (an account title has up to fifty characters).
double rowHeightFor(const QString& title, const QFont& font, int listWidth, double listHeight);

} // namespace StoredRows
