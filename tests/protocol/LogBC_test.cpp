/*
 * Exercises the request log on a real store: requests go in through logRequest(), replies join
 * them by tracking code through logResponse(), and request and reply records are rebuilt from the
 * entries. The clock is fixed so that logged times can be compared to the second. Several tests
 * reopen the store or search its raw bytes, because an entry in memory does not show what was
 * saved. Entries are shared pointers, so one obtained early can show the effect of a later call.
 * The base fixture expects the store's failure counter to be zero when a test ends.
 */
#include "protocol/CommandCode.h"
#include "protocol/LogBC.h"
#include "protocol/TrackingCode.h"
#include "tests/protocol/ProtocolStoreFixture.h"
#include "tests/support/StoreWriteLock.h"
#include "util/DateHelper.h"

#include <sqlite3.h>

namespace
{

// Adds a fixed clock and two record builders to the store fixture. A test that provokes a store
// failure on purpose must reset fatalCount itself, because the inherited TearDown() expects 0.
class LogBCTest : public ProtocolStoreFixture
{
protected:
    void SetUp() override
    {
        // The moment is 1405/09/27 10:20:30 in the Persian calendar, so entries logged under it
        // carry 14050927102030. The replies in these tests are dated 14050927102040, ten seconds
        // later, which tells a reply's date apart from the logging time. The clock counts
        // microseconds, hence the factor of 1000 after the milliseconds.
        test.nowMicros = QDateTime(QDate(2026, 12, 18), QTime(10, 20, 30)).toMSecsSinceEpoch() * 1000;
        ProtocolStoreFixture::SetUp();
    }

    // Fills the logged fields with distinct values, so that a field stored in the wrong place
    // shows up. Only the code, the command and the parameters vary; a test that needs another
    // type, title or password changes the returned copy before logging it.
    static CommandRequestInfo request(const char* code, quint8 command, const char* parameters = "p0#p1")
    {
        CommandRequestInfo r;
        r.setTrackingCode(code);
        r.setCommand(command);
        r.setType(8);
        r.setPaymentType(8);
        r.setCardNumber("6037991234567890");
        r.setAccountNumber("0101-12");
        r.setParameters(parameters);
        r.setDestinationType("2");
        r.addInformation("info", false);
        // A password is set on purpose: the rebuilt request must come back with an empty one,
        // which would prove nothing if none had been given.
        r.setPassword("4321");
        return r;
    }
    // The code is what ties the reply to its entry. The command is left unset here, so a command
    // found later in a rebuilt reply record comes from the logged request.
    static CommandResponseInfo reply(const char* code, quint8 result, const char* response, const char* date)
    {
        CommandResponseInfo r;
        r.setTrackingCode(code);
        r.setResult(result);
        r.setResponse(response);
        r.setResponseDateTime(date);
        return r;
    }
    // The expected receivedDate: Persian date and time without separators, 14 digits in all. It
    // reads the clock twice, which is harmless only while the clock stands still; the midnight
    // test therefore compares with a literal instead.
    QString loggingTime()
    {
        return DateHelper::getCurrentShamsiDate(app().clock).remove('/') +
               DateHelper::getCurrentTime(app().clock).remove(':');
    }
};

} // namespace

TEST_F(LogBCTest, TheLoggedDateAndTimeComeFromOneReadingOfTheClock)
{
    // A clock that passes midnight after its first reading: the entry keeps that reading's day and time.
    const qint64 lastMoment = QDateTime(QDate(2025, 3, 20), QTime(23, 59, 59, 999)).toMSecsSinceEpoch() * 1000;
    // The counter is captured by reference, so it survives between calls of the clock. The first
    // reading gives 23:59:59.999 on 1403/12/30, later ones are 1000 microseconds on, at 00:00:00
    // of 1404/01/01. Taking the date from one reading and the time from another would give
    // 14031230000000, almost a whole day early.
    int readings = 0;
    const Clock passingMidnight([&readings, lastMoment] { return readings++ == 0 ? lastMoment : lastMoment + 1000; });
    const ApplicationContext& a = app();
    // The context is rebuilt member by member with only the clock exchanged, so the entry still
    // goes to the fixture's store. The initializers are positional: they must follow the order in
    // which ApplicationContext declares its members.
    const ApplicationContext atMidnight{a.settings, a.texts,  a.store,        a.keychain, passingMidnight,
                                        a.device,   a.bundle, a.storeFailure, a.router,   a.interbankSecrets};
    const LogInfoPtr entry = LogBC(atMidnight).logRequest(request("176609729600001", 101));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->receivedDate(), "14031230235959");
}

