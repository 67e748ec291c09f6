// The card, account, IBAN, password and transaction-count forms' rules, edition by edition, without a
// window: each check in order with its alert and the field that takes the focus, and the request
// each form hands over.
#include <gtest/gtest.h>

#include <QStringList>

#include "edition/EditionSettings.h"
#include "protocol/CommandRequestInfo.h"
#include "ui/cards/AccountEditorForm.h"
#include "ui/cards/CardEditorForm.h"
#include "ui/transfers/IbanLookupForm.h"
#include "ui/transfers/PasswordChangeForm.h"
#include "ui/transfers/TransactionCountForm.h"

namespace
{

// Sets the edition name and leaves every other setting at its default, so a test row chooses an
// edition without any configuration being loaded.
EditionSettings editionOf(const char* name)
{
    EditionSettings settings;
    settings.edition = QLatin1String(name);
    return settings;
}

// Used by the card tests, whose rows apply to all four editions alike. The account and password
// tests name the edition in each row.
const char* const allEditions[] = {"sorbel", "tarvin", "welkarin", "kestrin"};

// The fields a form may write, as one comparable value.
struct Written {
    int command;
    int type;
    QString parameters;
    QString cardNumber;
    QString cardTitle;
    QString accountNumber;
    QString accountTitle;
    QString cvv2;
    QString expireDate;
    QString password;
    // Compares member by member, so one comparison shows both what a form wrote and what it left
    // alone. A member added to the struct takes part without further work, but written() and the
    // expected values must supply it.
    bool operator==(const Written&) const = default;
};

Written written(const CommandRequestInfo& r)
{
    // The values are matched to the members by position. Eight of them are strings, so a swapped
    // pair would compile and compare the wrong fields.
    return {r.command(),      r.type(),       r.parameters(), r.cardNumber(), r.cardTitle(),
            r.accountNumber(), r.accountTitle(), r.cvv2(),       r.expireDate(), r.password()};
}

// GoogleTest prints both sides of a failed comparison through this operator. It has to stay in the
// namespace of Written to be found.
std::ostream& operator<<(std::ostream& out, const Written& w)
{
    // The password takes part in the comparison but not in the output, so two values that print
    // alike may still differ there.
    return out << "command " << w.command << " type " << w.type << " parameters \"" << w.parameters.toStdString()
               << "\" card " << w.cardNumber.toStdString() << "/" << w.cardTitle.toStdString() << " account "
               << w.accountNumber.toStdString() << "/" << w.accountTitle.toStdString() << " cvv2 "
               << w.cvv2.toStdString() << " expiry " << w.expireDate.toStdString();
}

// A request as the lists hand it to an editor: something in every field a form must leave alone.
CommandRequestInfo arrivingRequest()
{
    CommandRequestInfo request;
    // Starts from command 0, so a command written by a form shows up as a change.
    request.setCommand(0);
    request.setType(8);
    request.setParameters(QStringLiteral(""));
    // The services are not part of Written, so a test that cares about them has to check them
    // separately.
    request.setServices(QStringLiteral("BL;FU"));
    return request;
}

// A store lookup that remembers whether it was asked.
struct Asked {
    // Comes first so that Asked{true} sets the answer and leaves asked at false.
    bool answer = false;
    bool asked = false;
    std::function<bool(const QString&)> lookup()
    {
        // The lambda keeps a pointer to this object, so the object must outlive the function
        // handed out. It ignores the text it is asked about and gives the same answer for any.
        return [this](const QString&) {
            asked = true;
            return answer;
        };
    }
};

} // namespace

