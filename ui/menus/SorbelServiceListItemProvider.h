#pragma once

#include "ui/menus/ServiceListItemProviderBase.h"

// The sorbel menus: fixed, eight card services and ten account services, whatever the record's type
// and services text.
class SorbelServiceListItemProvider : public ServiceListItemProviderBase
{
public:
    using ServiceListItemProviderBase::ServiceListItemProviderBase;
    QList<ItemKey> itemKeysWithCardMode(bool cardMode, const QString& services, quint8 type) const override;
};
