#include "ui/menus/ServiceListItemProviderBase.h"

#include "edition/ResourceManager.h"
#include "model/UserBC.h"
#include "ui/common/UserSettings.h"

ServiceListItemProviderBase::ServiceListItemProviderBase(const ApplicationContext& app) : m_app(app) {}

ServiceListItemProviderBase::~ServiceListItemProviderBase() = default;

QList<ListAdapter> ServiceListItemProviderBase::getItemsWithCardMode(bool cardMode, const QString& services,
                                                                     quint8 type)
{
    const QString lang = language();
    QList<ListAdapter> items;
    for (const auto& [key, icon] : itemKeysWithCardMode(cardMode, services, type))
        items.append(ListAdapter(ResourceManager::getUIResourceName(m_app.texts, key, lang), icon));
    return items;
}

UserBC& ServiceListItemProviderBase::userBC()
{
    if (!m_userBC)
        m_userBC = UserSettings::makeUserBC(m_app);
    return *m_userBC;
}

QString ServiceListItemProviderBase::language()
{
    return UserSettings::language(userBC());
}
