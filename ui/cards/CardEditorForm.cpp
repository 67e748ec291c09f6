#include "ui/cards/CardEditorForm.h"

#include "edition/EditionSettings.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/cards/CardsKeys.h"

namespace
{

constexpr quint8 registrationCommand = 105;
constexpr quint8 cardRequest = 8;

} // namespace

FormOutcome CardEditorForm::submit(const EditionSettings& settings, const Input& input, const Lookup& numberStored,
                                   const Lookup& titleUsed, CommandRequestInfo& request)
{
    if (input.number.isEmpty())
        return FormOutcome::showing(FormOutcome::inputError(CardsKeys::MSG_CARD_NUMBER_EMPTY, NumberField));
    if (input.title.isEmpty())
        return FormOutcome::showing(FormOutcome::inputError(CardsKeys::MSG_CARD_TITLE_EMPTY, TitleField));
    if (input.number.size() != CardNumberLength)
        return FormOutcome::showing(FormOutcome::inputError(CardsKeys::MSG_CARD_NUMBER_IS_TOO_SHORT, NumberField));

    const bool stored = numberStored && numberStored(input.number);
    const bool used = titleUsed && titleUsed(input.title);
    if (stored && used) {
        FormAlert saved = FormOutcome::inputError(CardsKeys::MSG_CARD_SAVED, -1);
        return FormOutcome::showing(saved);
    }
    if (stored)
        return FormOutcome::renaming(FormOutcome::result(CardsKeys::MSG_SUCCESS_CARD_EDIT));
    if (used)
        return FormOutcome::showing(FormOutcome::inputError(CardsKeys::DublicateCardName, TitleField));
    writeRegistration(input, request);
    return FormOutcome::handingOver(registrationScreen(settings));
}

void CardEditorForm::writeRegistration(const Input& input, CommandRequestInfo& request)
{
    request.setCommand(registrationCommand);
    request.setCardNumber(input.number);
    request.setCvv2(QStringLiteral("999"));
    request.setExpireDate(QStringLiteral("0"));
    request.setCardTitle(input.title);
    request.setType(cardRequest);
}

QString CardEditorForm::registrationScreen(const EditionSettings& settings)
{
    return settings.is(Edition::welkarin) ? QStringLiteral("AgreementViewController")
                                          : QStringLiteral("PasswordViewController");
}
