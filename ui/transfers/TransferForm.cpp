/*
 * Decides what a transfer form accepts and what it sends, as functions of the input and the
 * edition settings, with no state of their own. OK first calls check, which picks the form's own
 * check function and stops at the first failure, and then handOver with the same input, which
 * builds the "#"-separated parameters and chooses the next screen. handOver tests nothing again,
 * so it relies on check having passed.
 */
#include "ui/transfers/TransferForm.h"

#include <QStringList>

#include "edition/EditionSettings.h"
#include "edition/HlvInfo.h"
#include "ui/common/GroupedAmountField.h"
#include "ui/transfers/TransferKeys.h"
#include "util/InputValidator.h"

namespace TransferForm
{

namespace
{

// Both types take an IBAN, typed as 24 digits without the "IR" that joined puts in front. A type
// other than "2", "3" or "4" is handled as an account.
bool isSatnaOrPaya(const QString& destinationType)
{
    return destinationType == QLatin1String("3") || destinationType == QLatin1String("4");
}

bool isCard(const QString& destinationType)
{
    return destinationType == QLatin1String("2");
}

// For the checks that have a fixed key. Where the key depends on the mode, the callers build the
// Failure directly from destinationEmptyKey, which already returns a QString.
Failure fail(const char* key, Field focus = Field::none)
{
    return {QLatin1String(key), focus};
}

QString destinationEmptyKey(bool cardMode)
{
    return QLatin1String(cardMode ? TransferKeys::MSG_DES_CARD_LENTGH_INVALIDE
                                  : TransferKeys::MSG_DES_ACCOUNT_LENTGH_INVALIDE);
}

// Applies in card mode of tarvin and welkarin alone; one matching number, source or destination,
// is enough.
bool excludedCardInvolved(const Input& in, const EditionSettings& s)
{
    if (!in.cardMode || !(s.is(Edition::tarvin) || s.is(Edition::welkarin)))
        return false;
    return startsWithExcludedPrefix(sourceNumber(in), s) || startsWithExcludedPrefix(in.destination, s);
}

// IBANs are left out because they have their own length check and do not follow the bank's account
// number format.
bool welkarinAccountRuleApplies(const Input& in, const EditionSettings& s)
{
    return s.is(Edition::welkarin) && !in.cardMode && !isSatnaOrPaya(in.destinationType);
}

// The destination and amount checks the plain and the Shetab forms share, in their order.
Failure checkDestinationAndAmount(const Input& in)
{
    // Emptiness comes before the length tests, otherwise an empty card number would be reported as
    // too short.
    if (in.destination.isEmpty())
        return {destinationEmptyKey(in.cardMode), Field::destination};
    if (isCard(in.destinationType) && in.destination.size() != 16)
        return fail(TransferKeys::MSG_CARD_NUMBER_IS_TOO_SHORT, Field::destination);
    if (isSatnaOrPaya(in.destinationType) && in.destination.size() != 24)
        return fail(TransferKeys::WRONG_SHEBACODE_LENGTH, Field::destination);
    if (in.amount.isEmpty())
        return fail(TransferKeys::MSG_AMOUNT_LENTGH_INVALIDE, Field::amount);
    // A default Failure has an empty message key, which passed() reads as success.
    return {};
}

// The comparison uses the number the form shows as its source, so the message names a card or an
// account to match the mode.
Failure checkPlain(const Input& in, const EditionSettings& s)
{
    if (in.destination == sourceNumber(in))
        return fail(in.cardMode ? TransferKeys::CARD_NUMBER_SAME : TransferKeys::ACCOUNT_NUMBER_SAME);
    // The shared checks must come before the account format check, so that an empty destination
    // gets its own message.
    if (const Failure f = checkDestinationAndAmount(in); !f.passed())
        return f;
    if (welkarinAccountRuleApplies(in, s) && !InputValidator::ValidateWKBankAccountNumber(in.destination))
        return fail(TransferKeys::R_MSG_WK_ACCOUNT_NUMBER_INVALID);
    return {};
}

Failure checkShetab(const Input& in, const EditionSettings& s, bool interbankShown)
{
    // Numbers are compared in card mode alone; a card destination equal to the source card fails
    // before its length is looked at.
    if (in.cardMode && in.destination == in.cardNumber)
        return fail(TransferKeys::CARD_NUMBER_SAME);
    if (const Failure f = checkDestinationAndAmount(in); !f.passed())
        return f;
    // While the group is hidden its fields are not examined, so a transfer within the bank passes
    // without CVV2 and expiry.
    if (interbankShown) {
        if (!InputValidator::ValidateWKBankCVV2(in.cvv2))
            return fail(TransferKeys::MSG_CVV2_LENTGH_INVALID, Field::amount);
        if (!InputValidator::ValidateWKBankYear(in.year))
            return fail(TransferKeys::MSG_YEAR_LENTGH_INVALID, Field::amount);
        if (!InputValidator::ValidateWKBankMounth(in.month))
            return fail(TransferKeys::MSG_MOUNTH_LENTGH_INVALID, Field::amount);
    }
    if (welkarinAccountRuleApplies(in, s) && !InputValidator::ValidateWKBankAccountNumber(in.destination))
        return fail(TransferKeys::R_MSG_WK_ACCOUNT_NUMBER_INVALID);
    // Last, so the prefix rule is reported only once the typed values have passed.
    if (excludedCardInvolved(in, s))
        return fail(TransferKeys::MSG_TRANSFER_PAYMENT_INVALID);
    return {};
}

Failure checkSatnaPaya(const Input& in, const EditionSettings& s)
{
    if (in.destination == in.accountNumber)
        return fail(TransferKeys::ACCOUNT_NUMBER_INVALID);
    if (in.destination.isEmpty())
        return {destinationEmptyKey(in.cardMode), Field::destination};
    if (isCard(in.destinationType) && in.destination.size() != 16)
        return fail(TransferKeys::MSG_CARD_NUMBER_IS_TOO_SHORT, Field::destination);
    if (isSatnaOrPaya(in.destinationType)) {
        if (in.destination.size() != 24)
            return fail(TransferKeys::WRONG_SHEBACODE_LENGTH, Field::destination);
        if (in.amount.isEmpty())
            return fail(TransferKeys::MSG_AMOUNT_LENTGH_INVALIDE, Field::amount);
        // The receiver's name and family name are required for types "3" and "4" only.
        if (in.name.isEmpty())
            return fail(TransferKeys::WRONG_SATNAPAYA_NAME, Field::amount);
        if (in.family.isEmpty())
            return fail(TransferKeys::WRONG_SATNAPAYA_FAMILY, Field::amount);
    }
    if (welkarinAccountRuleApplies(in, s) && !InputValidator::ValidateWKBankAccountNumber(in.destination))
        return fail(TransferKeys::ACCOUNT_NUMBER_INVALID);
    if (excludedCardInvolved(in, s))
        return fail(TransferKeys::MSG_TRANSFER_PAYMENT_INVALID);
    return {};
}

// Asks for 24 digits whatever the destination type says, and has no edition rules, which is why it
// takes no settings.
Failure checkTarvinSatnaPaya(const Input& in)
{
    if (in.destination.isEmpty())
        return {destinationEmptyKey(in.cardMode), Field::destination};
    if (in.destination.size() != 24)
        return fail(TransferKeys::WRONG_SHEBACODE_LENGTH, Field::destination);
    if (in.amount.isEmpty())
        return fail(TransferKeys::MSG_AMOUNT_LENTGH_INVALIDE, Field::amount);
    if (in.name.isEmpty())
        return fail(TransferKeys::WRONG_SATNAPAYA_NAME, Field::destination);
    if (in.family.isEmpty())
        return fail(TransferKeys::WRONG_SATNAPAYA_FAMILY, Field::destination);
    if (in.bankName.isEmpty())
        return fail(TransferKeys::EMPTY_SATNAPAYE_DESBANKNAME, Field::amount);
    if (in.description.isEmpty())
        return fail(TransferKeys::EMPTY_SATNAPAYA_DESCRIPTION, Field::amount);
    return {};
}

// The parameter text: the fields joined and ended by "#", "IR" before an IBAN's digits.
QString joined(const Input& in, QStringList fields)
{
    // `fields` is the function's own copy, so the caller's list keeps the bare digits. The
    // destination must be the first entry, and the list must not be empty, for the prefix to land
    // correctly: 24 digits become the 26 characters of an Iranian IBAN.
    if (isSatnaOrPaya(in.destinationType))
        fields.first().prepend(QLatin1String("IR"));
    // An empty field keeps its place: "a", "" and "b" give "a##b#".
    return fields.join(QLatin1Char('#')) + QLatin1Char('#');
}

} // namespace

// The card and IBAN limits equal the exact lengths the checks demand, so a valid number fits and a
// longer one cannot be typed. For accounts this is only an upper bound.
int destinationMaxLength(Kind kind, const QString& destinationType)
{
    if (isCard(destinationType))
        return 16;
    if (isSatnaOrPaya(destinationType))
        return 24;
    return kind == Kind::shetab ? 20 : 21;
}

QString titleKey(Kind kind, const QString& destinationType)
{
    if (destinationType == QLatin1String("3"))
        return QLatin1String(TransferKeys::TITLE_FUND_TRANSFER_SATNA);
    if (destinationType == QLatin1String("4"))
        return QLatin1String(TransferKeys::TITLE_FUND_TRANSFER_PAIA);
    // For this form only Satna and Paya have a title; a card or account type gets an empty key.
    if (kind == Kind::tarvinSatnaPaya)
        return QString();
    if (destinationType == QLatin1String("2"))
        return QLatin1String(TransferKeys::TITLE_TRANSFER_FUNDU_TO_CARD);
    if (destinationType == QLatin1String("1"))
        return QLatin1String(TransferKeys::TITLE_TRANSFER_FUNDU_TO_ACCOUNT);
    return QString();
}

QString sourceLabelKey(bool cardMode)
{
    return QLatin1String(cardMode ? TransferKeys::TXT_SRC_CARD : TransferKeys::TITLE_ACCOUNT_SOURCE);
}

QString destinationLabelKey(bool cardMode, const QString& destinationType)
{
    // The mode wins over the destination type, so in card mode even type "3" gets the card label.
    if (cardMode)
        return QLatin1String(TransferKeys::TXT_DST_CARD);
    return QLatin1String(isSatnaOrPaya(destinationType) ? TransferKeys::TITLE_SHEBA_DESTINATION
                                                        : TransferKeys::TITLE_ACCOUNT_DESTINATION);
}

QString sourceNumber(const Input& input)
{
    return input.cardMode ? input.cardNumber : input.accountNumber;
}

bool interbankGroupApplies(const QString& destination, const EditionSettings& settings)
{
    // The size test comes first, so HlvInfo is not asked about a text of fewer than six
    // characters. At "12345" the answer is false; from "123456" on it depends on the issuer.
    return destination.size() >= 6 && !HlvInfo::CheckIsTransferLocal(destination, settings);
}

bool startsWithExcludedPrefix(const QString& number, const EditionSettings& settings)
{
    const QString& prefix = settings.excludedTransferCardPrefix;
    // Without the emptiness test an empty setting would match an empty number. A full card number
    // can match only a prefix of exactly eight characters, as the comparison is for equality.
    return !prefix.isEmpty() && number.left(8) == prefix;
}

Failure check(Kind kind, const Input& input, const EditionSettings& settings, bool interbankShown)
{
    switch (kind) {
    case Kind::plain:
        return checkPlain(input, settings);
    case Kind::shetab:
        return checkShetab(input, settings, interbankShown);
    case Kind::satnaPaya:
        return checkSatnaPaya(input, settings);
    case Kind::tarvinSatnaPaya:
        return checkTarvinSatnaPaya(input);
    }
    // The empty Failure means passed, so a new Kind needs its own case above to be checked at all.
    return {};
}

HandOver handOver(Kind kind, const Input& input, const EditionSettings& settings)
{
    HandOver next;
    // The typed "1,250,000" is sent as "1250000".
    const QString amount = GroupedAmountField::withoutGrouping(input.amount);
    // These three lead in every form, and the form's own fields follow. A plain transfer of that
    // amount to card D gives "D#1250000#2#".
    QStringList fields{input.destination, amount, input.destinationType};
    switch (kind) {
    case Kind::plain:
        break;
    case Kind::shetab:
        // "+" binds tighter than "<<", so year and month form one field: "05" and "09" are sent as
        // "0509". The same text goes out separately as expireDate for the screen's wroteRequest
        // hook.
        fields << input.cvv2 << input.year + input.month;
        next.expireDate = input.year + input.month;
        break;
    case Kind::satnaPaya:
        fields << input.name << input.family;
        break;
    case Kind::tarvinSatnaPaya:
        // The order of the four texts is part of the parameter format, as the values carry no
        // names.
        fields << input.name << input.family << input.bankName << input.description;
        break;
    }
    next.parameters = joined(input, fields);
    // sorbel sends its card and account inquiries (106) without a PIN; its Satna and Paya go to the PIN.
    const bool sorbel = settings.is(Edition::sorbel);
    bool confirmFirst = false;
    if (kind == Kind::plain)
        confirmFirst = sorbel && !isSatnaOrPaya(input.destinationType);
    else if (kind != Kind::tarvinSatnaPaya)
        confirmFirst = sorbel;
    // The two flags are always opposite: the confirm screen comes without a back button, the PIN
    // step with one.
    next.toPinStep = !confirmFirst;
    next.hideBackButton = confirmFirst;
    return next;
}

} // namespace TransferForm
