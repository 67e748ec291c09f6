/*
 * Feeds tables of typed input to the TransferForm functions and compares the alert, the focus and
 * the request text they return. In the main test inputOf turns a row into the form's input,
 * settingsOf loads the row's edition, check runs first, and handOver follows when check found
 * nothing wrong. The rows share no request or screen, so none depends on the one before it. The
 * other tests cover titles and length limits, the rule for the interbank group, the excluded
 * prefix and the dictionary texts. The card constants fit the deployment values, so changing those
 * values means changing the constants too.
 */
#include <gtest/gtest.h>

#include "edition/EditionSettings.h"
#include "platform/bundle/Bundle.h"
#include "tests/support/DictionaryCoverage.h"
#include "ui/transfers/TransferForm.h"
#include "ui/transfers/TransferKeys.h"

// The transfer forms' rules without a window: every form's checks in their order, with the field
// that takes the focus, and what a passing OK writes and where it goes, edition by edition, over
// the editions' shipped deployment values (own issuer 990011, excluded prefix 99887766).

namespace
{

using TransferForm::Field;
using TransferForm::Kind;

// Reads the edition's own deployment file through the bundle, so a changed value there changes the
// outcome of the tests below. The settings are returned by value and loaded again on each call, so
// a test may alter its copy without touching the others.
EditionSettings settingsOf(Edition edition)
{
    const QString name = editionName(edition);
    return EditionSettings::load(name, QStringLiteral("test"), QStringLiteral("7.2.1.1"), QStringLiteral("AES"),
                                 QStringLiteral("https"), EditionSettings::deploymentFilePath(name, Bundle()));
}

constexpr char ownCard[] = "6037991234567890";      // the chosen source card
// The groups of 4, 2, 7 and 1 digits are part of the text. The own-account rows pass this same
// text as the destination, and it is also in the shape that welkarin's account rule accepts.
constexpr char ownAccount[] = "0100-20-3000400-5";  // the chosen source account
// The first six digits, 621986, differ from the own issuer 990011. In welkarin that is what makes
// the interbank group apply.
constexpr char otherIssuer[] = "6219861234567890";  // a card of another issuer
constexpr char localCard[] = "9900110000000001";    // a card of the bank's own issuer
// The first six digits are 998877, so this card also counts as another issuer's. The row that uses
// it as a Shetab destination therefore fills in CVV2, year and month, otherwise an earlier check
// would stop it before the prefix rule.
constexpr char excludedCard[] = "9988776600000001"; // starts with the excluded prefix
// The 24 digits that follow the country letters. The user's text comes without "IR", which is put
// in front when the request is written for types 3 and 4.
constexpr char iban24[] = "120170000000123456789012";
// The same digits without the last one, so the length is the one thing wrong with it.
constexpr char iban23[] = "12017000000012345678901";

// Where a passing OK leads: the PIN step, or the confirm screen with its back button hidden. The
// test compares each of these with two separate flags of the hand-over.
enum class Next { pin, confirmHidden };

// One case. A row with a key expects that alert and focus, while a row without one expects to pass
// and to write the given parameters. Designated initialisers must follow the order of declaration,
// so a new member has to be placed where the rows can name it in order, and it needs a default to
// leave the existing rows as they are.
struct Row {
    const char* what;
    Kind kind;
    Edition edition;
    bool card;
    // The codes used in the rows are "1" for an account, "2" for a card, "3" for Satna and "4" for
    // Paya. "7" and "9" stand for a type that none of the forms has a rule for.
    const char* destinationType;
    const char* destination;
    // Written as the field shows it, with commas between the thousands. "2,500,000" has to reach
    // the request as 2500000.
    const char* amount;
    // Used in card mode alone. The default is the ordinary own card, and one row replaces it to
    // show that the excluded prefix is also checked on the source side.
    const char* source = ownCard; // the chosen card, in card mode
    // name, family, bank name, description (the forms that have them)
    const char* name = "";
    const char* family = "";
    const char* bank = "";
    const char* description = "";
    // cvv2, year, month and whether the interbank group is shown (the Shetab form)
    const char* cvv2 = "";
    const char* year = "";
    const char* month = "";
    // Handed to check as an argument of its own, not as part of the input. When it is false, empty
    // CVV2, year and month are no reason to refuse the form.
    bool interbank = false;
    // a failing check ...
    const char* key = "";
    Field focus = Field::none;
    // ... or what OK writes and where it goes
    const char* parameters = "";
    Next next = Next::pin;
    // Year first, then month: "03" and "07" give "0307".
    const char* expireDate = "";
};

// Builds the form's input from a row. The fields a row leaves out arrive as empty text, just as a
// form without those fields would give them.
TransferForm::Input inputOf(const Row& r)
{
    TransferForm::Input in;
    in.cardMode = r.card;
    in.destinationType = QLatin1String(r.destinationType);
    // The card number is left empty in account mode, while the account number below is filled in
    // both modes. cardMode is what tells the form which of them is the source.
    in.cardNumber = r.card ? QLatin1String(r.source) : QString();
    in.accountNumber = QLatin1String(ownAccount);
    in.destination = QString::fromUtf8(r.destination);
    in.amount = QLatin1String(r.amount);
    in.name = QString::fromUtf8(r.name);
    in.family = QString::fromUtf8(r.family);
    in.bankName = QString::fromUtf8(r.bank);
    in.description = QString::fromUtf8(r.description);
    in.cvv2 = QLatin1String(r.cvv2);
    in.year = QLatin1String(r.year);
    in.month = QLatin1String(r.month);
    return in;
}

const QString ir24 = QStringLiteral("IR") + QLatin1String(iban24);

} // namespace

