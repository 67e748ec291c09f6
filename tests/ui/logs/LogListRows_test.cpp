// The request log list over rows read from a real store file rather than whole entries: every row
// shows what the entry itself gives, unsaved changes and deletions included; a sealed value it shows
// that does not open is refused as ever; a menu acts on its own entry, never on one that took its place.
#include <QLabel>

#include <sqlite3.h>

#include "platform/store/StoreErrors.h"
#include "protocol/CommandCode.h"
#include "protocol/CommandRequestTranslator.h"
#include "protocol/LogBC.h"
#include "protocol/TranslatorContext.h"
#include "tests/ui/SettingsScreenTest.h"
#include "ui/logs/LogListViewController.h"
#include "ui/logs/LogRowPresenter.h"

namespace
{

constexpr qint64 testNow = 1797669000LL * 1000000LL; // 2026-12-19 08:30:00 UTC

struct Logged {
    quint8 command;
    quint8 type;
    const char* parameters;
    std::optional<quint8> result;
    const char* dateTime;
};

class LogListRowsTest : public SettingsScreenTest
{
protected:
    void SetUp() override
    {
        test.nowMicros = testNow;
        SettingsScreenTest::SetUp();
    }
    QString log(const Logged& l)
    {
        CommandRequestInfo request;
        request.setCommand(l.command);
        request.setType(l.type);
        request.setCardNumber(QStringLiteral("6037991234567890"));
        request.setParameters(QString::fromLatin1(l.parameters));
        LogBC log(app());
        request.setTrackingCode(log.getNewTrackingCode());
        LogInfoPtr entry = log.logRequest(request);
        EXPECT_TRUE(entry);
        if (l.result) {
            CommandResponseInfo reply;
            reply.setTrackingCode(request.trackingCode());
            reply.setResult(*l.result);
            reply.setResponseDateTime(QString::fromLatin1(l.dateTime));
            EXPECT_TRUE(log.logResponse(reply));
        } else {
            entry->setReceivedDate(QString::fromLatin1(l.dateTime));
            EXPECT_TRUE(log.saveCurrentContext());
        }
        return request.trackingCode();
    }
    // The row's text as its label shows it, scrolled into view (rows are made as they are shown).
    static QString rowText(TableView* table, int section)
    {
        table->scrollToRow({section, 0});
        settle();
        TableViewCell* cell = table->cellForRow({section, 0});
        return cell ? cell->textLabel()->text() : QStringLiteral("<no cell>");
    }
    // What each row of the list must show: the name of the request rebuilt from the whole entry, and
    // the date and icon of the entry.
    QStringList expectedRows(const QString& language, LogRowPresenter::List list)
    {
        const LogRowPresenter presenter(app(), language, list);
        LogBC log(app());
        const QList<LogInfoPtr> entries = LogListViewController::reverseArray(log.logInfoList());
        QStringList out;
        for (const LogInfoPtr& entry : entries) {
            const QString name = CommandRequestTranslator(TranslatorContext::of(app(), language),
                                                          log.getCommandRequestInfoByLogInfo(entry))
                                     .getCommandName();
            const QString when = presenter.date(entry);
            const QString text = when.trimmed().isEmpty() ? name : name + " \n " + when;
            out << LogListViewController::shownText(text) + " | " + presenter.icon(entry);
        }
        return out;
    }
    QStringList shownRows(LogListViewController* list, const QString& language, LogRowPresenter::List kind)
    {
        const LogRowPresenter presenter(app(), language, kind);
        const QList<LogRow> rows = LogBC(app()).logRows();
        QStringList out;
        TableView* table = list->tableView();
        for (int section = 0; section < table->numberOfSections(); ++section)
            out << rowText(table, section) + " | " + presenter.icon(rows.value(rows.size() - 1 - section));
        return out;
    }
};

// Every branch of the command names that reads the request (type, parameter 2, the edition), the
// client's and the banks' dates, and every outcome.
const Logged entries[] = {
    {CommandCode::balance, 8, "", 10, "20261219101530"},
    {CommandCode::fundrequest, 8, "a#b#1", 55, "20261218101530"},
    {CommandCode::fundrequest, 8, "a#b#2", std::nullopt, "14050927093000"},
    {CommandCode::fundrequest, 8, "a#b#3", 1, "14050926093000"},
    {CommandCode::fundrequest, 8, "a#b#4", 10, "14050925093000"},
    {CommandCode::fundrequest, 8, "", 10, ""},
    {CommandCode::fundrequestverify, 8, "a#b#1", 10, "20261217101530"},
    {CommandCode::savecardaccountrequest, 8, "", 10, "20261217101530"},
    {CommandCode::savecardaccountrequest, 4, "", 10, "20261217101530"},
    {CommandCode::blockcardaccount, 4, "", 55, "20261217101530"},
    {CommandCode::releasecardaccount, 8, "", 55, "2026x219101530"},
    {CommandCode::gettransactions, 8, "", 10, "20261216101530"},
    {CommandCode::changepassword, 8, "", 10, "20261216101530"},
    {CommandCode::evoucher, 8, "", std::nullopt, "  \n"},
    {250, 8, "", 55, "20261216101530"}, // no display name
};

} // namespace

