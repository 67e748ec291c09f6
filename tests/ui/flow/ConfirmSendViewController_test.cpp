/*
 * Checks the confirm screen, which shows a request's lines and then sends it, passes it to the PIN
 * step or backs out of it. Command, destination type, request type and edition together decide the
 * route and whether the tracking code is drawn anew. The code links the request to its log entry,
 * so leaving the screen unconfirmed can mark an earlier verify step as cancelled. The tests
 * therefore put answered entries into the log, leave the screen in different ways and read the
 * stored result again, where 10 is the reply as logged and 1 the cancellation.
 */
#include <QRegularExpression>

#include "protocol/CommandResponseInfo.h"
#include "protocol/LogBC.h"
#include "protocol/NameValueList.h"
#include "tests/ui/FlowScreenTest.h"
#include "ui/flow/ConfirmSendViewController.h"
#include "ui/flow/PasswordViewController.h"
#include "util/DateHelper.h"

namespace
{

// Helpers to open the screen for a prepared request and to write and read the log entries it may
// change.
class ConfirmTest : public FlowScreenTest
{
protected:
    // The caller fills in the router's current request as the screen is being set up, since the
    // rows, buttons and routes all depend on it.
    ConfirmSendViewController* confirm(std::function<void(CommandRequestInfo&)> request)
    {
        return show<ConfirmSendViewController>(
            [request](FlowRouter& router) { request(router.getCommandRequestInfo()); });
    }
    // A logged request with its reply, as the message handler leaves it.
    void logAnswered(int command, const QString& trackingCode, int result = 10)
    {
        CommandRequestInfo request;
        request.setCommand(command);
        request.setTrackingCode(trackingCode);
        LogBC log(app());
        // The request has to be logged first, because the reply carries only the tracking code to
        // find its entry by.
        ASSERT_TRUE(log.logRequest(request));
        CommandResponseInfo reply;
        reply.setTrackingCode(trackingCode);
        reply.setResult(result);
        reply.setResponse(QStringLiteral("OK~1"));
        reply.setResponseDateTime(QStringLiteral("14030101120000"));
        ASSERT_TRUE(log.logResponse(reply));
    }
    int resultOf(const QString& trackingCode)
    {
        LogInfoPtr entry = LogBC(app()).getLogInfoByTrackNumber(trackingCode);
        // The result is kept as a byte. The unsigned cast stops values above 127 from turning
        // negative, so -1 stays reserved for a missing entry or one without a result.
        return entry && !entry->result().isEmpty() ? static_cast<quint8>(entry->result().at(0)) : -1;
    }
};

// It has the same 15-digit form as a newly drawn code, so only a comparison with this value tells
// whether a code was kept or replaced.
const QString OldCode = QStringLiteral("170000000012345");

} // namespace

// An empty class name means that cancelling leads nowhere. Commands 101 and 102 return to the same
// list, but only 102 has the flag for a cancel reply. The flag alone does not cause a write: 64,
// 65 and 126 have it too, and a later test expects their entries unchanged.
TEST(ConfirmRules, CancelMovesByCommand)
{
    const struct {
        int command;
        const char* target;
        bool cancelReply;
    } cases[] = {{64, "EvoucherRFIDSerialListViewController", true},
                 {65, "EvoucherRFIDSerialListViewController", true},
                 {126, "EvoucherRFIDSerialListViewController", true},
                 {102, "ServicesListViewController", true},
                 {105, "CommandListViewController", false},
                 {107, "WKChooseSMSSendTypeViewController", false},
                 {123, "", false},
                 {101, "ServicesListViewController", false}};
    for (const auto& c : cases) {
        const auto move = ConfirmSendViewController::cancelMoveFor(c.command);
        EXPECT_EQ(move.className, QLatin1String(c.target)) << c.command;
        EXPECT_EQ(move.writesCancelReply, c.cancelReply) << c.command;
    }
}

