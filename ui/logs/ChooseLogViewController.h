#pragma once

#include "ui/common/ServiceMenuScreen.h"
#include "ui_ChooseLogViewController.h"

// The logs item of the main menu: the request log and, in the editions that sell e-vouchers by the
// log, the last three e-vouchers. Both open without the request.
class ChooseLogViewController : public ServiceMenuScreen
{
    Q_OBJECT
public:
    explicit ChooseLogViewController(const ApplicationContext& app, QObject* parent = nullptr);

protected:
    QWidget* loadView() override { return setUpLayout(ui); }
    QString titleKey() const override;
    QList<QPair<QString, QString>> menuItems() const override;
    QList<Action> actions() override;

private:
    void open(const QString& className);

    Ui::ChooseLogViewController ui{};
};
