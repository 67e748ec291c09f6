#pragma once

#include "ui/common/ServiceMenuScreen.h"
#include "ui_ConfigurationsListViewController.h"

// The settings menu: the edition's settings items, each opening its screen with a fresh request,
// except the version check, which prepares command 123 and goes to the confirm screen.
class ConfigurationsListViewController : public ServiceMenuScreen
{
    Q_OBJECT
public:
    explicit ConfigurationsListViewController(const ApplicationContext& app, QObject* parent = nullptr);

protected:
    QWidget* loadView() override { return setUpLayout(ui); }
    QString titleKey() const override;
    QList<QPair<QString, QString>> menuItems() const override;
    QList<Action> actions() override;

private:
    Ui::ConfigurationsListViewController ui{};
    void open(const QString& className, const QVariantMap* params = nullptr);
    void checkVersion();
};
