/*
 * Charges a toll tag from one of the stored cards. Loading gathers the numbers of the usable cards
 * and offers them in a box beside the amount list that the base class builds. OK hands the amount,
 * the chosen card and the serial held in the request to TollTagForm::cardCharge, and perform acts
 * on the answer.
 */
#include "ui/tolltags/EvoucherRFIDCardChargeViewController.h"

#include "model/CardBC.h"
#include "platform/ui/TextField.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/ScreenLook.h"
#include "ui/tolltags/TollTagForm.h"
#include "ui/tolltags/TollTagKeys.h"

EvoucherRFIDCardChargeViewController::EvoucherRFIDCardChargeViewController(const ApplicationContext& app,
                                                                           QObject* parent)
    : TollTagChargeScreen(app, parent)
{
}

QString EvoucherRFIDCardChargeViewController::titleKey() const
{
    return QLatin1String(TollTagKeys::TITLE_CARDS_LIST);
}

QStringList EvoucherRFIDCardChargeViewController::getEtcInfoList()
{
    QStringList numbers;
    CardBC cards(app());
    for (const CardInfoPtr& card : cards.cardInfoList()) {
        // Skipped cards leave no gap: if the second of three cards lacks the service, index 1 of
        // the result is the third card. Indexes therefore belong to this list and not to the
        // store.
        if (!card || !TollTagForm::hasRfidService(card->services()))
            continue;
        const QString number = cards.getDecryptedCardNO(card->cardNumber());
        // A number the key cannot decipher cannot be charged from.
        if (!number.isEmpty())
            numbers << number;
    }
    return numbers;
}

void EvoucherRFIDCardChargeViewController::viewDidLoad()
{
    TollTagChargeScreen::viewDidLoad();
    ScreenLook::captionOverButton(ui.okButtonLabel);
    connect(ui.okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    QWidget* content = ui.scrollView->contentView();
    // Kept as a member because okButtonTapped looks the selected index up in it. Reading the store
    // again at that point could pair the index with a different card.
    m_paytollSerials = getEtcInfoList();
    m_cardChoice.create(content, 10, 40, 300, comboScale(), m_paytollSerials, this);
    // Must come before the selections below, as it creates the amount box and gives the base class
    // the label and field it shows or hides.
    createAmountList(content, 105, ui.otherAmountLabel, ui.otherAmountTextField);
    paytollSerialsCombo()->setSelectedIndex(0);
    chargeAmountList()->setSelectedIndex(0);
}

void EvoucherRFIDCardChargeViewController::setUp()
{
    ui.paytollSerialsLabel->setText(uiText(QLatin1String(TollTagKeys::TITLE_CARDS_LIST)));
    ui.amountsLabel->setText(uiText(QLatin1String(TollTagKeys::TITLE_CHARGE_AMOUNT)));
    ui.otherAmountLabel->setText(uiText(QLatin1String(TollTagKeys::TITLE_PAY_TOLL_CHARGE_AMOUNT_OTHER)));
    ui.okButtonLabel->setText(uiText(QLatin1String(FlowKeys::TITLE_OK)));
    for (QLabel* label : {ui.paytollSerialsLabel, ui.amountsLabel, ui.otherAmountLabel})
        ScreenLook::alignForLanguage(label, isPersian());
}

void EvoucherRFIDCardChargeViewController::didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex)
{
    Q_UNUSED(selectedIndex);
    // Another card changes nothing on the form. The index is not needed either, since
    // updateOtherAmount reads the selection from the box itself.
    if (comboBox == chargeAmountList())
        updateOtherAmount();
}

void EvoucherRFIDCardChargeViewController::okButtonTapped()
{
    if (!paytollSerialsCombo() || !navigateDelegate())
        return;
    perform(TollTagForm::cardCharge(amountChoice(), otherAmountText(),
                                    {m_paytollSerials, paytollSerialsCombo()->selectedIndex()},
                                    navigateDelegate()->getCommandRequestInfo().etcSerial()));
}
