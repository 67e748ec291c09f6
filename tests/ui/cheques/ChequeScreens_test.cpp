// The cheque menu and its two forms driven as the user drives them, on a real store and the shipped
// dictionaries; the issue report goes through the e-mail picker to the PIN step.
#include "model/EmailBC.h"
#include "protocol/CommandRequestInfo.h"
#include "tests/ui/FlowScreenTest.h"
#include "ui/cheques/ChequeIssueRequestViewController.h"
#include "ui/cheques/ChequeKeys.h"
#include "ui/cheques/ChequeSerialViewController.h"
#include "ui/cheques/ChequeServicesListViewController.h"
#include "ui/settings/EmailListViewController.h"

namespace
{

// Each test picks its edition first, then shows a screen with a request filled in by account(),
// and reads the outcome from the request of the screen on top.
class ChequeScreensTest : public FlowScreenTest
{
protected:
    // Builds the step that fills the router's request for a screen about to be shown; the command
    // decides which form of the screen the test gets.
    static std::function<void(FlowRouter&)> account(quint8 command, const QString& services = QString())
    {
        // Both values are captured by copy, because the function runs after account() has returned
        // and a reference to a temporary services string would be dangling by then.
        return [command, services](FlowRouter& router) {
            CommandRequestInfo& request = router.getCommandRequestInfo();
            request.setType(12);
            request.setAccountNumber(QStringLiteral("1234-567-12345678-1"));
            request.setCardAccountType(2);
            request.setCommand(command);
            request.setServices(services);
            // Stale parameters are planted on purpose: a screen that appended to them or passed
            // them on would fail the exact comparisons in the tests.
            request.setParameters(QStringLiteral("left over"));
        };
    }
    QStringList rowTitles(ChequeServicesListViewController* menu)
    {
        QStringList titles;
        for (const ListAdapter& item : menu->listItem())
            titles << item.key();
        return titles;
    }
    // Finds the row by its translated title, so a test does not depend on the row's position. The
    // menu takes the entry's number as the first of the pair, with 0 as the second.
    void tapRow(ChequeServicesListViewController* menu, const char* key)
    {
        const QStringList titles = rowTitles(menu);
        const qsizetype row = titles.indexOf(text(key));
        // indexOf() gives -1 for a missing title, which must not reach didSelectRow(). A fatal
        // assertion leaves only this helper, so the calling test carries on and fails at its next
        // check.
        ASSERT_GE(row, 0) << key;
        menu->didSelectRow(menu->tableView(), {int(row), 0});
        settle();
    }
};

} // namespace

TEST_F(ChequeScreensTest, TheTarvinMenuListsTheAccountsCodesAndForgetsAnAbandonedOperation)
{
    useEdition(QStringLiteral("tarvin"));
    // The menu is opened with command 96 and leftover parameters, so the zero command and empty
    // parameters checked below show that it cleared them itself.
    auto* menu = show<ChequeServicesListViewController>(account(96, QStringLiteral("CS01;CB;BL;CS")));
    EXPECT_EQ(menu->title(), text(ChequeKeys::TITLE_CHEQUE_OPERATIONS));
    EXPECT_EQ(rowTitles(menu),
              QStringList({text(ChequeKeys::TITLE_CHEQUE_BLOCK), text(ChequeKeys::TITLE_CHEQUE_STATUS)}));
    // Kept as a reference so that the same request can be read again after the form has been left.
    const CommandRequestInfo& request = menu->navigateDelegate()->getCommandRequestInfo();
    EXPECT_EQ(request.command(), 0);
    EXPECT_TRUE(request.parameters().isEmpty());

    tapRow(menu, ChequeKeys::TITLE_CHEQUE_BLOCK);
    ASSERT_EQ(m_router->moves.back().className, "ChequeSerialViewController");
    EXPECT_TRUE(m_router->moves.back().copy);
    auto* form = qobject_cast<ChequeSerialViewController*>(top());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(topRequest().command(), 94);
    EXPECT_EQ(form->title(), text(ChequeKeys::TITLE_CHEQUE_BLOCK));
    EXPECT_FALSE(form->form().amountTextField->isVisible()) << "only the amount confirmation asks an amount";
    EXPECT_TRUE(form->form().chequeSeriesTextField->isVisible());

    // Back on the menu, the block's command is forgotten.
    topRequest().setParameters(QStringLiteral("1#2"));
    // The form's request holds command 94 and "1#2" at this point; neither may be found in the
    // menu's request after the return.
    stack()->popTo(menu, false);
    settle();
    EXPECT_EQ(request.command(), 0);
    EXPECT_TRUE(request.parameters().isEmpty());
}

TEST_F(ChequeScreensTest, TheIssueReportPicksAnAddressAndHandsItToThePinStep)
{
    useEdition(QStringLiteral("tarvin"));
    // The address has to be stored before the picker is opened, or the picker would not have it to
    // offer.
    ASSERT_TRUE(
        EmailBC(app()).saveNewEmailInfoByEmailTitle(QStringLiteral("Office"), QStringLiteral("office@example.com")));
    // Starting from command 0 means that the 93 seen later can only have come from the tapped row.
    auto* menu = show<ChequeServicesListViewController>(account(0, QStringLiteral("CP")));
    tapRow(menu, ChequeKeys::TITLE_CHEQUE_ISSUE_REPORT);
    ASSERT_EQ(m_router->moves.back().className, "EmailListViewController");
    // This parameter of the move tells the list to act as a picker.
    EXPECT_EQ(m_router->moves.back().params.value(QStringLiteral("issendmode")), "yes");
    auto* picker = qobject_cast<EmailListViewController*>(top());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(topRequest().command(), 93);
    picker->didSelectRow(picker->tableView(), {1, 0});
    settle();
    ASSERT_EQ(top()->className(), "PasswordViewController");
    // The chosen address is the first part of the parameters and a second value follows the "#";
    // the command set by the menu must survive the picker.
    EXPECT_EQ(topRequest().parameters(), "office@example.com#2");
    EXPECT_EQ(topRequest().command(), 93);
}

