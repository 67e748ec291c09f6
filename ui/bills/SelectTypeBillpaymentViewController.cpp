/*
 * Supplies the title and two choices to ChoiceButtonsScreen, which does the rest; a choice pairs a
 * caption key with the screen to open.
 */
#include "ui/bills/SelectTypeBillpaymentViewController.h"

#include "ui/bills/BillPaymentKeys.h"

SelectTypeBillpaymentViewController::SelectTypeBillpaymentViewController(const ApplicationContext& app, QObject* parent)
    : ChoiceButtonsScreen(app, parent)
{
}

QString SelectTypeBillpaymentViewController::titleKey() const
{
    return QLatin1String(BillPaymentKeys::TITLE_BILL_PAYMENT);
}

ChoiceButtonsScreen::Choice SelectTypeBillpaymentViewController::firstChoice() const
{
    // The target is named by text, so renaming that screen's class means changing this string too;
    // the compiler won't notice.
    return {QLatin1String(BillPaymentKeys::TITLE_BILL_BARCODE), {}, QStringLiteral("ReaderSampleViewController")};
}

ChoiceButtonsScreen::Choice SelectTypeBillpaymentViewController::secondChoice() const
{
    return {QLatin1String(BillPaymentKeys::TITLE_BILL_AUTOMATIC), {}, QStringLiteral("BillPaymentViewController")};
}

void SelectTypeBillpaymentViewController::viewWillAppear(bool animated)
{
    // The base class goes first, so the centring below overrides whatever alignment it sets.
    ChoiceButtonsScreen::viewWillAppear(animated);
    // The captions stand centred over their buttons in either language.
    for (QLabel* caption : {ui.firstButtonLabel, ui.secondButtonLabel})
        caption->setAlignment(Qt::AlignCenter);
}
