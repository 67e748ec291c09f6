#include "ui/transfers/PasswordChangeForm.h"

#include "edition/HlvInfo.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/transfers/TransferKeys.h"

namespace
{

constexpr quint8 passwordChangeCommand = 120;

} // namespace

int PasswordChangeForm::minimumLength(Kind kind, const EditionSettings& settings)
{
    return kind == Kind::AccountPassword ? HlvInfo::GetMaxnumDigitAccountPass(settings) : 4;
}

FormOutcome PasswordChangeForm::submit(Kind kind, const EditionSettings& settings, const Input& input,
                                       CommandRequestInfo& request)
{
    const int minimum = minimumLength(kind, settings);
    const char* tooShort = kind == Kind::AccountPassword ? TransferKeys::MSG_ACCOUNT_PASSWORD_LENTGH_INVALIDE
                                                         : TransferKeys::MSG_PASSWORD_LENTGH_INVALIDE;
    if (input.newPassword.size() < minimum)
        return FormOutcome::showing(FormOutcome::inputError(tooShort, NewField));
    if (input.repeated.size() < minimum)
        return FormOutcome::showing(FormOutcome::inputError(tooShort, RepeatField));
    if (input.newPassword != input.repeated)
        return FormOutcome::showing(FormOutcome::inputError(TransferKeys::MSG_PASSWORD_REPEAT_INVALIDE, RepeatField));
    if (kind == Kind::AccountPassword)
        request.setCommand(passwordChangeCommand);
    request.setParameters(input.newPassword + QLatin1Char('#'));
    request.setPassword(input.current);
    return FormOutcome::handingOver(QStringLiteral("ConfirmSendViewController"));
}
