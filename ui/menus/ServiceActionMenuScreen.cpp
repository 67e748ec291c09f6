#include "ui/menus/ServiceActionMenuScreen.h"

#include <QtDebug>

#include "model/AccountBC.h"
#include "model/CardBC.h"
#include "protocol/CommandCode.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/common/RequestCopy.h"
#include "ui/menus/ServiceMenuKeys.h"

ServiceActionMenuScreen::ServiceActionMenuScreen(const ApplicationContext& app, QObject* parent)
    : ServiceMenuScreen(app, parent)
{
}

ServiceActionMenuScreen::~ServiceActionMenuScreen() = default;

void ServiceActionMenuScreen::viewDidLoad()
{
    ServiceMenuScreen::viewDidLoad();
    clearRequestInfo();
}

void ServiceActionMenuScreen::viewWillAppear(bool animated)
{
    clearRequestInfo();
    ServiceMenuScreen::viewWillAppear(animated);
}

void ServiceActionMenuScreen::clearRequestInfo()
{
    if (navigateDelegate())
        clearCommandFields(navigateDelegate()->getCommandRequestInfo());
}

CardBC& ServiceActionMenuScreen::cardBC()
{
    if (!m_cardBC)
        m_cardBC = std::make_unique<CardBC>(app());
    return *m_cardBC;
}

AccountBC& ServiceActionMenuScreen::accountBC()
{
    if (!m_accountBC)
        m_accountBC = std::make_unique<AccountBC>(app());
    return *m_accountBC;
}

QString ServiceActionMenuScreen::titleKey() const
{
    return QLatin1String(ServiceMenuKeys::TITLE_SERVICES_LIST);
}

QList<ServiceMenuScreen::Action> ServiceActionMenuScreen::actions()
{
    QList<Action> list;
    for (const ServiceActionTable::Row& row : actionRows()) {
        list.append({row.titleKey, [this, apply = row.apply]() {
                         if (navigateDelegate())
                             perform(apply(navigateDelegate()->getCommandRequestInfo()));
                     }});
    }
    return list;
}

void ServiceActionMenuScreen::perform(const ServiceAction& action)
{
    NavigateDelegate* router = navigateDelegate();
    switch (action.kind) {
    case ServiceAction::Kind::nothing:
        return;
    case ServiceAction::Kind::ibanAlert:
        router->showLanguageBasedMessage(QLatin1String(ServiceMenuKeys::TITLE_SHABACODE), action.message,
                                         QLatin1String(ServiceMenuKeys::TITLE_OK), nullptr);
        return;
    case ServiceAction::Kind::open:
        break;
    }
    if (action.deleteRecord == ServiceAction::Delete::card)
        deleteCardInfo();
    else if (action.deleteRecord == ServiceAction::Delete::account)
        deleteAccountInfo();
    if (action.params)
        router->navigateToViewController(action.nextScreen, false, action.copy, *action.params);
    else
        router->navigateToViewController(action.nextScreen, false, action.copy);
}

void ServiceActionMenuScreen::deleteCardInfo()
{
    const QList<CardInfoPtr> cards =
        cardBC().cardInfoListByCardNumber(navigateDelegate()->getCommandRequestInfo().cardNumber());
    if (cards.isEmpty()) {
        qWarning("error is %s %s", "NotFound", "no stored card has the request's number");
        return;
    }
    cardBC().managedObjectContext()->remove(cards.last());
    if (!cardBC().saveCurrentContext())
        qWarning("error is %s %s", "SaveFailed", "the card could not be deleted");
}

void ServiceActionMenuScreen::deleteAccountInfo()
{
    const QList<AccountInfoPtr> accounts =
        accountBC().accountInfoListByAccountNumber(navigateDelegate()->getCommandRequestInfo().accountNumber());
    if (accounts.isEmpty()) {
        qWarning("error is %s %s", "NotFound", "no stored account has the request's number");
        return;
    }
    accountBC().managedObjectContext()->remove(accounts.last());
    if (!accountBC().saveCurrentContext())
        qWarning("error is %s %s", "SaveFailed", "the account could not be deleted");
}
