#include "ui/flow/ServiceListItemProviderFactory.h"

#include "ui/flow/KestrinServiceListProvider.h"
#include "ui/flow/MenuEdition.h"
#include "ui/flow/SorbelServiceListItemProvider.h"
#include "ui/flow/TarvinServiceListItemProvider.h"
#include "ui/flow/WkServiceListItemProvider.h"

std::unique_ptr<ServiceListItemProviderBase> ServiceListItemProviderFactory::getServiceListProvider(
    const EditionSettings& settings)
{
    switch (menuEditionOf(settings)) {
    case MenuEdition::sorbel:
        return std::make_unique<SorbelServiceListItemProvider>();
    case MenuEdition::tarvin:
        return std::make_unique<TarvinServiceListItemProvider>();
    case MenuEdition::kestrin:
        return std::make_unique<KestrinServiceListProvider>();
    case MenuEdition::welkarin:
        break;
    }
    return std::make_unique<WkServiceListItemProvider>();
}
