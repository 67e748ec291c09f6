#pragma once

#include <QString>

#include <memory>

#include "model/ApplicationContext.h"

class UserBC;

// The settings record's three font sizes, and what each one scales the screens' fonts by.
namespace FontSize
{
inline constexpr int small = 1;
inline constexpr int normal = 2;
inline constexpr int large = 3;
} // namespace FontSize

namespace FontScale
{
inline constexpr double small = 0.5;
inline constexpr double normal = 1.0;
inline constexpr double large = 1.5;
} // namespace FontScale

// Table row heights in points: a list row, a name-value row, and either at the large font size.
namespace RowHeight
{
inline constexpr double listRow = 80.0;
inline constexpr double nameValueRow = 42.0;
inline constexpr double largeFontRow = 120.0;
} // namespace RowHeight

// What the router and the screens read of the settings record at each use, in one place: the
// record is read again every time, so a change takes effect at the next read.
namespace UserSettings
{

std::unique_ptr<UserBC> makeUserBC(const ApplicationContext& app);
// The record's language; "" when the record cannot be read (which counts as Persian).
QString language(UserBC& store);
// The record's font size; FontSize::normal when the record cannot be read.
int fontSize(UserBC& store);
// FontScale::large for FontSize::large, FontScale::small for FontSize::small, else FontScale::normal.
double fontScale(int fontSize);
// Stores the language at once; false when the store fails.
bool setLanguage(UserBC& store, const QString& language);

} // namespace UserSettings
