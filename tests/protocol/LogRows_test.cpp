// The request log read as list rows (LogBC::logRows) on a real store file: the entries logInfoList()
// gives, in its order and with its values, unsaved changes, deletions and new entries included; and the
// full entry behind a row, never another entry that took its place in the file.
#include "protocol/CommandCode.h"
#include "protocol/LogBC.h"
#include "tests/protocol/ProtocolStoreFixture.h"

namespace
{

class LogRowsTest : public ProtocolStoreFixture
{
protected:
    LogInfoPtr logged(const QString& code, quint8 command, const QString& parameters = QStringLiteral("p0#p1#2"))
    {
        CommandRequestInfo request;
        request.setTrackingCode(code);
        request.setCommand(command);
        request.setType(8);
        request.setCardNumber(QStringLiteral("6037991234567890"));
        request.setParameters(parameters);
        LogInfoPtr entry = LogBC(app()).logRequest(request);
        EXPECT_TRUE(entry);
        return entry;
    }
    static QString shown(const LogRow& row)
    {
        return QStringList{QString::number(row.logInfoId()),
                           row.trackingCode(),
                           QString::fromLatin1(row.command().toHex()),
                           QString::fromLatin1(row.type().toHex()),
                           QString::fromLatin1(row.result().toHex()),
                           row.parameters(),
                           row.receivedDate()}
            .join('|');
    }
    static QString shown(const LogInfoPtr& entry) { return shown(LogRow::of(entry)); }
};

} // namespace

TEST_F(LogRowsTest, RowsAreTheEntriesOfTheLogInIdOrderWithEveryUnsavedChange)
{
    logged("1001", CommandCode::balance);
    logged("1002", CommandCode::fundrequest, "a#b#4");
    logged("1003", CommandCode::evoucher, QString());
    logged("1004", CommandCode::balance);
    // Ids out of the store's order: the list goes by id.
    LogBC(app()).getLogInfoByTrackNumber("1001")->setLogInfoId(9);
    ASSERT_TRUE(LogBC(app()).saveCurrentContext());
    reopen();

    LogBC log(app());
    {
        // Unsaved: a reply stored on one entry, another removed, a new one made.
        LogInfoPtr answered = log.getLogInfoByTrackNumber("1002");
        answered->setResult(quint8(10));
        answered->setReceivedDate(QStringLiteral("20261219101530"));
        context()->remove(log.getLogInfoByTrackNumber("1004"));
        LogInfoPtr made = context()->insert<LogInfo>();
        made->setLogInfoId(7);
        made->setTrackingCode(QStringLiteral("1005"));
        made->setCommand(CommandCode::balance);
    }
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        const quint64 before = context()->recordsInMemory();
        const QList<LogRow> rows = log.logRows();
        EXPECT_EQ(context()->recordsInMemory(), before) << "no entry made for the rows";
        const QList<LogInfoPtr> entries = log.logInfoList();
        ASSERT_EQ(rows.size(), 4);
        ASSERT_EQ(entries.size(), 4);
        QStringList codes;
        for (int i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(shown(rows[i]), shown(entries[i]));
            codes << rows[i].trackingCode();
        }
        EXPECT_EQ(codes, (QStringList{"1002", "1003", "1005", "1001"}));
        EXPECT_EQ(rows[0].result(), QByteArray(1, char(10)));
        EXPECT_EQ(rows[1].parameters(), QString());
        ASSERT_TRUE(log.saveCurrentContext());
        reopen();
    }
}

TEST_F(LogRowsTest, ARowGivesItsOwnEntryAndNothingOnceItIsGoneOrItsPlaceIsTaken)
{
    for (const char* code : {"2001", "2002", "2003"})
        logged(code, CommandCode::balance);
    reopen();
    LogBC log(app());
    const QList<LogRow> rows = log.logRows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_FALSE(rows[0].entry()) << "read from the file: no entry made";

    const LogInfoPtr first = log.logInfoOf(rows[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->trackingCode(), QStringLiteral("2001"));
    EXPECT_EQ(first->cardNumber(), QStringLiteral("6037991234567890"));
    EXPECT_EQ(log.logInfoOf(rows[0]), first);
    EXPECT_EQ(log.getLogInfoByTrackNumber("2001"), first);

    context()->remove(first);
    EXPECT_FALSE(log.logInfoOf(rows[0])) << "deleted, not saved yet";
    ASSERT_TRUE(log.saveCurrentContext());
    EXPECT_FALSE(log.logInfoOf(rows[0])) << "deleted from the file";

    // The last entry goes and a new one takes its row id in the file: the row is not the new entry's.
    context()->remove(log.getLogInfoByTrackNumber("2003"));
    ASSERT_TRUE(log.saveCurrentContext());
    logged("2004", CommandCode::evoucher);
    reopen();
    const QList<LogRow> now = log.logRows();
    ASSERT_EQ(now.size(), 2);
    ASSERT_EQ(now[1].trackingCode(), QStringLiteral("2004"));
    ASSERT_EQ(now[1].storedRow().rowId(), rows[2].storedRow().rowId()) << "the file gave the row id again";
    EXPECT_FALSE(log.logInfoOf(rows[2]));
    EXPECT_EQ(log.logInfoOf(now[1])->trackingCode(), QStringLiteral("2004"));

    // Many rows at once: in their order, those gone left out.
    QStringList codes;
    for (const LogInfoPtr& entry : log.logInfosOf(rows))
        codes << entry->trackingCode();
    EXPECT_EQ(codes, QStringList{"2002"});
    codes.clear();
    for (const LogInfoPtr& entry : log.logInfosOf(now + rows))
        codes << entry->trackingCode();
    EXPECT_EQ(codes, (QStringList{"2002", "2004", "2002"}));
}

TEST_F(LogRowsTest, ARowsRequestHoldsWhatTheCommandsNameIsMadeOf)
{
    logged("3001", CommandCode::fundrequest, "x#y#3");
    reopen();
    LogBC log(app());
    const QList<LogRow> rows = log.logRows();
    ASSERT_EQ(rows.size(), 1);
    const auto fromRow = LogBC::getCommandRequestInfoByLogRow(rows[0]);
    const auto fromEntry = log.getCommandRequestInfoByLogInfo(log.getLogInfoByTrackNumber("3001"));
    EXPECT_EQ(fromRow->command(), fromEntry->command());
    EXPECT_EQ(fromRow->type(), fromEntry->type());
    EXPECT_EQ(fromRow->cardAccountType(), fromEntry->cardAccountType());
    EXPECT_EQ(fromRow->parameters(), fromEntry->parameters());
    EXPECT_EQ(fromRow->getPatameter(2), QStringLiteral("3"));
    // A row of no entry: a fresh request, as for no entry.
    const auto none = LogBC::getCommandRequestInfoByLogRow(LogRow());
    EXPECT_EQ(none->command(), log.getCommandRequestInfoByLogInfo(nullptr)->command());
    EXPECT_EQ(none->type(), log.getCommandRequestInfoByLogInfo(nullptr)->type());
}