TEST(ConfirmRules, RowsAndTheirHeights)
{
    NameValueList lines;
    lines.put("Card number", "6037 9900 1122 3344");
    lines.put(NameValueList::spacer());
    lines.put("Amount", " ");
    const QList<ListItemInfo> rows = ConfirmSendViewController::rowsOf(lines);
    // The spacer becomes a row of its own, which is why three lines give three rows and the amount
    // is at index 2.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(0).title(), "Card number");
    EXPECT_EQ(rows.at(0).value(), "6037 9900 1122 3344");
    EXPECT_EQ(ConfirmSendViewController::rowHeight(rows.at(0), 2), 42.0);
    EXPECT_EQ(ConfirmSendViewController::rowHeight(rows.at(0), 1), 42.0);
    EXPECT_EQ(ConfirmSendViewController::rowHeight(rows.at(0), 3), 120.0);
    // The blank value decides before the second argument does: with 3 a filled row is 120 high,
    // and this one only 1.
    EXPECT_EQ(ConfirmSendViewController::rowHeight(rows.at(2), 3), 1.0) << "a blank value";
    // The separators are dropped and the two parts joined, which gives 14 digits.
    EXPECT_EQ(ConfirmSendViewController::compactDateTime("1403/01/05", "09:08:07"), "14030105090807");
}

// For command 102 the destination decides: "1" and "2" keep the code and go to the PIN step, "3"
// draws a new code and sends at once. For command 103 the PIN step depends on the edition and the
// type: sorbel asks with type 8 but not with 12, and welkarin does not ask with 8. All the other
// rows send directly with a new code.
TEST_F(ConfirmTest, ConfirmingDrawsTheTrackingCodeAndSendsOrOpensThePinStep)
{
    const struct {
        const char* edition;
        int command;
        const char* destination;
        int type;
        bool keepsCode;
        bool pinStep;
    } cases[] = {{"sorbel", 101, "1", 8, false, false},   {"sorbel", 102, "2", 8, true, true},
                 {"sorbel", 102, "1", 12, true, true},    {"sorbel", 102, "3", 12, false, false},
                 {"sorbel", 103, "1", 8, false, true},    {"sorbel", 103, "1", 12, false, false},
                 {"welkarin", 103, "1", 8, false, false}, {"tarvin", 9, "1", 4, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edition) + " " + std::to_string(c.command) + " " + c.destination);
        useEdition(c.edition);
        auto* screen = confirm([&c](CommandRequestInfo& r) {
            r.setCommand(c.command);
            r.setDestinationType(c.destination);
            r.setType(c.type);
            r.setTrackingCode(OldCode);
        });
        tap(screen->okButton());
        if (c.pinStep) {
            EXPECT_TRUE(m_router->sent.empty());
            ASSERT_EQ(m_router->moves.size(), 1u);
            EXPECT_EQ(m_router->moves.front().className, "PasswordViewController");
            EXPECT_FALSE(m_router->moves.front().hideBackButton);
            EXPECT_TRUE(m_router->moves.front().copy);
            // At the PIN step nothing has been sent yet, so the code is read from the router's
            // request. This one line covers both outcomes: 102 has to keep the old code and 103
            // has to replace it.
            EXPECT_EQ(m_router->getCommandRequestInfo().trackingCode() == OldCode, c.keepsCode);
            continue;
        }
        ASSERT_EQ(m_router->sent.size(), 1u);
        const QString code = m_router->sent.front().trackingCode();
        if (c.keepsCode) {
            EXPECT_EQ(code, OldCode);
        } else {
            // The screen was given an old code, and the request that goes out must not carry it,
            // or two requests would share one log key.
            EXPECT_NE(code, OldCode);
            EXPECT_TRUE(QRegularExpression("^[0-9]{15}$").match(code).hasMatch()) << code.toStdString();
        }
    }
}

