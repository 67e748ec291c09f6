/*
 * Collects a typed serial, a service and an amount for a toll tag, and shows the amount part just
 * when the service calls for it. Changes in either box arrive at didChangeComboBoxValue, which
 * adjusts what is visible. OK sends the whole form to TollTagForm::chargeOrBalance, and perform
 * acts on the answer.
 */
#include "ui/tolltags/EvoucherRFIDViewController.h"

#include "platform/ui/TextField.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UITextFieldGrouped.h"
#include "ui/tolltags/TollTagForm.h"
#include "ui/tolltags/TollTagKeys.h"

EvoucherRFIDViewController::EvoucherRFIDViewController(const ApplicationContext& app, QObject* parent)
    : TollTagChargeScreen(app, parent)
{
}

QString EvoucherRFIDViewController::titleKey() const
{
    return QLatin1String(TollTagKeys::TITLE_CHARGE_RFID);
}

void EvoucherRFIDViewController::viewDidLoad()
{
    TollTagChargeScreen::viewDidLoad();
    ScreenLook::captionOverButton(ui.okButtonLabel);
    connect(ui.okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    limitLength(ui.serialTextField, MaxSerialLength);
    ui.serialTextField->setReturnHandler([](TextField* field) { field->clearFocus(); });
    QWidget* content = ui.scrollView->contentView();
    // Built before the service box, because a reported service change shows or hides this list.
    createAmountList(content, 160, ui.otherAmountLabel, ui.otherAmountTextField);
    // Kept for later, since both the visibility rule and okButtonTapped read the service index
    // against this list.
    m_chargeServices = uiList(QLatin1String(TollTagKeys::paytoll_service_list));
    m_serviceChoice.create(content, 10, 100, 300, comboScale(), m_chargeServices, this);
    // Both choices at load are reported like the user's: they set what is shown.
    chargeServiceList()->setSelectedIndex(0);
    // Selected after the service, so the last report at load is that of the amount box and decides
    // whether the other-amount field shows.
    chargeAmountList()->setSelectedIndex(0);
}

void EvoucherRFIDViewController::setUp()
{
    // Lets the user start typing the serial without tapping the field first.
    ui.serialTextField->setFocus();
    ui.serialLabel->setText(uiText(QLatin1String(TollTagKeys::TITLE_PAY_TOLL_SERIAL)));
    ui.chargeServiceLabel->setText(uiText(QLatin1String(TollTagKeys::TITLE_PAY_TOLL_SERVICE)));
    ui.amountsLabel->setText(uiText(QLatin1String(TollTagKeys::TITLE_CHARGE_AMOUNT)));
    ui.otherAmountLabel->setText(uiText(QLatin1String(TollTagKeys::TITLE_PAY_TOLL_CHARGE_AMOUNT_OTHER)));
    ui.okButtonLabel->setText(uiText(QLatin1String(FlowKeys::TITLE_OK)));
    for (QLabel* label : {ui.serialLabel, ui.chargeServiceLabel, ui.amountsLabel, ui.otherAmountLabel})
        ScreenLook::alignForLanguage(label, isPersian());
    UITextFieldGrouped::attachFormatTextAsOnlyNumber(ui.serialTextField);
}

void EvoucherRFIDViewController::didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex)
{
    if (comboBox == chargeServiceList()) {
        const bool balance = TollTagForm::isBalance({m_chargeServices, selectedIndex}, textLookup());
        ui.amountsLabel->setVisible(!balance);
        if (chargeAmountList())
            chargeAmountList()->setVisible(!balance);
        // A balance request has no amount, so the other-amount field goes along with the list. On
        // the way back to a charge the current amount index is set again for the sake of its
        // report: if the last entry was chosen before, updateOtherAmount brings the field back.
        if (balance)
            hideOtherAmount();
        else if (chargeAmountList())
            chargeAmountList()->setSelectedIndex(chargeAmountList()->selectedIndex());
        return;
    }
    if (comboBox == chargeAmountList())
        updateOtherAmount();
}

void EvoucherRFIDViewController::okButtonTapped()
{
    if (!chargeServiceList())
        return;
    // The amount is passed for a balance request too, though its widgets are hidden then. The
    // service choice goes with it, so chargeOrBalance can tell whether the amount matters.
    perform(TollTagForm::chargeOrBalance({m_chargeServices, chargeServiceList()->selectedIndex()}, amountChoice(),
                                         otherAmountText(), ui.serialTextField->text(), textLookup()));
}
