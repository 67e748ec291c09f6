/*
 * Drives a form of two number fields. viewDidLoad wires the button, limits both lengths and notes
 * how the screen was opened; setUp then sets the captions and, in barcode mode, fills the fields;
 * okButtonTapped has BillPaymentForm judge the texts before the request is changed.
 * m_payViaBarcode links the first two steps, so it has to be set before setUp runs.
 */
#include "ui/bills/BillPaymentViewController.h"

#include "platform/ui/TextField.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/bills/BillPaymentForm.h"
#include "ui/bills/BillPaymentKeys.h"
#include "ui/common/FlowKeys.h"
#include "ui/common/NavigateParamKey.h"
#include "ui/common/ScreenLook.h"
#include "ui/common/UITextFieldGrouped.h"
#include "util/Strings.h"

BillPaymentViewController::BillPaymentViewController(const ApplicationContext& app, QObject* parent)
    : ServiceFormScreen(app, parent)
{
}

QString BillPaymentViewController::titleKey() const
{
    return QLatin1String(BillPaymentKeys::TITLE_BILL_PAYMENT);
}

void BillPaymentViewController::viewDidLoad()
{
    ServiceFormScreen::viewDidLoad();
    ScreenLook::captionOverButton(ui.okButtonLabel);
    connect(ui.okButton, &QPushButton::clicked, this, [this]() { okButtonTapped(); });
    limitLength(ui.billCodeTextField, MaxLength);
    limitLength(ui.paymentTextField, MaxLength);
    ui.billCodeTextField->setNextField(ui.paymentTextField);
    const QVariantMap* params = navigateDelegate() ? navigateDelegate()->getParams() : nullptr;
    const QString key = QLatin1String(NavigateParamKey::UseBarcode);
    // Without the key the flag keeps its default, false. With it, "Yes" or an empty value turns
    // barcode mode on and another value, such as "No", leaves it off.
    if (params && params->contains(key)) {
        const QString value = params->value(key).toString();
        m_payViaBarcode = value == QLatin1String("Yes") || value.isEmpty();
    }
}

void BillPaymentViewController::setUp()
{
    if (m_payViaBarcode && navigateDelegate()) {
        const QStringList pieces =
            Strings::split(navigateDelegate()->getCommandRequestInfo().parameters(), QStringLiteral("#"));
        // Two pieces are needed: "123" and "456" fill the bill and payment fields, fewer than two
        // leave both as they were, and pieces after the second are ignored.
        if (pieces.size() > 1) {
            ui.billCodeTextField->setText(pieces.at(0));
            ui.paymentTextField->setText(pieces.at(1));
        }
    }
    ui.billCodeLabel->setText(uiText(QLatin1String(BillPaymentKeys::TXT_BILL_ID)));
    ui.paymentLabel->setText(uiText(QLatin1String(BillPaymentKeys::TXT_BILL_PAYMENT)));
    ui.okButtonLabel->setText(uiText(QLatin1String(FlowKeys::BTN_OK)));
    ScreenLook::alignForLanguage(ui.billCodeLabel, isPersian());
    ScreenLook::alignForLanguage(ui.paymentLabel, isPersian());
    UITextFieldGrouped::attachFormatTextAsOnlyNumber(ui.billCodeTextField);
    UITextFieldGrouped::attachFormatTextAsOnlyNumber(ui.paymentTextField);
    ui.billCodeTextField->setFocus();
}

void BillPaymentViewController::okButtonTapped()
{
    NavigateDelegate* router = navigateDelegate();
    if (!router)
        return;
    // Held by reference, so setParameters below changes the request that the next screen works
    // with, not a copy.
    CommandRequestInfo& request = router->getCommandRequestInfo();
    const BillPaymentForm::Outcome outcome = BillPaymentForm::submit(
        app(), language(), request.type(), ui.billCodeTextField->text(), ui.paymentTextField->text());
    // A refused entry keeps the user on the form and the request's parameters as they were,
    // because they are written only after this check.
    if (!outcome.passed()) {
        showInputError(outcome.errorKey, QLatin1String(FlowKeys::BTN_OK));
        return;
    }
    request.setParameters(outcome.parameters);
    RequestHandOver::handOver(router, outcome.next);
}
