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
    const char* backgroundImage;  // the screens' pattern background
    const char* bankLogo;         // the bank's logo beside its name
    const char* loginLogo;        // the logo of the password screens (first run and login)
    const char* aboutImage;       // the about image
    const char* vendorsList;      // the stored list of transfer numbers; empty: the edition has none
    const char* sendTypeScreen;   // the screen that chooses how requests are sent, at first run and after
                                  // a failed activation
    int maxAccountPasswordDigits; // the longest account password
    bool lightResponseText;       // the reply screen's texts are white (its background is dark)
};

inline constexpr std::array<EditionTraits, 4> editionTable{{
    {
        .edition = Edition::sorbel,
        .name = "sorbel",
        .uiDictionaryPrefix = "Sorbel",
        .resourcesDictionaryPrefix = "Sorbel",
        .backgroundImage = "back-sorbel.png",
        .bankLogo = "mabout_sorbel.png",
        .loginLogo = "mabout_sorbel.png",
        .aboutImage = "mabout_sorbel.png",
        .vendorsList = "",
        .sendTypeScreen = "ChooseSMSSendTypeViewController",
        .maxAccountPasswordDigits = 4,
        .lightResponseText = false,
    },
    {
        .edition = Edition::tarvin,
        .name = "tarvin",
        .uiDictionaryPrefix = "Tarvin",
        .resourcesDictionaryPrefix = "Tarvin_",
        .backgroundImage = "tarvinbgfinal.png",
        .bankLogo = "57.png",
        .loginLogo = "57.png",
        .aboutImage = "mabout_tarvin.png",
        .vendorsList = "",
        .sendTypeScreen = "ChooseSMSSendTypeViewController",
        .maxAccountPasswordDigits = 4,
        .lightResponseText = false,
    },
    {
        .edition = Edition::welkarin,
        .name = "welkarin",
        .uiDictionaryPrefix = "WK",
        .resourcesDictionaryPrefix = "WK_",
        .backgroundImage = "welkarinbg.png",
        .bankLogo = "wkbank57white.png",
        .loginLogo = "wkbank57white.png",
        .aboutImage = "mabout_wkbank.png",
        .vendorsList = "transnumbers_list",
        .sendTypeScreen = "WKChooseSMSSendTypeViewController",
        .maxAccountPasswordDigits = 8,
        .lightResponseText = true,
    },
    {
        .edition = Edition::kestrin,
        .name = "kestrin",
        .uiDictionaryPrefix = "KESTRIN",
        .resourcesDictionaryPrefix = "KESTRIN_",
        .backgroundImage = "back-sorbel.png",
        .bankLogo = "mabout_kestrin",
        .loginLogo = "kestrin57.png",
        .aboutImage = "mabout_kestrin",
        .vendorsList = "transnumbers_list_kestrin",
        .sendTypeScreen = "WKChooseSMSSendTypeViewController",
        .maxAccountPasswordDigits = 4,
        .lightResponseText = false,
    },
}};

inline constexpr const EditionTraits& traitsOf(Edition e)
{
    return editionTable[static_cast<std::size_t>(e)];
}

// The table is in the enum's order, so traitsOf is an index.
static_assert(editionTable[0].edition == Edition::sorbel && editionTable[1].edition == Edition::tarvin &&
              editionTable[2].edition == Edition::welkarin && editionTable[3].edition == Edition::kestrin);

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

// The traits of an edition key; a key that names no edition takes the fallback edition's values
// (each reader says which one it falls back to).
inline const EditionTraits& traitsOr(std::optional<Edition> e, Edition fallback)
{
    return traitsOf(e.value_or(fallback));
}
