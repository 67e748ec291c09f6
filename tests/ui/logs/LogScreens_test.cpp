// The log chooser, the request log list, the e-voucher log list and the log entry screen on a real
// store file: what each row shows by edition, deleting, and what the entry screen shows and sends.
#include <QLabel>
#include <QPushButton>

#include "edition/HlvInfo.h"
#include "protocol/CommandCode.h"
#include "protocol/CommandRequestTranslator.h"
#include "protocol/LogBC.h"
#include "protocol/TranslatorContext.h"
#include "tests/ui/SettingsScreenTest.h"
#include "ui/common/CommandSender.h"
#include "ui/logs/ChooseLogViewController.h"
#include "ui/logs/EvoucherLogListViewController.h"
#include "ui/logs/LogKeys.h"
#include "ui/logs/LogListViewController.h"
#include "ui/logs/LogRowPresenter.h"
#include "ui/logs/LogViewController.h"

namespace
{

// 2026-12-19 08:30:00 UTC: 1405/09/28 in the Persian calendar.
constexpr qint64 testNow = 1797669000LL * 1000000LL;
// This is the Persian date of testNow and also of bankDateTime once converted. clientDateTime lies
// one day earlier, so a row that shows the client's own date (1405/09/27) cannot be confused with
// one that fell back to today.
const QString today = QStringLiteral("1405/09/28");
const QString bankDateTime = QStringLiteral("20261219101530");   // as a bank writes it (Gregorian)
const QString clientDateTime = QStringLiteral("14050927093000"); // as the client writes it (Persian)

// Records what a screen sends instead of passing it on, so a test can inspect the requests
// afterwards. It produces no reply. The router is given a plain pointer to it, so a test must
// detach it before the object goes out of scope.
class Sent : public CommandSender
{
public:
    bool sendCommand(const CommandRequestInfo& request) override
    {
        requests.append(request);
        return true;
    }
    QList<CommandRequestInfo> requests;
};

// Fixture that writes real log entries through LogBC and reads the screens back as plain strings.
// Tests that depend on the edition choose it and the language first, then log entries, then show a
// screen.
class LogScreensTest : public SettingsScreenTest
{
protected:
    void SetUp() override
    {
        // The clock is fixed before the base SetUp runs, so whatever that sets up from test
        // already finds testNow.
        test.nowMicros = testNow;
        SettingsScreenTest::SetUp();
    }

