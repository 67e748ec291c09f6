#pragma once

#include "ui/menus/ServiceActionMenuScreen.h"
#include "ui_TarvinLastCardListViewController.h"

// The tarvin transaction reports of a card: the reports its services allow, each handed to the PIN
// step with its command, or the statement by e-mail through the e-mail picker.
class TarvinLastCardListViewController : public ServiceActionMenuScreen
{
    Q_OBJECT
public:
    explicit TarvinLastCardListViewController(const ApplicationContext& app, QObject* parent = nullptr);

protected:
    QWidget* loadView() override { return setUpLayout(ui); }
    QList<QPair<QString, QString>> menuItems() const override;
    QList<ServiceActionTable::Row> actionRows() override;

private:
    Ui::TarvinLastCardListViewController ui{};
};
