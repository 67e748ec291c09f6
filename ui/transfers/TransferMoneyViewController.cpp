#include "ui/transfers/TransferMoneyViewController.h"

TransferMoneyViewController::TransferMoneyViewController(const ApplicationContext& app, QObject* parent)
    : TransferFormScreen(app, parent)
{
}

void TransferMoneyViewController::viewDidLoad()
{
    bindCommon({ui.senderCardLabel, ui.destinationCardLabel, ui.amountLabel, ui.okButtonLabel, ui.senderCardTextField,
                ui.destinationCardTextField, ui.amountTextField, ui.okButton});
    TransferFormScreen::viewDidLoad();
}
