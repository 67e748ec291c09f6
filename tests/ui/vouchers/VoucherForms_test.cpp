// The form models of the e-voucher and top-up screens: every check in order with its alert and focus
// field, and exactly what each hands over.
#include <gtest/gtest.h>

#include <QHash>

#include <limits>

#include "ui/vouchers/DirectedTopUpForm.h"
#include "ui/vouchers/EvoucherForm.h"
#include "ui/vouchers/VoucherKeys.h"

namespace
{

// The operator titles as a dictionary would give them.
QString titleText(const QString& key)
{
    // Built on the first call and kept for the later ones. A key outside the table yields a null
    // QString, which the tests rely on having no operator title match.
    static const QHash<QString, QString> texts{{QStringLiteral("TITLE_IRANCELL"), QStringLiteral("Irancell")},
                                               {QStringLiteral("TITLE_MCI"), QStringLiteral("MCI")},
                                               {QStringLiteral("TITLE_RIGHTEL"), QStringLiteral("Rightel")},
                                               {QStringLiteral("TITLE_TALIA"), QStringLiteral("Talia")}};
    return texts.value(key);
}

// The position in this list is the choice index used throughout the tests: 0 Irancell, 1 MCI, 2
// Rightel, 3 Talia. The texts must equal those in titleText, because the forms are given titleText
// to tell which operator a chosen entry is. Change one side alone and the accepted cases turn into
// refusals.
const QStringList fourOperators{QStringLiteral("Irancell"), QStringLiteral("MCI"), QStringLiteral("Rightel"),
                                QStringLiteral("Talia")};
const QStringList amounts{QStringLiteral("20000"), QStringLiteral("50000")};
// The alert expected for each refusal in the purchase, last-three and second top-up step tests.
// The number step has its own alert.
const QString completeAll = QLatin1String(VoucherKeys::MSG_COMPLETE_ALL_INFO);

} // namespace

// The parameters are the operator code and the amount, each closed by "#". The code is not the
// list index: Rightel at index 2 gives 5 under tarvin but 3 under sorbel and welkarin, and Talia
// at index 3 gives 3 under tarvin.
TEST(EvoucherForm, PurchaseHandsOverTheEditionsOperatorCodeAndTheAmountShown)
{
    // op and amount are positions in the two lists, not codes or sums. In the third row, op 2
    // picks Rightel and amount 1 picks "50000", so welkarin expects "3#50000#".
    struct Case {
        Edition edition;
        QStringList operators;
        int op;
        QStringList amounts;
        int amount;
        QString parameters; // "" when refused
        QString alert;
    };
    const Case cases[] = {
        {Edition::tarvin, fourOperators, 2, amounts, 0, QStringLiteral("5#20000#"), {}},
        {Edition::sorbel, fourOperators, 2, amounts, 0, QStringLiteral("3#20000#"), {}},
        {Edition::welkarin, fourOperators, 2, amounts, 1, QStringLiteral("3#50000#"), {}},
        {Edition::tarvin, fourOperators, 3, amounts, 1, QStringLiteral("3#50000#"), {}},
        {Edition::kestrin, fourOperators, 0, amounts, 0, QStringLiteral("1#20000#"), {}},
        {Edition::tarvin, fourOperators, 1, amounts, 0, QStringLiteral("2#20000#"), {}},
        // A list out of step with the title keys, an empty list, a choice outside the list.
        {Edition::tarvin, {QStringLiteral("Hamrah")}, 0, amounts, 0, {}, completeAll},
        {Edition::tarvin, {}, 0, amounts, 0, {}, completeAll},
        {Edition::tarvin, fourOperators, 0, {}, 0, {}, completeAll},
        {Edition::tarvin, fourOperators, 0, amounts, 2, {}, completeAll},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters.toStdString() + " / " + c.alert.toStdString());
        const RequestFormOutcome outcome =
            EvoucherForm::purchase(c.edition, {c.operators, c.op}, {c.amounts, c.amount}, titleText);
        EXPECT_EQ(outcome.alertKey, c.alert);
        // Checked for refused rows too: an alert must come with empty parameters, so a refusal
        // hands over no half-built request. The null QString from {} compares equal to an empty
        // one.
        EXPECT_EQ(outcome.parameters, c.parameters);
        // The guard also protects the lookup below, since one refused row has an empty operator
        // list and at(0) would be out of range there.
        if (c.alert.isEmpty()) {
            // The operator's shown title travels beside the parameters, which carry its code.
            EXPECT_EQ(outcome.informations, c.operators.at(c.op));
            EXPECT_EQ(outcome.next, RequestHandOver::Next::PinStep);
            EXPECT_FALSE(outcome.command) << "the menu set the command";
        }
    }
}