TEST(CardEditorForm, ChecksInOrderThenStoreDecisionEveryEdition)
{
    // Sixteen digits; the row for a number that is too short uses the first fifteen of them.
    const QString number = QStringLiteral("6037991234567890");
    // The rows fix the order of the checks. With number and title both empty the number is
    // reported, so it is checked first. The last three rows pass the input checks and differ only
    // in what the store answers: a stored number with a free title renames, while a used title is
    // refused whether the number is stored or not.
    const struct {
        const char* title;
        QString number;
        bool numberStored;
        bool titleUsed;
        FormOutcome::Action action;
        FormAlert alert;
        // Whether the number lookup must have been called. It is false for the input errors, which
        // have to be reported before the store is consulted.
        bool asksStore;
    } cases[] = {
        {"", QString(), false, false, FormOutcome::Action::Alert,
         FormOutcome::inputError("MSG_CARD_NUMBER_EMPTY", CardEditorForm::NumberField), false},
        {"", number, false, false, FormOutcome::Action::Alert,
         FormOutcome::inputError("MSG_CARD_TITLE_EMPTY", CardEditorForm::TitleField), false},
        {"Salary", number.left(15), false, false, FormOutcome::Action::Alert,
         FormOutcome::inputError("MSG_CARD_NUMBER_IS_TOO_SHORT", CardEditorForm::NumberField), false},
        {"Salary", number, true, true, FormOutcome::Action::Alert, FormOutcome::inputError("MSG_CARD_SAVED", -1),
         true},
        {"Salary", number, true, false, FormOutcome::Action::Rename, FormOutcome::result("MSG_SUCCESS_CARD_EDIT"),
         true},
        {"Salary", number, false, true, FormOutcome::Action::Alert,
         FormOutcome::inputError("DublicateCardName", CardEditorForm::TitleField), true},
    };
    for (const char* name : allEditions) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(name) + " title \"" + c.title + "\" number " + c.number.toStdString());
            // Request and lookups are made anew for each row, because a form may write the one and
            // the asked flag of the others stays set once it is true.
            CommandRequestInfo request = arrivingRequest();
            const Written before = written(request);
            Asked stored{c.numberStored}, used{c.titleUsed};
            const FormOutcome outcome =
                CardEditorForm::submit(editionOf(name), {QLatin1String(c.title), c.number}, stored.lookup(),
                                       used.lookup(), request);
            EXPECT_EQ(outcome.action, c.action);
            EXPECT_EQ(outcome.alert, c.alert) << outcome.alert.messageKey.toStdString();
            EXPECT_EQ(stored.asked, c.asksStore);
            // This covers Rename as well as the alerts: giving a stored card another title leaves
            // the request as it arrived.
            EXPECT_EQ(written(request), before) << "only a registration writes the request";
        }
    }
}

TEST(CardEditorForm, ANewCardRegistersWith105Type8AndTheFixedCvv2AndExpiry)
{
    for (const char* name : allEditions) {
        SCOPED_TRACE(name);
        CommandRequestInfo request = arrivingRequest();
        // Values other than the expected ones, to prove that the form overwrites them: "123" must
        // become "999" and "0307" must become "0".
        request.setCvv2(QStringLiteral("123"));
        request.setExpireDate(QStringLiteral("0307"));
        // The temporary Asked objects live until the end of this full expression, so their lookups
        // are valid throughout submit(). Both answer false: the number is not stored and the title
        // is free.
        const FormOutcome outcome = CardEditorForm::submit(editionOf(name), {"Salary", "6037991234567890"},
                                                           Asked{}.lookup(), Asked{}.lookup(), request);
        EXPECT_EQ(outcome.action, FormOutcome::Action::HandOver);
        // The next screen is the one thing in this test that depends on the edition: welkarin goes
        // to the agreement first, the others straight to the password.
        EXPECT_EQ(outcome.nextScreen, QLatin1String(name) == QLatin1String("welkarin") ? "AgreementViewController"
                                                                                      : "PasswordViewController");
        // Compares the whole record, so the account fields and the password are shown to stay
        // empty for a card.
        EXPECT_EQ(written(request), (Written{105, 8, "", "6037991234567890", "Salary", "", "", "999", "0", ""}));
        EXPECT_EQ(request.services(), "BL;FU");
    }
}

