#pragma once

#include <memory>

#include "model/ApplicationContext.h"
#include "ui/menus/ServiceListItemProviderBase.h"

// Picks the service-menu provider of an edition.
class ServiceListItemProviderFactory
{
public:
    // A new provider: sorbel, tarvin and kestrin have their own; every other edition gets welkarin's.
    static std::unique_ptr<ServiceListItemProviderBase> getServiceListProvider(const ApplicationContext& app);
};