TEST(TransferForm, ChecksInOrderAndTheRequestEachFormHandsOver)
{
    using E = Edition;
    // These strings have to be declared before the rows and live as long as they do, because a row
    // keeps just the pointer from c_str(). The layout is destination, amount and type, each closed
    // by "#".
    const std::string ibanParams4 = "IR" + std::string(iban24) + "#2500000#4#";
    // The Satna and Paya form adds the name and the family name after the type, each with its own
    // "#".
    const std::string satnaParams = "IR" + std::string(iban24) + "#2500000#3#Sara#Amini#";
    // Differs from the Satna text in the type alone: 4 in place of 3.
    const std::string payaParams = "IR" + std::string(iban24) + "#2500000#4#Sara#Amini#";
    // The tarvin form goes on with the bank name and the description. A sorbel row uses the same
    // text, since the layout follows the form and not the edition.
    const std::string tarvinParams = "IR" + std::string(iban24) + "#2500000#3#Sara#Amini#Bank B#Rent#";
    // Several rows break two rules at once, and the alert they expect fixes the order of the
    // checks. With destination and amount both empty, the destination is reported. A Shetab row
    // with neither amount nor CVV2 reports the amount. The own account number on the Satna form is
    // refused although the amount is empty too. Moving a check inside the form shows up in these
    // rows first.
    const Row rows[] = {
        // The plain form.
        {.what = "card: own card as destination",
         .kind = Kind::plain,
         .edition = E::sorbel,
         .card = true,
         .destinationType = "2",
         .destination = ownCard,
         .amount = "1,000",
         .key = "CARD_NUMBER_SAME"},
        {.what = "account: own account as destination",
         .kind = Kind::plain,
         .edition = E::tarvin,
         .card = false,
         .destinationType = "1",
         .destination = ownAccount,
         .amount = "1,000",
         .key = "ACCOUNT_NUMBER_SAME"},
        {.what = "empty destination and amount: the destination's message only",
         .kind = Kind::plain,
         .edition = E::sorbel,
         .card = true,
         .destinationType = "2",
         .destination = "",
         .amount = "",
         .key = "MSG_DES_CARD_LENTGH_INVALIDE",
         .focus = Field::destination},
        {.what = "account mode: empty destination",
         .kind = Kind::plain,
         .edition = E::sorbel,
         .card = false,
         .destinationType = "1",
         .destination = "",
         .amount = "5",
         .key = "MSG_DES_ACCOUNT_LENTGH_INVALIDE",
         .focus = Field::destination},
        {.what = "15-digit card",
         .kind = Kind::plain,
         .edition = E::tarvin,
         .card = true,
         .destinationType = "2",
         .destination = "621986123456789",
         .amount = "5",
         .key = "MSG_CARD_NUMBER_IS_TOO_SHORT",
         .focus = Field::destination},
        {.what = "sorbel Paya with 23 digits",
         .kind = Kind::plain,
         .edition = E::sorbel,
         .card = false,
         .destinationType = "4",
         .destination = iban23,
         .amount = "5",
         .key = "WRONG_SHEBACODE_LENGTH",
         .focus = Field::destination},
        {.what = "empty amount",
         .kind = Kind::plain,
         .edition = E::tarvin,
         .card = true,
         .destinationType = "2",
         .destination = otherIssuer,
         .amount = "",
         .key = "MSG_AMOUNT_LENTGH_INVALIDE",
         .focus = Field::amount},
        {.what = "welkarin account without its groups",
         .kind = Kind::plain,
         .edition = E::welkarin,
         .card = false,
         .destinationType = "1",
         .destination = "0123456789",
         .amount = "5",
         .key = "R_MSG_WK_ACCOUNT_NUMBER_INVALID"},
        {.what = "welkarin account with its groups",
         .kind = Kind::plain,
         .edition = E::welkarin,
         .card = false,
         .destinationType = "1",
         .destination = "0123-45-6789012-1",
         .amount = "250,000",
         .parameters = "0123-45-6789012-1#250000#1#"},
        {.what = "tarvin takes any account text",
         .kind = Kind::plain,
         .edition = E::tarvin,
         .card = false,
         .destinationType = "1",
         .destination = "0123456789",
         .amount = "7",
         .parameters = "0123456789#7#1#"},
        {.what = "tarvin card to card",
         .kind = Kind::plain,
         .edition = E::tarvin,
         .card = true,
         .destinationType = "2",
         .destination = otherIssuer,
         .amount = "1,500,000",
         .parameters = "6219861234567890#1500000#2#"},
        {.what = "tarvin card to an excluded card: the plain form has no such check",
         .kind = Kind::plain,
         .edition = E::tarvin,
         .card = true,
         .destinationType = "2",
         .destination = excludedCard,
         .amount = "9",
         .parameters = "9988776600000001#9#2#"},
        {.what = "sorbel card inquiry goes to the confirm screen",
         .kind = Kind::plain,
         .edition = E::sorbel,
         .card = true,
         .destinationType = "2",
         .destination = otherIssuer,
         .amount = "12,345",
         .parameters = "6219861234567890#12345#2#",
         .next = Next::confirmHidden},
        {.what = "sorbel Paya with 24 digits goes to the PIN step",
         .kind = Kind::plain,
         .edition = E::sorbel,
         .card = false,
         .destinationType = "4",
         .destination = iban24,
         .amount = "2,500,000",
         .parameters = ibanParams4.c_str()},
        {.what = "another destination type: no IR, confirm screen in sorbel",
         .kind = Kind::plain,
         .edition = E::sorbel,
         .card = false,
         .destinationType = "7",
         .destination = "123",
         .amount = "1",
         .parameters = "123#1#7#",
         .next = Next::confirmHidden},

        // The Shetab form.
        {.what = "Shetab: own card",
         .kind = Kind::shetab,
         .edition = E::welkarin,
         .card = true,
         .destinationType = "2",
         .destination = ownCard,
         .amount = "1",
         .key = "CARD_NUMBER_SAME"},
        {.what = "Shetab: 15 digits",
         .kind = Kind::shetab,
         .edition = E::welkarin,
         .card = true,
         .destinationType = "2",
         .destination = "621986123456789",
         .amount = "1",
         .key = "MSG_CARD_NUMBER_IS_TOO_SHORT",
         .focus = Field::destination},
        {.what = "Shetab: empty amount before the interbank group",
         .kind = Kind::shetab,
         .edition = E::welkarin,
         .card = true,
         .destinationType = "2",
         .destination = otherIssuer,
         .amount = "",
         .interbank = true,
         .key = "MSG_AMOUNT_LENTGH_INVALIDE",
         .focus = Field::amount},
        {.what = "Shetab: empty CVV2",
         .kind = Kind::shetab,
         .edition = E::welkarin,
         .card = true,
         .destinationType = "2",
         .destination = otherIssuer,
         .amount = "1",
         .year = "03",
         .month = "07",
         .interbank = true,
         .key = "MSG_CVV2_LENTGH_INVALID",
         .focus = Field::amount},
        {.what = "Shetab: two-digit CVV2",
         .kind = Kind::shetab,
         .edition = E::welkarin,
         .card = true,
         .destinationType = "2",
         .destination = otherIssuer,
         .amount = "1",
         .cvv2 = "12",
         .year = "03",
         .month = "07",
         .interbank = true,
         .key = "MSG_CVV2_LENTGH_INVALID",
         .focus = Field::amount},
        {.what = "Shetab: one-digit year",
         .kind = Kind::shetab,
         .edition = E::welkarin,
         .card = true,
         .destinationType = "2",
         .destination = otherIssuer,
         .amount = "1",
         .cvv2 = "123",
         .year = "3",
         .month = "07",
         .interbank = true,
         .key = "MSG_YEAR_LENTGH_INVALID",
         .focus = Field::amount},
        {.what = "Shetab: one-digit month",
         .kind = Kind::shetab,
         .edition = E::welkarin,
         .card = true,
         .destinationType = "2",
         .destination = otherIssuer,
         .amount = "1",
         .cvv2 = "123",
         .year = "03",
         .month = "7",
         .interbank = true,
         .key = "MSG_MOUNTH_LENTGH_INVALID",
         .focus = Field::amount},
        {.what = "Shetab: local card, group hidden: three # in a row",
         .kind = Kind::shetab,
         .edition = E::welkarin,
         .card = true,
         .destinationType = "2",
         .destination = localCard,
         .amount = "40,000",
         .parameters = "9900110000000001#40000#2###"},
        {.what = "Shetab: card of another issuer with CVV2 and expiry",
         .kind = Kind::shetab,
         .edition = E::welkarin,
         .card = true,
         .destinationType = "2",
         .destination = otherIssuer,
         .amount = "1,500,000",
         .cvv2 = "1234",
         .year = "03",
         .month = "07",
         .interbank = true,
         .parameters = "6219861234567890#1500000#2#1234#0307#",
         .expireDate = "0307"},
        {.what = "Shetab: excluded source card after every other check",
         .kind = Kind::shetab,
         .edition = E::welkarin,
         .card = true,
         .destinationType = "2",
         .destination = localCard,
         .amount = "1",
         .source = excludedCard,
         .key = "MSG_TRANSFER_PAYMENT_INVALID"},
        {.what = "Shetab: excluded destination card",
         .kind = Kind::shetab,
         .edition = E::welkarin,
         .card = true,
         .destinationType = "2",
         .destination = excludedCard,
         .amount = "1",
         .cvv2 = "123",
         .year = "03",
         .month = "07",
         .interbank = true,
         .key = "MSG_TRANSFER_PAYMENT_INVALID"},
        {.what = "Shetab: kestrin has no excluded prefix rule",
         .kind = Kind::shetab,
         .edition = E::kestrin,
         .card = true,
         .destinationType = "2",
         .destination = excludedCard,
         .amount = "1",
         .parameters = "9988776600000001#1#2###"},
        {.what = "Shetab: welkarin account without groups",
         .kind = Kind::shetab,
         .edition = E::welkarin,
         .card = false,
         .destinationType = "1",
         .destination = "0123456789",
         .amount = "1",
         .key = "R_MSG_WK_ACCOUNT_NUMBER_INVALID"},
        {.what = "Shetab: sorbel goes to the confirm screen",
         .kind = Kind::shetab,
         .edition = E::sorbel,
         .card = true,
         .destinationType = "2",
         .destination = localCard,
         .amount = "1",
         .parameters = "9900110000000001#1#2###",
         .next = Next::confirmHidden},

        // The welkarin and kestrin Satna and Paya form.
        {.what = "Satna: the account's own number first",
         .kind = Kind::satnaPaya,
         .edition = E::welkarin,
         .card = false,
         .destinationType = "3",
         .destination = ownAccount,
         .amount = "",
         .key = "ACCOUNT_NUMBER_INVALID"},
        {.what = "Satna: empty destination",
         .kind = Kind::satnaPaya,
         .edition = E::welkarin,
         .card = false,
         .destinationType = "3",
         .destination = "",
         .amount = "1",
         .key = "MSG_DES_ACCOUNT_LENTGH_INVALIDE",
         .focus = Field::destination},
        {.what = "Satna: 23 digits",
         .kind = Kind::satnaPaya,
         .edition = E::welkarin,
         .card = false,
         .destinationType = "3",
         .destination = iban23,
         .amount = "1",
         .key = "WRONG_SHEBACODE_LENGTH",
         .focus = Field::destination},
        {.what = "Satna: empty amount",
         .kind = Kind::satnaPaya,
         .edition = E::welkarin,
         .card = false,
         .destinationType = "3",
         .destination = iban24,
         .amount = "",
         .key = "MSG_AMOUNT_LENTGH_INVALIDE",
         .focus = Field::amount},
        {.what = "Satna: empty name",
         .kind = Kind::satnaPaya,
         .edition = E::kestrin,
         .card = false,
         .destinationType = "3",
         .destination = iban24,
         .amount = "1",
         .family = "Amini",
         .key = "WRONG_SATNAPAYA_NAME",
         .focus = Field::amount},
        {.what = "Satna: empty family name",
         .kind = Kind::satnaPaya,
         .edition = E::welkarin,
         .card = false,
         .destinationType = "3",
         .destination = iban24,
         .amount = "1",
         .name = "Sara",
         .key = "WRONG_SATNAPAYA_FAMILY",
         .focus = Field::amount},
        {.what = "Satna: everything given",
         .kind = Kind::satnaPaya,
         .edition = E::welkarin,
         .card = false,
         .destinationType = "3",
         .destination = iban24,
         .amount = "2,500,000",
         .name = "Sara",
         .family = "Amini",
         .parameters = satnaParams.c_str()},
        {.what = "Paya: everything given",
         .kind = Kind::satnaPaya,
         .edition = E::kestrin,
         .card = false,
         .destinationType = "4",
         .destination = iban24,
         .amount = "2,500,000",
         .name = "Sara",
         .family = "Amini",
         .parameters = payaParams.c_str()},
        {.what = "Satna form, account type 1 in welkarin: the account rule",
         .kind = Kind::satnaPaya,
         .edition = E::welkarin,
         .card = false,
         .destinationType = "1",
         .destination = "0123456789",
         .amount = "1",
         .key = "ACCOUNT_NUMBER_INVALID"},
        {.what = "Satna form, card mode: excluded card",
         .kind = Kind::satnaPaya,
         .edition = E::welkarin,
         .card = true,
         .destinationType = "2",
         .destination = excludedCard,
         .amount = "1",
         .key = "MSG_TRANSFER_PAYMENT_INVALID"},

        // The tarvin Satna and Paya form.
        {.what = "tarvin Satna: empty destination",
         .kind = Kind::tarvinSatnaPaya,
         .edition = E::tarvin,
         .card = false,
         .destinationType = "3",
         .destination = "",
         .amount = "",
         .key = "MSG_DES_ACCOUNT_LENTGH_INVALIDE",
         .focus = Field::destination},
        {.what = "tarvin Satna: 23 digits",
         .kind = Kind::tarvinSatnaPaya,
         .edition = E::tarvin,
         .card = false,
         .destinationType = "3",
         .destination = iban23,
         .amount = "1",
         .key = "WRONG_SHEBACODE_LENGTH",
         .focus = Field::destination},
        {.what = "tarvin Satna: empty amount",
         .kind = Kind::tarvinSatnaPaya,
         .edition = E::tarvin,
         .card = false,
         .destinationType = "3",
         .destination = iban24,
         .amount = "",
         .key = "MSG_AMOUNT_LENTGH_INVALIDE",
         .focus = Field::amount},
        {.what = "tarvin Satna: empty name",
         .kind = Kind::tarvinSatnaPaya,
         .edition = E::tarvin,
         .card = false,
         .destinationType = "3",
         .destination = iban24,
         .amount = "1",
         .key = "WRONG_SATNAPAYA_NAME",
         .focus = Field::destination},
        {.what = "tarvin Satna: empty family name",
         .kind = Kind::tarvinSatnaPaya,
         .edition = E::tarvin,
         .card = false,
         .destinationType = "3",
         .destination = iban24,
         .amount = "1",
         .name = "Sara",
         .key = "WRONG_SATNAPAYA_FAMILY",
         .focus = Field::destination},
        {.what = "tarvin Satna: empty bank name",
         .kind = Kind::tarvinSatnaPaya,
         .edition = E::tarvin,
         .card = false,
         .destinationType = "3",
         .destination = iban24,
         .amount = "1",
         .name = "Sara",
         .family = "Amini",
         .key = "EMPTY_SATNAPAYE_DESBANKNAME",
         .focus = Field::amount},
        {.what = "tarvin Satna: everything but the description",
         .kind = Kind::tarvinSatnaPaya,
         .edition = E::tarvin,
         .card = false,
         .destinationType = "3",
         .destination = iban24,
         .amount = "1",
         .name = "Sara",
         .family = "Amini",
         .bank = "Bank B",
         .key = "EMPTY_SATNAPAYA_DESCRIPTION",
         .focus = Field::amount},
        {.what = "tarvin Satna: everything given",
         .kind = Kind::tarvinSatnaPaya,
         .edition = E::tarvin,
         .card = false,
         .destinationType = "3",
         .destination = iban24,
         .amount = "2,500,000",
         .name = "Sara",
         .family = "Amini",
         .bank = "Bank B",
         .description = "Rent",
         .parameters = tarvinParams.c_str()},
        {.what = "sorbel Satna on the tarvin form: the PIN step too",
         .kind = Kind::tarvinSatnaPaya,
         .edition = E::sorbel,
         .card = false,
         .destinationType = "3",
         .destination = iban24,
         .amount = "2,500,000",
         .name = "Sara",
         .family = "Amini",
         .bank = "Bank B",
         .description = "Rent",
         .parameters = tarvinParams.c_str()},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Loaded for each row because the same input can end differently by edition: the Shetab
        // form refuses the excluded destination card in welkarin and takes it in kestrin.
        const EditionSettings settings = settingsOf(r.edition);
        // The rows with the excluded card mean nothing unless this prefix is set. It is checked
        // for kestrin as well, which shows that kestrin lets the card through by its own rule and
        // not because the prefix is missing. A mismatch ends the whole test, not just this row.
        ASSERT_EQ(settings.excludedTransferCardPrefix, QLatin1String("99887766"));
        const TransferForm::Input in = inputOf(r);
        // The check stops at the first rule that fails, so there is one message key and one focus
        // to compare.
        const TransferForm::Failure failure = TransferForm::check(r.kind, in, settings, r.interbank);
        // A passing row expects an empty key here, so a row that is refused by mistake shows the
        // key of the alert that stopped it.
        EXPECT_EQ(failure.messageKey, QLatin1String(r.key));
        // The focus need not be on the field the alert speaks of: the CVV2, year and month alerts
        // put it on the amount. Others, such as CARD_NUMBER_SAME, leave it at none.
        EXPECT_EQ(failure.focus, r.focus);
        // Refused rows give no parameters, and handOver is called just for input that has passed
        // the check.
        if (!failure.passed())
            continue;
        const TransferForm::HandOver next = TransferForm::handOver(r.kind, in, settings);
        // With "1,500,000", CVV2 1234, year 03 and month 07 the Shetab form writes
        // 6219861234567890#1500000#2#1234#0307#. With the group hidden, CVV2 and expiry are empty
        // but keep their separators, so the type is followed by three:
        // 9900110000000001#40000#2###.
        EXPECT_EQ(next.parameters, QString::fromUtf8(r.parameters));
        // Does not depend on the row's expected text, so it also catches a row that was itself
        // written with a grouped amount.
        EXPECT_FALSE(next.parameters.contains(QLatin1Char(',')));
        // The expiry is handed over a second time on its own, beside the copy inside the
        // parameters. It stays empty in every row that gives no year and month.
        EXPECT_EQ(next.expireDate, QLatin1String(r.expireDate));
        // In the rows, sorbel goes to the confirm screen for cards and for type 7, but to the PIN
        // step for types 3 and 4. The passing rows of the other editions go to the PIN step.
        EXPECT_EQ(next.toPinStep, r.next == Next::pin);
        EXPECT_EQ(next.hideBackButton, r.next == Next::confirmHidden);
        // A second OK writes the same text again, never more.
        EXPECT_EQ(TransferForm::handOver(r.kind, in, settings).parameters, next.parameters);
    }
}

