#pragma once

#include "ui/menus/ServiceActionMenuScreen.h"
#include "ui_TarvinLastAccountListViewController.h"

// The tarvin transaction reports of a account: the reports its services allow, each handed to the PIN
// step with its command, or the statement by e-mail through the e-mail picker.
class TarvinLastAccountListViewController : public ServiceActionMenuScreen
{
    Q_OBJECT
public:
    explicit TarvinLastAccountListViewController(const ApplicationContext& app, QObject* parent = nullptr);

protected:
    QWidget* loadView() override { return setUpLayout(ui); }
    QList<QPair<QString, QString>> menuItems() const override;
    QList<ServiceActionTable::Row> actionRows() override;

private:
    Ui::TarvinLastAccountListViewController ui{};
};
