#pragma once

#include "ui/common/ServiceMenuScreen.h"
#include "ui_ChequeServicesListViewController.h"

// The cheque operations the account offers (built once, from the account's service codes, when the
// screen loads). Each appearance forgets the command and parameters of an abandoned operation; a tap
// sets the operation's command and opens its form, or for the issue report the e-mail picker.
class ChequeServicesListViewController : public ServiceMenuScreen
{
    Q_OBJECT
public:
    explicit ChequeServicesListViewController(const ApplicationContext& app, QObject* parent = nullptr);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Parameters, informations, password and tracking code emptied; command 0.
    void clearRequestInfo();

protected:
    QWidget* loadView() override { return setUpLayout(ui); }
    QString titleKey() const override;
    QList<QPair<QString, QString>> menuItems() const override;
    QList<Action> actions() override;

private:
    void open(quint8 command, const QString& screen, const QVariantMap& params = {});

    Ui::ChequeServicesListViewController ui{};
};