// Follows one entry through request, reply and second request. The tracking code is the key: the
// same code keeps entry 1, a new code gets the next id.
TEST_F(LogBCTest, LogsARequestAndRewritesItUnderTheSameCode)
{
    LogBC log(app());
    // Command, type and payment type are held as one-byte arrays. That lets a result that has not
    // arrived be a null array, which differs from a one-byte array holding 0.
    const LogInfoPtr first = log.logRequest(request("176609729600001", 101));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->logInfoId(), 1);
    EXPECT_EQ(first->command(), QByteArray(1, char(101)));
    EXPECT_EQ(first->type(), QByteArray(1, char(8)));
    EXPECT_EQ(first->paymentType(), QByteArray(1, char(8)));
    EXPECT_EQ(first->cardNumber(), "6037991234567890");
    EXPECT_EQ(first->accountNumber(), "0101-12");
    EXPECT_EQ(first->parameters(), "p0#p1");
    EXPECT_EQ(first->destinationType(), "2");
    EXPECT_EQ(first->information(), "info");
    EXPECT_EQ(first->response(), "");
    EXPECT_TRUE(first->result().isNull());
    EXPECT_EQ(first->receivedDate(), loggingTime());
    EXPECT_EQ(first->receivedDate().size(), 14);

    // The reply is written into the entry that logRequest() returned, so the pointer obtained
    // before shows the result without another lookup.
    ASSERT_TRUE(log.logResponse(reply("176609729600001", 10, "1000~2000", "14050927102040")));
    EXPECT_EQ(first->result(), QByteArray(1, char(10)));

    // Logging the same code again rewrites the request and clears the reply.
    const LogInfoPtr again = log.logRequest(request("176609729600001", 102, "new"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->logInfoId(), 1);
    EXPECT_EQ(again->command(), QByteArray(1, char(102)));
    EXPECT_EQ(again->parameters(), "new");
    EXPECT_EQ(again->response(), "");
    EXPECT_TRUE(again->result().isNull());

    // The rewrite above used up no id: the second code gets 2, not 3, and the list holds two
    // entries.
    const LogInfoPtr second = log.logRequest(request("176609729600002", 101));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->logInfoId(), 2);
    EXPECT_EQ(log.logInfoList().size(), 2);

    reopen(); // the saves reached the file
    LogBC reopened(app());
    ASSERT_EQ(reopened.logInfoList().size(), 2);
    EXPECT_EQ(reopened.getLogInfoByTrackNumber("176609729600001")->parameters(), "new");
}

// A request whose entry could not be written gives nothing, and no later save writes it after all:
// the log never shows a request as waiting that was never sent.
TEST_F(LogBCTest, ARequestWhoseSaveFailsLeavesNothingForALaterSave)
{
    // One entry is saved first, so that the id given after the failure can be told from the id of
    // a fresh log.
    LogBC log(app());
    ASSERT_TRUE(log.logRequest(request("176609729600001", 101)));
    {
        // The lock is held only for this block, so the save inside fails and the one after it can
        // succeed. The failure is reported once through fatalCount, which is then set back to 0
        // because TearDown() would otherwise fail the test.
        StoreWriteLock lock(context());
        ASSERT_TRUE(lock.locked());
        EXPECT_FALSE(log.logRequest(request("176609729600002", 101)));
        EXPECT_EQ(fatalCount, 1);
        fatalCount = 0;
    }
    EXPECT_FALSE(log.getLogInfoByTrackNumber("176609729600002"));
    const LogInfoPtr next = log.logRequest(request("176609729600003", 101));
    ASSERT_TRUE(next);
    // Id 2 is free again, which shows that the failed entry was taken out of memory and not merely
    // left unsaved. The codes read after reopening show the same for the stored log.
    EXPECT_EQ(next->logInfoId(), 2);
    reopen();
    QStringList codes;
    for (const LogInfoPtr& entry : LogBC(app()).logInfoList())
        codes << entry->trackingCode();
    EXPECT_EQ(codes, (QStringList{"176609729600001", "176609729600003"}));
}

