#pragma once

#include <QString>

struct EditionSettings;

// The rules of the four transfer forms, without widgets: field limits, labels and titles, the checks
// OK runs in order (each failure with its message key and the field that takes the focus) and what
// the form writes into the request. The screens are thin views over these answers.
namespace TransferForm
{

enum class Kind {
    plain,          // TransferMoneyViewController
    shetab,         // TransferMoneyShetabViewController: with the interbank group (CVV2, expiry)
    satnaPaya,      // TransferSatnaPayaViewController: receiver's name and family name
    tarvinSatnaPaya // TarvinTransferSatnaPayaViewController: also the bank name and a description
};

// The field that takes the focus after a failed check.
enum class Field { none, destination, amount };

inline constexpr int amountMaxLength = 20;
inline constexpr int nameMaxLength = 20; // name, family name, bank name, description
inline constexpr int cvv2MaxLength = 4;
inline constexpr int yearMaxLength = 2;
inline constexpr int monthMaxLength = 2;

// What the form shows and the user typed; the amount as typed, with its grouping commas.
struct Input {
    bool cardMode = false;   // request type 8
    QString destinationType; // "1" account, "2" card, "3" Satna, "4" Paya
    QString cardNumber;      // the request's source numbers
    QString accountNumber;
    QString destination;
    QString amount;
    QString name;
    QString family;
    QString bankName;
    QString description;
    QString cvv2;
    QString year;
    QString month;
};

struct Failure {
    QString messageKey; // empty: every check passed
    Field focus = Field::none;
    bool passed() const { return messageKey.isEmpty(); }
};

struct HandOver {
    QString parameters;
    QString expireDate;    // the Shetab form's year and month; empty for the other forms
    bool toPinStep = true; // else the confirm screen
    bool hideBackButton = false;
};

int destinationMaxLength(Kind kind, const QString& destinationType);
QString titleKey(Kind kind, const QString& destinationType);
QString sourceLabelKey(bool cardMode);
QString destinationLabelKey(bool cardMode, const QString& destinationType);
// The source number the form shows: the card in card mode, the account otherwise.
QString sourceNumber(const Input& input);

// Whether the Shetab form's interbank group applies to a destination text: six characters or more
// of a card that is not of the bank's own issuer.
bool interbankGroupApplies(const QString& destination, const EditionSettings& settings);

// The first failing check of the form, in the form's order. `interbankShown`: whether the Shetab
// form's group is shown (its three checks run only then).
Failure check(Kind kind, const Input& input, const EditionSettings& settings, bool interbankShown = false);
// What OK writes and where the request goes next.
HandOver handOver(Kind kind, const Input& input, const EditionSettings& settings);

// The first eight characters of the text (the whole text when shorter) equal the deployment's
// excluded card prefix; never for an empty prefix.
bool startsWithExcludedPrefix(const QString& number, const EditionSettings& settings);

} // namespace TransferForm
