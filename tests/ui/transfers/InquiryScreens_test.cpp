// The IBAN lookup, the password change forms and the transaction count choice on real widgets
// offscreen: the choice as the user makes it, typing and pasting, the focus, and the request each
// hands over (replaced, never appended, when OK is tapped again).
#include "edition/HlvInfo.h"
#include "tests/ui/ServicesScreenTest.h"
#include "ui/transfers/ChangeAccountPasswordViewController.h"
#include "ui/transfers/ChangePasswordViewController.h"
#include "ui/transfers/GetShabaCodeViewController.h"
#include "ui/transfers/SelectNumlastTransViewController.h"

namespace
{

// Fixture for forms opened alone on the stack. A test fills the router's request as the menu
// would, opens the form with show, works its widgets, and reads the outcome from request(),
// handedOver() and m_router->moves. The form object survives a trip to the next screen and back,
// so a second OK runs from the fields as they were left.
class InquiryScreensTest : public ServicesScreenTest
{
protected:
    // Back on the screen from the one its OK opened.
    void backTo(ViewController* screen)
    {
        stack()->popTo(screen, false);
        settle();
    }
};

} // namespace

TEST_F(InquiryScreensTest, IbanLookupHandsTheKindAndNumberStraightToTheConfirmScreen)
{
    // The request arrives with a type but no command, so a command of 0 later on means that OK has
    // written nothing yet.
    auto* screen =
        show<GetShabaCodeViewController>([](Navigate& router) { router.getCommandRequestInfo().setType(12); });
    EXPECT_TRUE(screen->accountNumberTextField()->hasFocus());
    ASSERT_NE(screen->accountTypeListCombo(), nullptr);
    EXPECT_EQ(screen->accountTypeListCombo()->selectedIndex(), 0);
    EXPECT_EQ(screen->accountTypeListCombo()->geometry(), QRect(20, 40, 280, 31));

    // The number is still empty here. Besides the alert, the empty move list and the command of 0
    // show that the check comes before any write to the request.
    tap(screen->okButton());
    EXPECT_EQ(alertMessage(), text("MSG_ACCOUNT_NUMBER_EMPTY"));
    answerAlert();
    EXPECT_TRUE(m_router->moves.empty());
    EXPECT_EQ(request().command(), 0);

    // A comma, a letter or a blank never reaches the number.
    paste(screen->accountNumberTextField(), "0012,345");
    // A paste with a forbidden character is refused whole, not stripped: "0012,345" must not leave
    // 0012345 behind. The single check after both pastes therefore expects an empty field.
    paste(screen->accountNumberTextField(), "0012 345");
    EXPECT_EQ(screen->accountNumberTextField()->text(), "");
    type(screen->accountNumberTextField(), "0012345678");
    tap(screen->okButton());
    EXPECT_EQ(lastMove(), "ConfirmSendViewController") << "no PIN step";
    // This has to be an ASSERT, because the lines below dereference the pointer and a null one
    // would crash the run instead of failing the test.
    ASSERT_NE(handedOver(), nullptr);
    EXPECT_EQ(handedOver()->command(), 98);
    EXPECT_EQ(handedOver()->parameters(), "0#") << "the first kind is the credit account";
    EXPECT_EQ(handedOver()->accountNumber(), "0012345678");

    // Back, the other kind, OK again: only the second kind.
    backTo(screen);
    // The number is not typed again, as the form still holds it. The kind code is not the list
    // index: index 0 gives "0#" and index 1 gives "2#". If OK appended, the text would now be
    // "0#2#".
    choose(screen->accountTypeListCombo(), 1);
    tap(screen->okButton());
    ASSERT_NE(handedOver(), nullptr);
    EXPECT_EQ(handedOver()->parameters(), "2#");
    EXPECT_EQ(request().parameters(), "2#");
    EXPECT_FALSE(request().parameters().contains(QLatin1Char(',')));
}