TEST_F(ChequeScreensTest, TarvinAmountConfirmationSendsTheAmountWithoutGrouping)
{
    useEdition(QStringLiteral("tarvin"));
    // The form is opened without the menu, so its title and its amount field follow from command
    // 96 alone.
    auto* form = show<ChequeSerialViewController>(account(96));
    EXPECT_EQ(form->title(), text(ChequeKeys::TITLE_CHEQUE_CONFRIM_AMOUNT));
    ASSERT_TRUE(form->form().amountTextField->isVisible());
    typeInto(form->form().chequeSerialTextField, QStringLiteral("12"));
    typeInto(form->form().chequeSeriesTextField, QStringLiteral("34"));
    // The field groups the digits while they are typed, and the form has to take the commas out
    // again before the amount goes into the parameters.
    typeInto(form->form().amountTextField, QStringLiteral("3000000000"));
    EXPECT_EQ(form->form().amountTextField->text(), "3,000,000,000");
    tap(form->form().okButton);
    ASSERT_EQ(top()->className(), "PasswordViewController");
    EXPECT_FALSE(m_router->moves.back().hideBackButton);
    EXPECT_EQ(topRequest().parameters(), "12#34#3000000000");

    // Back, another serial and a blank amount: refused; then an amount: only the new input is sent.
    stack()->popTo(form, false);
    settle();
    // Typing replaces the old text: the final parameters start with 77, not 1277, and the
    // untouched series 34 is sent again.
    typeInto(form->form().chequeSerialTextField, QStringLiteral("77"));
    typeInto(form->form().amountTextField, QString());
    // Counted before the tap, so that an unchanged number shows that the refusal led to no move.
    const size_t moves = m_router->moves.size();
    tap(form->form().okButton);
    // The null check turns a missing alert into a failed comparison instead of a crash.
    EXPECT_EQ(lastPanel() ? lastPanel()->title() : QString(), text("ERROR_TITLE"));
    EXPECT_EQ(answerAlert(), text(ChequeKeys::MSG_COMPLETE_ALL_INFO));
    EXPECT_EQ(m_router->moves.size(), moves);
    typeInto(form->form().amountTextField, QStringLiteral("5000"));
    tap(form->form().okButton);
    EXPECT_EQ(topRequest().parameters(), "77#34#5000");
}

TEST_F(ChequeScreensTest, SorbelStatusHasNoSeriesAndKeepsLeadingZeros)
{
    useEdition(QStringLiteral("sorbel"));
    auto* form = show<ChequeSerialViewController>(account(92));
    // Sorbel hides the series, yet its place in the parameters stays: the result is "00123#" with
    // nothing after the separator.
    EXPECT_FALSE(form->form().chequeSeriesTextField->isVisible());
    EXPECT_FALSE(form->form().amountTextField->isVisible());
    EXPECT_EQ(form->form().chequeSerialTextField->y(), 44) << "the serial row takes the series row's place";
    typeInto(form->form().chequeSerialTextField, QStringLiteral("00123"));
    tap(form->form().okButton);
    ASSERT_EQ(top()->className(), "PasswordViewController");
    EXPECT_EQ(topRequest().parameters(), "00123#");
}

TEST_F(ChequeScreensTest, SerialFieldsTakeDigitsOnlyUpToTwenty)
{
    useEdition(QStringLiteral("tarvin"));
    auto* form = show<ChequeSerialViewController>(account(92));
    // Of "12a#3" only 123 remains. Dropping the "#" matters most, because it separates the parts
    // of the parameters and a typed one would shift them.
    typeInto(form->form().chequeSerialTextField, QStringLiteral("12a#3"));
    EXPECT_EQ(form->form().chequeSerialTextField->text(), "123");
    // One digit more than the limit: 21 sevens go in and 20 stay.
    typeInto(form->form().chequeSeriesTextField, QString(21, QLatin1Char('7')));
    EXPECT_EQ(form->form().chequeSeriesTextField->text(), QString(20, QLatin1Char('7')));
}

TEST_F(ChequeScreensTest, ABookOfTwentyFiveLeavesOnBranch0123)
{
    useEdition(QStringLiteral("tarvin"));
    auto* form = show<ChequeIssueRequestViewController>(account(95));
    EXPECT_EQ(form->title(), text(ChequeKeys::TITLE_CHEQUE_ISSUE_REUQEST_SHORT_FORM));
    // The first tap comes before anything is entered, so the alert and the empty list of moves
    // belong to the blank branch code.
    tap(form->form().okButton);
    EXPECT_EQ(answerAlert(), text(ChequeKeys::MSG_COMPLETE_ALL_INFO)) << "a blank branch code";
    EXPECT_TRUE(m_router->moves.empty());
    typeInto(form->form().chequeBranchCodeTextField, QStringLiteral("0123"));
    // Index 1 is the size of 25, which gives "0123#25" with the branch code's leading zero kept.
    choose(form->chequeBookCountList(), 1);
    tap(form->form().okButton);
    ASSERT_EQ(top()->className(), "PasswordViewController");
    EXPECT_EQ(topRequest().parameters(), "0123#25");
    EXPECT_EQ(topRequest().command(), 95);
}