TEST_F(ConfirmTest, ActivationShowsOneCentredOkAndOthersACancelToo)
{
    for (int command : {9, 100, 101}) {
        auto* screen = confirm([command](CommandRequestInfo& r) {
            r.setCommand(command);
            r.setParameters("989121234567");
        });
        // Commands 9 and 100 are the two that the activation screens send; 101 stands for all
        // others here.
        const bool lone = command != 101;
        EXPECT_EQ(screen->cancelButton()->isVisible(), !lone) << command;
        EXPECT_EQ(screen->form().cancelButtonLabel->isVisible(), !lone) << command;
        const QRect ok = screen->okButton()->geometry();
        const QRect caption = screen->form().okButtonLabel->geometry();
        if (lone) {
            // Centring is checked by midpoints, left edge plus half the width, first for the
            // button in the view and then for its caption on the button.
            EXPECT_EQ(ok.x() + ok.width() / 2, screen->view()->width() / 2) << command;
            EXPECT_EQ(caption.x() + caption.width() / 2, ok.x() + ok.width() / 2) << command;
        }
        EXPECT_TRUE(screen->titleLabel()->text().startsWith(text("TITLE_CONFRIM_TO_SEND") + " ")) << command;
        EXPECT_GT(screen->titleLabel()->text().size(), text("TITLE_CONFRIM_TO_SEND").size() + 1)
            << "the command's name follows";
    }
}

TEST_F(ConfirmTest, CancelAsksOnceMoreThenReturnsByCommand)
{
    const struct {
        int command;
        int answer;
        const char* target; // nullptr: no move
    } cases[] = {{101, 0, nullptr},
                 {101, 1, "ServicesListViewController"},
                 {105, 1, "CommandListViewController"},
                 {107, 1, "WKChooseSMSSendTypeViewController"},
                 {65, 1, "EvoucherRFIDSerialListViewController"},
                 {123, 1, nullptr}};
    for (const auto& c : cases) {
        auto* screen = confirm([&c](CommandRequestInfo& r) { r.setCommand(c.command); });
        tap(screen->cancelButton());
        OverlayPanel* alert = lastPanel();
        ASSERT_NE(alert, nullptr);
        EXPECT_TRUE(alert->title().isEmpty());
        EXPECT_EQ(alert->message(), text("TITLE_ARE_YOU_SURE"));
        EXPECT_EQ(alert->buttonTitles(), (QStringList{text("BTN_CANCEL"), text("BTN_OK")}));
        answerAlert(c.answer);
        // There are two ways to stay: the question is answered with Cancel, or the command has no
        // screen to return to, as with 123 even after OK.
        if (!c.target) {
            EXPECT_TRUE(m_router->backMoves.empty()) << c.command;
            EXPECT_EQ(top(), screen) << c.command;
            continue;
        }
        ASSERT_EQ(m_router->backMoves.size(), 1u) << c.command;
        EXPECT_EQ(m_router->backMoves.front(), (std::pair<QString, bool>{c.target, true}));
        EXPECT_EQ(top(), m_root) << "a class not on the stack leads to the root";
    }
}

// The verify step is logged as command 106 under the code that the transfer, command 102, still
// carries. Only when the confirm screen itself leaves the stack is that entry's result changed
// from 10 to 1. Being covered by the PIN step must not count as leaving, since the user may still
// go on from there.
TEST_F(ConfirmTest, ATransferBackedOutOfAfterItsVerifyStepMarksThatStepCancelled)
{
    // The test clock counts microseconds, hence the factor 1000 on Qt's milliseconds.
    test.nowMicros = QDateTime(QDate(2024, 3, 25), QTime(9, 8, 7)).toMSecsSinceEpoch() * 1000;
    logAnswered(106, OldCode);
    auto* screen = confirm([](CommandRequestInfo& r) {
        r.setCommand(102);
        r.setDestinationType("2");
        r.setType(8);
        r.setTrackingCode(OldCode);
    });
    tap(screen->okButton());
    ASSERT_EQ(top()->className(), "PasswordViewController");
    // Covered by the PIN step, the confirm screen is still on the stack: nothing is written.
    EXPECT_EQ(resultOf(OldCode), 10);
    // This pop removes only the PIN step and uncovers the confirm screen; the second pop below is
    // the one that gives up the transfer.
    stack()->pop(false);
    settle();
    EXPECT_EQ(top(), screen);
    EXPECT_EQ(resultOf(OldCode), 10);
    stack()->pop(false);
    settle();
    EXPECT_EQ(resultOf(OldCode), 1);
    LogInfoPtr entry = LogBC(app()).getLogInfoByTrackNumber(OldCode);
    ASSERT_TRUE(entry);
    // The time of the cancellation is stored in the compact form of 14 characters.
    EXPECT_EQ(entry->receivedDate().size(), 14) << entry->receivedDate().toStdString();
}