TEST_F(InquiryScreensTest, AccountPasswordChangeGoesToTheConfirmScreenWithTheCurrentPassword)
{
    // In spite of the getter's name, the value serves as the least length accepted: one digit
    // fewer is refused further down and exactly this many pass. Reading it from the settings keeps
    // the test valid for whichever edition the fixture runs.
    const int minimum = HlvInfo::GetMaxnumDigitAccountPass(app().settings);
    auto* form = show<ChangeAccountPasswordViewController>([](Navigate& router) {
        CommandRequestInfo& r = router.getCommandRequestInfo();
        r.setType(12);
        r.setAccountNumber(QStringLiteral("1001"));
        // The parameters arrive holding the account number. After OK they must hold just the new
        // password and "#", so any leftover "1001" would show up as a failure.
        r.setParameters(QStringLiteral("1001"));
    });
    EXPECT_EQ(form->title(), text("TITLE_CHANGE_ACCOUNT_PASS"));
    EXPECT_EQ(form->oldPasswordLebel()->text(), text("TITLE_CURRENT_PASSWORD"));
    EXPECT_TRUE(form->oldPasswordTextField()->hasFocus());
    for (TextField* field :
         {form->oldPasswordTextField(), form->currentPasswordTextField(), form->repeatCurrentPasswordTextField()}) {
        EXPECT_TRUE(field->isSecureTextEntry());
        EXPECT_EQ(field->keyboardType(), TextField::KeyboardType::NumberPad);
        // Typing arrives key by key, so the first 20 digits stay and the 21st is dropped. A paste
        // is one change and is taken or refused as a whole, which is why the same 21 digits pasted
        // below leave nothing.
        type(field, "123456789012345678901");
        EXPECT_EQ(field->text(), "12345678901234567890") << "a 21st digit cannot be typed";
        // Without this clear the field would still hold 20 digits, and the checks for an empty
        // field after each paste would fail.
        field->clear();
        paste(field, "12a4");
        EXPECT_EQ(field->text(), "") << "digits only";
        paste(field, "123456789012345678901");
        EXPECT_EQ(field->text(), "") << "a paste past the limit changes nothing";
    }
    // The return key runs current -> new -> again.
    QTest::keyClick(form->oldPasswordTextField(), Qt::Key_Return);
    EXPECT_TRUE(form->currentPasswordTextField()->hasFocus());
    QTest::keyClick(form->currentPasswordTextField(), Qt::Key_Return);
    EXPECT_TRUE(form->repeatCurrentPasswordTextField()->hasFocus());

    // Both fields get the same text, one digit below the minimum, so the length rule is the one
    // that can object. The current password is empty at this point and raises no alert of its own.
    const QString shorter(minimum - 1, QLatin1Char('7'));
    type(form->currentPasswordTextField(), shorter);
    type(form->repeatCurrentPasswordTextField(), shorter);
    tap(form->okButton());
    EXPECT_EQ(alertMessage(), text("MSG_ACCOUNT_PASSWORD_LENTGH_INVALIDE"));
    EXPECT_TRUE(form->currentPasswordTextField()->hasFocus());
    answerAlert();

    const QString good(minimum, QLatin1Char('7'));
    type(form->oldPasswordTextField(), "4321");
    type(form->currentPasswordTextField(), good);
    // The repeat is one digit longer than the new password, so both pass the length rule and the
    // comparison between them is what fails.
    type(form->repeatCurrentPasswordTextField(), good + QLatin1Char('8'));
    tap(form->okButton());
    EXPECT_EQ(alertMessage(), text("MSG_PASSWORD_REPEAT_INVALIDE"));
    answerAlert();
    EXPECT_TRUE(m_router->moves.empty());

    type(form->repeatCurrentPasswordTextField(), good);
    tap(form->okButton());
    EXPECT_EQ(lastMove(), "ConfirmSendViewController");
    ASSERT_NE(handedOver(), nullptr);
    EXPECT_EQ(handedOver()->command(), 120);
    EXPECT_EQ(handedOver()->parameters(), good + QLatin1Char('#'));
    EXPECT_EQ(handedOver()->password(), "4321");
    EXPECT_EQ(handedOver()->accountNumber(), "1001");

    // Nothing is retyped: the three fields still hold their text, and the second OK builds the
    // same parameters from it.
    backTo(form);
    tap(form->okButton());
    EXPECT_EQ(handedOver()->parameters(), good + QLatin1Char('#')) << "OK twice replaces";
}

