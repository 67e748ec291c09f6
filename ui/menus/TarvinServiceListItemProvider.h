#pragma once

#include "ui/menus/ServiceListItemProviderBase.h"

// The tarvin menus, built from the services the bank listed for the card or account (ServiceCode):
// each item in a fixed order when its code is there, whatever the order of the codes; the release
// item always last, so a record without codes shows the release item alone.
class TarvinServiceListItemProvider : public ServiceListItemProviderBase
{
public:
    using ServiceListItemProviderBase::ServiceListItemProviderBase;
    QList<ItemKey> itemKeysWithCardMode(bool cardMode, const QString& services, quint8 type) const override;
};
