#pragma once

#include <functional>
#include <optional>

#include "edition/Edition.h"
#include "platform/ui/AlertView.h"
#include "ui/common/ServiceMenuScreen.h"
#include "ui_CommandListViewController.h"

class CommandRequestInfo;

// The home screen once the client is activated: the root of its stack, listing the edition's areas
// (cards, accounts, other services, settings, log, help, about, exit). Each appearance starts a new
// request and builds the items again in the current language. Exit, once confirmed, saves the
// store and ends the application through its normal quit.
class CommandListViewController : public ServiceMenuScreen, public AlertViewDelegate
{
    Q_OBJECT
public:
    // The menu's title keys and icons, in order, for an edition.
    static QList<QPair<QString, QString>> itemsFor(std::optional<Edition> edition, const QString& aboutImage);
    // What every appearance clears on the request.
    static void clearRequestInfo(CommandRequestInfo& request);
    // How the application ends once exit is confirmed; tests put a recorder here. Empty: the
    // application's own quit.
    static void setQuitHandler(std::function<void()> handler);

    explicit CommandListViewController(const ApplicationContext& app, QObject* parent = nullptr);
    // The compiled layout's widgets.
    const Ui::CommandListViewController& form() const { return ui; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void alertViewClickedButtonAtIndex(AlertView* alert, int buttonIndex) override;

protected:
    QWidget* loadView() override { return setUpList(ui); }
    QString titleKey() const override;
    QList<QPair<QString, QString>> menuItems() const override;
    QList<Action> actions() override;
    QString cellIdentifier() override;

private:
    Ui::CommandListViewController ui{};
    void open(const QString& className, bool copy, int type = -1);
    void askToExit();
};
