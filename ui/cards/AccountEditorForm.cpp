/*
 * Decides what saving an account leads to: an error or notice, a rename, or a registration that
 * moves on to another screen. submit() asks the two lookups it is given and answers with a
 * FormOutcome, so it can run without widgets or storage. It keeps no state, and the request
 * changes only on the way to registration.
 */
#include "ui/cards/AccountEditorForm.h"

#include "edition/EditionSettings.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/cards/CardsKeys.h"
#include "util/InputValidator.h"

namespace
{

constexpr quint8 registrationCommand = 105;
constexpr quint8 accountRequest = 12;

// A missing lookup or an empty text counts as "not found", so an empty std::function is never
// called.
bool asks(const AccountEditorForm::Lookup& lookup, const QString& text)
{
    return lookup && !text.isEmpty() && lookup(text);
}

} // namespace

FormOutcome AccountEditorForm::submit(const EditionSettings& settings, const Input& input, const Lookup& numberStored,
                                      const Lookup& titleUsed, CommandRequestInfo& request)
{
    if (settings.is(Edition::sorbel)) {
        // An unknown number registers, and so does an empty one, because asks() answers false for
        // it.
        if (!asks(numberStored, input.number)) {
            writeRegistration(input, request);
            return FormOutcome::handingOver(registrationScreen(settings));
        }
        // The number is already stored. If it was typed in, only a notice is shown; a locked
        // number means the editor was opened on that account, so this is a rename.
        if (input.numberEditable)
            return FormOutcome::showing(FormOutcome::result(CardsKeys::MSG_ACCOUNT_SAVED, true));
        return FormOutcome::renaming(FormOutcome::result(CardsKeys::MSG_SUCCESS_ACCOUNT_EDIT, true));
    }

    // The first failed check wins: with both fields empty, the user hears about the number.
    if (input.number.isEmpty())
        return FormOutcome::showing(FormOutcome::inputError(CardsKeys::MSG_CARD_NUMBER_ISEMPTY, NumberField));
    if (input.title.isEmpty())
        return FormOutcome::showing(FormOutcome::inputError(CardsKeys::MSG_ACCOUNT_TITLE_EMPTY, TitleField));
    if (settings.is(Edition::welkarin) && !InputValidator::ValidateWKBankAccountNumber(input.number))
        return FormOutcome::showing(FormOutcome::inputError(CardsKeys::ACCOUNT_NUMBER_INVALID, NumberField));

    const bool stored = asks(numberStored, input.number);
    const bool used = asks(titleUsed, input.title);
    // A used title stops both paths, the rename of a stored number as well as a new registration.
    if (used) {
        FormAlert duplicate = FormOutcome::result(CardsKeys::DublicateAccountName);
        duplicate.focusField = TitleField;
        return FormOutcome::showing(duplicate);
    }
    if (stored)
        return FormOutcome::renaming(FormOutcome::result(CardsKeys::MSG_SUCCESS_ACCOUNT_EDIT, true));
    writeRegistration(input, request);
    return FormOutcome::handingOver(registrationScreen(settings));
}

void AccountEditorForm::writeRegistration(const Input& input, CommandRequestInfo& request)
{
    request.setCommand(registrationCommand);
    request.setAccountNumber(input.number);
    request.setAccountTitle(input.title);
    request.setType(accountRequest);
}

QString AccountEditorForm::registrationScreen(const EditionSettings& settings)
{
    return settings.is(Edition::welkarin) ? QStringLiteral("AgreementViewController")
                                          : QStringLiteral("PasswordViewController");
}