TEST_F(LogListRowsTest, EveryRowShowsWhatItsEntryReadWholeGivesInEveryEditionAndLanguage)
{
    for (const char* edition : {"sorbel", "tarvin", "welkarin", "kestrin"}) {
        useEdition(edition);
        for (const Logged& l : entries)
            log(l);
        for (const char* language : {"en_US", "fa_IR"}) {
            SCOPED_TRACE(std::string(edition) + " " + language);
            setSettings(language);
            reopenStore(); // the rows are read from the file: nobody holds an entry
            auto* list = show<LogListViewController>();
            ASSERT_EQ(list->tableView()->numberOfSections(), int(std::size(entries)));
            const auto kind = LogRowPresenter::List::requestLog;
            EXPECT_EQ(shownRows(list, language, kind), expectedRows(language, kind));
            EXPECT_EQ(storeFailures, 0);
        }
        freshStore();
    }
}

TEST_F(LogListRowsTest, UnsavedChangesDeletionsAndNewEntriesOfTheContextShowAsTheyWould)
{
    useEdition("welkarin");
    setSettings("en_US");
    QStringList codes;
    for (const Logged& l : entries)
        codes << log(l);
    reopenStore();
    LogBC logBC(app());
    {
        // Unsaved: a reply on a waiting entry, an entry's parameters changed, one deleted, one new.
        LogInfoPtr waiting = logBC.getLogInfoByTrackNumber(codes[2]);
        waiting->setResult(quint8(10));
        waiting->setReceivedDate(QStringLiteral("20261215101530"));
        logBC.getLogInfoByTrackNumber(codes[1])->setParameters(QStringLiteral("a#b#4"));
        context()->remove(logBC.getLogInfoByTrackNumber(codes[0]));
        LogInfoPtr made = context()->insert<LogInfo>();
        made->setLogInfoId(99);
        made->setTrackingCode(QStringLiteral("99"));
        made->setCommand(CommandCode::balance);
        made->setType(quint8(8));
    }
    auto* list = show<LogListViewController>();
    const auto kind = LogRowPresenter::List::requestLog;
    ASSERT_EQ(list->tableView()->numberOfSections(), int(std::size(entries)));
    const QStringList shown = shownRows(list, "en_US", kind);
    EXPECT_EQ(shown, expectedRows("en_US", kind));
    EXPECT_TRUE(shown.first().endsWith("| mquestion.png")) << "the new entry, newest first";
    // Opening a row opens its own entry, the unsaved one too.
    list->tableView()->scrollToRow({0, 0});
    settle();
    tapRow(list->tableView(), 0);
    ASSERT_EQ(m_router->moves.size(), 1u);
    EXPECT_EQ(m_router->moves.back().params, (QVariantMap{{"logid", "99"}}));
    EXPECT_EQ(storeFailures, 0);
}

