// A fetch of a few attributes (ObjectContext::fetchRows) over a real store file: the same records in
// the same order as a full fetch, whatever the context holds unsaved; no record made for a row nobody
// holds; sealed values opened only when read, and refused when they do not open; a row's full record.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

#include <sqlite3.h>

#include "platform/store/ObjectContext.h"
#include "platform/store/StoreErrors.h"
#include "platform/store/StoreFailure.h"

namespace
{

// Reads and writes go through value() and setValue() by attribute name, so a name here must match
// one in memoModel(). memoId has no setter and is written by name in writeMemos(); note is never
// set, which the request that looks for an unset note depends on.
class Memo : public StoredObject
{
public:
    static constexpr const char* entityName = "Memo";
    QString title() const { return value(QStringLiteral("title")).toString(); }
    void setTitle(const QString& v) { setValue(QStringLiteral("title"), v); }
    void setKind(const QByteArray& v) { setValue(QStringLiteral("kind"), v); }
    QString secret() const { return value(QStringLiteral("secret")).toString(); }
    void setSecret(const QString& v) { setValue(QStringLiteral("secret"), v); }
};

// Describes the one entity these tests store. Only secret is SealedText, so it alone is expected
// to pass through the sealer. The factory makes a Memo rather than a plain StoredObject, which the
// casts to Memo below need.
ObjectModel memoModel()
{
    ObjectModel model;
    model.addEntity({QStringLiteral("Memo"),
                     {{QStringLiteral("memoId"), AttributeKind::Integer},
                      {QStringLiteral("title"), AttributeKind::Text},
                      {QStringLiteral("kind"), AttributeKind::Bytes},
                      {QStringLiteral("secret"), AttributeKind::SealedText},
                      {QStringLiteral("note"), AttributeKind::Text}},
                     [] { return std::make_shared<Memo>(); }});
    return model;
}

// Tags and counts what it opens; opens only what it sealed.
class TaggingSealer : public ValueSealer
{
public:
    std::optional<QString> seal(const QString& plain, const QByteArray& context) const override
    {
        // The context becomes part of the text: with context "c", "s1" is sealed as "sealed:c:s1".
        // Opened under context "d" it fails the prefix check in open().
        return QStringLiteral("sealed:") + QString::fromUtf8(context) + QLatin1Char(':') + plain;
    }
    std::optional<QString> open(const QString& sealed, const QByteArray& context) const override
    {
        ++opens;
        const QString prefix = QStringLiteral("sealed:") + QString::fromUtf8(context) + QLatin1Char(':');
        if (!sealed.startsWith(prefix))
            return std::nullopt;
        return sealed.mid(prefix.size());
    }
    // Mutable because open() is const. Contexts from openContext() share one sealer, so a test
    // that counts has to set this to 0 first.
    mutable int opens = 0;
};

// The order sets the column numbers: value(0) of a row is the title, value(1) the secret, and
// value(2) is already past the end.
const QStringList shown{QStringLiteral("title"), QStringLiteral("secret")};

class StoredRowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("Halvora.sqlite"));
    }
    // Every call makes a new context over the same file and hands it the shared sealer, so a later
    // context can open what an earlier one sealed. The failure callback holds this, so a context
    // must not outlive the fixture; it counts the reports and keeps the text of the last one.
    std::unique_ptr<ObjectContext> openContext()
    {
        auto c = std::make_unique<ObjectContext>(memoModel(), StoreFailure([this](const QString& e, const QString& d) {
                                                     ++failures;
                                                     error = e;
                                                     detail = d;
                                                 }));
        c->setSealer(sealer);
        EXPECT_TRUE(c->open(path));
        return c;
    }
    // Memos m1..mN saved, each kind "a" but every third "b", each with a secret.
    void writeMemos(int count)
    {
        auto c = openContext();
        for (int i = 1; i <= count; ++i) {
            auto m = c->insert<Memo>();
            m->setValue(QStringLiteral("memoId"), i);
            m->setTitle(QStringLiteral("m%1").arg(i));
            // The remainder is 0 for every third memo: of nine, m3, m6 and m9 get "b" and the
            // other six "a".
            m->setKind(i % 3 ? "a" : "b");
            m->setSecret(QStringLiteral("s%1").arg(i));
        }
        ASSERT_TRUE(c->save());
    }
    static QList<std::shared_ptr<Memo>> memos(ObjectContext& c, const FetchRequest& request = {"Memo", {}})
    {
        const auto result = c.fetch(request);
        EXPECT_TRUE(result.ok);
        return c.cast<Memo>(result.objects);
    }
    // This and the overload for rows give the same "title/secret" text, so a list of records and a
    // list of rows can be compared directly. A memo without a secret ends in the slash, as in "new
    // b/".
    static QStringList titlesAndSecrets(const QList<std::shared_ptr<Memo>>& all)
    {
        QStringList out;
        for (const auto& m : all)
            out << m->title() + "/" + m->secret();
        return out;
    }
    static QStringList titlesAndSecrets(const QList<StoredRow>& rows)
    {
        QStringList out;
        for (const StoredRow& row : rows)
            out << row.value(0).toString() + "/" + row.value(1).toString();
        return out;
    }

    QTemporaryDir dir;
    QString path;
    std::shared_ptr<TaggingSealer> sealer = std::make_shared<TaggingSealer>();
    int failures = 0;
    QString error;
    QString detail;
};

