#pragma once

#include <QString>

#include "edition/Edition.h"

// The resource names of the four editions' dictionaries, per kind and language.
// Shared by the lookup and by the build step that assembles the dictionaries.
namespace DictionaryNames
{

enum class Kind { UI, Resources };

inline const char* const languages[] = {"fa_IR", "en_US"};

// edition: an edition key; any key other than tarvin, welkarin and kestrin takes the sorbel names.
// english: the en_US dictionary, else the Farsi one.
inline QString name(const QString& edition, Kind kind, bool english)
{
    const EditionTraits& t = traitsOf(editionFromName(edition).value_or(Edition::sorbel));
    if (kind == Kind::UI)
        return QString::fromLatin1(t.uiDictionaryPrefix) +
               (english ? QLatin1String("EnglishStrings") : QLatin1String("FarsiStrings"));
    return QString::fromLatin1(t.resourcesDictionaryPrefix) +
           (english ? QLatin1String("Resources_en_US") : QLatin1String("Resources_fa_IR"));
}

// The fragment file stem of a kind in the source tree: "ui" or "resources".
inline QString fragmentStem(Kind kind)
{
    return kind == Kind::UI ? QStringLiteral("ui") : QStringLiteral("resources");
}

} // namespace DictionaryNames