// A request without a tracking code or a null request gives no entry. A re-read request returns
// the entry already logged under its code, or nothing if there is none, and leaves command,
// parameters and result alone: here still 101, "p0#p1" and 10.
TEST_F(LogBCTest, WhatIsNotLogged)
{
    LogBC log(app());
    EXPECT_FALSE(log.logRequest(request("", 101)));
    EXPECT_FALSE(log.logRequest(std::shared_ptr<const CommandRequestInfo>()));
    // A re-read request neither creates an entry nor changes the one it refers to.
    EXPECT_FALSE(log.logRequest(request("176609729600009", CommandCode::rereadresponse)));
    EXPECT_TRUE(log.logInfoList().isEmpty());
    ASSERT_TRUE(log.logRequest(request("176609729600001", 101)));
    ASSERT_TRUE(log.logResponse(reply("176609729600001", 10, "ok", "14050927102040")));
    const LogInfoPtr reread = log.logRequest(request("176609729600001", CommandCode::rereadresponse, "x"));
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->command(), QByteArray(1, char(101)));
    EXPECT_EQ(reread->parameters(), "p0#p1");
    EXPECT_EQ(reread->result(), QByteArray(1, char(10)));
    EXPECT_EQ(log.logInfoList().size(), 1);
}

// The title of a registration is kept, while its PIN, CVV2 and expiry are not. For a password
// change the parameters hold the new password, so the whole text is logged as empty.
TEST_F(LogBCTest, NeverHoldsPinCvv2ExpiryOrANewPassword)
{
    LogBC log(app());
    CommandRequestInfo registration = request("176609729600001", CommandCode::savecardaccountrequest, "My card");
    registration.setPassword("8642");
    registration.setCvv2("975");
    registration.setExpireDate("0312");
    registration.setCardTitle("Card title");
    const LogInfoPtr entry = log.logRequest(registration);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->descriptionField(), "Card title");
    EXPECT_EQ(entry->password(), "");

    CommandRequestInfo change = request("176609729600002", CommandCode::changepassword, "77553311#");
    change.setPassword("8642");
    ASSERT_TRUE(log.logRequest(change));
    EXPECT_EQ(log.getLogInfoByTrackNumber("176609729600002")->parameters(), "");

    // The search runs on the bytes of the store, so the context is saved first. The title must be
    // found there: without that positive match, a search that could not find anything would pass
    // as well.
    ASSERT_TRUE(test.store().saveContext());
    const QByteArray file = fileBytes();
    ASSERT_FALSE(file.isEmpty());
    for (const char* secret : {"8642", "975", "0312", "77553311"})
        EXPECT_FALSE(file.contains(secret)) << secret;
    EXPECT_TRUE(file.contains("Card title"));
}

// descriptionField has one place for two titles, and the request type decides which goes in: the
// account title for type 12, the card title for type 8. The rebuilt request puts it back under the
// same rule and leaves the other title empty. Commands other than registration, such as 101, store
// no title.
TEST_F(LogBCTest, RegistrationTitleByType)
{
    LogBC log(app());
    CommandRequestInfo account = request("176609729600001", CommandCode::savecardaccountrequest);
    account.setType(12);
    account.setAccountTitle("Account title");
    account.setCardTitle("unused");
    ASSERT_EQ(log.logRequest(account)->descriptionField(), "Account title");
    const auto rebuilt = log.getCommandRequestInfoByLogInfo(log.getLogInfoByTrackNumber("176609729600001"));
    EXPECT_EQ(rebuilt->accountTitle(), "Account title");
    EXPECT_EQ(rebuilt->cardTitle(), "");

    CommandRequestInfo other = request("176609729600002", 101);
    other.setCardTitle("not for 101");
    EXPECT_EQ(log.logRequest(other)->descriptionField(), "");
}

