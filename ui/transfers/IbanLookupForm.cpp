#include "ui/transfers/IbanLookupForm.h"

#include "protocol/CommandRequestInfo.h"
#include "ui/transfers/TransferKeys.h"

namespace
{

constexpr quint8 ibanInquiryCommand = 98;

} // namespace

QString IbanLookupForm::kindCode(const Input& input)
{
    return input.chosenKind == input.creditKind ? QStringLiteral("0") : QStringLiteral("2");
}

FormOutcome IbanLookupForm::submit(const Input& input, CommandRequestInfo& request)
{
    if (input.accountNumber.isEmpty())
        return FormOutcome::showing(FormOutcome::inputError(TransferKeys::MSG_ACCOUNT_NUMBER_EMPTY, NumberField));
    request.setParameters(kindCode(input) + QLatin1Char('#'));
    request.setAccountNumber(input.accountNumber);
    request.setCommand(ibanInquiryCommand);
    return FormOutcome::handingOver(QStringLiteral("ConfirmSendViewController"));
}