TEST(AccountEditorForm, EditionsCheckTheirOwnWay)
{
    // Digit groups of 4, 2, 7 and 1 joined by dashes. The refused numbers miss this in two ways:
    // one has no dashes, the other has five digits in its first group.
    const QString wkNumber = QStringLiteral("0123-45-6789012-1");
    // The welkarin rows also fix the order of the checks. Both fields empty reports the number; an
    // empty title with a badly formed number reports the title. So the form looks for an empty
    // number, then an empty title, then the pattern.
    const struct {
        const char* edition;
        const char* title;
        QString number;
        // Decides the outcome in the two sorbel rows with a stored number: an editable one is
        // reported as saved already, a fixed one is renamed, even though the title counts as used
        // in both.
        bool editable;
        bool numberStored;
        bool titleUsed;
        FormOutcome::Action action;
        FormAlert alert;
        // Empty for alerts and renames, since neither leads to another screen.
        const char* next;
    } cases[] = {
        // welkarin: the bank's number pattern.
        {"welkarin", "Savings", wkNumber, true, false, false, FormOutcome::Action::HandOver, {}, "AgreementViewController"},
        {"welkarin", "Savings", "0123456789", true, false, false, FormOutcome::Action::Alert,
         FormOutcome::inputError("ACCOUNT_NUMBER_INVALID", AccountEditorForm::NumberField), ""},
        {"welkarin", "Savings", "01234-45-6789012-1", true, false, false, FormOutcome::Action::Alert,
         FormOutcome::inputError("ACCOUNT_NUMBER_INVALID", AccountEditorForm::NumberField), ""},
        {"welkarin", "", "0123456789", true, false, false, FormOutcome::Action::Alert,
         FormOutcome::inputError("MSG_ACCOUNT_TITLE_EMPTY", AccountEditorForm::TitleField), ""},
        {"welkarin", "", "", true, false, false, FormOutcome::Action::Alert,
         FormOutcome::inputError("MSG_CARD_NUMBER_ISEMPTY", AccountEditorForm::NumberField), ""},
        {"welkarin", "Savings", wkNumber, true, true, false, FormOutcome::Action::Rename,
         FormOutcome::result("MSG_SUCCESS_ACCOUNT_EDIT", true), ""},
        {"welkarin", "Savings", wkNumber, true, true, true, FormOutcome::Action::Alert,
         {"", "DublicateAccountName", "TITLE_OK", AccountEditorForm::TitleField, false}, ""},
        // tarvin: no pattern; the PIN step follows.
        {"tarvin", "Savings", "0123456789", true, false, false, FormOutcome::Action::HandOver, {}, "PasswordViewController"},
        {"tarvin", "Savings", "0123456789", true, false, true, FormOutcome::Action::Alert,
         {"", "DublicateAccountName", "TITLE_OK", AccountEditorForm::TitleField, false}, ""},
        {"tarvin", "", "0123456789", true, false, false, FormOutcome::Action::Alert,
         FormOutcome::inputError("MSG_ACCOUNT_TITLE_EMPTY", AccountEditorForm::TitleField), ""},
        // sorbel: no input checks; an editable number already stored is only reported.
        {"sorbel", "", "", true, false, false, FormOutcome::Action::HandOver, {}, "PasswordViewController"},
        {"sorbel", "Savings", "0123456789", true, true, true, FormOutcome::Action::Alert,
         FormOutcome::result("MSG_ACCOUNT_SAVED", true), ""},
        {"sorbel", "Savings", "0123456789", false, true, true, FormOutcome::Action::Rename,
         FormOutcome::result("MSG_SUCCESS_ACCOUNT_EDIT", true), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edition) + " title \"" + c.title + "\" number " + c.number.toStdString());
        CommandRequestInfo request = arrivingRequest();
        // Replaces the type 8 of arrivingRequest(). The form has to leave it alone, so 12 is
        // expected again in the record handed over.
        request.setType(12);
        const Written before = written(request);
        Asked stored{c.numberStored}, used{c.titleUsed};
        const FormOutcome outcome = AccountEditorForm::submit(
            editionOf(c.edition), {QLatin1String(c.title), c.number, c.editable}, stored.lookup(), used.lookup(), request);
        EXPECT_EQ(outcome.action, c.action);
        EXPECT_EQ(outcome.alert, c.alert) << outcome.alert.messageKey.toStdString();
        EXPECT_EQ(outcome.nextScreen, QLatin1String(c.next));
        if (c.action == FormOutcome::Action::HandOver) {
            // Number and title go to the account fields while the card fields, cvv2 and expiry
            // stay empty. In the sorbel row without input the account fields are empty too, and
            // the request is still handed over.
            EXPECT_EQ(written(request), (Written{105, 12, "", "", "", c.number, QLatin1String(c.title), "", "", ""}));
        } else {
            EXPECT_EQ(written(request), before);
        }
    }
}

