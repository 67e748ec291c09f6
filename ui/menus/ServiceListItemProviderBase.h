#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <memory>

#include "model/ApplicationContext.h"
#include "ui/common/ListAdapter.h"

class UserBC;

// The service menu of a picked card or account for one edition. A provider answers the ordered items
// for card or account mode, from the record's services text and its type byte; what each edition
// lists is its own provider's.
class ServiceListItemProviderBase
{
public:
    // An item before its title is looked up: the title key and the icon image name.
    using ItemKey = QPair<QString, QString>;

    explicit ServiceListItemProviderBase(const ApplicationContext& app);
    virtual ~ServiceListItemProviderBase();
    ServiceListItemProviderBase(const ServiceListItemProviderBase&) = delete;
    ServiceListItemProviderBase& operator=(const ServiceListItemProviderBase&) = delete;

    // The items in menu order. Every edition's provider gives its own.
    virtual QList<ItemKey> itemKeysWithCardMode(bool cardMode, const QString& services, quint8 type) const = 0;

    // The same items, each titled with its text in the user's language at the time of the call.
    QList<ListAdapter> getItemsWithCardMode(bool cardMode, const QString& services, quint8 type);

    UserBC& userBC();
    // The settings record's language, read at each use.
    QString language();

private:
    const ApplicationContext& m_app;
    std::unique_ptr<UserBC> m_userBC;
};
