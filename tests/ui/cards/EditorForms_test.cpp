// The card and account editor forms' rules, edition by edition, without a window: each check in
// order with its alert and the field that takes the focus, and the request each form hands over.
#include <gtest/gtest.h>

#include <QStringList>

#include "tests/ui/FormRequests.h"
#include "ui/cards/AccountEditorForm.h"
#include "ui/cards/CardEditorForm.h"

using namespace FormRequests;

namespace
{

// Calls the submit functions of the card and account forms directly, with plain values in place of
// widgets. The store is replaced by two lookups with fixed answers, one for the number and one for
// the title, and the outcome is compared by action, alert and next screen. The request is captured
// before and after the call, because a registration is meant to write it while an alert or a
// rename must leave it alone. Card rules are run for each edition listed here; account rules
// differ, so each account case names its edition.
const char* const allEditions[] = {"sorbel", "tarvin", "welkarin", "kestrin"};

// A store lookup that remembers whether it was asked.
struct Asked {
    // The answer defaults to false, so a plain Asked{} stands for a store that knows neither the
    // number nor the title.
    bool answer = false;
    bool asked = false;
    // The returned function keeps a pointer to this object and must not outlive it. The named
    // objects last for the whole round, and a temporary Asked{} lasts until the full submit
    // statement is done, which is long enough.
    std::function<bool(const QString&)> lookup()
    {
        return [this](const QString&) {
            asked = true;
            return answer;
        };
    }
};

} // namespace

TEST(CardEditorForm, ChecksInOrderThenStoreDecisionEveryEdition)
{
    const QString number = QStringLiteral("6037991234567890");
    // The first failing check wins: with both fields empty the number is reported, then comes the
    // empty title, then the length, where 15 digits are too few. With valid input the store
    // decides. A stored number is renamed if the title is free and reported if it is used; for a
    // new number a used title is an error.
    const struct {
        const char* title;
        QString number;
        bool numberStored;
        bool titleUsed;
        FormOutcome::Action action;
        FormAlert alert;
        // False for the three input errors: the store must not be queried until the fields
        // themselves are in order.
        bool asksStore;
    } cases[] = {
        {"", QString(), false, false, FormOutcome::Action::Alert,
         FormOutcome::inputError("MSG_CARD_NUMBER_EMPTY", CardEditorForm::NumberField), false},
        {"", number, false, false, FormOutcome::Action::Alert,
         FormOutcome::inputError("MSG_CARD_TITLE_EMPTY", CardEditorForm::TitleField), false},
        {"Salary", number.left(15), false, false, FormOutcome::Action::Alert,
         FormOutcome::inputError("MSG_CARD_NUMBER_IS_TOO_SHORT", CardEditorForm::NumberField), false},
        {"Salary", number, true, true, FormOutcome::Action::Alert, FormOutcome::inputError("MSG_CARD_SAVED", -1), true},
        {"Salary", number, true, false, FormOutcome::Action::Rename, FormOutcome::result("MSG_SUCCESS_CARD_EDIT"),
         true},
        {"Salary", number, false, true, FormOutcome::Action::Alert,
         FormOutcome::inputError("DublicateCardName", CardEditorForm::TitleField), true},
    };
    for (const char* name : allEditions) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(name) + " title \"" + c.title + "\" number " + c.number.toStdString());
            // Each round gets a new request and its own snapshot, so a write in one case cannot
            // hide in the next.
            CommandRequestInfo request = arrivingRequest();
            const Written before = written(request);
            Asked stored{c.numberStored}, used{c.titleUsed};
            const FormOutcome outcome = CardEditorForm::submit(editionOf(name), {QLatin1String(c.title), c.number},
                                                               stored.lookup(), used.lookup(), request);
            EXPECT_EQ(outcome.action, c.action);
            EXPECT_EQ(outcome.alert, c.alert) << outcome.alert.messageKey.toStdString();
            EXPECT_EQ(stored.asked, c.asksStore);
            EXPECT_EQ(written(request), before) << "only a registration writes the request";
        }
    }
}

