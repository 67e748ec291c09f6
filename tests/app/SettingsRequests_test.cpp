// The two settings paths that send a request, run by an activated user on the whole client to the
// test bank: the version check from the settings menu, and a statement sent to an address picked
// from the e-mail list in send mode, through the PIN step and the confirmation.
#include "model/EmailBC.h"
#include "tests/app/ClientRunFixture.h"
#include "ui/common/SendMode.h"
#include "ui/flow/LoginKeys.h"
#include "ui/flow/PasswordViewController.h"
#include "ui/menus/ServiceActionTable.h"
#include "ui/menus/ServiceMenuKeys.h"
#include "ui/settings/ConfigurationsListViewController.h"
#include "ui/settings/EmailListViewController.h"
#include "ui/settings/SettingsKeys.h"

namespace
{

class SettingsRequestsTest : public ClientRunTest
{
protected:
    // A new user activated by SMS, on the main menu with nothing over it.
    void activated()
    {
        activateBySms();
        closeResult();
        ASSERT_TRUE(onTop("CommandListViewController"));
    }
    // The row of a list or menu whose title is this text; -1 when none is.
    static int rowTitled(TableView* table, const QString& title)
    {
        for (int section = 0; section < table->numberOfSections(); ++section) {
            const TableViewCell* cell = table->cellForRow({section, 0});
            if (cell && cell->textLabel()->text() == title)
                return section;
        }
        return -1;
    }
    static void tapRow(TableView* table, int section)
    {
        QTest::mouseClick(table->cellForRow({section, 0}), Qt::LeftButton);
        settle();
    }
    // Goes through the PIN step and the confirmation, whichever comes first, until the request is sent.
    void pinAndConfirm(const QString& pin)
    {
        for (int step = 0; step < 3 && !onTop("KeyWaitViewController") && m_bank->requests().size() < 2; ++step) {
            if (auto* pinStep = topAs<PasswordViewController>()) {
                typeInto(pinStep->pinTextField(), pin);
                tap(pinStep->okButton());
            } else if (auto* confirm = topAs<ConfirmSendViewController>()) {
                tap(confirm->okButton());
            } else {
                break;
            }
            ASSERT_EQ(lastPanel(), nullptr) << (top() ? top()->className().toStdString() : "no screen");
        }
    }
};

} // namespace

TEST_F(SettingsRequestsTest, TheVersionCheckIsConfirmedSentAndAnsweredBackOnTheSettingsMenu)
{
    activated();
    auto* menu = qobject_cast<CommandListViewController*>(top());
    const int settingsRow = rowTitled(menu->tableView(), uiText(LoginKeys::TITLE_SETTING));
    ASSERT_GE(settingsRow, 0);
    tapRow(menu->tableView(), settingsRow);
    auto* settings = topAs<ConfigurationsListViewController>();
    ASSERT_NE(settings, nullptr);
    const QString item = uiText(SettingsKeys::TITLE_CHECK_VERSION);
    const int row = rowTitled(settings->tableView(), item);
    // tarvin and welkarin list the check; elsewhere the menu's own action for that title is run.
    EXPECT_EQ(row >= 0, app().settings.is(Edition::tarvin) || app().settings.is(Edition::welkarin));
    if (row >= 0)
        tapRow(settings->tableView(), row);
    else
        settings->dispatch(item);
    auto* confirm = topAs<ConfirmSendViewController>();
    ASSERT_NE(confirm, nullptr);
    tap(confirm->okButton());
    ASSERT_TRUE(RecordingNavigator::runUntil([this] { return resultShown(); }));
    settle();

    ASSERT_EQ(m_bank->requests().size(), 2);
    const TestBank::Request& check = m_bank->requests().at(1);
    EXPECT_EQ(check.command, CommandCode::cmdCheckVersion);
    EXPECT_EQ(check.type, 4);
    EXPECT_FALSE(check.underDefaultKey) << "sent under the bank's keys";
    EXPECT_EQ(check.parameters, (QStringList{HlvInfo::getVersion(app().settings), QStringLiteral("4")}));
    EXPECT_TRUE(onTop("ConfigurationsListViewController")) << top()->className().toStdString();
    EXPECT_FALSE(waitingForItsReply(CommandCode::cmdCheckVersion));
    closeResult();
}

TEST_F(SettingsRequestsTest, AStatementGoesToTheAddressPickedInSendModeThroughThePinAndTheConfirmation)
{
    activated();
    ASSERT_TRUE(
        EmailBC(app()).saveNewEmailInfoByEmailTitle(QStringLiteral("Office"), QStringLiteral("office@bank.com")));
    ASSERT_TRUE(EmailBC(app()).saveNewEmailInfoByEmailTitle(QStringLiteral("Home"), QStringLiteral("me@home.com")));

    // What the card menu's "send to mail" does, for a card: the command, then the picker in send mode.
    auto* menu = qobject_cast<CommandListViewController*>(top());
    NavigateDelegate* router = menu->navigateDelegate();
    CommandRequestInfo& request = router->getCommandRequestInfo();
    request.setType(8);
    request.setCardNumber(QStringLiteral("6037991234567890"));
    const ServiceAction action = ServiceActionTable::dispatch(
        uiText(ServiceMenuKeys::TITLE_SEND_TO_MAIL), [this](const QString& key) { return uiText(key); }, app().settings,
        request);
    ASSERT_EQ(action.kind, ServiceAction::Kind::open);
    ASSERT_TRUE(action.params);
    router->navigateToViewController(action.nextScreen, false, action.copy, *action.params);
    auto* picker = topAs<EmailListViewController>();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(SendMode::isSendMode(picker->navigateDelegate()->getParams()));

    const int row = rowTitled(picker->tableView(), QStringLiteral("Home"));
    ASSERT_GE(row, 1);
    tapRow(picker->tableView(), row);
    pinAndConfirm(QStringLiteral("54321"));
    ASSERT_TRUE(RecordingNavigator::runUntil([this] { return resultShown(); }));
    settle();

    ASSERT_EQ(m_bank->requests().size(), 2);
    const TestBank::Request& sent = m_bank->requests().at(1);
    EXPECT_EQ(sent.command, CommandCode::sendtomail);
    EXPECT_EQ(sent.number, QStringLiteral("6037991234567890"));
    EXPECT_EQ(sent.password, QStringLiteral("54321"));
    EXPECT_EQ(sent.parameters,
              (QStringList{QStringLiteral("me@home.com"), QString::number(request.cardAccountType())}));
    EXPECT_FALSE(sent.underDefaultKey);
    EXPECT_FALSE(waitingForItsReply(CommandCode::sendtomail));
    closeResult();
}
