#pragma once

#include <QByteArray>
#include <QString>

struct EditionSettings;

// What the card and account lists show for a stored record, by its type byte: the row's image, or ""
// for a row that stays hidden (no text, no image; it still takes its place in the list).
namespace StoredRows
{

QString cardIcon(const QByteArray& cardType);
// `saveFlagWritten`: whether the record's list flag has ever been written (sorbel shows a payee
// account, type 2, only then).
QString accountIcon(const EditionSettings& settings, const QByteArray& accountType, bool saveFlagWritten);

} // namespace StoredRows
