/*
 * Puts the receiver's name, family name, bank name and description on top of the common transfer
 * form. The layout's common widgets are handed to TransferFormScreen first, and the base class
 * then drives this class through its hooks: setUpExtraFields when labels are set, readExtraFields
 * when OK collects the input.
 */
#include "ui/transfers/TarvinTransferSatnaPayaViewController.h"

#include <QLabel>

#include "platform/ui/TextField.h"
#include "ui/common/ScreenLook.h"
#include "ui/transfers/TransferKeys.h"

TarvinTransferSatnaPayaViewController::TarvinTransferSatnaPayaViewController(const ApplicationContext& app,
                                                                             QObject* parent)
    : TransferFormScreen(app, parent)
{
}

void TarvinTransferSatnaPayaViewController::viewDidLoad()
{
    // The list fills CommonWidgets in its declaration order: four labels, three text fields, the
    // button. Two swapped labels would still compile and show the wrong captions.
    bindCommon({ui.senderCardLabel, ui.destinationCardLabel, ui.amountLabel, ui.okButtonLabel, ui.senderCardTextField,
                ui.destinationCardTextField, ui.amountTextField, ui.okButton});
    // The base skips widgets that are still null, so without the binding above the OK button would
    // stay unconnected.
    TransferFormScreen::viewDidLoad();
    for (TextField* field : {ui.nameTextField, ui.familyTextField, ui.desBankNameTextField, ui.descriptionTextField})
        setUpFreeTextField(field);
    // The return key: destination, amount, name, family name, bank name, description, then done.
    ui.amountTextField->setNextField(ui.nameTextField);
    // The base class has already linked destination to amount.
    ui.nameTextField->setNextField(ui.familyTextField);
    ui.familyTextField->setNextField(ui.desBankNameTextField);
    ui.desBankNameTextField->setNextField(ui.descriptionTextField);
}

void TarvinTransferSatnaPayaViewController::setUpExtraFields()
{
    ui.nameLabel->setText(uiText(QLatin1String(TransferKeys::TXT_NAME)));
    ui.familyLabel->setText(uiText(QLatin1String(TransferKeys::TXT_FAMILY)));
    ui.desBankNameLabel->setText(uiText(QLatin1String(TransferKeys::TXT_DESBANKNAME)));
    ui.descriptionLabel->setText(uiText(QLatin1String(TransferKeys::TXT_DESCRIPTION)));
    const bool persian = isPersian();
    // The casts give the braced list one element type; QLabel and TextField pointers mixed would
    // not deduce.
    for (QWidget* widget :
         {static_cast<QWidget*>(ui.nameLabel), static_cast<QWidget*>(ui.familyLabel),
          static_cast<QWidget*>(ui.desBankNameLabel), static_cast<QWidget*>(ui.descriptionLabel),
          static_cast<QWidget*>(ui.nameTextField), static_cast<QWidget*>(ui.familyTextField),
          static_cast<QWidget*>(ui.desBankNameTextField), static_cast<QWidget*>(ui.descriptionTextField)})
        ScreenLook::alignForLanguage(widget, persian);
}

void TarvinTransferSatnaPayaViewController::readExtraFields(TransferForm::Input& input)
{
    input.name = ui.nameTextField->text();
    input.family = ui.familyTextField->text();
    input.bankName = ui.desBankNameTextField->text();
    input.description = ui.descriptionTextField->text();
}