TEST(TransferForm, TitlesLabelsAndDestinationLimits)
{
    // The limit depends on the type: 16 for a card number, 24 for the digits of an IBAN without
    // "IR", and 21 otherwise, except that an account on the Shetab form gets 20. An account with
    // its hyphens, such as 0123-45-6789012-1, takes 17 characters and fits both. An empty title
    // means the form has none for that type.
    const struct {
        Kind kind;
        const char* type;
        const char* title;
        int maxLength;
    } cases[] = {
        {Kind::plain, "2", "TITLE_TRANSFER_FUNDU_TO_CARD", 16},
        {Kind::plain, "1", "TITLE_TRANSFER_FUNDU_TO_ACCOUNT", 21},
        {Kind::plain, "3", "TITLE_FUND_TRANSFER_SATNA", 24},
        {Kind::plain, "4", "TITLE_FUND_TRANSFER_PAIA", 24},
        {Kind::plain, "9", "", 21},
        {Kind::shetab, "2", "TITLE_TRANSFER_FUNDU_TO_CARD", 16},
        {Kind::shetab, "1", "TITLE_TRANSFER_FUNDU_TO_ACCOUNT", 20},
        {Kind::shetab, "4", "TITLE_FUND_TRANSFER_PAIA", 24},
        {Kind::satnaPaya, "1", "TITLE_TRANSFER_FUNDU_TO_ACCOUNT", 21},
        {Kind::satnaPaya, "3", "TITLE_FUND_TRANSFER_SATNA", 24},
        {Kind::tarvinSatnaPaya, "3", "TITLE_FUND_TRANSFER_SATNA", 24},
        {Kind::tarvinSatnaPaya, "4", "TITLE_FUND_TRANSFER_PAIA", 24},
        {Kind::tarvinSatnaPaya, "2", "", 16},
        {Kind::tarvinSatnaPaya, "1", "", 21},
    };
    for (const auto& c : cases) {
        // The kind is printed as a number, because the same type occurs under several kinds and
        // would not identify the row by itself.
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(int(c.kind)));
        EXPECT_EQ(TransferForm::titleKey(c.kind, QLatin1String(c.type)), QLatin1String(c.title));
        EXPECT_EQ(TransferForm::destinationMaxLength(c.kind, QLatin1String(c.type)), c.maxLength);
    }
    EXPECT_EQ(TransferForm::sourceLabelKey(true), "TXT_SRC_CARD");
    EXPECT_EQ(TransferForm::sourceLabelKey(false), "TITLE_ACCOUNT_SOURCE");
    // Card mode decides before the type does: even with type "4" the label is the one for a card,
    // not the one for an IBAN.
    EXPECT_EQ(TransferForm::destinationLabelKey(true, "4"), "TXT_DST_CARD");
    EXPECT_EQ(TransferForm::destinationLabelKey(false, "3"), "TITLE_SHEBA_DESTINATION");
    EXPECT_EQ(TransferForm::destinationLabelKey(false, "4"), "TITLE_SHEBA_DESTINATION");
    EXPECT_EQ(TransferForm::destinationLabelKey(false, "1"), "TITLE_ACCOUNT_DESTINATION");
}