    // A logged request of the command; with a result, its reply dated as given.
    LogInfoPtr logEntry(quint8 command, std::optional<quint8> result = std::nullopt,
                        const QString& dateTime = bankDateTime, const QString& response = QString())
    {
        CommandRequestInfo request;
        request.setCommand(command);
        request.setType(8);
        request.setCardNumber(QStringLiteral("6037991234567890"));
        LogBC log(app());
        // logResponse is given nothing but the tracking code to find the request by, so each entry
        // needs a code of its own.
        request.setTrackingCode(log.getNewTrackingCode());
        LogInfoPtr entry = log.logRequest(request);
        EXPECT_TRUE(entry);
        // This asks whether a result was given, not whether it is non-zero: a result of 0 still
        // logs a reply, while std::nullopt leaves the entry waiting.
        if (result) {
            CommandResponseInfo reply;
            reply.setTrackingCode(request.trackingCode());
            reply.setResult(*result);
            reply.setResponse(response);
            reply.setResponseDateTime(dateTime);
            entry = log.logResponse(reply);
            EXPECT_TRUE(entry);
        } else if (entry && dateTime != bankDateTime) {
            // With no reply there is nothing to carry the date, so it is written straight to the
            // entry and saved. The default bankDateTime counts as "no date wanted" here: the entry
            // then keeps the date logRequest gave it.
            entry->setReceivedDate(dateTime);
            EXPECT_TRUE(log.saveCurrentContext());
        }
        return entry;
    }
    // Takes the expected name from the translator under the current edition, so it must be called
    // after useEdition. The type is the one logEntry uses. The result is empty for a command that
    // has no display name, such as 250.
    QString commandName(quint8 command)
    {
        auto request = std::make_shared<CommandRequestInfo>();
        request->setCommand(command);
        request->setType(8);
        return CommandRequestTranslator(TranslatorContext::of(app(), QStringLiteral("en_US")), request)
            .getCommandName();
    }
    // The log tables have one section for each entry with a single row in it, so the section
    // number is the position in the list. The placeholder text makes a missing cell show up as a
    // readable mismatch instead of a null access.
    static QString rowText(TableView* table, int section)
    {
        TableViewCell* cell = table->cellForRow({section, 0});
        return cell ? cell->textLabel()->text() : QStringLiteral("<no cell>");
    }
    // Reads through a LogBC of its own, not through a screen. Called after reopenStore, it tells
    // what was really saved. The tests expect the codes oldest first, the reverse of the order on
    // the list screen.
    QStringList trackingCodesInStore()
    {
        QStringList codes;
        for (const LogInfoPtr& entry : LogBC(app()).logInfoList())
            codes << entry->trackingCode();
        return codes;
    }
    LogViewController* showEntry(const QVariantMap& params)
    {
        return show<LogViewController>([params](Navigate& router) { router.setParams(params); });
    }
    LogViewController* showEntry(const LogInfoPtr& entry)
    {
        // The id travels as a string under "logid", the same form the list screen sends when a row
        // is tapped.
        return showEntry({{"logid", QString::number(entry->logInfoId())}});
    }
    // Flattens the rows to "title=value". A row with an empty value ends in "=", which lets a test
    // tell a row shown empty from a row that is absent.
    static QStringList rows(const LogViewController* screen)
    {
        QStringList out;
        for (const ListItemInfo& item : screen->items())
            out << item.title() + "=" + item.value();
        return out;
    }
};

TEST_F(LogScreensTest, TheChooserOffersTheLogsOfTheEditionAndOpensThemWithoutTheRequest)
{
    // The two lists run in parallel: items[i] is the label key of row i and icons[i] its icon.
    const struct {
        const char* edition;
        QStringList items;
        QStringList icons;
    } cases[] = {
        {"sorbel", {"LIST_VIEW_CHOOSE_LOG_ALL_LOG"}, {"mhistory.png"}},
        {"kestrin", {"LIST_VIEW_CHOOSE_LOG_ALL_LOG"}, {"mhistory.png"}},
        {"tarvin",
         {"LIST_VIEW_CHOOSE_LOG_ALL_LOG", "LIST_VIEW_CHOOSE_LOG_THREE_EVOUCHER"},
         {"mhistory.png", "mevoucher.png"}},
        {"welkarin",
         {"LIST_VIEW_CHOOSE_LOG_ALL_LOG", "LIST_VIEW_CHOOSE_LOG_THREE_EVOUCHER"},
         {"mhistory.png", "mevoucher.png"}},
    };
    // Indexed by row like the items. Editions with one row use just the first name.
    const QStringList opens = {"LogListViewController", "EvoucherLogListViewController"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        useEdition(c.edition);
        setSettings("en_US");
        auto* chooser = show<ChooseLogViewController>();
        EXPECT_EQ(chooser->title(), text(LogKeys::TITLE_CHOOSE_LOG));
        // This has to stop the test on a mismatch, because the loop below indexes the screen's
        // items by the expected count.
        ASSERT_EQ(chooser->listItem().size(), c.items.size());
        for (int i = 0; i < c.items.size(); ++i) {
            EXPECT_EQ(chooser->listItem().at(i).key(), text(c.items.at(i).toLatin1().constData()));
            // Without this check, a label key missing from the texts could pass the comparison
            // above with both sides empty.
            EXPECT_FALSE(chooser->listItem().at(i).key().isEmpty());
            EXPECT_EQ(chooser->listItem().at(i).value(), c.icons.at(i));
            tapRow(chooser->tableView(), i);
            // The router keeps the moves of earlier taps, so the tap on row i must bring the count
            // to i + 1. The count starts again at zero for each edition's new chooser.
            ASSERT_EQ(m_router->moves.size(), std::size_t(i + 1));
            EXPECT_EQ(m_router->moves.back().className, opens.at(i));
            EXPECT_FALSE(m_router->moves.back().copy);
            EXPECT_FALSE(m_router->moves.back().hideBackButton);
            EXPECT_EQ(top()->className(), opens.at(i));
            // The opened list covers the chooser. Going back makes the next tap act on the
            // chooser's table again.
            stack()->pop(false);
            settle();
        }
    }
}

TEST_F(LogScreensTest, TheRowDateIsTheClientsOwnAsWrittenAndTheBanksAsTheEditionReadsIt)
{
    struct Row {
        const char* edition;
        const char* version; // empty: the build's
        LogRowPresenter::List list;
        std::optional<quint8> result;
        QString dateTime;
        QString shown;
    };
    const auto log = LogRowPresenter::List::requestLog;
    const auto evoucher = LogRowPresenter::List::evoucherLog;
    const Row table[] = {
        // Waiting for its reply or cancelled: the client's own Persian date, in every edition.
        {"sorbel", "", log, std::nullopt, clientDateTime, "1405/09/27"},
        {"sorbel", "", log, 1, clientDateTime, "1405/09/27"},
        {"tarvin", "", log, std::nullopt, clientDateTime, "1405/09/27"},
        {"welkarin", "", log, 1, clientDateTime, "1405/09/27"},
        {"kestrin", "4.0.0.1", log, std::nullopt, clientDateTime, "1405/09/27"},
        {"tarvin", "4.0.0.1", evoucher, 1, clientDateTime, "1405/09/27"},
        // A bank's reply: converted in sorbel and before major version 5, as it stands after.
        {"sorbel", "", log, 10, bankDateTime, today},
        {"sorbel", "", log, 55, bankDateTime, today},
        {"tarvin", "", log, 10, bankDateTime, "2026/12/19"},
        {"welkarin", "", log, 55, bankDateTime, "2026/12/19"},
        {"kestrin", "", log, 10, bankDateTime, "2026/12/19"},
        {"kestrin", "4.0.0.1", log, 10, bankDateTime, today},
        {"welkarin", "", evoucher, 10, bankDateTime, "2026/12/19"},
        {"kestrin", "", evoucher, 10, bankDateTime, today}, // the e-voucher list reads kestrin's dates as Gregorian
        // No date, or a bank date that cannot be read: today.
        {"sorbel", "", log, 10, "", today},
        {"welkarin", "", log, std::nullopt, "  \n", today},
        {"sorbel", "", log, 10, "2026x219101530", today},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(std::string(row.edition) + " " + row.version + " " + row.dateTime.toStdString() + " " +
                     std::to_string(row.result.value_or(0)));
        LogInfoPtr entry = logEntry(CommandCode::evoucher, row.result, row.dateTime);
        // logEntry leaves the date alone when a waiting entry is given bankDateTime. Setting it
        // here makes sure the entry holds exactly the row's text, blank ones included.
        if (!row.result) {
            entry->setReceivedDate(row.dateTime);
            ASSERT_TRUE(LogBC(app()).saveCurrentContext());
        }
        // The entry is logged under the running application, and the edition under test is applied
        // to the presenter's context alone. That lets the table switch editions without restarting
        // the application for each row.
        EditionSettings settings = EditionSettings::forBuild(app().bundle);
        settings.edition = QString::fromLatin1(row.edition);
        // Tests the first character: an empty string keeps the version that forBuild supplied.
        if (*row.version)
            settings.version = QString::fromLatin1(row.version);
        const LogRowPresenter presenter(appWith(settings), "en_US", row.list);
        EXPECT_EQ(presenter.date(entry), row.shown);
    }
}

TEST_F(LogScreensTest, TheRowIconShowsTheOutcomeWhereTheEditionDoes)
{
    const std::optional<quint8> results[] = {std::nullopt, 0, 1, 10, 55};
    // Parallel to results: no reply and result 0 both count as still open, 10 is accepted, and 1
    // and 55 are failures.
    const char* const byOutcome[] = {"mquestion.png", "mquestion.png", "mfail.png", "maccepted.png", "mfail.png"};
    // The two lists are set apart because they can differ within one edition: kestrin shows the
    // outcome in the request log but the fixed history icon in the e-voucher list.
    const struct {
        const char* edition;
        bool requestLogByOutcome;
        bool evoucherLogByOutcome;
    } editions[] = {
        {"sorbel", false, false}, {"tarvin", false, false}, {"welkarin", true, true}, {"kestrin", true, false}};
    for (const auto& e : editions) {
        EditionSettings settings = EditionSettings::forBuild(app().bundle);
        settings.edition = QString::fromLatin1(e.edition);
        const ApplicationContext& context = appWith(settings);
        for (std::size_t i = 0; i < std::size(results); ++i) {
            SCOPED_TRACE(std::string(e.edition) + " result " + std::to_string(results[i].value_or(-1)));
            LogInfoPtr entry = logEntry(CommandCode::balance, results[i]);
            const QString outcome = QString::fromLatin1(byOutcome[i]);
            EXPECT_EQ(LogRowPresenter(context, "en_US", LogRowPresenter::List::requestLog).icon(entry),
                      e.requestLogByOutcome ? outcome : QStringLiteral("hhistory.png"));
            EXPECT_EQ(LogRowPresenter(context, "en_US", LogRowPresenter::List::evoucherLog).icon(entry),
                      e.evoucherLogByOutcome ? outcome : QStringLiteral("hhistory.png"));
        }
    }
    // A null entry is accepted and counts as waiting, so callers need no check of their own before
    // asking for the status.
    EXPECT_EQ(logEntryStatus(nullptr), LogEntryStatus::waiting);
}

TEST_F(LogScreensTest, TheListShowsTheNewestFirstWithNameAndDateAndOpensTheTappedEntry)
{
    useEdition("welkarin");
    setSettings("en_US");
    // The three entries cover accepted, waiting and failed, and are logged in the reverse of the
    // order the list must show.
    const LogInfoPtr balance = logEntry(CommandCode::balance, 10);
    const LogInfoPtr waiting = logEntry(CommandCode::evoucher, std::nullopt, clientDateTime);
    const LogInfoPtr unnamed = logEntry(250, 55); // a command without a display name
    // Guards the premise of the first expected row: with no name, its text is just the separator
    // and the date, " \n 2026/12/19".
    ASSERT_TRUE(commandName(250).isEmpty());
    auto* list = show<LogListViewController>();
    EXPECT_EQ(list->title(), text(LogKeys::TITLE_LOG_LIST));
    TableView* table = list->tableView();
    ASSERT_EQ(table->numberOfSections(), 3);
    const struct {
        QString text;
        const char* icon;
    } expected[] = {
        {" \n 2026/12/19", "mfail.png"},
        {commandName(CommandCode::evoucher) + " \n 1405/09/27", "mquestion.png"},
        {commandName(CommandCode::balance) + " \n 2026/12/19", "maccepted.png"},
    };
    const LogRowPresenter presenter(app(), "en_US", LogRowPresenter::List::requestLog);
    // The order of logging reversed. Section numbers below index this array, the expected texts
    // and the screen's own list alike.
    const LogInfoPtr newestFirst[] = {unnamed, waiting, balance};
    for (int section = 0; section < 3; ++section) {
        SCOPED_TRACE(section);
        EXPECT_EQ(presenter.text(newestFirst[section]), expected[section].text);
        // The presenter's text has spaces around the line break and the cell shows the text after
        // shownText, so the two are checked separately. The last check of this test shows the
        // result: the name, then "\n2026/12/18" without the spaces.
        EXPECT_EQ(rowText(table, section), LogListViewController::shownText(expected[section].text));
        EXPECT_EQ(list->logInfoList().at(section), newestFirst[section]);
        auto* cell = static_cast<HalvoraTableViewCell*>(table->cellForRow({section, 0}));
        EXPECT_FALSE(cell->imageView()->pixmap().isNull());
        EXPECT_EQ(cell->index(), section);
        // The order matters to the delete test, which picks these items by index: 0 deletes the
        // row's entry, 1 deletes all.
        EXPECT_EQ(menuTitles(table, section),
                  (QStringList{text(LogKeys::TITLE_DELETE), text(LogKeys::TITLE_DELETE_ALL)}));
    }
    EXPECT_EQ(LogRowPresenter(app(), "en_US", LogRowPresenter::List::requestLog).icon(unnamed), expected[0].icon);

    tapRow(table, 1);
    ASSERT_EQ(m_router->moves.size(), 1u);
    EXPECT_EQ(m_router->moves.back().className, "LogViewController");
    EXPECT_FALSE(m_router->moves.back().copy);
    EXPECT_FALSE(m_router->moves.back().hideBackButton);
    EXPECT_EQ(m_router->moves.back().params, (QVariantMap{{"logid", QString::number(waiting->logInfoId())}}));

    // Back on the list after the reply came: read again, with its new date and icon.
    CommandResponseInfo reply;
    // The reply is logged while the entry screen still covers the list. Its date is a day before
    // bankDateTime, so the changed row cannot be mistaken for a neighbour's.
    reply.setTrackingCode(waiting->trackingCode());
    reply.setResult(10);
    reply.setResponseDateTime(QStringLiteral("20261218101530"));
    ASSERT_TRUE(LogBC(app()).logResponse(reply));
    stack()->pop(false);
    settle();
    // The entry is still in section 1: getting a reply does not move it up, although it was
    // answered after the newest entry was logged.
    EXPECT_EQ(rowText(table, 1), commandName(CommandCode::evoucher) + "\n2026/12/18");
}

TEST_F(LogScreensTest, AnEmptyLogShowsNoRows)
{
    auto* list = show<LogListViewController>();
    EXPECT_EQ(list->tableView()->numberOfSections(), 0);
    EXPECT_TRUE(list->logInfoList().isEmpty());
}

TEST_F(LogScreensTest, DeleteRemovesTheRowsEntryAndDeleteAllLeavesTheFileWithoutAnyEntryShown)
{
    // Filled oldest first, while the table counts from the newest. Of four entries, section 0 is
    // codes[3] and section 1 is codes[2]. The e-voucher stays without a reply, so deleting all
    // covers a waiting entry too.
    QStringList codes;
    for (quint8 command : {CommandCode::balance, CommandCode::evoucher, CommandCode::balance, CommandCode::fundrequest})
        codes << logEntry(command, command == CommandCode::evoucher ? std::nullopt : std::optional<quint8>(10))
                     ->trackingCode();
    auto* list = show<LogListViewController>();
    TableView* table = list->tableView();
    ASSERT_EQ(table->numberOfSections(), 4);

    // The menu acts on its own row: the second newest.
    menuItem(table, 1, 0);
    EXPECT_EQ(top(), list) << "no question, no move";
    EXPECT_EQ(table->numberOfSections(), 3);
    // Opening the store again shows that the deletion reached the file and not just the objects in
    // memory.
    reopenStore();
    EXPECT_EQ(trackingCodesInStore(), (QStringList{codes[0], codes[1], codes[3]}));

    // The store was reopened under the list, so the list reads its entries again before the next
    // menu action. Item 1 deletes everything, whichever row its menu belongs to.
    list->reloadData();
    menuItem(table, 2, 1);
    EXPECT_EQ(top(), m_root) << "back to the chooser";
    reopenStore();
    EXPECT_TRUE(trackingCodesInStore().isEmpty());
    // An empty query result shows that the entries are gone for the application, but not that
    // their bytes have left the file. The raw bytes are therefore searched for the tracking codes.
    // The file must not be empty, or the search would pass without proving anything.
    const QByteArray file = fileBytes();
    ASSERT_FALSE(file.isEmpty());
    for (const QString& code : codes)
        EXPECT_FALSE(file.contains(code.toLatin1())) << code.toStdString();
}

TEST_F(LogScreensTest, TheEvoucherListShowsTheThreeNewestPurchasesAndOffersDeleteOnly)
{
    useEdition("tarvin");
    setSettings("en_US");
    QStringList purchases;
    for (int i = 0; i < 5; ++i)
        purchases << logEntry(CommandCode::evoucher, 10)->trackingCode();
    // As the newest entry, it shows that the list filters before it limits. Taking the three
    // newest entries first would leave just two purchases.
    logEntry(CommandCode::balance, 10); // newer, and not a purchase
    auto* list = show<EvoucherLogListViewController>();
    EXPECT_EQ(list->title(), text(LogKeys::TITLE_EVOUCHER_LOG_LIST));
    // Reads the screen's list afresh on each call, so the same lambda serves before and after the
    // deletion.
    auto shownCodes = [list]() {
        QStringList out;
        for (const LogInfoPtr& entry : list->logInfoList())
            out << entry->trackingCode();
        return out;
    };
    EXPECT_EQ(shownCodes(), (QStringList{purchases[4], purchases[3], purchases[2]}));
    ASSERT_EQ(list->tableView()->numberOfSections(), 3);
    EXPECT_EQ(rowText(list->tableView(), 0), commandName(CommandCode::evoucher) + "\n2026/12/19");
    EXPECT_EQ(menuTitles(list->tableView(), 0), QStringList{text(LogKeys::TITLE_DELETE)});
    EXPECT_EQ(LogRowPresenter(app(), "en_US", LogRowPresenter::List::evoucherLog).icon(list->logInfoList().first()),
              "hhistory.png");

    menuItem(list->tableView(), 0, 0);
    // Deleting purchases[4] lets purchases[1] move up into the third place: the limit applies to
    // what is shown, and older purchases stay in the store.
    EXPECT_EQ(shownCodes(), (QStringList{purchases[3], purchases[2], purchases[1]}));
    reopenStore();
    // Six entries were logged and one deleted. The balance entry and the purchases beyond the
    // three shown are untouched.
    EXPECT_EQ(trackingCodesInStore().size(), 5);
}

TEST_F(LogScreensTest, AnEntryWithoutReplyShowsItsRequestTheEmptyReplyAndItsOwnDateAndOffersReReadInWelkarin)
{
    for (const char* edition : {"sorbel", "tarvin", "welkarin", "kestrin"}) {
        SCOPED_TRACE(edition);
        useEdition(edition);
        setSettings("en_US");
        const LogInfoPtr entry = logEntry(CommandCode::balance, std::nullopt, clientDateTime);
        auto* screen = showEntry(entry);
        EXPECT_EQ(screen->title(), text(LogKeys::TITLE_LOG));
        EXPECT_EQ(screen->titleLabel()->text(), commandName(CommandCode::balance));
        const QStringList shown = rows(screen);
        ASSERT_GE(shown.size(), 2);
        // The number of rows before them varies, so date and time are taken from the end.
        // 14050927093000 is split into 1405/09/27 and 09:30:00 with no calendar conversion.
        EXPECT_EQ(shown.mid(shown.size() - 2), (QStringList{text("DATE") + "=1405/09/27", text("TIME") + "=09:30:00"}))
            << "the client's own date, as it stands";
        const QString resultLabel = ResourceManager::getResourceName(app().texts, "result", "en_US");
        // With an empty label the next check would look for a bare "=", which an untitled blank
        // row could satisfy.
        ASSERT_FALSE(resultLabel.isEmpty());
        // The list is searched for a whole element, so this matches just when the value after the
        // label is empty.
        EXPECT_TRUE(shown.contains(resultLabel + "="))
            << "the empty reply's result, shown empty: " << shown.join('|').toStdString();
        const bool welkarin = QLatin1String(edition) == QLatin1String("welkarin");
        EXPECT_EQ(screen->readResponsebutton()->isVisible(), welkarin);
        EXPECT_EQ(screen->readResponselabel()->isVisible(), welkarin);
        // The label has its text in every edition of the loop, even where it is hidden.
        EXPECT_EQ(screen->readResponselabel()->text(), text(LogKeys::rereadresponse));
    }
}

TEST_F(LogScreensTest, EntryRowsHideBlankLabelsAndSeparatorsAndTakeTransactionLabelsForTheListCommands)
{
    useEdition("welkarin");
    setSettings("en_US");
    // The command decides the labels of the last two rows and the result decides the date: result
    // 1 is a cancelled request, which carries the client's own Persian date.
    const struct {
        quint8 command;
        std::optional<quint8> result;
        const char* dateLabel;
        const char* timeLabel;
    } cases[] = {
        {CommandCode::balance, 10, "DATE", "TIME"},
        {CommandCode::cmdsubcide, 55, "TITLE_DATE_TRANSACTION", "TITLE_TIME_TRANSACTION"},
        {CommandCode::gettransactions, 55, "TITLE_DATE_TRANSACTION", "TITLE_TIME_TRANSACTION"},
        {CommandCode::balance, 1, "DATE", "TIME"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.command));
        const LogInfoPtr entry =
            logEntry(c.command, c.result, c.result == 1 ? clientDateTime : bankDateTime, QStringLiteral("1250000"));
        auto* screen = showEntry(entry);
        const QList<ListItemInfo>& items = screen->items();
        ASSERT_GE(items.size(), 2);
        EXPECT_EQ(items[items.size() - 2].title(), text(c.dateLabel));
        EXPECT_EQ(items[items.size() - 1].title(), text(c.timeLabel));
        EXPECT_EQ(items[items.size() - 2].value(), c.result == 1 ? "1405/09/27" : "2026/12/19");
        EXPECT_FALSE(screen->readResponsebutton()->isVisible()) << "an entry with a reply is never asked again";
        if (c.result == 1) {
            bool cancelShown = false;
            // The position of the cancel text among the rows is left open, so every value is
            // looked at.
            for (const ListItemInfo& item : items)
                cancelShown = cancelShown || item.value() == text("BTN_CANCEL");
            EXPECT_TRUE(cancelShown);
        }
        for (int section = 0; section < items.size(); ++section) {
            const ListItemInfo& item = items[section];
            TableViewCell* cell = screen->tableView()->cellForRow({section, 0});
            ASSERT_NE(cell, nullptr);
            const bool blankTitle = item.title().trimmed().isEmpty();
            // A value of "v" marks a separator line.
            const bool separator = item.value().trimmed() == "v";
            EXPECT_EQ(cell->isVisible(), !blankTitle && !separator) << section;
            // Hiding a cell does not by itself close its gap. A row with a blank title shrinks to
            // height 1, whereas a separator that has a title is hidden but keeps the full 42.
            EXPECT_EQ(screen->tableView()->rectForRow({section, 0}).height(), blankTitle ? 1 : 42) << section;
        }
    }
}

