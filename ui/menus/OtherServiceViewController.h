#pragma once

#include "ui/common/ServiceMenuScreen.h"
#include "ui_OtherServiceViewController.h"

// The services that need neither a stored card nor a stored account (today the IBAN lookup), behind
// the main menu's "other services". Items and title are rebuilt on every appearance, so a language
// change shows at once; every appearance also resets the request for the IBAN lookup with no card or
// account.
class OtherServiceViewController : public ServiceMenuScreen
{
    Q_OBJECT
public:
    explicit OtherServiceViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Card and account numbers, parameters, informations, password and tracking code emptied; command 98.
    void clearRequestInfo();

protected:
    QWidget* loadView() override { return setUpLayout(ui); }
    QList<QPair<QString, QString>> menuItems() const override;
    QList<Action> actions() override;
    QString cellIdentifier() override;

private:
    Ui::OtherServiceViewController ui{};
};
