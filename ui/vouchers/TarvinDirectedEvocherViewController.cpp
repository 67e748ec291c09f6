/*
 * Keeps two combo boxes in step: picking an operator refills the amounts, and OK joins both picks
 * with a mobile number. viewDidLoad() takes that number from the router's command parameters
 * before it creates the boxes. didChangeComboBoxValue() then supplies the amounts, and
 * okButtonTapped() passes lists, rows and number to DirectedTopUpForm::listedAmountStep().
 */
#include "ui/vouchers/TarvinDirectedEvocherViewController.h"

#include "protocol/CommandRequestInfo.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/ScreenLook.h"
#include "ui/vouchers/DirectedTopUpForm.h"
#include "ui/vouchers/VoucherKeys.h"

TarvinDirectedEvocherViewController::TarvinDirectedEvocherViewController(const ApplicationContext& app, QObject* parent)
    : VoucherFormScreen(app, parent)
{
}

QString TarvinDirectedEvocherViewController::titleKey() const
{
    return QLatin1String(VoucherKeys::TITLE_EVOUCHER);
}

void TarvinDirectedEvocherViewController::viewDidLoad()
{
    VoucherFormScreen::viewDidLoad();
    // Copied at load because OK puts its own parameters in the request; reading them again at OK
    // could pick up an earlier result in place of the number.
    if (navigateDelegate())
        m_number = navigateDelegate()->getCommandRequestInfo().parameters();
    ScreenLook::captionOverButton(ui.okButtonLabel);
    connect(ui.okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    const double scale = comboScale();
    m_vendors = uiList(QLatin1String(VoucherKeys::operatorsforDirectEvo_list_tarvin));
    // Created empty and before the operator box: didChangeComboBoxValue() does nothing while this
    // box is missing, so an operator selection reported earlier would leave it without amounts.
    m_amountChoice.create(view(), 20, 100, 280, scale, {}, this);
    m_vendorChoice.create(view(), 20, 30, 280, scale, m_vendors, this);
    vendorList()->setSelectedIndex(0);
}

void TarvinDirectedEvocherViewController::setUp()
{
    ui.vendorsLabel->setText(uiText(QLatin1String(VoucherKeys::TITLE_VENDORS)));
    ui.amountsLabel->setText(uiText(QLatin1String(VoucherKeys::TITLE_CHARGE_AMOUNT)));
    ui.okButtonLabel->setText(uiText(QLatin1String(FlowKeys::TITLE_OK)));
    ScreenLook::alignForLanguage(ui.vendorsLabel, isPersian());
    ScreenLook::alignForLanguage(ui.amountsLabel, isPersian());
}

void TarvinDirectedEvocherViewController::didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex)
{
    // Both boxes report here. Without this test, picking amount row 2 would run the reset below
    // and put the box back to row 0.
    if (comboBox != vendorList() || !chargeAmountList())
        return;
    const QString key = DirectedTopUpForm::amountsKey(selectedIndex);
    if (!key.isEmpty()) {
        auto found = m_amountLists.constFind(key);
        // insert() returns the new entry's position, so found is valid on both paths, and uiList()
        // runs once for each key.
        if (found == m_amountLists.constEnd())
            found = m_amountLists.insert(key, uiList(key));
        chargeAmountList()->setArrayData(*found);
    }
    // The old row belonged to the previous operator's list and could be a different amount, or
    // past the end, in the new one.
    chargeAmountList()->setSelectedIndex(0);
}

void TarvinDirectedEvocherViewController::okButtonTapped()
{
    if (!vendorList() || !chargeAmountList())
        return;
    perform(DirectedTopUpForm::listedAmountStep({m_vendors, vendorList()->selectedIndex()},
                                                {chargeAmountList()->arrayData(), chargeAmountList()->selectedIndex()},
                                                m_number, textLookup()));
}
