#pragma once

#include <QString>

// An amount typed with "," grouping, read as a whole number of rials: every "," removed, blanks
// trimmed, a blank text as 0, then the leading decimal digits. The reading is 64-bit and stops at
// the largest 64-bit value instead of wrapping, so no typed or pasted text can overflow it.
namespace WholeAmount
{

qint64 read(const QString& text);
// The whole number of a list entry's leading decimal digits (0 when it begins with none).
qint64 leadingNumber(const QString& entry);

} // namespace WholeAmount
