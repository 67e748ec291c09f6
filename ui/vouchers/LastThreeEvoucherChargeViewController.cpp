/*
 * Offers the edition's operators in one combo box and turns the selected row into a request when
 * OK is tapped. viewDidLoad() keeps the list in m_vendors, and okButtonTapped() hands that list
 * and the row to EvoucherForm::lastThree(). The outcome goes straight to perform(), so no request
 * text is built here.
 */
#include "ui/vouchers/LastThreeEvoucherChargeViewController.h"

#include "ui/common/FlowKeys.h"
#include "ui/common/ScreenLook.h"
#include "ui/vouchers/EvoucherForm.h"
#include "ui/vouchers/VoucherKeys.h"

LastThreeEvoucherChargeViewController::LastThreeEvoucherChargeViewController(const ApplicationContext& app,
                                                                             QObject* parent)
    : VoucherFormScreen(app, parent)
{
}

QString LastThreeEvoucherChargeViewController::titleKey() const
{
    return QLatin1String(VoucherKeys::TITLE_LAST_E_VOUCHER_TRANSACTIONS);
}

void LastThreeEvoucherChargeViewController::viewDidLoad()
{
    VoucherFormScreen::viewDidLoad();
    ScreenLook::captionOverButton(ui.okButtonLabel);
    connect(ui.okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    // A row number means something only against this list, so it is kept for OK. Filling the box
    // from another list without replacing m_vendors would pair the row with the wrong operator.
    m_vendors = uiList(EvoucherForm::lastThreeOperatorsKey(editionKind()));
    m_vendorChoice.create(view(), 10, 80, 300, comboScale(), m_vendors, this);
    vendorList()->setSelectedIndex(0);
}

void LastThreeEvoucherChargeViewController::setUp()
{
    ui.vendorsLabel->setText(uiText(QLatin1String(VoucherKeys::TITLE_VENDORS)));
    // Persian reads from the right, as on the purchase screen.
    ScreenLook::alignForLanguage(ui.vendorsLabel, isPersian());
    ui.okButtonLabel->setText(uiText(QLatin1String(FlowKeys::TITLE_OK)));
}

void LastThreeEvoucherChargeViewController::didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex)
{
    // The choice is read at OK.
    Q_UNUSED(comboBox);
    Q_UNUSED(selectedIndex);
}

void LastThreeEvoucherChargeViewController::okButtonTapped()
{
    // Without a box there is no row to read, so the tap ends with no request.
    if (!vendorList())
        return;
    perform(EvoucherForm::lastThree({m_vendors, vendorList()->selectedIndex()}, textLookup()));
}
