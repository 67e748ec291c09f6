#pragma once

#include <memory>

#include "ui/common/ServiceMenuScreen.h"
#include "ui/menus/ServiceActionTable.h"

class AccountBC;
class CommandRequestInfo;
class CardBC;

// A service menu of one card or account whose rows write the request and open the next screen
// (the service list and the tarvin transactions sub-menus). Every appearance clears the command
// fields of the request, so a request built for one service never leaks into the next; the card or
// account, its type and its services stay.
class ServiceActionMenuScreen : public ServiceMenuScreen
{
    Q_OBJECT
public:
    explicit ServiceActionMenuScreen(const ApplicationContext& app, QObject* parent = nullptr);
    ~ServiceActionMenuScreen() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // parameters, informations, password and tracking code emptied, command 0.
    void clearRequestInfo();

    CardBC& cardBC();
    AccountBC& accountBC();

protected:
    // The screen's dispatch rows, in order.
    virtual QList<ServiceActionTable::Row> actionRows() = 0;

    QString titleKey() const override;
    QList<Action> actions() override;

private:
    void perform(const ServiceAction& action);
    void deleteCardInfo();
    void deleteAccountInfo();

    std::unique_ptr<CardBC> m_cardBC;
    std::unique_ptr<AccountBC> m_accountBC;
};
