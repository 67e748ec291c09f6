/*
 * Turns a typed payee number into the parameters of the loan inquiry. In the sorbel edition OK
 * goes straight to handOver. In the others OK stops on an empty field, then asks whether to keep
 * the payee; the answer arrives later in alertViewClickedButtonAtIndex, which saves if told to and
 * calls handOver. Outside sorbel the request's payment mode picks the caption, the messages and
 * the kind of record saved.
 */
#include "ui/bills/PaymentCardViewController.h"

#include "edition/EditionSettings.h"
#include "platform/ui/TextField.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/bills/PaymentPayee.h"
#include "ui/bills/PurchaseAndPaymentKeys.h"
#include "ui/bills/PurchaseForm.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/RequestHandOver.h"
#include "ui/common/ScreenLook.h"

PaymentCardViewController::PaymentCardViewController(const ApplicationContext& app, QObject* parent)
    : ServiceFormScreen(app, parent)
{
}

QString PaymentCardViewController::titleKey() const
{
    return QLatin1String(PurchaseAndPaymentKeys::TITLE_PAYMENT);
}

bool PaymentCardViewController::payeeCard()
{
    // Without a delegate this is false, so the captions fall back to those of an account.
    return navigateDelegate() && navigateDelegate()->getCommandRequestInfo().isPaymentCardMode();
}

void PaymentCardViewController::viewDidLoad()
{
    ServiceFormScreen::viewDidLoad();
    ScreenLook::captionOverButton(ui.okButtonLabel);
    connect(ui.okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    // The replacement is tested first and the length only if that passes; an edit goes in when
    // both agree.
    ui.cardNumberTextField->setShouldChange([](TextField* field, int start, int length, const QString& replacement) {
        return PurchaseForm::acceptsReplacement(replacement) &&
               lengthAllowed(field, start, length, replacement, MaxLength);
    });
    // Digits from a Persian keyboard are the ASCII ones before the digit check sees them.
    ui.cardNumberTextField->setNormalizesDigits(true);
    ui.cardNumberTextField->setReturnHandler([](TextField*) {});
}

void PaymentCardViewController::setUp()
{
    const char* label = edition().is(Edition::sorbel) ? PurchaseAndPaymentKeys::paymentAccount
                        : payeeCard()                 ? PurchaseAndPaymentKeys::TITLE_NEW_CARD_PAYMENT
                                                      : PurchaseAndPaymentKeys::TITLE_NEW_ACCOUNT_PAYMENT;
    ui.cardNumberLabel->setText(uiText(QLatin1String(label)));
    ui.okButtonLabel->setText(uiText(QLatin1String(FlowKeys::TITLE_OK)));
    ScreenLook::alignForLanguage(ui.cardNumberLabel, isPersian());
}

void PaymentCardViewController::okButtonTapped()
{
    if (!navigateDelegate())
        return;
    if (edition().is(Edition::sorbel)) {
        handOver();
        return;
    }
    const bool card = payeeCard();
    if (ui.cardNumberTextField->text().isEmpty()) {
        navigateDelegate()->showLanguageBasedAlert(
            QLatin1String(FlowKeys::ERROR_TITLE),
            QLatin1String(card ? PurchaseAndPaymentKeys::MSG_CARD_NUMBER_EMPTY
                               : PurchaseAndPaymentKeys::MSG_ACCOUNT_NUMBER_EMPTY),
            QLatin1String(FlowKeys::TITLE_OK), nullptr);
        return;
    }
    // The order of the titles fixes the indexes: No is 0 and Yes is 1, the value that
    // alertViewClickedButtonAtIndex tests for.
    auto* question =
        new AlertView(QString(),
                      uiText(QLatin1String(card ? PurchaseAndPaymentKeys::MSG_ALLOW_SAVING_PAYMENT_CARD
                                                : PurchaseAndPaymentKeys::MSG_ALLOW_SAVING_PAYMENT_ACCOUNT)),
                      {uiText(QLatin1String(PurchaseAndPaymentKeys::TITLE_NO)),
                       uiText(QLatin1String(PurchaseAndPaymentKeys::TITLE_YES))},
                      this);
    question->show();
}

void PaymentCardViewController::alertViewClickedButtonAtIndex(AlertView* alert, int buttonIndex)
{
    Q_UNUSED(alert);
    // Checked again because the answer comes in a later call than the tap on OK, and handOver uses
    // the delegate without a check.
    if (!navigateDelegate())
        return;
    // A payee the store refuses is not kept; the payment goes on all the same.
    if (buttonIndex == 1)
        PaymentPayee::save(app(), ui.cardNumberTextField->text(), payeeCard());
    handOver();
}

// Both callers test the delegate first; a new caller has to do the same.
void PaymentCardViewController::handOver()
{
    NavigateDelegate* router = navigateDelegate();
    CommandRequestInfo& request = router->getCommandRequestInfo();
    // The sorbel edition fixes the kind at "2", that of an account, whatever payment type the
    // request holds. Elsewhere type 8 gives "1" and other types give "2".
    const QString kind =
        edition().is(Edition::sorbel) ? PaymentPayee::kindOf(12) : PaymentPayee::kindOf(request.paymentType());
    PaymentPayee::writeParameters(request, ui.cardNumberTextField->text(), kind);
    RequestHandOver::handOver(router, RequestHandOver::Next::ConfirmScreen);
}