TEST_F(LogBCTest, ThreeLastEvouchersOldestFirst)
{
    LogBC log(app());
    const char* codes[] = {"176609729600001", "176609729600002", "176609729600003", "176609729600004",
                           "176609729600005", "176609729600006", "176609729600007", "176609729600008"};
    // Command 121 stands at entries 1, 3, 4, 6 and 7. The last three of these are 4, 6 and 7, and
    // they come back in that order, oldest first, although the search is for the newest.
    const quint8 commands[] = {121, 101, 121, 121, 102, 121, 121, 101};
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(log.logRequest(request(codes[i], commands[i])));
    const QList<LogInfoPtr> last = log.get3LastEvoucherlogInfoList();
    ASSERT_EQ(last.size(), 3);
    EXPECT_EQ(last[0]->trackingCode(), "176609729600004");
    EXPECT_EQ(last[1]->trackingCode(), "176609729600006");
    EXPECT_EQ(last[2]->trackingCode(), "176609729600007");

    const QList<LogInfoPtr> all = log.logInfoList();
    ASSERT_EQ(all.size(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(all[i]->logInfoId(), i + 1);
    EXPECT_EQ(log.getLogInfoByLogId(5)->trackingCode(), "176609729600005");
    // An id past the end, an empty code and a code never logged all give a null pointer, so
    // callers have to test the result before using it.
    EXPECT_FALSE(log.getLogInfoByLogId(9));
    EXPECT_FALSE(log.getLogInfoByTrackNumber(""));
    EXPECT_FALSE(log.getLogInfoByTrackNumber("176609729600009"));
}

// With fewer than three matches the list is simply shorter; its size must be checked before
// indexing.
TEST_F(LogBCTest, FewerThanThreeEvouchers)
{
    LogBC log(app());
    EXPECT_TRUE(log.get3LastEvoucherlogInfoList().isEmpty());
    ASSERT_TRUE(log.logRequest(request("176609729600001", 121)));
    EXPECT_EQ(log.get3LastEvoucherlogInfoList().size(), 1);
}

// A reply never creates an entry. With an unknown or empty code logResponse() reports failure, and
// the waiting entry keeps its null result.
TEST_F(LogBCTest, ReplyForAnUnknownCodeChangesNothing)
{
    LogBC log(app());
    ASSERT_TRUE(log.logRequest(request("176609729600001", 101)));
    EXPECT_FALSE(log.logResponse(reply("176609729600002", 10, "x", "14050927102040")));
    EXPECT_FALSE(log.logResponse(reply("", 10, "x", "14050927102040")));
    EXPECT_EQ(log.logInfoList().size(), 1);
    EXPECT_TRUE(log.getLogInfoByTrackNumber("176609729600001")->result().isNull());
}

// The null result of a waiting entry becomes 0 in the reply record, so the record alone cannot
// tell "no reply yet" from a reply with result 0. The entry's null result can.
TEST_F(LogBCTest, RebuildsRequestAndReplyRecords)
{
    LogBC log(app());
    const LogInfoPtr entry = log.logRequest(request("176609729600001", 102));
    // Before any reply: result 0 and the logging time as the date.
    auto waiting = log.getCommandResponseInfoByLogInfo(entry);
    EXPECT_EQ(waiting->result(), 0);
    EXPECT_EQ(waiting->command(), 102);
    EXPECT_EQ(waiting->responseDateTime(), loggingTime());
    EXPECT_EQ(waiting->response(), "");

    ASSERT_TRUE(log.logResponse(reply("176609729600001", 36, "a~b", "14050927102040")));
    auto answered = log.getCommandResponseInfoByLogInfo(entry);
    EXPECT_EQ(answered->result(), 36);
    EXPECT_EQ(answered->response(), "a~b");
    EXPECT_EQ(answered->responseDateTime(), "14050927102040");

    auto rebuilt = log.getCommandRequestInfoByLogInfo(entry);
    EXPECT_EQ(rebuilt->trackingCode(), "176609729600001");
    EXPECT_EQ(rebuilt->command(), 102);
    EXPECT_EQ(rebuilt->type(), 8);
    EXPECT_EQ(rebuilt->paymentType(), 8);
    EXPECT_EQ(rebuilt->cardNumber(), "6037991234567890");
    EXPECT_EQ(rebuilt->accountNumber(), "0101-12");
    EXPECT_EQ(rebuilt->parameters(), "p0#p1");
    EXPECT_EQ(rebuilt->destinationType(), "2");
    EXPECT_EQ(rebuilt->informations(), "info");
    EXPECT_EQ(rebuilt->password(), "");
    EXPECT_EQ(rebuilt->cardAccountType(), 1); // not logged: the fresh record's value
}

// A tracking code is the clock's microseconds divided by ten: 1766097296000010 gives
// 176609729600001. If that code is already logged, the next number is tried until one is free,
// here 176609729600003. Moving the clock on by 100 microseconds adds ten steps, giving
// 176609729600011.
TEST_F(LogBCTest, NewTrackingCodesSkipLoggedOnes)
{
    std::optional<qint64>& micros = test.nowMicros;
    micros = 1766097296000010LL;
    LogBC log(app());
    EXPECT_EQ(log.getNewTrackingCode(), "176609729600001");
    ASSERT_TRUE(log.logRequest(request("176609729600001", 101)));
    ASSERT_TRUE(log.logRequest(request("176609729600002", 101)));
    EXPECT_EQ(log.getNewTrackingCode(), "176609729600003"); // two steps on
    EXPECT_EQ(CommandRequestInfo::getNewTrackingCode(app()), "176609729600003");
    *micros += 100;
    EXPECT_EQ(log.getNewTrackingCode(), "176609729600011");
}

// Asks SQLite for its query plan on a second, read-only connection. An index that exists but is
// not used for the lookup would fail too, since the plan must name it.
TEST_F(LogBCTest, TheLogIsIndexedByTrackingCode)
{
    LogBC log(app());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(storeFile().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "EXPLAIN QUERY PLAN SELECT rowid FROM \"LogInfo\" WHERE \"trackingCode\" = '1'",
                                 -1, &stmt, nullptr),
              SQLITE_OK);
    QString plan;
    // Column 3 of an EXPLAIN QUERY PLAN row is the readable detail text. The statement is
    // finalized before the connection is closed, because sqlite3_close() refuses while a statement
    // is still open.
    while (sqlite3_step(stmt) == SQLITE_ROW)
        plan += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    EXPECT_TRUE(plan.contains("LogInfo_trackingCode")) << plan.toStdString();
}

// A transfer's parameters carry the destination card and its informations the payee's card: both are
// sealed like the card number, so the raw file holds no card number, PIN or CVV2 at all.
TEST_F(LogBCTest, ATransferRequestLeavesNoCardNumberPinOrCvv2InTheFile)
{
    LogBC log(app());
    // Three different card numbers are used, for the source card, the destination and the payee,
    // so that a match in the raw bytes tells which field was written in plain form.
    CommandRequestInfo transfer = request("176609729600003", CommandCode::fundrequest, "6219861122334455#150000#");
    transfer.setCardNumber("6037997766554433");
    transfer.setPassword("2468");
    transfer.setCvv2("813");
    transfer.addInformation("5022291099887766", false);
    ASSERT_TRUE(log.logRequest(transfer));
    ASSERT_TRUE(test.store().saveContext());

    const QByteArray file = fileBytes();
    ASSERT_FALSE(file.isEmpty());
    EXPECT_TRUE(file.contains("176609729600003")) << "the tracking code stays queryable";
    for (const char* secret : {"6037997766554433", "6219861122334455", "5022291099887766", "2468", "813"})
        EXPECT_FALSE(file.contains(secret)) << secret;

    // Read back through the log, unchanged.
    reopen();
    const LogInfoPtr entry = LogBC(app()).getLogInfoByTrackNumber("176609729600003");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->cardNumber(), "6037997766554433");
    EXPECT_EQ(entry->parameters(), "6219861122334455#150000#");
    EXPECT_TRUE(entry->information().contains("5022291099887766"));
    EXPECT_EQ(LogBC(app()).getCommandRequestInfoByLogInfo(entry)->parameters(), "6219861122334455#150000#");
}