TEST_F(LogScreensTest, AMissingEntryOrAReplyShortOfItsLayoutShowsTheLinesSoFarWithoutReRead)
{
    useEdition("welkarin");
    setSettings("en_US");
    // An id that matches no entry, one that is not a number, and no id at all must end alike: an
    // empty screen that stays usable.
    for (const QVariantMap& params : {QVariantMap{{"logid", "9999"}}, QVariantMap{{"logid", "x"}}, QVariantMap{}}) {
        auto* screen = showEntry(params);
        EXPECT_TRUE(screen->items().isEmpty());
        EXPECT_EQ(screen->logInfo(), nullptr);
        EXPECT_FALSE(screen->readResponsebutton()->isVisible());
        EXPECT_EQ(screen->tableView()->numberOfSections(), 0);
        // The button is hidden here. A click sent to it all the same must not lead to another
        // screen.
        QTest::mouseClick(screen->readResponsebutton(), Qt::LeftButton);
        EXPECT_EQ(top(), screen);
    }

    useEdition("sorbel");
    setSettings("en_US");
    // A toll-tag charge reply with two fields where its layout reads more.
    const LogInfoPtr entry = logEntry(CommandCode::evoucherrfid, 10, bankDateTime, QStringLiteral("x~15000"));
    auto* screen = showEntry(entry);
    const QStringList shown = rows(screen);
    // The second field, 15000, appears with digit grouping, so the lines built before the data ran
    // out are kept.
    EXPECT_TRUE(shown.join('|').contains("=15,000")) << shown.join('|').toStdString();
    // The date and time rows come last, so their absence shows that building stopped at the
    // missing field.
    EXPECT_FALSE(shown.join('|').contains(text("DATE") + "=")) << "no date rows after the lines stopped";
    EXPECT_FALSE(screen->readResponsebutton()->isVisible());
}