TEST_F(StoredRowsTest, RowsAreTheRecordsAFullFetchGivesWithEveryUnsavedChangeInTheirPlaces)
{
    writeMemos(9);
    auto c = openContext();
    std::shared_ptr<Memo> held, changed, gone, moved, madeB;
    {
        const auto all = memos(*c);
        ASSERT_EQ(all.size(), 9);
        // Index 1 is m2, as the list counts from 0. Only these four stay held once the block ends
        // and the list goes; the test holds no record for m1, m3, m5, m8 and m9, so both kinds of
        // row take part.
        held = all[1];    // m2, unchanged
        changed = all[3]; // m4: new title and secret, unsaved
        gone = all[5];    // m6: removed, unsaved
        moved = all[6];   // m7: from kind "a" to "b", unsaved
    }
    changed->setTitle(QStringLiteral("four"));
    changed->setSecret(QStringLiteral("new secret"));
    c->remove(gone);
    moved->setKind("b");
    madeB = c->insert<Memo>();
    madeB->setTitle(QStringLiteral("new b"));
    madeB->setKind("b");
    auto madeA = c->insert<Memo>();
    madeA->setTitle(QStringLiteral("new a"));
    madeA->setKind("a");
    auto dropped = c->insert<Memo>(); // made and removed before any save: never there
    dropped->setTitle(QStringLiteral("dropped"));
    c->remove(dropped);

    // The pending changes alter what each request should find. For kind "b" the file still has m3,
    // m6 and m9, but the answer is m3, m7, m9 and "new b": m6 is removed and m7 has moved in.
    const FetchRequest requests[] = {
        {"Memo", {}},
        FetchRequest{"Memo", {}}.where("kind", QByteArray("b")),
        FetchRequest{"Memo", {}}.where("kind", QByteArray("a")),
        FetchRequest{"Memo", {}}.where("note", QString()), // unset: every memo
        FetchRequest{"Memo", {}}.where("kind", QByteArray("b")).where("title", QStringLiteral("m3")),
    };
    // The first pass compares with the changes unsaved; the save at its end makes the second pass
    // compare the same requests against the file.
    for (int pass = 0; pass < 2; ++pass) {
        for (const FetchRequest& request : requests) {
            SCOPED_TRACE(pass);
            const ObjectContext::RowsResult rows = c->fetchRows(request, shown);
            ASSERT_TRUE(rows.ok);
            EXPECT_EQ(titlesAndSecrets(rows.rows), titlesAndSecrets(memos(*c, request)));
        }
        // The same after the save: the rows of the records now in the file.
        ASSERT_TRUE(c->save());
    }
    // Written out so that two equally wrong fetches cannot agree unnoticed: m6 and "dropped" are
    // absent, m4 keeps its place under its new title, and the new memos come last in the order
    // they were inserted.
    EXPECT_EQ(titlesAndSecrets(c->fetchRows({"Memo", {}}, shown).rows),
              (QStringList{"m1/s1", "m2/s2", "m3/s3", "four/new secret", "m5/s5", "m7/s7", "m8/s8", "m9/s9", "new b/",
                           "new a/"}));
    EXPECT_EQ(failures, 0);
}