TEST(CardEditorForm, ANewCardRegistersWith105Type8AndTheFixedCvv2AndExpiry)
{
    for (const char* name : allEditions) {
        SCOPED_TRACE(name);
        CommandRequestInfo request = arrivingRequest();
        // These differ from the fixed pair expected below, so the form has to overwrite a card's
        // old values and not just fill in blanks.
        request.setCvv2(QStringLiteral("123"));
        request.setExpireDate(QStringLiteral("0307"));
        const FormOutcome outcome = CardEditorForm::submit(editionOf(name), {"Salary", "6037991234567890"},
                                                           Asked{}.lookup(), Asked{}.lookup(), request);
        EXPECT_EQ(outcome.action, FormOutcome::Action::HandOver);
        // Welkarin puts an agreement step here; the other three editions go straight to the
        // password screen.
        EXPECT_EQ(outcome.nextScreen, QLatin1String(name) == QLatin1String("welkarin") ? "AgreementViewController"
                                                                                       : "PasswordViewController");
        // The two empty strings after the title are the account number and title, which a card
        // registration leaves blank.
        EXPECT_EQ(written(request), (Written{105, 8, "", "6037991234567890", "Salary", "", "", "999", "0", ""}));
        // Services is not among the values compared above, so it needs a check of its own.
        EXPECT_EQ(request.services(), "BL;FU");
    }
}

TEST(AccountEditorForm, EditionsCheckTheirOwnWay)
{
    const QString wkNumber = QStringLiteral("0123-45-6789012-1");
    // Welkarin checks for an empty number, then an empty title, then the pattern: with no title
    // and the number 0123456789 it reports the title. The number 01234-45-6789012-1 fails because
    // its first group has five digits, not four.
    const struct {
        const char* edition;
        const char* title;
        QString number;
        // Decides the outcome for sorbel when the number is already stored: editable gives a
        // report, read-only gives a rename. Its read-only case renames although the title is in
        // use, which welkarin refuses.
        bool editable;
        bool numberStored;
        bool titleUsed;
        FormOutcome::Action action;
        FormAlert alert;
        const char* next;
    } cases[] = {
        // welkarin: the bank's number pattern.
        {"welkarin",
         "Savings",
         wkNumber,
         true,
         false,
         false,
         FormOutcome::Action::HandOver,
         {},
         "AgreementViewController"},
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
        {"welkarin",
         "Savings",
         wkNumber,
         true,
         true,
         true,
         FormOutcome::Action::Alert,
         {"", "DublicateAccountName", "TITLE_OK", AccountEditorForm::TitleField, false},
         ""},
        // tarvin: no pattern; the PIN step follows.
        {"tarvin",
         "Savings",
         "0123456789",
         true,
         false,
         false,
         FormOutcome::Action::HandOver,
         {},
         "PasswordViewController"},
        {"tarvin",
         "Savings",
         "0123456789",
         true,
         false,
         true,
         FormOutcome::Action::Alert,
         {"", "DublicateAccountName", "TITLE_OK", AccountEditorForm::TitleField, false},
         ""},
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
        // The type must be set before the snapshot is taken, or the comparison for alerts and
        // renames would see a change the form did not make.
        request.setType(12);
        const Written before = written(request);
        Asked stored{c.numberStored}, used{c.titleUsed};
        const FormOutcome outcome =
            AccountEditorForm::submit(editionOf(c.edition), {QLatin1String(c.title), c.number, c.editable},
                                      stored.lookup(), used.lookup(), request);
        EXPECT_EQ(outcome.action, c.action);
        EXPECT_EQ(outcome.alert, c.alert) << outcome.alert.messageKey.toStdString();
        // Empty for alerts and renames, which name no screen to go to.
        EXPECT_EQ(outcome.nextScreen, QLatin1String(c.next));
        if (c.action == FormOutcome::Action::HandOver) {
            // Sorbel's row with both fields empty passes through here as well: the command and
            // type are written and the account values stay empty. The card positions must be blank
            // in each hand-over.
            EXPECT_EQ(written(request), (Written{105, 12, "", "", "", c.number, QLatin1String(c.title), "", "", ""}));
        } else {
            EXPECT_EQ(written(request), before);
        }
    }
}
