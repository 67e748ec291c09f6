// The IBAN, password and transaction-count forms' rules, edition by edition, without a window: each
// check in order with its alert and the field that takes the focus, and the request each form hands
// over.
#include <gtest/gtest.h>

#include <QStringList>

#include "tests/ui/FormRequests.h"
#include "ui/transfers/IbanLookupForm.h"
#include "ui/transfers/PasswordChangeForm.h"
#include "ui/transfers/TransactionCountForm.h"

using namespace FormRequests;

// The rows fix the order of the checks: length of the new password, length of the repeat, then
// equality. With welkarin's minimum of 8, "12345678" and "1234567" give the length alert on the
// repeat, not the mismatch alert. With sorbel's minimum of 4, "1234" and "12345" are both long
// enough, so the mismatch is reported.
TEST(PasswordChangeForm, MinimumLengthRepeatAndTheRequest)
{
    using Kind = PasswordChangeForm::Kind;
    const struct {
        Kind kind;
        const char* edition;
        const char* newPassword;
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
        // The starting command differs by kind so that the result can be told apart: the account
        // form must turn 0 into 120, while the other form must leave 7 alone.
        request.setCommand(c.kind == Kind::AccountPassword ? 0 : 7);
        request.setParameters(QStringLiteral("0123456789"));
        // Taken after the setup and before submit, so a refused row can show that the request was
        // left as it arrived.
        const Written before = written(request);
        // The current password is not checked: an empty one is accepted and sent empty.
        const FormOutcome outcome =
            PasswordChangeForm::submit(c.kind, editionOf(c.edition), {QString(), c.newPassword, c.repeated}, request);
        // An alert without a message key marks a row that is handed over. Refused rows stop at the
        // continue, so the checks below it apply to accepted ones.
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

    // The rows above all send an empty current password. This one gives "9876" and shows that it
    // lands in the password, apart from the new one in the parameters.
    CommandRequestInfo request;
    PasswordChangeForm::submit(Kind::AccountPassword, editionOf("sorbel"), {"9876", "1234", "1234"}, request);
    EXPECT_EQ(request.password(), "9876") << "the current password travels in the request";
    EXPECT_EQ(request.parameters(), "1234#");
}

TEST(IbanLookupForm, KindCodeNumberAndCommand)
{
    // The form is given the display text of the credit kind and compares the chosen text with it.
    // A match gives "0#"; anything else gives "2#", including the row where nothing was chosen.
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
        // A marker that works both ways: it must be gone after an accepted OK and still be there
        // after a refused one.
        request.setParameters(QStringLiteral("9#"));
        const FormOutcome outcome = IbanLookupForm::submit({c.chosen, credit, QLatin1String(c.number)}, request);
        if (QLatin1String(c.parameters).isEmpty()) {
            EXPECT_EQ(outcome.alert, FormOutcome::inputError("MSG_ACCOUNT_NUMBER_EMPTY", IbanLookupForm::NumberField));
            EXPECT_EQ(request.parameters(), "9#");
            EXPECT_EQ(request.command(), 0);
            continue;
        }
        EXPECT_EQ(outcome.action, FormOutcome::Action::HandOver);
        EXPECT_EQ(outcome.nextScreen, "ConfirmSendViewController") << "no PIN step";
        EXPECT_EQ(request.command(), 98);
        EXPECT_EQ(request.parameters(), QLatin1String(c.parameters));
        EXPECT_EQ(request.accountNumber(), QLatin1String(c.number)) << "the leading zero stays";
    }

    // OK twice, another kind the second time: only the second kind.
    CommandRequestInfo request;
    // The same request goes through both calls. Appending would leave "0#2#" instead of "2#".
    IbanLookupForm::submit({credit, credit, "123"}, request);
    IbanLookupForm::submit({"Savings account", credit, "123"}, request);
    EXPECT_EQ(request.parameters(), "2#");
}

TEST(TransactionCountForm, CountByIndexAheadOfTheMenusParameters)
{
    // Indexes 0, 1 and 2 map to 3, 5 and 10. Both 3 and -1 lie outside the list, and then the
    // count passed in as the second argument, here "5", comes back unchanged.
    const struct {
        int index;
        const char* count;
    } counts[] = {{0, "3"}, {1, "5"}, {2, "10"}, {3, "5"}, {-1, "5"}};
    for (const auto& c : counts)
        EXPECT_EQ(TransactionCountForm::countForIndex(c.index, QStringLiteral("5")), c.count) << c.index;
    EXPECT_EQ(TransactionCountForm::initialCount(), "3");

    CommandRequestInfo request;
    request.setParameters(QStringLiteral("1"));
    // The menu's parameters are passed in separately from the request, so the result does not
    // depend on what an earlier OK wrote there.
    FormOutcome outcome = TransactionCountForm::submit("3", "1", request);
    EXPECT_EQ(request.parameters(), "3#1");
    EXPECT_EQ(request.command(), 104);
    EXPECT_EQ(outcome.nextScreen, "PasswordViewController");
    // Back from the PIN step, another count: the parameters as the menu wrote them, after the new count.
    outcome = TransactionCountForm::submit("5", "1", request);
    // The request held "3#1" before this call. Building on that instead of on the menu's "1" would
    // have given "5#3#1".
    EXPECT_EQ(request.parameters(), "5#1");
    // No count (the edition has no count list): the alert, and the request as it was.
    request.setCommand(0);
    // The accepted calls left 104 in the request, so the command is put back to 0 first. Otherwise
    // a refused OK that still wrote 104 would go unnoticed.
    outcome = TransactionCountForm::submit("", "1", request);
    EXPECT_EQ(outcome.action, FormOutcome::Action::Alert);
    EXPECT_EQ(outcome.alert, FormOutcome::inputError("MSG_COMPLETE_ALL_INFO", -1));
    EXPECT_EQ(request.parameters(), "5#1");
    EXPECT_EQ(request.command(), 0);
}
