#pragma once

#include <QString>

#include <memory>

#include "model/ApplicationContext.h"

class UserBC;

// What the router and the screens read of the settings record at each use, in one place: the
// record is read again every time, so a change takes effect at the next read.
namespace UserSettings
{

std::unique_ptr<UserBC> makeUserBC(const ApplicationContext& app);
// The record's language; "" when the record cannot be read (which counts as Persian).
QString language(UserBC& store);
// The record's font size; 2 when the record cannot be read.
int fontSize(UserBC& store);
// 1.5 for font size 3, 0.5 for 1, 1.0 for any other value.
double fontScale(int fontSize);
// Stores the language at once; false when the store fails.
bool setLanguage(UserBC& store, const QString& language);

} // namespace UserSettings
