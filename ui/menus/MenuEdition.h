#pragma once

#include "edition/EditionSettings.h"

// The edition the service menus and their dispatch branch on. Any key other than the four is taken as
// welkarin, as the menu provider factory does.
using MenuEdition = Edition;

inline MenuEdition menuEditionOf(const EditionSettings& settings)
{
    return settings.editionKind().value_or(Edition::welkarin);
}