// Index 2 is where the editions part: tarvin has its own Rightel amounts, sorbel takes the common
// ones.
TEST(EvoucherForm, TheAmountListFollowsTheOperatorEntryAndTheEdition)
{
    struct Case {
        Edition edition;
        int index;
        const char* key;
    };
    // An index past the four entries still gets a key: 6 under tarvin falls to the Talia amounts.
    // Index 3 under kestrin gives the Rightel amounts instead, so the last entry's meaning depends
    // on the edition.
    const Case cases[] = {
        {Edition::tarvin, 0, VoucherKeys::voucher_amounts_Irancell},
        {Edition::sorbel, 1, VoucherKeys::voucher_amounts_mci},
        {Edition::tarvin, 2, VoucherKeys::voucher_amounts_tarvin_rightel},
        {Edition::tarvin, 3, VoucherKeys::voucher_amounts_talia},
        {Edition::tarvin, 6, VoucherKeys::voucher_amounts_talia},
        {Edition::sorbel, 2, VoucherKeys::voucher_amounts_rightel},
        {Edition::kestrin, 3, VoucherKeys::voucher_amounts_rightel},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EvoucherForm::amountsKey(c.edition, c.index), QLatin1String(c.key)) << c.index;
    EXPECT_EQ(EvoucherForm::purchaseOperatorsKey(Edition::tarvin), QLatin1String(VoucherKeys::operators_list_tarvin));
    EXPECT_EQ(EvoucherForm::purchaseOperatorsKey(Edition::kestrin), QLatin1String(VoucherKeys::operators_list));
    // The two screens choose their operator list by separate rules, so both key methods are
    // checked. Here sorbel gets the common list and welkarin the tarvin one.
    EXPECT_EQ(EvoucherForm::lastThreeOperatorsKey(Edition::sorbel), QLatin1String(VoucherKeys::operators_list));
    EXPECT_EQ(EvoucherForm::lastThreeOperatorsKey(Edition::welkarin),
              QLatin1String(VoucherKeys::operators_list_tarvin));
}

TEST(EvoucherForm, LastThreeHandsOverTheCodeAlone)
{
    // lastThree takes no edition, so Rightel gives 3 here, where a tarvin purchase gives 5.
    // Rightel and Talia therefore share a code, and only informations tells them apart. No "#"
    // follows the code.
    const std::pair<int, QString> cases[] = {
        {0, QStringLiteral("1")}, {1, QStringLiteral("2")}, {2, QStringLiteral("3")}, {3, QStringLiteral("3")}};
    for (const auto& [index, code] : cases) {
        const RequestFormOutcome outcome = EvoucherForm::lastThree({fourOperators, index}, titleText);
        EXPECT_EQ(outcome.parameters, code);
        EXPECT_EQ(outcome.informations, fourOperators.at(index));
        EXPECT_FALSE(outcome.refused());
    }
    // "Hamrah" is in the list and validly chosen, but matches no title from titleText, so there is
    // no code to send.
    EXPECT_EQ(EvoucherForm::lastThree({{QStringLiteral("Hamrah")}, 0}, titleText).alertKey, completeAll);
    EXPECT_EQ(EvoucherForm::lastThree({{}, 0}, titleText).alertKey, completeAll);
}

TEST(DirectedTopUpForm, TheNumberStepAcceptsThreeShapesAndSendsThe98Form)
{
    struct Case {
        const char* typed;
        const char* sent; // null when refused
    };
    // Length decides first, then the prefix. Eleven digits lose the leading 0 and gain 98:
    // "09121234567" becomes "989121234567". Twelve beginning with 98 pass unchanged. Thirteen get
    // 98 put in front whatever they begin with, making fifteen.
    const Case cases[] = {
        {"09121234567", "989121234567"},
        {"989121234567", "989121234567"},
        {"1234567890123", "981234567890123"},
        {"9121234567", nullptr},   // ten digits: the short-number alert
        {"19121234567", nullptr},  // eleven, not beginning with 0
        {"971234567890", nullptr}, // twelve, not beginning with 98
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const RequestFormOutcome outcome = DirectedTopUpForm::numberStep(Edition::tarvin, QLatin1String(c.typed));
        // A null sent marks a refused row, so the checks on the number and the next screen are
        // skipped for it.
        if (!c.sent) {
            EXPECT_EQ(outcome.alertKey, QLatin1String(VoucherKeys::MSG_MOBILE_NUMBER_SHORT_LENGTH_FULLMESSAGE));
            continue;
        }
        EXPECT_FALSE(outcome.refused());
        EXPECT_EQ(outcome.parameters, QLatin1String(c.sent));
        EXPECT_EQ(outcome.nextScreen, "TarvinDirectedEvocherViewController");
    }
    EXPECT_EQ(DirectedTopUpForm::numberStep(Edition::kestrin, QStringLiteral("09121234567")).nextScreen,
              "KestrinDirectedEvocherViewController");
    // sorbel shares the tarvin screen; of the editions tried here, kestrin alone has its own.
    EXPECT_EQ(DirectedTopUpForm::numberStep(Edition::sorbel, QStringLiteral("09121234567")).nextScreen,
              "TarvinDirectedEvocherViewController");
}