TEST_F(StoredRowsTest, ARowReadFromTheFileMakesNoRecordAndAHeldRecordsRowReadsTheRecord)
{
    writeMemos(5);
    auto c = openContext();
    const std::shared_ptr<Memo> held =
        memos(*c, FetchRequest{"Memo", {}}.where("title", QStringLiteral("m2"))).value(0);
    ASSERT_TRUE(held);
    const quint64 before = c->recordsInMemory();
    const ObjectContext::RowsResult rows = c->fetchRows({"Memo", {}}, shown);
    ASSERT_TRUE(rows.ok);
    ASSERT_EQ(rows.rows.size(), 5);
    EXPECT_EQ(c->recordsInMemory(), before) << "no record for the four rows nobody holds";
    EXPECT_EQ(rows.rows[1].record().get(), held.get());
    EXPECT_FALSE(rows.rows[0].record());
    // A change made on the held record after the read shows in its row, as on the record.
    held->setTitle(QStringLiteral("two"));
    EXPECT_EQ(rows.rows[1].value(0).toString(), QStringLiteral("two"));
    EXPECT_EQ(rows.rows[0].value(0).toString(), QStringLiteral("m1"));
    for (int i = 0; i < 5; ++i)
        EXPECT_GT(rows.rows[i].rowId(), i == 0 ? 0 : rows.rows[i - 1].rowId());
    EXPECT_FALSE(rows.rows[0].value(2).isValid()) << "beyond the attributes asked for";
    EXPECT_FALSE(rows.rows[0].value(-1).isValid());
    EXPECT_FALSE(StoredRow().value(0).isValid());
    EXPECT_FALSE(c->fetchRows({"Memo", {}}, {QStringLiteral("nope")}).ok);
    // A request refused for an unknown attribute does not stop the store: the next one still
    // reads. A sealed value that will not open does stop it, as the next test shows.
    EXPECT_FALSE(c->fetchRows({"Memo", {}}, shown).rows.isEmpty());
    EXPECT_FALSE(c->fetchRows(FetchRequest{"Memo", {}}.where("secret", QStringLiteral("s1")), shown).ok)
        << "sealed values cannot be queried";
    EXPECT_FALSE(c->fetchRows({"Nope", {}}, shown).ok);
}

