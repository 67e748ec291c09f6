#include "ui/logs/EvoucherLogListViewController.h"

#include "protocol/LogBC.h"
#include "ui/logs/LogKeys.h"

EvoucherLogListViewController::EvoucherLogListViewController(const ApplicationContext& app, QObject* parent)
    : LogListViewController(app, parent)
{
}

QString EvoucherLogListViewController::titleKey() const
{
    return QLatin1String(LogKeys::TITLE_EVOUCHER_LOG_LIST);
}

QList<LogRow> EvoucherLogListViewController::loadRows()
{
    return LogRow::of(logBC().get3LastEvoucherlogInfoList());
}

void EvoucherLogListViewController::tableViewCellDidSelectSecondMenuAtIndex(HalvoraTableViewCell* cell, qint32 index,
                                                                            QObject* menuController)
{
    // Not offered here: deleting every purchase shown is the request log's.
    Q_UNUSED(cell);
    Q_UNUSED(index);
    Q_UNUSED(menuController);
}
