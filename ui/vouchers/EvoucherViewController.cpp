#include "ui/vouchers/EvoucherViewController.h"

#include "ui/common/FlowKeys.h"
#include "ui/common/ScreenLook.h"
#include "ui/vouchers/EvoucherForm.h"
#include "ui/vouchers/VoucherKeys.h"

EvoucherViewController::EvoucherViewController(const ApplicationContext& app, QObject* parent)
    : VoucherFormScreen(app, parent)
{
}

QString EvoucherViewController::titleKey() const
{
    return QLatin1String(VoucherKeys::TITLE_EVOUCHER);
}

void EvoucherViewController::viewDidLoad()
{
    VoucherFormScreen::viewDidLoad();
    ScreenLook::captionOverButton(ui.okButtonLabel);
    connect(ui.okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    const double scale = comboScale();
    m_vendors = uiList(EvoucherForm::purchaseOperatorsKey(editionKind()));
    m_amountChoice.create(view(), 10, 150, 300, scale, {}, this);
    m_vendorChoice.create(view(), 10, 50, 300, scale, m_vendors, this);
    // Reported like the user's choice: it fills the amount box.
    vendorList()->setSelectedIndex(0);
}

void EvoucherViewController::setUp()
{
    ui.vendorsLabel->setText(uiText(QLatin1String(VoucherKeys::TITLE_VENDORS)));
    ui.amountsLabel->setText(uiText(QLatin1String(VoucherKeys::TITLE_CHARGE_AMOUNT)));
    ui.okButtonLabel->setText(uiText(QLatin1String(FlowKeys::TITLE_OK)));
    ScreenLook::alignForLanguage(ui.vendorsLabel, isPersian());
    ScreenLook::alignForLanguage(ui.amountsLabel, isPersian());
}

QStringList EvoucherViewController::amountList(const QString& key)
{
    auto found = m_amountLists.constFind(key);
    if (found == m_amountLists.constEnd())
        found = m_amountLists.insert(key, uiList(key));
    return *found;
}

void EvoucherViewController::didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex)
{
    if (comboBox != vendorList() || !chargeAmountList())
        return;
    chargeAmountList()->setArrayData(amountList(EvoucherForm::amountsKey(editionKind(), selectedIndex)));
    chargeAmountList()->setSelectedIndex(0);
}

void EvoucherViewController::okButtonTapped()
{
    if (!vendorList() || !chargeAmountList())
        return;
    perform(EvoucherForm::purchase(editionKind(), {m_vendors, vendorList()->selectedIndex()},
                                   {chargeAmountList()->arrayData(), chargeAmountList()->selectedIndex()},
                                   textLookup()));
}
