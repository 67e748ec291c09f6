/*
 * Maps the application's settings to a menu edition and builds the matching provider, which the
 * caller owns.
 */
#include "ui/flow/ServiceListItemProviderFactory.h"

#include "edition/EditionSettings.h"
#include "ui/flow/KestrinServiceListProvider.h"
#include "ui/flow/MenuEdition.h"
#include "ui/flow/SorbelServiceListItemProvider.h"
#include "ui/flow/TarvinServiceListItemProvider.h"
#include "ui/flow/WkServiceListItemProvider.h"

std::unique_ptr<ServiceListItemProviderBase> ServiceListItemProviderFactory::getServiceListProvider(
    const ApplicationContext& app)
{
    switch (menuEditionOf(app.settings)) {
    case MenuEdition::sorbel:
        return std::make_unique<SorbelServiceListItemProvider>(app);
    case MenuEdition::tarvin:
        return std::make_unique<TarvinServiceListItemProvider>(app);
    case MenuEdition::kestrin:
        return std::make_unique<KestrinServiceListProvider>(app);
    // Leaves the switch for the shared return below. With no default label, a compiler that checks
    // enum switches can report a newly added edition.
    case MenuEdition::welkarin:
        break;
    }
    return std::make_unique<WkServiceListItemProvider>(app);
}
