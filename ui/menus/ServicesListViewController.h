#pragma once

#include "ui/menus/ServiceActionMenuScreen.h"
#include "ui_ServicesListViewController.h"

// The service menu of the card or account the user picked in its list (the request carries its
// number, card or account mode, its type and services text). It lists the services of the build's
// edition for that record and, on a tap, writes the command and the fields the service needs and
// opens the next screen: the PIN step for services that need nothing more, a service form otherwise.
class ServicesListViewController : public ServiceActionMenuScreen
{
    Q_OBJECT
public:
    explicit ServicesListViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;

    // The first byte of the stored type of the picked card or account; 0 when no stored one matches.
    quint8 value() const { return m_value; }

protected:
    QWidget* loadView() override { return setUpLayout(ui); }
    QList<QPair<QString, QString>> menuItems() const override;
    QList<ServiceActionTable::Row> actionRows() override;

private:
    Ui::ServicesListViewController ui{};
    quint8 m_value = 0;
};
