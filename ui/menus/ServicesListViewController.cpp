#include "ui/menus/ServicesListViewController.h"

#include "model/AccountBC.h"
#include "model/CardBC.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/menus/ServiceListItemProviderFactory.h"

ServicesListViewController::ServicesListViewController(const ApplicationContext& app, QObject* parent)
    : ServiceActionMenuScreen(app, parent)
{
}

void ServicesListViewController::viewDidLoad()
{
    // The type decides the items, so it is read before they are built.
    if (navigateDelegate()) {
        const CommandRequestInfo& request = navigateDelegate()->getCommandRequestInfo();
        QByteArray storedType;
        if (request.isCardMode()) {
            const QList<CardInfoPtr> cards = cardBC().cardInfoListByCardNumber(request.cardNumber());
            if (!cards.isEmpty())
                storedType = cards.last()->cardType();
        } else {
            const QList<AccountInfoPtr> accounts = accountBC().accountInfoListByAccountNumber(request.accountNumber());
            if (!accounts.isEmpty())
                storedType = accounts.last()->accountType();
        }
        if (!storedType.isEmpty())
            m_value = static_cast<quint8>(storedType.at(0));
    }
    ServiceActionMenuScreen::viewDidLoad();
}

QList<QPair<QString, QString>> ServicesListViewController::menuItems() const
{
    if (!navigateDelegate())
        return {};
    const CommandRequestInfo& request = navigateDelegate()->getCommandRequestInfo();
    return ServiceListItemProviderFactory::getServiceListProvider(app())->itemKeysWithCardMode(
        request.isCardMode(), request.services(), m_value);
}

QList<ServiceActionTable::Row> ServicesListViewController::actionRows()
{
    return ServiceActionTable::rows(edition());
}
