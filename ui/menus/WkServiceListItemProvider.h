#pragma once

#include "ui/menus/ServiceListItemProviderBase.h"

// The welkarin menus: fixed; a card of another issuer (type 4) gets a reduced card menu. The services
// text is not read.
class WkServiceListItemProvider : public ServiceListItemProviderBase
{
public:
    using ServiceListItemProviderBase::ServiceListItemProviderBase;
    QList<ItemKey> itemKeysWithCardMode(bool cardMode, const QString& services, quint8 type) const override;
};