TEST(TransferForm, InterbankGroupAppliesFromSixCharactersOfAnotherIssuer)
{
    // The issuer is read from the first six characters, so "62198" is still undecided and gives
    // false, while "621986" is enough for true. Numbers starting with 990011 belong to the bank
    // itself and give false at full length too. The kestrin rows give false even for another
    // issuer's card.
    const struct {
        Edition edition;
        const char* destination;
        bool applies;
    } cases[] = {
        {Edition::welkarin, "62198", false},    {Edition::welkarin, "621986", true},
        {Edition::welkarin, "990011", false},   {Edition::welkarin, "9900110000000001", false},
        {Edition::welkarin, otherIssuer, true}, {Edition::welkarin, "", false},
        {Edition::kestrin, otherIssuer, false}, {Edition::kestrin, "621986", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TransferForm::interbankGroupApplies(QLatin1String(c.destination), settingsOf(c.edition)), c.applies)
            << editionName(c.edition).data() << " " << c.destination;
}

TEST(TransferForm, ExcludedPrefixReadsEightCharactersAndNeverMatchesWhenUnset)
{
    // A copy that can be changed, since the prefix is cleared further down to act as an edition
    // without one.
    EditionSettings s = settingsOf(Edition::welkarin);
    EXPECT_TRUE(TransferForm::startsWithExcludedPrefix(QLatin1String(excludedCard), s));
    EXPECT_TRUE(TransferForm::startsWithExcludedPrefix(QStringLiteral("99887766"), s));
    // Seven matching digits are not yet a match. The eighth decides, and the line above shows that
    // eight alone are enough.
    EXPECT_FALSE(TransferForm::startsWithExcludedPrefix(QStringLiteral("9988776"), s));
    EXPECT_FALSE(TransferForm::startsWithExcludedPrefix(QLatin1String(otherIssuer), s));
    // An unset prefix needs a rule of its own. In Qt every string starts with the empty string, so
    // a bare startsWith would now exclude every card.
    s.excludedTransferCardPrefix.clear();
    // An empty number against an empty prefix is the other trap: the two texts are equal, yet the
    // answer must be false.
    EXPECT_FALSE(TransferForm::startsWithExcludedPrefix(QString(), s));
    EXPECT_FALSE(TransferForm::startsWithExcludedPrefix(QLatin1String(excludedCard), s));
}

TEST(TransferForm, EveryKeyHasATextInBothLanguagesOfEveryEdition)
{
    // The helper returns the keys that lack a text, so a failure prints their names instead of a
    // bare false. Just the keys listed in TransferKeys::uiKeys() are looked up, so a new alert or
    // label key has to be added there to be covered.
    EXPECT_EQ(missingDictionaryKeys(TransferKeys::uiKeys(), DictionaryNames::Kind::UI), QStringList());
}
