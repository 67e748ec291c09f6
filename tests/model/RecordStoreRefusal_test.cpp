/*
 * Drives a store file into states the client must refuse, opens it again, and checks the reported
 * cause, the context's state and the file's bytes. The tests share one shape: build a store, close
 * it, swap the keychain or alter what lies on disk, then call context(), which opens the file
 * anew. The fixture's fatalCount and fatalError carry the outcome, so the count is zeroed wherever
 * an earlier failure could still be in it. Two counterparts mark the boundary: a store with
 * nothing sealed gets a new key, and an empty file with no trace of an older store opens as a new
 * one.
 */
#include "tests/support/AppFixture.h"

#include <QFileInfo>

#include <sqlite3.h>
#include <sys/stat.h>

#include "model/CardBC.h"
#include "model/KeyBC.h"
#include "model/UserBC.h"
#include "platform/keychain/WrappingKeySealer.h"
#include "platform/store/StoreErrors.h"
#include "platform/store/StoreLock.h"

namespace
{

// Every way the client refuses a store it cannot trust: each ends as a store failure with its own
// cause, leaves the file byte for byte as it was and writes no key.
class RecordStoreRefusalTest : public AppFixture
{
protected:
    // A store holding a card with sealed fields, closed.
    void storeWithSecrets()
    {
        CardBC cards(app());
        auto card = cards.createNewCardInfo();
        ASSERT_TRUE(card);
        // The sealed fields are what make the key irreplaceable: a store without them is given a
        // new key instead of being refused.
        card->setCvv2(QStringLiteral("4321"));
        card->setExpireDate(QStringLiteral("0412"));
        ASSERT_TRUE(cards.saveCurrentContext());
        test.store().close();
    }
    // Drops the read status, so a missing key shows as an empty secret.
    QByteArray keyIn(Keychain& k) const { return k.read(QLatin1String(WrappingKeySealer::keyName)).secret; }
    // Opens again and checks the refusal: one failure with this cause, a context that is not open,
    // nothing read, nothing written.
    void expectRefused(const char* cause, const QByteArray& before, const char* name)
    {
        // Zeroed here so that one call counts only its own opening, also when a loop calls this
        // once per case.
        fatalCount = 0;
        context(); // opens the file again
        EXPECT_EQ(fatalCount, 1) << name;
        EXPECT_EQ(fatalError, QLatin1String(cause)) << name;
        EXPECT_FALSE(context()->isOpen()) << name;
        // These calls run against the refused store, so the byte comparison at the end also covers
        // anything they might write.
        EXPECT_TRUE(CardBC(app()).cardInfoList().isEmpty()) << name;
        // An open store gives a user record even when it is new, so null here means the store was
        // neither read nor started afresh.
        EXPECT_EQ(UserBC(app()).getUserInfo(), nullptr) << name;
        EXPECT_FALSE(test.store().saveContext()) << name;
        EXPECT_EQ(fileBytes(), before) << name;
    }
};

// Gives the same answer for every key name and counts the writes.
class FixedKeychain : public Keychain
{
public:
    explicit FixedKeychain(ReadResult answer) : m_answer(std::move(answer)) {}
    ReadResult read(const QString&) override { return m_answer; }
    bool write(const QString&, const QByteArray&) override
    {
        // Reports success without keeping the secret, so an attempt to store a new key shows in
        // the count and not as a keychain failure.
        ++writes;
        return true;
    }
    int writes = 0;

private:
    ReadResult m_answer;
};

TEST_F(RecordStoreRefusalTest, LostWrongOrUnreachableKeyRefusesTheStoreAndWritesNoKey)
{
    storeWithSecrets();
    const QByteArray before = fileBytes();
    ASSERT_FALSE(before.isEmpty());
    const QByteArray original = keyIn(*keychain);
    ASSERT_EQ(original.size(), 32);
    // Keeps the keychain that holds the right key while the loop puts others in its place.
    const std::shared_ptr<Keychain> installed = keychain;

    QByteArray other = original;
    // XOR with a nonzero value always changes the byte, and the length stays 32, so this key is
    // wrong by its content alone.
    other[0] = char(other[0] ^ 0x5A);
    const struct {
        const char* name;
        Keychain::ReadResult answer;
        const char* cause;
    } cases[] = {
        {"lost key", {Keychain::Status::Missing, {}}, StoreErrors::missingWrappingKey},
        {"another install's key", {Keychain::Status::Found, other}, StoreErrors::wrongWrappingKey},
        {"key of the wrong length", {Keychain::Status::Found, original.left(16)}, StoreErrors::wrongWrappingKey},
        {"secret service not answering", {Keychain::Status::Unavailable, {}}, StoreErrors::keychainUnavailable},
    };
    for (const auto& c : cases) {
        auto fixed = std::make_shared<FixedKeychain>(c.answer);
        test.keychain = fixed;
        // The swap comes before the restart, so the opening inside expectRefused() asks the new
        // keychain.
        restart();
        expectRefused(c.cause, before, c.name);
        EXPECT_EQ(fixed->writes, 0) << c.name << ": no new key over the lost one";
        test.store().close();
    }

    // The right key still opens everything.
    test.keychain = installed;
    restart();
    // The last refused case left the count at 1.
    fatalCount = 0;
    context(); // opens the file again
    EXPECT_EQ(fatalCount, 0);
    ASSERT_EQ(CardBC(app()).cardInfoList().size(), 1);
    EXPECT_EQ(CardBC(app()).cardInfoList()[0]->cvv2(), QStringLiteral("4321"));
    EXPECT_EQ(keyIn(*keychain), original);
}

TEST_F(RecordStoreRefusalTest, AStoreWithoutSecretsGetsANewKeyWhenItsKeyIsGone)
{
    ASSERT_TRUE(UserBC(app()).getUserInfo()); // a record, but nothing sealed
    test.store().close();
    // An empty keychain stands for the lost key. The client may write to it, because no stored
    // value depends on the old key.
    auto fresh = std::make_shared<MemoryKeychain>();
    test.keychain = fresh;
    restart();
    context(); // opens the file again
    EXPECT_EQ(fatalCount, 0);
    EXPECT_TRUE(context()->isOpen());
    EXPECT_EQ(keyIn(*fresh).size(), 32);
}

TEST_F(RecordStoreRefusalTest, AnEmptyStoreFileIsANewStoreOnlyWhenNothingSaysAStoreExisted)
{
    test.store().close();
    // Each refused row leaves exactly one trace of an earlier store, which shows that each trace
    // is enough by itself.
    const struct {
        const char* name;
        bool keyKept;
        const char* journal; // a file left beside the store
        bool refused;
    } cases[] = {
        {"nothing beside it", false, nullptr, false},
        {"a kept wrapping key", true, nullptr, true},
        {"a rollback journal", false, "-journal", true},
        {"a write-ahead log", false, "-wal", true},
    };
    for (const auto& c : cases) {
        // Side files are removed too: a journal left from one round would make the next one refuse
        // for the wrong reason.
        QFile::remove(storeFile());
        for (const char* suffix : {"-journal", "-wal"})
            QFile::remove(storeFile() + QLatin1String(suffix));
        {
            // The inner block closes the file again, leaving zero bytes on disk before the store
            // is opened.
            QFile empty(storeFile());
            ASSERT_TRUE(empty.open(QIODevice::WriteOnly | QIODevice::Truncate)) << c.name;
        }
        if (c.journal) {
            QFile journal(storeFile() + QLatin1String(c.journal));
            ASSERT_TRUE(journal.open(QIODevice::WriteOnly)) << c.name;
            // Plain text, not a real journal: the case rests on the file being there.
            journal.write("left by a store that was there");
        }
        // A new keychain each round, so the key kept for the second case does not reach the third.
        auto keys = std::make_shared<MemoryKeychain>();
        if (c.keyKept) {
            ASSERT_TRUE(keys->write(QLatin1String(WrappingKeySealer::keyName), QByteArray(32, 'k')));
        }
        test.keychain = keys;
        restart();
        fatalCount = 0;
        context(); // opens the file again
        if (c.refused) {
            EXPECT_EQ(fatalCount, 1) << c.name;
            EXPECT_EQ(fatalError, QLatin1String(StoreErrors::emptyStoreFile)) << c.name;
            EXPECT_FALSE(context()->isOpen()) << c.name;
            // A refusal must neither fill the file nor add or replace a key.
            EXPECT_EQ(QFileInfo(storeFile()).size(), 0) << c.name;
            EXPECT_EQ(keyIn(*keys), c.keyKept ? QByteArray(32, 'k') : QByteArray()) << c.name;
        } else {
            EXPECT_EQ(fatalCount, 0) << c.name;
            EXPECT_TRUE(context()->isOpen()) << c.name;
            EXPECT_TRUE(UserBC(app()).getUserInfo()) << c.name;
        }
        test.store().close();
    }
}

TEST_F(RecordStoreRefusalTest, ASecondClientOnTheSameStoreIsTurnedAway)
{
    ASSERT_TRUE(UserBC(app()).getUserInfo());
    test.store().close();
    const QByteArray before = fileBytes();

    // Two StoreLock objects conflict even within one process, as the check on the second one below
    // shows, so no other process is needed.
    auto running = std::make_unique<StoreLock>(storeFile()); // the client that is already running
    ASSERT_TRUE(running->tryLock());
    expectRefused(StoreErrors::alreadyRunning, before, "second client");
    test.store().close();

    // Once the first client has ended, the store opens again.
    StoreLock again(storeFile());
    EXPECT_FALSE(again.tryLock()) << "the lock is held for as long as its holder lives";
    // Destroying the holder is what gives up the lock.
    running.reset();
    fatalCount = 0;
    context(); // opens the file again
    EXPECT_EQ(fatalCount, 0);
    EXPECT_TRUE(context()->isOpen());
    EXPECT_FALSE(again.tryLock()) << "now the store holds it";
}

TEST_F(RecordStoreRefusalTest, ADamagedKeyTableEndsAsAStoreFailureNotAsAFirstRun)
{
    ASSERT_FALSE(KeyBC(app()).keyInfoList().isEmpty()); // the default key record
    ASSERT_TRUE(UserBC(app()).getUserInfo());
    test.store().close();

    // Overwrite the key table's data page with garbage.
    int pageSize = 0;
    int keyPage = 0;
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(storeFile()).constData(), &db, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        sqlite3_stmt* stmt = nullptr;
        // A table with few rows fits in its root page, so rootpage names the page that holds the
        // default key record.
        ASSERT_EQ(sqlite3_prepare_v2(db,
                                     "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
                                     "WHERE type = 'table' AND name = 'KeyInfo'",
                                     -1, &stmt, nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        keyPage = sqlite3_column_int(stmt, 0);
        pageSize = sqlite3_column_int(stmt, 1);
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }
    // Page 1 holds SQLite's file header and the schema. Damage there would hit the whole database
    // and not just this table.
    ASSERT_GT(keyPage, 1);
    {
        // ReadWrite keeps the other pages; WriteOnly alone would truncate the file.
        QFile file(storeFile());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // SQLite counts pages from 1: page 3 with a page size of 4096 begins at byte 8192.
        ASSERT_TRUE(file.seek(qint64(keyPage - 1) * pageSize));
        file.write(QByteArray(pageSize, char(0xA5)));
    }
    const QByteArray damaged = fileBytes();

    fatalCount = 0;
    context(); // opens the file again
    // An empty key list by itself looks like a first run. The failure count and hasFailed() are
    // what tell the two apart.
    EXPECT_TRUE(KeyBC::initForApplicationLaunching(app()).keyInfoList().isEmpty());
    EXPECT_EQ(fatalCount, 1);
    // SQLite's own message for a corrupt database, passed on unchanged.
    EXPECT_EQ(fatalError, QStringLiteral("database disk image is malformed"));
    EXPECT_TRUE(context()->hasFailed());

    // What a first run would do next writes nothing over the damaged store.
    KeyBC keys(app());
    EXPECT_FALSE(keys.saveKeyWithEncKey(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), aesType));
    EXPECT_FALSE(test.store().saveContext());
    EXPECT_EQ(fileBytes(), damaged);
}

} // namespace
