#include "ui/menus/ServiceListItemProviderFactory.h"

#include "edition/EditionSettings.h"
#include "ui/menus/KestrinServiceListProvider.h"
#include "ui/menus/MenuEdition.h"
#include "ui/menus/SorbelServiceListItemProvider.h"
#include "ui/menus/TarvinServiceListItemProvider.h"
#include "ui/menus/WkServiceListItemProvider.h"

std::unique_ptr<ServiceListItemProviderBase>
ServiceListItemProviderFactory::getServiceListProvider(const ApplicationContext& app)
{
    switch (menuEditionOf(app.settings)) {
    case MenuEdition::sorbel:
        return std::make_unique<SorbelServiceListItemProvider>(app);
    case MenuEdition::tarvin:
        return std::make_unique<TarvinServiceListItemProvider>(app);
    case MenuEdition::kestrin:
        return std::make_unique<KestrinServiceListProvider>(app);
    case MenuEdition::welkarin:
        break;
    }
    return std::make_unique<WkServiceListItemProvider>(app);
}
