#include "ui/transfers/TransferMoneyShetabViewController.h"

#include "edition/HlvInfo.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UITextFieldGrouped.h"
#include "ui/transfers/TransferKeys.h"

TransferMoneyShetabViewController::TransferMoneyShetabViewController(const ApplicationContext& app, QObject* parent)
    : TransferFormScreen(app, parent)
{
}

void TransferMoneyShetabViewController::viewDidLoad()
{
    bindCommon({ui.senderCardLabel, ui.destinationCardLabel, ui.amountLabel, ui.okButtonLabel, ui.senderCardTextField,
                ui.destinationCardTextField, ui.amountTextField, ui.okButton});
    TransferFormScreen::viewDidLoad();
    // Every change to any field first shows or hides the group by the destination as it is, then
    // meets the field's limit.
    const struct {
        TextField* field;
        int maxLength;
    } fields[] = {{ui.destinationCardTextField, TransferForm::destinationMaxLength(kind(), destinationType())},
                  {ui.amountTextField, TransferForm::amountMaxLength},
                  {ui.Cvv2TextField, TransferForm::cvv2MaxLength},
                  {ui.YearTextField, TransferForm::yearMaxLength},
                  {ui.MounthTextField, TransferForm::monthMaxLength}};
    for (const auto& f : fields) {
        const int maxLength = f.maxLength;
        f.field->setShouldChange(
            [this, maxLength](TextField* field, int start, int length, const QString& replacement) {
                DrawingControlDynamically();
                return lengthAllowed(field, start, length, replacement, maxLength);
            });
    }
    for (TextField* field : {ui.Cvv2TextField, ui.YearTextField, ui.MounthTextField}) {
        field->setKeyboardType(TextField::KeyboardType::NumberPad);
        field->setDigitsOnly(true);
    }
    ui.destinationCardTextField->setReturnHandler([this](TextField*) { destinationReturned(); });
}

void TransferMoneyShetabViewController::setUpExtraFields()
{
    ui.Cvv2Label->setText(uiText(QLatin1String(TransferKeys::TXT_CVV2)));
    ui.ExpireDateLabel->setText(uiText(QLatin1String(TransferKeys::TXT_EXPIREDATE)));
    ui.YearLabel->setText(uiText(QLatin1String(TransferKeys::TXT_YEAR)));
    ui.MounthLabel->setText(uiText(QLatin1String(TransferKeys::TXT_MONTH)));
    const bool persian = isPersian();
    for (QWidget* widget : {static_cast<QWidget*>(ui.Cvv2Label), static_cast<QWidget*>(ui.YearLabel),
                            static_cast<QWidget*>(ui.MounthLabel)})
        ScreenLook::alignForLanguage(widget, persian);
    ui.ExpireDateLabel->setAlignment(Qt::AlignCenter);
    for (TextField* field : {ui.Cvv2TextField, ui.YearTextField, ui.MounthTextField})
        UITextFieldGrouped::attachFormatTextAsOnlyNumber(field);
    if (ui.Cvv2TextField->text().isEmpty())
        showGroup(false);
}

void TransferMoneyShetabViewController::showGroup(bool shown)
{
    m_groupShown = shown;
    for (QWidget* widget : {static_cast<QWidget*>(ui.Cvv2Label), static_cast<QWidget*>(ui.Cvv2TextField),
                            static_cast<QWidget*>(ui.ExpireDateLabel), static_cast<QWidget*>(ui.YearLabel),
                            static_cast<QWidget*>(ui.YearTextField), static_cast<QWidget*>(ui.MounthLabel),
                            static_cast<QWidget*>(ui.MounthTextField)})
        widget->setVisible(shown);
    const int top = shown ? okTopShown : okTopHidden;
    ui.okButton->move(ui.okButton->x(), top);
    ui.okButtonLabel->move(ui.okButtonLabel->x(), top);
    ui.okButtonLabel->setVisible(true);
    if (shown)
        m_isShetabTransfer = true;
}

void TransferMoneyShetabViewController::DrawingControlDynamically()
{
    showGroup(TransferForm::interbankGroupApplies(ui.destinationCardTextField->text(), edition()));
}

void TransferMoneyShetabViewController::destinationReturned()
{
    ui.amountTextField->setFocus();
    const QString destination = ui.destinationCardTextField->text();
    if (destination.size() > 6 && !HlvInfo::CheckIsTransferLocal(destination, edition()))
        showGroup(true);
    if (!m_isShetabTransfer)
        showGroup(false);
}

bool TransferMoneyShetabViewController::prepareCheck()
{
    // The keystroke rule saw the text before each change; the final text decides.
    DrawingControlDynamically();
    return m_groupShown;
}

void TransferMoneyShetabViewController::readExtraFields(TransferForm::Input& input)
{
    input.cvv2 = ui.Cvv2TextField->text();
    input.year = ui.YearTextField->text();
    input.month = ui.MounthTextField->text();
}

void TransferMoneyShetabViewController::wroteRequest(const TransferForm::HandOver& handOver)
{
    if (navigateDelegate())
        navigateDelegate()->getCommandRequestInfo().setExpireDate(handOver.expireDate);
}
