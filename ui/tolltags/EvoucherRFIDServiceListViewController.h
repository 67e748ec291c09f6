#pragma once

#include "ui/common/ServiceMenuScreen.h"
#include "ui_EvoucherRFIDServiceListViewController.h"

// The toll-tag services for the serial chosen or typed before: balance (126), block (65) and
// release (64) go straight to the confirm screen; the charge (124) opens the charge from a card.
// The items are rebuilt on every appearance; every tap makes the request a card request first.
class EvoucherRFIDServiceListViewController : public ServiceMenuScreen
{
    Q_OBJECT
public:
    explicit EvoucherRFIDServiceListViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewWillAppear(bool animated) override;
    void didSelectRow(TableView* table, const IndexPath& indexPath) override;

protected:
    QWidget* loadView() override { return setUpLayout(ui); }
    QList<QPair<QString, QString>> menuItems() const override;
    QList<Action> actions() override;
    QString cellIdentifier() override;

private:
    void open(quint8 command, const QString& screen);

    Ui::EvoucherRFIDServiceListViewController ui{};
};
