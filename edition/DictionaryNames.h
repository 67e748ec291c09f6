#pragma once

#include <QString>

// The resource names of the four editions' dictionaries, per kind and language.
// Shared by the lookup and by the build step that assembles the dictionaries.
namespace DictionaryNames
{

enum class Kind { UI, Resources };

inline const char* const editions[] = {"tarvin", "sorbel", "welkarin", "kestrin"};
inline const char* const languages[] = {"fa_IR", "en_US"};

// edition: an edition key; any key other than tarvin, welkarin and kestrin takes the sorbel names.
// english: the en_US dictionary, else the Farsi one.
inline QString name(const QString& edition, Kind kind, bool english)
{
    if (kind == Kind::UI) {
        const char* prefix = edition == QLatin1String("tarvin")     ? "Tarvin"
                             : edition == QLatin1String("welkarin") ? "WK"
                             : edition == QLatin1String("kestrin")  ? "KESTRIN"
                                                                    : "Sorbel";
        return QString::fromLatin1(prefix) +
               (english ? QLatin1String("EnglishStrings") : QLatin1String("FarsiStrings"));
    }
    const char* prefix = edition == QLatin1String("tarvin")     ? "Tarvin_"
                         : edition == QLatin1String("welkarin") ? "WK_"
                         : edition == QLatin1String("kestrin")  ? "KESTRIN_"
                                                                : "Sorbel";
    return QString::fromLatin1(prefix) +
           (english ? QLatin1String("Resources_en_US") : QLatin1String("Resources_fa_IR"));
}

// The fragment file stem of a kind in the source tree: "ui" or "resources".
inline QString fragmentStem(Kind kind)
{
    return kind == Kind::UI ? QStringLiteral("ui") : QStringLiteral("resources");
}

} // namespace DictionaryNames
