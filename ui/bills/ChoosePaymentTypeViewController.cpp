/*
 * Supplies the title, the prompt and the two choices that ChoiceButtonsScreen asks for, each
 * choice pairing a label with a change to the request and the screen to open.
 */
#include "ui/bills/ChoosePaymentTypeViewController.h"

#include "protocol/CommandRequestInfo.h"
#include "ui/bills/PurchaseAndPaymentKeys.h"

ChoosePaymentTypeViewController::ChoosePaymentTypeViewController(const ApplicationContext& app, QObject* parent)
    : ChoiceButtonsScreen(app, parent)
{
}

QString ChoosePaymentTypeViewController::titleKey() const
{
    return QLatin1String(PurchaseAndPaymentKeys::TITLE_PAYMENT);
}

QString ChoosePaymentTypeViewController::promptKey() const
{
    return QLatin1String(PurchaseAndPaymentKeys::TITLE_CHOOSE_PAYMENT_TYPE);
}

ChoiceButtonsScreen::Choice ChoosePaymentTypeViewController::firstChoice() const
{
    // Both choices open the same list screen, so the payment type is what tells it accounts from
    // cards. PaymentPayee::kindOf later turns 12 into "2" and 8 into "1".
    return {QLatin1String(PurchaseAndPaymentKeys::paymentAccount),
            [](CommandRequestInfo& request) { request.setPaymentType(12); },
            QStringLiteral("PaymentsCardsListViewController")};
}

ChoiceButtonsScreen::Choice ChoosePaymentTypeViewController::secondChoice() const
{
    return {QLatin1String(PurchaseAndPaymentKeys::paymentCard),
            [](CommandRequestInfo& request) { request.setPaymentType(8); },
            QStringLiteral("PaymentsCardsListViewController")};
}
