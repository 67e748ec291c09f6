#include "ui/menus/TarvinLastAccountListViewController.h"

#include "protocol/CommandRequestInfo.h"
#include "ui/menus/TarvinTransactionsMenu.h"

TarvinLastAccountListViewController::TarvinLastAccountListViewController(const ApplicationContext& app, QObject* parent)
    : ServiceActionMenuScreen(app, parent)
{
}

QList<QPair<QString, QString>> TarvinLastAccountListViewController::menuItems() const
{
    if (!navigateDelegate())
        return {};
    return TarvinTransactionsMenu::accountItems(navigateDelegate()->getCommandRequestInfo().services());
}

QList<ServiceActionTable::Row> TarvinLastAccountListViewController::actionRows()
{
    return TarvinTransactionsMenu::rows(true);
}
