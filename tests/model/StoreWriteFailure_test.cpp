#include "tests/support/AppFixture.h"

#include <sqlite3.h>

#include "model/KeyBC.h"

namespace
{

// Every SQLite connection opened while this is registered takes no string, blob or row over this
// many bytes: a real limit of the real library, so a bind of a longer value fails (SQLITE_TOOBIG).
constexpr int lengthLimit = 4096;

int limitLength(sqlite3* db, char**, const sqlite3_api_routines*)
{
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, lengthLimit);
    return SQLITE_OK;
}

void (*const limitEntry)() = reinterpret_cast<void (*)()>(limitLength);

class StoreWriteFailureTest : public AppFixture
{
protected:
    void TearDown() override
    {
        sqlite3_cancel_auto_extension(limitEntry);
        AppFixture::TearDown();
    }
};

} // namespace

TEST_F(StoreWriteFailureTest, AValueSQLiteRefusesMakesTheSaveReportTheFailureAndLeavesTheFileAsItWas)
{
    const QString savedKey = KeyBC(app()).getAesEncKey(); // the default record, saved without a limit
    ASSERT_EQ(KeyBC::initForApplicationLaunching(app()).keyInfoList().size(), 1);

    // The same file opened again through a connection under the limit.
    ASSERT_EQ(sqlite3_auto_extension(limitEntry), SQLITE_OK);
    reopen();
    ASSERT_EQ(KeyBC::initForApplicationLaunching(app()).getAesEncKey(), savedKey);
    const QByteArray before = fileBytes();

    const QString tooLong(2 * lengthLimit, QLatin1Char('k'));
    EXPECT_FALSE(KeyBC::initForApplicationLaunching(app()).saveKeyWithEncKey(tooLong, tooLong, tooLong, aesType));
    EXPECT_EQ(fatalCount, 1);
    EXPECT_FALSE(fatalError.isEmpty());
    EXPECT_EQ(fileBytes(), before);

    // A new run without the limit finds the store as it was before the refused save.
    sqlite3_cancel_auto_extension(limitEntry);
    restart();
    const QList<KeyInfoPtr> records = KeyBC::initForApplicationLaunching(app()).keyInfoList();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.front()->aesKey(), savedKey);
}