TEST_F(LogScreensTest, ReReadSendsCommand70ForTheEntryAtOnce)
{
    useEdition("welkarin");
    setSettings("en_US");
    Sent sent;
    router().setCommandSender(&sent);
    const LogInfoPtr entry = logEntry(CommandCode::balance, std::nullopt, clientDateTime);
    auto* screen = showEntry(entry);
    ASSERT_TRUE(screen->readResponsebutton()->isVisible());
    // This is the router's own request, taken by reference. Filling it imitates values left by an
    // earlier command, so that finding them empty in the sent request shows that they were
    // cleared.
    CommandRequestInfo& request = m_router->getCommandRequestInfo();
    request.setCardNumber("6037991234567890");
    request.setParameters("1#2");
    request.setPassword("1234");
    QTest::mouseClick(screen->readResponsebutton(), Qt::LeftButton);
    settle();
    settle();
    // Detaches the local recorder before the test ends. What it recorded stays available for the
    // checks below.
    router().setCommandSender(nullptr);
    ASSERT_EQ(sent.requests.size(), 1);
    const CommandRequestInfo& reRead = sent.requests.first();
    EXPECT_EQ(reRead.command(), CommandCode::rereadresponse);
    // The re-read carries the code of the original request, which ties it to that entry instead of
    // starting a new one.
    EXPECT_EQ(reRead.trackingCode(), entry->trackingCode());
    for (const QString& cleared :
         {reRead.cardNumber(), reRead.accountNumber(), reRead.parameters(), reRead.informations(), reRead.password()})
        EXPECT_TRUE(cleared.isEmpty());
    EXPECT_TRUE(m_router->moves.empty()) << "no confirm screen";
    reopenStore();
    // One code in the reopened store means that the re-read, unlike an ordinary request, was sent
    // without being logged.
    EXPECT_EQ(trackingCodesInStore(), QStringList{entry->trackingCode()}) << "the re-read makes no entry of its own";
}

} // namespace