TEST_F(StoredRowsTest, SealedValuesOpenOnlyWhenReadAndOneThatDoesNotOpenIsRefused)
{
    writeMemos(4);
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
        // Replaces the first letter, so "sealed:..." becomes "xealed:..." and open() finds the
        // wrong prefix. Row 3 is m3, the third memo inserted.
        EXPECT_EQ(sqlite3_exec(db, "UPDATE Memo SET secret = 'x' || substr(secret, 2) WHERE rowid = 3", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    auto c = openContext();
    sealer->opens = 0;
    const ObjectContext::RowsResult rows = c->fetchRows({"Memo", {}}, shown);
    ASSERT_TRUE(rows.ok);
    ASSERT_EQ(rows.rows.size(), 4);
    EXPECT_EQ(sealer->opens, 0) << "nothing opened by the fetch";
    EXPECT_EQ(rows.rows[0].value(1).toString(), QStringLiteral("s1"));
    // The second read must come from a value the row has kept, as the count below stays at 1.
    EXPECT_EQ(rows.rows[0].value(1).toString(), QStringLiteral("s1"));
    EXPECT_EQ(sealer->opens, 1) << "opened once, when first read";
    EXPECT_EQ(rows.rows[2].value(0).toString(), QStringLiteral("m3")) << "the row's other values read as ever";
    EXPECT_EQ(failures, 0);
    // Read twice: both reads give an invalid value, yet only the first may report, so failures
    // ends at 1.
    for (int round = 0; round < 2; ++round) {
        const QVariant damaged = rows.rows[2].value(1);
        EXPECT_FALSE(damaged.isValid()) << "never the sealed text, never an empty text: "
                                        << qPrintable(damaged.toString());
    }
    EXPECT_EQ(failures, 1) << "reported once";
    EXPECT_EQ(error, QLatin1String(StoreErrors::sealedValueUnopenable));
    EXPECT_TRUE(detail.startsWith(QStringLiteral("Memo.secret ("))) << qPrintable(detail);
    EXPECT_TRUE(c->hasFailed());
    EXPECT_FALSE(c->fetchRows({"Memo", {}}, shown).ok) << "the stopped store reads nothing more";
}

TEST_F(StoredRowsTest, ARowsRecordIsTheOneInMemoryOrReadAgainAndNothingOnceItIsGone)
{
    writeMemos(4);
    auto c = openContext();
    const QList<StoredRow> rows = c->fetchRows({"Memo", {}}, shown).rows;
    ASSERT_EQ(rows.size(), 4);
    const quint64 before = c->recordsInMemory();

    const auto first = std::dynamic_pointer_cast<Memo>(c->record(rows[0]));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->title(), QStringLiteral("m1"));
    EXPECT_EQ(first->secret(), QStringLiteral("s1"));
    EXPECT_EQ(c->recordsInMemory(), before + 1);
    EXPECT_EQ(c->record(rows[0]).get(), first.get()) << "the same object while it is held";
    EXPECT_EQ(memos(*c).value(0).get(), first.get()) << "and the one a fetch hands out";

    // Deleted and not saved yet, deleted and saved, deleted by another connection: gone.
    c->remove(first);
    // The test still holds first, so the null comes from the pending removal and not from the
    // record having left memory.
    EXPECT_FALSE(c->record(rows[0]));
    const auto second = c->record(rows[1]);
    ASSERT_TRUE(second);
    c->remove(second);
    ASSERT_TRUE(c->save());
    EXPECT_FALSE(c->record(rows[1]));
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
        // Deletes m3 behind the context's back. The test holds no record of it, so record() can
        // learn that it is gone only from the file.
        EXPECT_EQ(sqlite3_exec(db, "DELETE FROM Memo WHERE rowid = 3", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    EXPECT_FALSE(c->record(rows[2]));
    EXPECT_FALSE(c->record(StoredRow()));

    // Many at once: one for each row, in their order, null where gone.
    const ObjectContext::FetchResult all = c->records(rows);
    // Missing records do not make the call fail: ok stays true and the list keeps four places, so
    // an index still matches its row.
    ASSERT_TRUE(all.ok);
    ASSERT_EQ(all.objects.size(), 4);
    EXPECT_FALSE(all.objects[0]);
    EXPECT_FALSE(all.objects[1]);
    EXPECT_FALSE(all.objects[2]);
    ASSERT_TRUE(all.objects[3]);
    EXPECT_EQ(std::dynamic_pointer_cast<Memo>(all.objects[3])->title(), QStringLiteral("m4"));

    // A new record's row is its record, before and after its save.
    auto made = c->insert<Memo>();
    made->setTitle(QStringLiteral("made"));
    const QList<StoredRow> withNew = c->fetchRows({"Memo", {}}, shown).rows;
    ASSERT_EQ(withNew.size(), 2);
    EXPECT_EQ(c->record(withNew[1]).get(), made.get());
    ASSERT_TRUE(c->save());
    EXPECT_EQ(c->records(withNew).objects.value(1).get(), made.get());
    EXPECT_EQ(failures, 0);
}

} // namespace
