/*
 * Takes a merchant number and an amount and hands them on as one request. viewDidLoad() wires the
 * button and the digit filter, setUp() fills in the texts and attaches the grouping, and a tap on
 * OK writes command and parameters into the router's shared request before the next screen opens.
 */
#include "ui/bills/PurchaseViewController.h"

#include "platform/ui/TextField.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/bills/PurchaseAndPaymentKeys.h"
#include "ui/bills/PurchaseForm.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/GroupedAmountField.h"
#include "ui/common/RequestHandOver.h"
#include "ui/common/ScreenLook.h"

PurchaseViewController::PurchaseViewController(const ApplicationContext& app, QObject* parent)
    : ServiceFormScreen(app, parent)
{
}

QString PurchaseViewController::titleKey() const
{
    return QLatin1String(PurchaseAndPaymentKeys::TITLE_PURCHASE);
}

void PurchaseViewController::viewDidLoad()
{
    ServiceFormScreen::viewDidLoad();
    ScreenLook::captionOverButton(ui.okButtonLabel);
    connect(ui.okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    // The amount's limit counts the text as it stands before the new digit is grouped in, commas included.
    for (TextField* field : {ui.merchantIdTextField, ui.amountTextField}) {
        // The filter captures nothing, so it outlives no state of the screen. Grouping uses up the
        // limit of 20: fifteen digits in groups of three already take 19 places, 15 plus 4 commas.
        field->setShouldChange([](TextField* f, int start, int length, const QString& replacement) {
            return PurchaseForm::acceptsReplacement(replacement) &&
                   lengthAllowed(f, start, length, replacement, MaxLength);
        });
    }
    // Digits from a Persian keyboard are the ASCII ones before the digit check sees them.
    ui.merchantIdTextField->setNormalizesDigits(true);
    ui.merchantIdTextField->setNextField(ui.amountTextField);
}

void PurchaseViewController::setUp()
{
    ui.merchantIdLabel->setText(uiText(QLatin1String(PurchaseAndPaymentKeys::TITLE_MERCHANT_ID)));
    ui.amountLabel->setText(uiText(QLatin1String(PurchaseAndPaymentKeys::TXT_AMOUNT)));
    ui.okButtonLabel->setText(uiText(QLatin1String(FlowKeys::TITLE_OK)));
    ScreenLook::alignForLanguage(ui.merchantIdLabel, isPersian());
    ScreenLook::alignForLanguage(ui.amountLabel, isPersian());
    GroupedAmountField::attach(ui.amountTextField);
}

void PurchaseViewController::okButtonTapped()
{
    // Without a router there is neither a request to fill nor a screen to open, so the tap does
    // nothing.
    NavigateDelegate* router = navigateDelegate();
    if (!router)
        return;
    CommandRequestInfo& request = router->getCommandRequestInfo();
    request.setCommand(PurchaseForm::command);
    // Both texts go in unchecked: two empty fields give "##". This must be written before the
    // hand-over, because the next screen works from the same request.
    request.setParameters(PurchaseForm::parameters(ui.merchantIdTextField->text(), ui.amountTextField->text()));
    RequestHandOver::handOver(router, RequestHandOver::Next::ConfirmScreen);
}
