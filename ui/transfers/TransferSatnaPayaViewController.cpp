#include "ui/transfers/TransferSatnaPayaViewController.h"

#include <QLabel>

#include "platform/ui/TextField.h"
#include "ui/common/ScreenLook.h"
#include "ui/transfers/TransferKeys.h"
#include "util/Helper.h"

TransferSatnaPayaViewController::TransferSatnaPayaViewController(const ApplicationContext& app, QObject* parent)
    : TransferFormScreen(app, parent)
{
}

void TransferSatnaPayaViewController::viewDidLoad()
{
    bindCommon({ui.senderCardLabel, ui.destinationCardLabel, ui.amountLabel, ui.okButtonLabel, ui.senderCardTextField,
                ui.destinationCardTextField, ui.amountTextField, ui.okButton});
    TransferFormScreen::viewDidLoad();
    for (TextField* field : {ui.NameTextField, ui.FamilyTextField}) {
        setUpFreeTextField(field);
        // Digits cannot be typed: a change that reads as a number is refused.
        field->setShouldChange([](TextField* f, int start, int length, const QString& replacement) {
            return !Helper::checkIsDigit(replacement) &&
                   lengthAllowed(f, start, length, replacement, TransferForm::nameMaxLength);
        });
        field->setKeyboardType(TextField::KeyboardType::Default);
        // Editing a name starts on the default keyboard.
        connect(field, &TextField::editingDidBegin, field,
                [field]() { field->setKeyboardType(TextField::KeyboardType::Default); });
    }
    ui.amountTextField->setNextField(ui.NameTextField);
    ui.NameTextField->setNextField(ui.FamilyTextField);
    // Leaving the amount or the name by the return key switches its keyboard to numbers and punctuation.
    for (TextField* field : {ui.amountTextField, ui.NameTextField}) {
        TextField* next = field == ui.amountTextField ? ui.NameTextField : ui.FamilyTextField;
        field->setReturnHandler([next](TextField* f) {
            f->setKeyboardType(TextField::KeyboardType::NumbersAndPunctuation);
            next->setFocus();
        });
    }
}

void TransferSatnaPayaViewController::setUpExtraFields()
{
    ui.NameLabel->setText(uiText(QLatin1String(TransferKeys::TXT_NAME)));
    ui.FamilyLabel->setText(uiText(QLatin1String(TransferKeys::TXT_FAMILY)));
    const bool persian = isPersian();
    for (QWidget* widget : {static_cast<QWidget*>(ui.NameLabel), static_cast<QWidget*>(ui.FamilyLabel),
                            static_cast<QWidget*>(ui.NameTextField), static_cast<QWidget*>(ui.FamilyTextField)})
        ScreenLook::alignForLanguage(widget, persian);
}

void TransferSatnaPayaViewController::readExtraFields(TransferForm::Input& input)
{
    input.name = ui.NameTextField->text();
    input.family = ui.FamilyTextField->text();
}
