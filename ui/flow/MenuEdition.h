#pragma once

#include "edition/EditionSettings.h"

// The edition the service menus and their dispatch branch on, read from the edition key in this one
// place. Any key other than the four is taken as welkarin, as the menu provider factory does.
enum class MenuEdition { sorbel, tarvin, welkarin, kestrin };

inline MenuEdition menuEditionOf(const EditionSettings& settings)
{
    if (settings.edition == QLatin1String("sorbel"))
        return MenuEdition::sorbel;
    if (settings.edition == QLatin1String("tarvin"))
        return MenuEdition::tarvin;
    if (settings.edition == QLatin1String("kestrin"))
        return MenuEdition::kestrin;
    return MenuEdition::welkarin;
}