// A matching tracking code is not enough to mark an entry. In the first two rows the entry belongs
// to command 101 and not to a verify step, and in the others it has the same command as the
// request on screen. Both ways out are covered, the Cancel button and a plain pop.
TEST_F(ConfirmTest, AnOlderEntryWhoseCodeTravelledAlongIsNeverMarkedCancelled)
{
    const struct {
        int loggedCommand;
        int command;
        const char* destination;
        bool byCancelButton;
    } cases[] = {{101, 102, "2", false}, {101, 102, "2", true}, {102, 102, "3", true},
                 {65, 65, "1", true},    {126, 126, "1", true}, {64, 64, "1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.loggedCommand) + " " + std::to_string(c.command) + " " + c.destination);
        logAnswered(c.loggedCommand, OldCode);
        auto* screen = confirm([&c](CommandRequestInfo& r) {
            r.setCommand(c.command);
            r.setDestinationType(c.destination);
            r.setTrackingCode(OldCode);
        });
        if (c.byCancelButton) {
            tap(screen->cancelButton());
            answerAlert(1);
        } else {
            stack()->pop(false);
            settle();
        }
        // Only the address is compared; the screen has left the stack and must not be used any
        // more.
        EXPECT_NE(top(), screen);
        EXPECT_EQ(resultOf(OldCode), 10);
    }
}

// With destination "3" the tap sends straight from this screen, without a PIN step. When the
// screen then leaves the stack, the transfer is already on its way, so the verify entry must keep
// its 10.
TEST_F(ConfirmTest, AConfirmedTransferLeavingTheStackIsNoCancellation)
{
    logAnswered(106, OldCode);
    auto* screen = confirm([](CommandRequestInfo& r) {
        r.setCommand(102);
        r.setDestinationType("3");
        r.setTrackingCode(OldCode);
    });
    tap(screen->okButton());
    ASSERT_EQ(m_router->sent.size(), 1u);
    stack()->pop(false);
    settle();
    EXPECT_EQ(resultOf(OldCode), 10);
}

TEST_F(ConfirmTest, TheRequestsLinesAreShownOnceAndBlankTitlesHidden)
{
    for (const char* language : {"en_US", "fa_IR"}) {
        setSettings(language);
        auto* screen = confirm([](CommandRequestInfo& r) {
            r.setCommand(101);
            r.setType(8);
            r.setCardNumber("6037990011223344");
        });
        ASSERT_FALSE(screen->items().isEmpty());
        EXPECT_FALSE(screen->tableView()->isHidden());
        // Without this flag the test would pass even if no row held the card number, because the
        // check of the title's side would never run.
        bool cardShown = false;
        for (int section = 0; section < screen->items().size(); ++section) {
            TableViewCell* cell = screen->tableView()->cellForRow({section, 0});
            ASSERT_NE(cell, nullptr);
            const ListItemInfo& row = screen->items().at(section);
            // A row with a blank title, such as a spacer, still has its cell, but the cell is
            // hidden.
            EXPECT_EQ(cell->isHidden(), row.title().trimmed().isEmpty());
            // Only the first four digits are searched for, so the way the rest of the card number
            // is spaced does not matter.
            if (row.value().contains("6037")) {
                cardShown = true;
                // The title with its colon on the right in Persian, on the left in English.
                QLabel* title = QString(language) == "fa_IR" ? cell->detailTextLabel() : cell->textLabel();
                EXPECT_EQ(title->text(), row.title() + ":");
            }
        }
        EXPECT_TRUE(cardShown) << language;
    }
    // Command 9 without parameters has no lines to show, and then the whole table is hidden and
    // not merely left empty.
    auto* empty = confirm([](CommandRequestInfo& r) { r.setCommand(9); });
    EXPECT_TRUE(empty->items().isEmpty());
    EXPECT_TRUE(empty->tableView()->isHidden());
}