TEST(PasswordChangeForm, MinimumLengthRepeatAndTheRequest)
{
    using Kind = PasswordChangeForm::Kind;
    const struct {
        Kind kind;
        const char* edition;
        // The rows stand on both sides of the minimum. For an account password welkarin refuses 7
        // characters and accepts 8, while sorbel refuses 3 and tarvin and kestrin accept 4. The
        // other kind refuses 3 and accepts 4 in welkarin, so the longer minimum belongs to the
        // account password alone.
        const char* newPassword;
        // The repeated password is checked for length before it is compared. In welkarin "1234567"
        // after "12345678" gives the length alert on the repeat field; in sorbel "12345" after
        // "1234" is long enough and gives the mismatch alert.
        const char* repeated;
        FormAlert alert; // empty message: handed over
    } cases[] = {
        {Kind::AccountPassword, "welkarin", "1234567", "1234567",
         FormOutcome::inputError("MSG_ACCOUNT_PASSWORD_LENTGH_INVALIDE", PasswordChangeForm::NewField)},
        {Kind::AccountPassword, "welkarin", "12345678", "12345678", {}},
        {Kind::AccountPassword, "welkarin", "12345678", "1234567",
         FormOutcome::inputError("MSG_ACCOUNT_PASSWORD_LENTGH_INVALIDE", PasswordChangeForm::RepeatField)},
        {Kind::AccountPassword, "sorbel", "1234", "12345",
         FormOutcome::inputError("MSG_PASSWORD_REPEAT_INVALIDE", PasswordChangeForm::RepeatField)},
        {Kind::AccountPassword, "sorbel", "123", "123",
         FormOutcome::inputError("MSG_ACCOUNT_PASSWORD_LENTGH_INVALIDE", PasswordChangeForm::NewField)},
        {Kind::AccountPassword, "tarvin", "1234", "1234", {}},
        {Kind::AccountPassword, "kestrin", "1234", "1234", {}},
        {Kind::Password, "welkarin", "1234", "1234", {}},
        {Kind::Password, "welkarin", "123", "123",
         FormOutcome::inputError("MSG_PASSWORD_LENTGH_INVALIDE", PasswordChangeForm::NewField)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edition) + " new " + c.newPassword + " repeated " + c.repeated);
        CommandRequestInfo request = arrivingRequest();
        request.setType(12);
        // The account password form must write its own command over 0, while the other form has to
        // keep the 7 it arrives with.
        request.setCommand(c.kind == Kind::AccountPassword ? 0 : 7);
        // Old parameters are put in so that the checks can tell replacing from appending: the
        // result must be "1234#" and not "0123456789" with something after it.
        request.setParameters(QStringLiteral("0123456789"));
        const Written before = written(request);
        // The current password is not checked: an empty one is accepted and sent empty.
        const FormOutcome outcome = PasswordChangeForm::submit(c.kind, editionOf(c.edition),
                                                               {QString(), c.newPassword, c.repeated}, request);
        // A row with an alert expects an unchanged request and ends here; an empty message key
        // marks a row that is handed over.
        if (!c.alert.messageKey.isEmpty()) {
            EXPECT_EQ(outcome.action, FormOutcome::Action::Alert);
            EXPECT_EQ(outcome.alert, c.alert) << outcome.alert.messageKey.toStdString();
            EXPECT_EQ(written(request), before);
            continue;
        }
        EXPECT_EQ(outcome.action, FormOutcome::Action::HandOver);
        EXPECT_EQ(outcome.nextScreen, "ConfirmSendViewController");
        EXPECT_EQ(request.command(), c.kind == Kind::AccountPassword ? 120 : 7) << "the other form keeps the command";
        EXPECT_EQ(request.parameters(), QLatin1String(c.newPassword) + QLatin1Char('#')) << "replaced, not appended";
        EXPECT_EQ(request.password(), "");
    }

    CommandRequestInfo request;
    // The rows above leave the current password empty, so one run with a value shows where it
    // goes: into the password field, and not into the parameters beside the new one.
    PasswordChangeForm::submit(Kind::AccountPassword, editionOf("sorbel"), {"9876", "1234", "1234"}, request);
    EXPECT_EQ(request.password(), "9876") << "the current password travels in the request";
    EXPECT_EQ(request.parameters(), "1234#");
}

