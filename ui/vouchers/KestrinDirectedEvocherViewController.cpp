#include "ui/vouchers/KestrinDirectedEvocherViewController.h"

#include "platform/ui/TextField.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/ScreenLook.h"
#include "ui/vouchers/DirectedTopUpForm.h"
#include "ui/vouchers/VoucherKeys.h"

KestrinDirectedEvocherViewController::KestrinDirectedEvocherViewController(const ApplicationContext& app,
                                                                           QObject* parent)
    : VoucherFormScreen(app, parent)
{
}

QString KestrinDirectedEvocherViewController::titleKey() const
{
    return QLatin1String(VoucherKeys::TITLE_EVOUCHER);
}

void KestrinDirectedEvocherViewController::viewDidLoad()
{
    VoucherFormScreen::viewDidLoad();
    if (navigateDelegate())
        m_number = navigateDelegate()->getCommandRequestInfo().parameters();
    ScreenLook::captionOverButton(ui.okButtonLabel);
    connect(ui.okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    // The amount goes into the parameters as typed: no delimiter may come in, typed or pasted.
    refuseParameterDelimiters(ui.amountTextField);
    ui.amountTextField->setNormalizesDigits(true);
    ui.amountTextField->setReturnHandler([](TextField* field) { field->clearFocus(); });
    m_vendors = uiList(QLatin1String(VoucherKeys::operator_list_kestrin));
    m_vendorChoice.create(ui.scrollView->contentView(), 20, 40, 280, comboScale(), m_vendors, this);
    vendorList()->setSelectedIndex(0);
}

void KestrinDirectedEvocherViewController::setUp()
{
    ui.vendorsLabel->setText(uiText(QLatin1String(VoucherKeys::TITLE_VENDORS)));
    ui.amountsLabel->setText(uiText(QLatin1String(VoucherKeys::TITLE_CHARGE_AMOUNT)));
    ui.okButtonLabel->setText(uiText(QLatin1String(FlowKeys::TITLE_OK)));
    ScreenLook::alignForLanguage(ui.vendorsLabel, isPersian());
    ScreenLook::alignForLanguage(ui.amountsLabel, isPersian());
}

void KestrinDirectedEvocherViewController::didChangeComboBoxValue(DwComboBox* comboBox, qint32 selectedIndex)
{
    // The choice is read at OK.
    Q_UNUSED(comboBox);
    Q_UNUSED(selectedIndex);
}

void KestrinDirectedEvocherViewController::okButtonTapped()
{
    if (!vendorList())
        return;
    perform(DirectedTopUpForm::typedAmountStep({m_vendors, vendorList()->selectedIndex()}, ui.amountTextField->text(),
                                               m_number, textLookup()));
}
