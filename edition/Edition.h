#pragma once

#include <array>
#include <optional>

#include <QLatin1String>
#include <QString>
#include <QStringView>

// The four bank editions one source tree builds. Code that behaves differently per edition compares
// this type, never the edition's text name; the name stays where files and resources are named by it
// (dictionary names, deployment files, the edition key of the settings).
enum class Edition { sorbel, tarvin, welkarin, kestrin };

// What differs per edition and is a plain value, in one table. Behaviour that differs per edition
// stays beside the behaviour, as a comparison with this type.
struct EditionTraits {
    Edition edition;
    const char* name;               // the edition key
    const char* uiDictionaryPrefix; // "<prefix>FarsiStrings" / "<prefix>EnglishStrings"
    const char* resourcesDictionaryPrefix;
};

inline constexpr std::array<EditionTraits, 4> editionTable{{
    {Edition::sorbel, "sorbel", "Sorbel", "Sorbel"},
    {Edition::tarvin, "tarvin", "Tarvin", "Tarvin_"},
    {Edition::welkarin, "welkarin", "WK", "WK_"},
    {Edition::kestrin, "kestrin", "KESTRIN", "KESTRIN_"},
}};

inline constexpr const EditionTraits& traitsOf(Edition e)
{
    return editionTable[static_cast<std::size_t>(e)];
}

inline QLatin1String editionName(Edition e)
{
    return QLatin1String(traitsOf(e).name);
}

// The edition of a key, or none for a key that names no edition.
inline std::optional<Edition> editionFromName(QStringView name)
{
    for (const EditionTraits& t : editionTable)
        if (name == QLatin1String(t.name))
            return t.edition;
    return std::nullopt;
}
