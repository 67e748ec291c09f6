/*
 * Decides whether a bill's two identifiers may go on, and packs them into one parameter string.
 * submit() has BillInfo analyse them, takes the mode from the edition, version and request type,
 * and passes both to check(), which returns either an alert key or the parameters with the next
 * step. No state is kept between calls.
 */
#include "ui/bills/BillPaymentForm.h"

#include "edition/EditionSettings.h"
#include "edition/HlvInfo.h"
#include "protocol/TranslatorContext.h"
#include "ui/bills/BillPaymentKeys.h"
#include "util/Helper.h"

namespace BillPaymentForm
{

Mode modeFor(const EditionSettings& settings, quint8 requestType)
{
    return settings.is(Edition::sorbel) && HlvInfo::getVersionMajor(settings) > 3 && requestType == 8
               ? Mode::Inquiry
               : Mode::CheckDigits;
}

Outcome check(Mode mode, const QString& billId, const QString& paymentId, const std::optional<BillInfo>& billInfo)
{
    Outcome outcome;
    // A bill the analysis cannot read is an invalid bill identifier in either mode: the user is told,
    // rather than the tap doing nothing.
    if (!billInfo) {
        outcome.errorKey = QLatin1String(BillPaymentKeys::MSG_BILL_ID_INVALIDE);
        return outcome;
    }
    if (mode == Mode::CheckDigits) {
        if (!Helper::checkBillId(billId)) {
            outcome.errorKey = QLatin1String(BillPaymentKeys::MSG_BILL_ID_INVALIDE);
            return outcome;
        }
        // This check takes the bill identifier as well, so it runs only once that one has passed.
        if (!Helper::checkPaymentID(paymentId, billId)) {
            outcome.errorKey = QLatin1String(BillPaymentKeys::MSG_BILL_PEYMENT_INVALIDE);
            return outcome;
        }
    }
    // Identifiers 12 and 34 give "12#34#"; BillBarcode::parameters() leaves out the closing "#".
    outcome.parameters = billId + QLatin1Char('#') + paymentId + QLatin1Char('#');
    outcome.next = mode == Mode::Inquiry ? RequestHandOver::Next::ConfirmScreen : RequestHandOver::Next::PinStep;
    return outcome;
}

Outcome submit(const ApplicationContext& app, const QString& language, quint8 requestType, const QString& billId,
               const QString& paymentId)
{
    const std::optional<BillInfo> info =
        BillInfo::createWithAmountIndentityNumber(paymentId, billId, TranslatorContext::of(app, language), requestType);
    return check(modeFor(app.settings, requestType), billId, paymentId, info);
}

} // namespace BillPaymentForm