TEST_F(InquiryScreensTest, ThePasswordFormNoMenuReachesKeepsItsCommandAndTheOldPasswordLabel)
{
    // The edition has to be set before the form is opened, since the password rules differ between
    // editions.
    useEdition("welkarin");
    auto* form =
        show<ChangePasswordViewController>([](Navigate& router) { router.getCommandRequestInfo().setCommand(7); });
    EXPECT_EQ(form->oldPasswordLebel()->text(), text("TITLE_OLD_PASSWOR"));
    // Four digits are enough on this form, although the same edition asks for eight in an account
    // password. The old password stays empty and is not refused. Command 7 was put in beforehand
    // to tell a kept command from one the form writes.
    type(form->currentPasswordTextField(), "1234");
    type(form->repeatCurrentPasswordTextField(), "1234");
    tap(form->okButton());
    ASSERT_NE(handedOver(), nullptr);
    EXPECT_EQ(handedOver()->command(), 7);
    EXPECT_EQ(handedOver()->parameters(), "1234#");
}

TEST_F(InquiryScreensTest, TransactionCountGoesAheadOfTheKindAndIsReplacedOnASecondOk)
{
    for (const char* edition : {"welkarin", "kestrin"}) {
        SCOPED_TRACE(edition);
        freshRun(QLatin1String(edition));
        auto* screen = show<SelectNumlastTransViewController>([](Navigate& router) {
            CommandRequestInfo& r = router.getCommandRequestInfo();
            r.setType(8);
            r.setCardNumber(QStringLiteral("6037991234567890"));
            r.setCommand(104);
            r.setParameters(QStringLiteral("1"));
        });
        ASSERT_NE(screen->numTransationComboBox(), nullptr);
        EXPECT_EQ(screen->numTransationComboBox()->arrayData().size(), 3);
        EXPECT_EQ(screen->numTransationComboBox()->geometry(), QRect(20, 47, 280, 31));
        EXPECT_EQ(screen->numTransationComboBox()->property("tag").toInt(), 0);

        tap(screen->okButton());
        EXPECT_EQ(lastMove(), "PasswordViewController");
        ASSERT_NE(handedOver(), nullptr);
        // The count goes in front of what the menu wrote: "3", then "#", then the menu's "1".
        EXPECT_EQ(handedOver()->parameters(), "3#1") << "three until the user chooses";
        EXPECT_EQ(handedOver()->command(), 104);

        // The request now reads "3#1". The next OK must start again from the menu's "1", because
        // building on the request as it stands would give "10#3#1".
        backTo(screen);
        choose(screen->numTransationComboBox(), 2);
        tap(screen->okButton());
        EXPECT_EQ(handedOver()->parameters(), "10#1");
        backTo(screen);
        choose(screen->numTransationComboBox(), 1);
        tap(screen->okButton());
        EXPECT_EQ(handedOver()->parameters(), "5#1") << "no trace of the earlier counts";
    }
}

TEST_F(InquiryScreensTest, WithoutACountListOkAsksToCompleteTheFormAndSendsNothing)
{
    // These editions have no count list: no count is ever chosen, so none may be sent.
    for (const char* edition : {"sorbel", "tarvin"}) {
        for (const char* language : {"en_US", "fa_IR"}) {
            SCOPED_TRACE(std::string(edition) + " " + language);
            freshRun(QLatin1String(edition));
            setSettings(QLatin1String(language));
            auto* screen = show<SelectNumlastTransViewController>([](Navigate& router) {
                CommandRequestInfo& r = router.getCommandRequestInfo();
                r.setType(8);
                r.setCardNumber(QStringLiteral("6037991234567890"));
                r.setParameters(QStringLiteral("1"));
            });
            ASSERT_NE(screen->numTransationComboBox(), nullptr);
            EXPECT_TRUE(screen->numTransationComboBox()->arrayData().isEmpty());
            // The second pass shows that a refused OK leaves nothing behind that would let the
            // next one through.
            for (int pass = 0; pass < 2; ++pass) {
                tap(screen->okButton());
                EXPECT_EQ(alertMessage(), ResourceManager::getUIResourceName(app().texts, "MSG_COMPLETE_ALL_INFO",
                                                                             QLatin1String(language)));
                answerAlert();
                EXPECT_TRUE(m_router->moves.empty()) << "OK does nothing else";
                EXPECT_EQ(request().parameters(), "1") << "the parameters stay as the menu wrote them";
                // 104 is the command an accepted OK writes. The setup above leaves it out on
                // purpose, so finding it here would mean the form had gone past its check.
                EXPECT_NE(request().command(), 104);
            }
        }
    }
}
