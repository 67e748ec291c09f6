#include "ui/menus/TarvinLastCardListViewController.h"

#include "protocol/CommandRequestInfo.h"
#include "ui/menus/TarvinTransactionsMenu.h"

TarvinLastCardListViewController::TarvinLastCardListViewController(const ApplicationContext& app, QObject* parent)
    : ServiceActionMenuScreen(app, parent)
{
}

QList<QPair<QString, QString>> TarvinLastCardListViewController::menuItems() const
{
    if (!navigateDelegate())
        return {};
    return TarvinTransactionsMenu::cardItems(navigateDelegate()->getCommandRequestInfo().services());
}

QList<ServiceActionTable::Row> TarvinLastCardListViewController::actionRows()
{
    return TarvinTransactionsMenu::rows(false);
}
