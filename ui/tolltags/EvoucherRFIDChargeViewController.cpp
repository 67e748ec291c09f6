/*
 * Charges a toll tag whose serial is either picked from the stored ones or typed. The serial box
 * ends with an extra entry for a typed serial, and choosing it reveals the serial field. OK passes
 * the amount, the serial choice and the typed text to TollTagForm::serialCharge, and perform acts
 * on the outcome.
 */
#include "ui/tolltags/EvoucherRFIDChargeViewController.h"

#include "model/EtcBC.h"
#include "platform/ui/TextField.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UITextFieldGrouped.h"
#include "ui/tolltags/TollTagForm.h"
#include "ui/tolltags/TollTagKeys.h"

EvoucherRFIDChargeViewController::EvoucherRFIDChargeViewController(const ApplicationContext& app, QObject* parent)
    : TollTagChargeScreen(app, parent)
{
}

QString EvoucherRFIDChargeViewController::titleKey() const
{
    return QLatin1String(TollTagKeys::TITLE_CHARGE_RFID);
}

void EvoucherRFIDChargeViewController::viewDidLoad()
{
    TollTagChargeScreen::viewDidLoad();
    ScreenLook::captionOverButton(ui.okButtonLabel);
    connect(ui.okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    limitLength(ui.serialTextField, MaxSerialLength);
    ui.serialTextField->setReturnHandler([](TextField* field) { field->clearFocus(); });
    // Null records are dropped, so an index in the box need not match the record's place in the
    // store.
    for (const EtcInfoPtr& record : EtcBC(app()).etcInfoList()) {
        if (record)
            m_paytollSerials << record->etcSerialNumber();
    }
    // Appended after the loop to stay last: two stored serials put it at index 2. With none stored
    // it is the sole entry at index 0, so the box is not left empty.
    m_paytollSerials << uiText(QLatin1String(TollTagKeys::OtherSerials));
    QWidget* content = ui.scrollView->contentView();
    m_serialChoice.create(content, 10, 40, 300, comboScale(), m_paytollSerials, this);
    createAmountList(content, 160, ui.otherAmountLabel, ui.otherAmountTextField);
    // The report of this first selection reaches didChangeComboBoxValue, which sets whether the
    // typed-serial label and field start out visible.
    paytollSerialsCombo()->setSelectedIndex(0);
    chargeAmountList()->setSelectedIndex(0);
}

void EvoucherRFIDChargeViewController::setUp()
{
    ui.paytollSerialsLabel->setText(uiText(QLatin1String(TollTagKeys::TITLE_PAY_TOLL_SERIAL)));
    ui.otherPaytollSerialLabel->setText(uiText(QLatin1String(TollTagKeys::TITLE_PAY_TOLL_SERIAL)));
    ui.amountsLabel->setText(uiText(QLatin1String(TollTagKeys::TITLE_CHARGE_AMOUNT)));
    ui.otherAmountLabel->setText(uiText(QLatin1String(TollTagKeys::TITLE_PAY_TOLL_CHARGE_AMOUNT_OTHER)));
    ui.okButtonLabel->setText(uiText(QLatin1String(FlowKeys::TITLE_OK)));
    for (QLabel* label : {ui.paytollSerialsLabel, ui.otherPaytollSerialLabel, ui.amountsLabel, ui.otherAmountLabel})
        ScreenLook::alignForLanguage(label, isPersian());
    UITextFieldGrouped::attachFormatTextAsOnlyNumber(ui.serialTextField);
}

void EvoucherRFIDChargeViewController::didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex)
{
    if (comboBox == paytollSerialsCombo()) {
        // Pairs the reported index with the same list the box was filled from. Hiding the field
        // does not clear it, so a typed serial is still there when the user comes back to the
        // extra entry.
        const bool other = TollTagForm::isOtherSerial({m_paytollSerials, selectedIndex});
        ui.otherPaytollSerialLabel->setVisible(other);
        ui.serialTextField->setVisible(other);
        return;
    }
    if (comboBox == chargeAmountList())
        updateOtherAmount();
}

void EvoucherRFIDChargeViewController::okButtonTapped()
{
    if (!paytollSerialsCombo())
        return;
    // The typed text goes along even when its field is hidden and may hold an earlier entry. The
    // serial choice is passed beside it, so serialCharge has what it needs to pick between them.
    perform(TollTagForm::serialCharge(amountChoice(), otherAmountText(),
                                      {m_paytollSerials, paytollSerialsCombo()->selectedIndex()},
                                      ui.serialTextField->text()));
}
