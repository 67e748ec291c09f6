#pragma once

#include "ui/logs/LogListViewController.h"
#include "ui_EvoucherLogListViewController.h"

// The last three top-up e-voucher purchases of the request log, newest first, so that a charge code
// can be found again. As the request log list, but its long press offers delete alone; a deleted
// purchase makes room for the next older one.
class EvoucherLogListViewController : public LogListViewController
{
    Q_OBJECT
public:
    explicit EvoucherLogListViewController(const ApplicationContext& app, QObject* parent = nullptr);

    bool secondMenuVisible() override { return false; }
    void tableViewCellDidSelectSecondMenuAtIndex(HalvoraTableViewCell* cell, qint32 index,
                                                 QObject* menuController) override;

protected:
    QWidget* loadView() override { return setUpLayout(ui); }
    QString titleKey() const override;
    QList<LogRow> loadRows() override;
    LogRowPresenter::List listKind() const override { return LogRowPresenter::List::evoucherLog; }

private:
    Ui::EvoucherLogListViewController ui{};
};