TEST(DirectedTopUpForm, TheNumberChoiceFillsTheOwnNumberAndLeavesOtherTextAlone)
{
    const QString own = QStringLiteral("989121110000");
    // Choice 0 puts in the own number whether the field was empty or already held typed text.
    EXPECT_EQ(DirectedTopUpForm::numberAfterChoice(0, QString(), own), own);
    EXPECT_EQ(DirectedTopUpForm::numberAfterChoice(0, QStringLiteral("0935"), own), own);
    // Choice 1 clears the field back to the prefix "9893" when it still holds the own number. Text
    // the user typed, such as "0935", is kept.
    EXPECT_EQ(DirectedTopUpForm::numberAfterChoice(1, own, own), "9893");
    EXPECT_EQ(DirectedTopUpForm::numberAfterChoice(1, QStringLiteral("0935"), own), "0935");
}

TEST(DirectedTopUpForm, TheSecondStepHandsOverCommand61WithTheDirectedCodes)
{
    const QString number = QStringLiteral("989121234567");
    // The first entry equals the amount typed below, so for the same operator the two steps'
    // results differ by the closing "#" alone.
    const QStringList tenThousand{QStringLiteral("10000"), QStringLiteral("20000")};
    struct Case {
        int op;
        const char* listed; // code # amount # number #
        const char* typed;  // code # amount # number
    };
    // Neither step takes an edition: Rightel is 5 throughout, unlike in EvoucherForm, where its
    // code can be 3.
    const Case cases[] = {
        {0, "1#10000#989121234567#", "1#10000#989121234567"},
        {1, "2#10000#989121234567#", "2#10000#989121234567"},
        {2, "5#10000#989121234567#", "5#10000#989121234567"},
        {3, "3#10000#989121234567#", "3#10000#989121234567"},
    };
    for (const Case& c : cases) {
        const RequestFormOutcome listed =
            DirectedTopUpForm::listedAmountStep({fourOperators, c.op}, {tenThousand, 0}, number, titleText);
        EXPECT_EQ(listed.parameters, QLatin1String(c.listed));
        EXPECT_EQ(listed.command, 61);
        EXPECT_EQ(listed.informations, fourOperators.at(c.op));
        EXPECT_EQ(listed.next, RequestHandOver::Next::PinStep);
        const RequestFormOutcome typed =
            DirectedTopUpForm::typedAmountStep({fourOperators, c.op}, QStringLiteral("10000"), number, titleText);
        EXPECT_EQ(typed.parameters, QLatin1String(c.typed));
        EXPECT_EQ(typed.command, 61);
    }
    // Any typed amount text is taken, an empty one too.
    EXPECT_EQ(DirectedTopUpForm::typedAmountStep({fourOperators, 0}, QString(), number, titleText).parameters,
              "1##989121234567");
    // An operator out of step with the titles, or no list, is refused.
    for (const QStringList& operators : {QStringList{QStringLiteral("Hamrah")}, QStringList{}}) {
        EXPECT_EQ(DirectedTopUpForm::listedAmountStep({operators, 0}, {tenThousand, 0}, number, titleText).alertKey,
                  completeAll);
        // The amount is filled in, so the alert can come from the operator alone.
        EXPECT_EQ(DirectedTopUpForm::typedAmountStep({operators, 0}, QStringLiteral("1"), number, titleText).alertKey,
                  completeAll);
    }
    // An empty amount list is refused here, although the typed step accepts an empty amount.
    EXPECT_EQ(DirectedTopUpForm::listedAmountStep({fourOperators, 0}, {{}, 0}, number, titleText).alertKey,
              completeAll);
    EXPECT_EQ(DirectedTopUpForm::amountsKey(3), QLatin1String(VoucherKeys::voucher_amounts_talia));
    EXPECT_EQ(DirectedTopUpForm::amountsKey(2), QLatin1String(VoucherKeys::voucher_amounts_tarvin_rightel));
    // Past the last operator the key is empty, whereas EvoucherForm::amountsKey still answers with
    // a list for index 6.
    EXPECT_TRUE(DirectedTopUpForm::amountsKey(4).isEmpty());
}