TEST(IbanLookupForm, KindCodeNumberAndCommand)
{
    // The form is given this caption next to the chosen one and compares the two. A match gives
    // "0#"; any other choice, an empty one included, gives "2#".
    const QString credit = QStringLiteral("Current account");
    const struct {
        QString chosen;
        const char* number;
        const char* parameters; // "" refused
    } cases[] = {
        {credit, "0012345678", "0#"},
        {QStringLiteral("Savings account"), "0012345678", "2#"},
        {QString(), "0012345678", "2#"},
        {credit, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString() + " " + c.number);
        CommandRequestInfo request;
        request.setType(12);
        // A value that no row expects after a hand-over, so the test sees whether the parameters
        // were replaced or, on a refusal, left alone.
        request.setParameters(QStringLiteral("9#"));
        const FormOutcome outcome = IbanLookupForm::submit({c.chosen, credit, QLatin1String(c.number)}, request);
        if (QLatin1String(c.parameters).isEmpty()) {
            EXPECT_EQ(outcome.alert, FormOutcome::inputError("MSG_ACCOUNT_NUMBER_EMPTY", IbanLookupForm::NumberField));
            EXPECT_EQ(request.parameters(), "9#");
            // The command was never set in this request, so 0 shows that the refused form did not
            // write it.
            EXPECT_EQ(request.command(), 0);
            continue;
        }
        EXPECT_EQ(outcome.action, FormOutcome::Action::HandOver);
        EXPECT_EQ(outcome.nextScreen, "ConfirmSendViewController") << "no PIN step";
        EXPECT_EQ(request.command(), 98);
        EXPECT_EQ(request.parameters(), QLatin1String(c.parameters));
        // The number is kept as text; turning it into an integer on the way would lose the zeros
        // of "0012345678".
        EXPECT_EQ(request.accountNumber(), QLatin1String(c.number)) << "the leading zero stays";
    }

    // OK twice, another kind the second time: only the second kind.
    CommandRequestInfo request;
    IbanLookupForm::submit({credit, credit, "123"}, request);
    // The same request is submitted again without a reset. Appending would give "0#2#".
    IbanLookupForm::submit({"Savings account", credit, "123"}, request);
    EXPECT_EQ(request.parameters(), "2#");
}

TEST(TransactionCountForm, CountByIndexAheadOfTheMenusParameters)
{
    // Indexes 0 to 2 pick from the list 3, 5, 10. Index 3 lies past its end and -1 before its
    // start, and both return the second argument, "5", which is the count to keep.
    const struct {
        int index;
        const char* count;
    } counts[] = {{0, "3"}, {1, "5"}, {2, "10"}, {3, "5"}, {-1, "5"}};
    for (const auto& c : counts)
        EXPECT_EQ(TransactionCountForm::countForIndex(c.index, QStringLiteral("5")), c.count) << c.index;
    // Equal to the count at index 0, the first entry of the list.
    EXPECT_EQ(TransactionCountForm::initialCount(), "3");

    CommandRequestInfo request;
    request.setParameters(QStringLiteral("1"));
    // The menu's parameters are passed as an argument of their own and not read back from the
    // request. That is what makes a second submit possible: "5" then gives "5#1", where reading
    // the request would give "5#3#1".
    FormOutcome outcome = TransactionCountForm::submit("3", "1", request);
    EXPECT_EQ(request.parameters(), "3#1");
    EXPECT_EQ(request.command(), 104);
    EXPECT_EQ(outcome.nextScreen, "PasswordViewController");
    // Back from the PIN step, another count: the parameters as the menu wrote them, after the new count.
    outcome = TransactionCountForm::submit("5", "1", request);
    EXPECT_EQ(request.parameters(), "5#1");
    // No count (the edition has no count list): the alert, and the request as it was.
    request.setCommand(0);
    outcome = TransactionCountForm::submit("", "1", request);
    EXPECT_EQ(outcome.action, FormOutcome::Action::Alert);
    EXPECT_EQ(outcome.alert, FormOutcome::inputError("MSG_COMPLETE_ALL_INFO", -1));
    EXPECT_EQ(request.parameters(), "5#1");
    EXPECT_EQ(request.command(), 0);
}