TEST_F(LogListRowsTest, ASealedValueAShownRowNeedsThatDoesNotOpenIsRefused)
{
    log({CommandCode::balance, 8, "", 10, "20261219101530"});
    log({CommandCode::fundrequest, 8, "a#b#1", 10, "20261219101530"});
    reopenStore();
    test.store().close();
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(storeFile()).constData(), &db), SQLITE_OK);
        // The newest entry's parameters: the row's name is made of them.
        EXPECT_EQ(sqlite3_exec(db,
                               "UPDATE LogInfo SET parameters = 'x' || substr(parameters, 2) "
                               "WHERE rowid = (SELECT max(rowid) FROM LogInfo)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    context();
    auto* list = show<LogListViewController>();
    ASSERT_EQ(list->tableView()->numberOfSections(), 2);
    EXPECT_EQ(storeFailures, 1) << "reported once";
    EXPECT_EQ(test.fatalError, QLatin1String(StoreErrors::sealedValueUnopenable));
    EXPECT_TRUE(context()->hasFailed()) << "nothing more read or written";
}

TEST_F(LogListRowsTest, ASealedValueIsOpenedOnlyWhereARowInViewShowsIt)
{
    for (int i = 0; i < 30; ++i)
        log({CommandCode::fundrequest, 8, "a#b#2", 10, "20261219101530"});
    test.store().close();
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(storeFile()).constData(), &db), SQLITE_OK);
        // The second oldest entry's parameters (a row out of view; the oldest one's are what the store
        // tries when it opens) and the newest one's card number (no row shows it).
        EXPECT_EQ(sqlite3_exec(db,
                               "UPDATE LogInfo SET parameters = 'x' || substr(parameters, 2) "
                               "WHERE rowid = (SELECT min(rowid) + 1 FROM LogInfo);"
                               "UPDATE LogInfo SET cardNumber = 'x' || substr(cardNumber, 2) "
                               "WHERE rowid = (SELECT max(rowid) FROM LogInfo)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    context();
    auto* list = show<LogListViewController>();
    TableView* table = list->tableView();
    ASSERT_EQ(table->numberOfSections(), 30);
    ASSERT_EQ(table->cellForRow({28, 0}), nullptr) << "the row is out of view";
    EXPECT_EQ(storeFailures, 0);
    EXPECT_FALSE(context()->hasFailed());
    rowText(table, 28);
    EXPECT_EQ(storeFailures, 1) << "refused once the row is shown";
    EXPECT_EQ(test.fatalError, QLatin1String(StoreErrors::sealedValueUnopenable));
}

TEST_F(LogListRowsTest, AMenuActsOnItsOwnEntryEvenWhenAnotherHasTakenItsPlaceInTheFile)
{
    QStringList codes;
    for (int i = 0; i < 3; ++i)
        codes << log({CommandCode::balance, 8, "", 10, "20261219101530"});
    reopenStore();
    auto* list = show<LogListViewController>();
    TableView* table = list->tableView();
    ASSERT_EQ(table->numberOfSections(), 3);

    // Meanwhile the newest entry is deleted elsewhere and a new one takes its row id in the file.
    LogBC logBC(app());
    context()->remove(logBC.getLogInfoByTrackNumber(codes[2]));
    ASSERT_TRUE(logBC.saveCurrentContext());
    test.nowMicros = testNow + 60LL * 1000000LL; // a minute later: a tracking code of its own
    const QString newer = log({CommandCode::evoucher, 8, "", 10, "20261219101530"});
    reopenStore();

    menuItem(table, 0, 0); // delete, on the row of the entry already gone
    EXPECT_EQ(table->numberOfSections(), 3) << "read again: the two left and the new one";
    reopenStore();
    QStringList left;
    for (const LogInfoPtr& entry : LogBC(app()).logInfoList())
        left << entry->trackingCode();
    ASSERT_NE(newer, codes[2]);
    EXPECT_EQ(left, (QStringList{codes[0], codes[1], newer}));

    // Delete on the row of the oldest entry deletes it, and only it.
    menuItem(table, 2, 0);
    reopenStore();
    left.clear();
    for (const LogInfoPtr& entry : LogBC(app()).logInfoList())
        left << entry->trackingCode();
    EXPECT_EQ(left, (QStringList{codes[1], newer}));
    EXPECT_EQ(storeFailures, 0);
}
