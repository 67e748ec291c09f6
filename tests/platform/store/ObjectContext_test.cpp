/*
 * Exercises ObjectContext, a store of records in an SQLite file, on real files in a temporary
 * folder. Records come from insert or fetch, their setters mark changes, and save() writes what is
 * pending in one transaction; tests then often drop the context and open a new one, which
 * separates what reached the file from what was in memory. The fixture supplies the path, the
 * helpers and one failure counter shared by the contexts it hands its callback to. Small sealers
 * with readable output show when a value is sealed or opened. Direct sqlite3 calls act as another
 * program that locks, reads or alters the file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include <sqlite3.h>
#include <sys/stat.h>

#include "platform/store/ObjectContext.h"
#include "platform/store/StoreErrors.h"
#include "platform/store/StoreFailure.h"
#include "platform/store/StoreLocation.h"

namespace
{

// A failed stat gives 0, which differs from the expected modes, so a missing file fails the
// comparison too. The mask drops the file type: 0100600 becomes 0600.
unsigned mode(const QString& path)
{
    struct stat st {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? unsigned(st.st_mode & 0777) : 0u;
}

// A small record type of our own: a text, a flag, a byte, an id and a sealed text.
class Note : public StoredObject
{
public:
    // Spelled like the entity that noteModel() registers and like the name the fetch requests use.
    static constexpr const char* entityName = "Note";
    // The names must match the attributes in noteModel(). There is no list of fields here, unlike
    // in Listed further down, so the model is written out by name.
    struct F {
        static constexpr StoredField::Integer noteId{"noteId"};
        static constexpr StoredField::Text title{"title"};
        static constexpr StoredField::Flag pinned{"pinned"};
        static constexpr StoredField::Bytes kind{"kind"};
        static constexpr StoredField::Sealed secret{"secret"};
    };
    qint32 noteId() const { return int32(F::noteId); }
    void setNoteId(qint32 v) { setInt32(F::noteId, v); }
    QString title() const { return text(F::title); }
    void setTitle(const QString& v) { setText(F::title, v); }
    bool pinned() const { return flag(F::pinned); }
    void setPinned(bool v) { setFlag(F::pinned, v); }
    QByteArray kind() const { return bytes(F::kind); }
    void setKind(const QByteArray& v) { setBytes(F::kind, v); }
    // Callers see clear text. A null string means unset and an empty one is a stored value. A
    // value that came from the file may be opened by this very call, which can therefore report a
    // store failure.
    QString secret() const { return text(F::secret); }
    void setSecret(const QString& v) { setText(F::secret, v); }
};

// The factory in the entity must create a Note, since the fixture casts the fetched objects to
// that class. Another context can read the same file when it is given an equal model.
ObjectModel noteModel()
{
    ObjectModel model;
    model.addEntity({QStringLiteral("Note"),
                     {{QStringLiteral("noteId"), AttributeKind::Integer},
                      {QStringLiteral("title"), AttributeKind::Text},
                      {QStringLiteral("pinned"), AttributeKind::Boolean},
                      {QStringLiteral("kind"), AttributeKind::Bytes},
                      {QStringLiteral("secret"), AttributeKind::SealedText}},
                     [] { return std::make_shared<Note>(); }});
    return model;
}

// Reverses the text and tags it: enough to tell sealed from clear in the file.
class ReversingSealer : public ValueSealer
{
public:
    // "abc" sealed with the context "Note.secret" becomes "sealed:Note.secret:cba". The same input
    // gives the same output, so a context with a new ReversingSealer can open what an earlier one
    // wrote.
    std::optional<QString> seal(const QString& plain, const QByteArray& context) const override
    {
        QString r = plain;
        std::reverse(r.begin(), r.end());
        return QStringLiteral("sealed:") + QString::fromUtf8(context) + QLatin1Char(':') + r;
    }
    // The context is part of the prefix that must match, so a value sealed for one attribute does
    // not open for another. A mismatch gives nullopt, which differs from an opened empty text.
    std::optional<QString> open(const QString& sealed, const QByteArray& context) const override
    {
        const QString prefix = QStringLiteral("sealed:") + QString::fromUtf8(context) + QLatin1Char(':');
        if (!sealed.startsWith(prefix))
            return std::nullopt;
        QString r = sealed.mid(prefix.size());
        std::reverse(r.begin(), r.end());
        return r;
    }
};

// Opens only what it sealed itself: stands for a wrapping key other than the one that sealed a file.
class UpperCaseSealer : public ValueSealer
{
public:
    // The case of the text is lost: "abc" becomes "upper:ABC" and opens as "ABC". The tests use
    // this sealer for its refusal of foreign values, not for a round trip.
    std::optional<QString> seal(const QString& plain, const QByteArray&) const override
    {
        return QStringLiteral("upper:") + plain.toUpper();
    }
    std::optional<QString> open(const QString& sealed, const QByteArray&) const override
    {
        // Values from the two other sealers begin with "sealed:" or with "n" and a number, so they
        // are refused here.
        if (!sealed.startsWith(QStringLiteral("upper:")))
            return std::nullopt;
        // Six is the length of "upper:".
        return sealed.mid(6);
    }
};

// Seals like ReversingSealer but numbers every seal, so a value sealed again never has the same bytes
// (as with a real cipher's fresh nonce), and counts what it does.
class CountingSealer : public ValueSealer
{
public:
    // The counter goes up before it is used, so the first value of a new sealer begins with "n1:".
    // Tests rely on that to recognise a value sealed by the sealer they passed in.
    std::optional<QString> seal(const QString& plain, const QByteArray& context) const override
    {
        ++seals;
        QString r = plain;
        std::reverse(r.begin(), r.end());
        return QStringLiteral("n%1:").arg(seals) + QString::fromUtf8(context) + QLatin1Char(':') + r;
    }
    std::optional<QString> open(const QString& sealed, const QByteArray& context) const override
    {
        // Counted before the checks, so a refused attempt counts as well.
        ++opens;
        // The first colon ends the number, whatever its length. In "n12:Note.secret:cba" it is at
        // 3, the prefix "Note.secret:" has 12 characters, and the text starts at 3 + 1 + 12 = 16.
        const qsizetype colon = sealed.indexOf(QLatin1Char(':'));
        const QString prefix = QString::fromUtf8(context) + QLatin1Char(':');
        if (!sealed.startsWith(QLatin1Char('n')) || colon < 0 || sealed.mid(colon + 1, prefix.size()) != prefix)
            return std::nullopt;
        QString r = sealed.mid(colon + 1 + prefix.size());
        std::reverse(r.begin(), r.end());
        return r;
    }
    // The interface's methods are const, so the counters have to be mutable.
    mutable int seals = 0;
    mutable int opens = 0;
};

// The count adds up over the whole test and over the contexts that share it, while error and
// detail hold the latest report alone.
struct Failure {
    int count = 0;
    QString error;
    QString detail;
};

// A new fixture object, and so a new folder and a zero count, is made for each test. Contexts in
// one test share the path, which is how one reads what another wrote.
class ObjectContextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("Halvora.sqlite"));
    }
    // What every context of the test reports a failure to.
    StoreFailure counted()
    {
        // The callback points back to the fixture and returns after counting, so the code after a
        // failure goes on and can be checked.
        return StoreFailure([this](const QString& e, const QString& d) {
            ++failure.count;
            failure.error = e;
            failure.detail = d;
        });
    }

    // The sealer is set before the file is opened. A failed open is recorded as a test failure but
    // the context is still returned.
    std::unique_ptr<ObjectContext> openContext()
    {
        auto context = std::make_unique<ObjectContext>(noteModel(), counted());
        context->setSealer(std::make_shared<ReversingSealer>());
        EXPECT_TRUE(context->open(path));
        return context;
    }

    // The id is one more than the highest among stored and pending notes, so an empty store begins
    // at 1. The result may be dropped at once: the context keeps a pending record until it is
    // saved.
    std::shared_ptr<Note> addNote(ObjectContext& c, const QString& title, bool pinned = false)
    {
        auto note = c.insert<Note>();
        note->setNoteId(qint32(c.maxValue(QStringLiteral("Note"), QStringLiteral("noteId")).value + 1));
        note->setTitle(title);
        note->setPinned(pinned);
        return note;
    }

    // Without a request this fetches the notes unfiltered. A failed fetch is recorded with its
    // error text, and the test continues with the objects in the result.
    QList<std::shared_ptr<Note>> notes(ObjectContext& c, FetchRequest request = {QStringLiteral("Note"), {}})
    {
        auto result = c.fetch(request);
        EXPECT_TRUE(result.ok) << result.error.error.toStdString();
        return c.cast<Note>(result.objects);
    }

    // Qt compares a null string and an empty one as equal, so these lists cannot tell an unset
    // title from an empty one.
    static QStringList titles(const QList<std::shared_ptr<Note>>& list)
    {
        QStringList out;
        for (const auto& n : list)
            out.append(n->title());
        return out;
    }

    QTemporaryDir dir;
    QString path;
    Failure failure;
};

TEST_F(ObjectContextTest, CreatesPrivateFileAndSavedRecordsSurviveReopenUnsavedOnesDoNot)
{
    {
        auto c = openContext();
        // Checked straight after the file is created, before the first record is written.
        EXPECT_EQ(mode(path), 0600u);
        // The returned record is dropped at once, yet the save below writes it.
        addNote(*c, QStringLiteral("kept"));
        EXPECT_TRUE(c->hasChanges());
        ASSERT_TRUE(c->save());
        EXPECT_FALSE(c->hasChanges());
        addNote(*c, QStringLiteral("lost"));
        // Pending creations are visible before the save.
        EXPECT_EQ(titles(notes(*c)), (QStringList{"kept", "lost"}));
    } // ends without saving, as after a crash
    // The new context has seen nothing but the file, so "lost" could appear here only if closing
    // without a save had written it.
    auto c = openContext();
    EXPECT_EQ(titles(notes(*c)), QStringList{"kept"});
    EXPECT_EQ(failure.count, 0);
}

// One save has to write an insert, an update and a delete. The removed "a" is the first row, so
// the remaining order also shows that the others keep their places.
TEST_F(ObjectContextTest, OneSaveWritesCreationsChangesAndDeletionsTogether)
{
    auto c = openContext();
    auto a = addNote(*c, QStringLiteral("a"));
    auto b = addNote(*c, QStringLiteral("b"));
    addNote(*c, QStringLiteral("c"));
    ASSERT_TRUE(c->save());

    // This record was saved a moment ago; a setter on it must make it pending again.
    b->setTitle(QStringLiteral("b2"));
    c->remove(a);
    addNote(*c, QStringLiteral("d"));
    // Before the save the context already answers with the pending state.
    EXPECT_EQ(titles(notes(*c)), (QStringList{"b2", "c", "d"}));
    ASSERT_TRUE(c->save());
    // Closing before reopening makes sure that the next titles come from the file.
    c.reset();

    auto reopened = openContext();
    EXPECT_EQ(titles(notes(*reopened)), (QStringList{"b2", "c", "d"}));
}

// Saves inside a unit of work gather: the file is untouched until the outermost unit ends, which
// writes them all in one transaction; a crash before that leaves the file as before the unit.
TEST_F(ObjectContextTest, SavesInsideAUnitOfWorkReachTheFileTogetherAtItsEnd)
{
    auto c = openContext();
    auto first = addNote(*c, QStringLiteral("first"));
    ASSERT_TRUE(c->save());
    // Reads past the context, straight from disk, so that gathered but unwritten work cannot
    // influence the comparison.
    const auto fileBytes = [this] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = fileBytes();
    {
        ObjectContext::UnitOfWork outer(*c);
        first->setTitle(QStringLiteral("changed"));
        // True here means that the save was taken into the unit, not that it is on disk.
        // hasChanges() stays true until the outer commit.
        EXPECT_TRUE(c->save());
        {
            ObjectContext::UnitOfWork inner(*c);
            addNote(*c, QStringLiteral("added"));
            EXPECT_TRUE(c->save());
            // The inner unit commits two changes' worth of saves into the outer one, and the byte
            // comparison that follows must still find the old file.
            EXPECT_TRUE(inner.commit()); // not the outermost: still gathering
        }
        EXPECT_EQ(fileBytes(), before);
        EXPECT_TRUE(c->hasChanges());
        // What was gathered is seen meanwhile.
        EXPECT_EQ(titles(notes(*c)), (QStringList{"changed", "added"}));
        {
            // A crash now: another connection finds the file as before the unit.
            ObjectContext other(noteModel(), counted());
            other.setSealer(std::make_shared<ReversingSealer>());
            ASSERT_TRUE(other.open(path));
            EXPECT_EQ(titles(notes(other)), QStringList{"first"});
        }
        // The outermost commit is the step that writes, and so the one whose result tells whether
        // the gathered saves reached the file.
        EXPECT_TRUE(outer.commit());
        EXPECT_FALSE(c->hasChanges());
        EXPECT_TRUE(outer.commit()); // ended once
    }
    c.reset();
    auto reopened = openContext();
    EXPECT_EQ(titles(notes(*reopened)), (QStringList{"changed", "added"}));
    EXPECT_EQ(failure.count, 0);
}

// A second fetch must return the object already held, or two copies of one row could be changed
// apart from each other.
TEST_F(ObjectContextTest, FetchesHandOutTheSameObjectAndJudgeChangedRecordsByTheirNewValues)
{
    auto c = openContext();
    addNote(*c, QStringLiteral("x"), true);
    ASSERT_TRUE(c->save());
    auto first = notes(*c).value(0);
    auto second = notes(*c).value(0);
    EXPECT_EQ(first.get(), second.get());

    // The file still says pinned = true. A query answered from the file alone would find the note
    // under true and miss it under false, so changed records are judged by their values in memory.
    first->setPinned(false);
    EXPECT_TRUE(notes(*c, FetchRequest{QStringLiteral("Note"), {}}.where(QStringLiteral("pinned"), true)).isEmpty());
    EXPECT_EQ(notes(*c, FetchRequest{QStringLiteral("Note"), {}}.where(QStringLiteral("pinned"), false)).size(), 1);
}

TEST_F(ObjectContextTest, ChangesAfterASaveAreTrackedAgainAndRecordsOutliveTheirContext)
{
    auto c = openContext();
    for (const char* t : {"a", "b", "c"})
        addNote(*c, QString::fromLatin1(t));
    ASSERT_TRUE(c->save());
    auto all = notes(*c);
    // The records were fetched after the first save and stay held over the second, so their change
    // tracking has to start over without a new fetch.
    all[2]->setTitle(QStringLiteral("c2"));
    ASSERT_TRUE(c->save());
    EXPECT_FALSE(c->hasChanges());

    // A second round on records read before the first save: changes and deletions still count.
    all[0]->setTitle(QStringLiteral("a2"));
    EXPECT_TRUE(c->hasChanges());
    // The removal is pending together with the change of "a", and both the filtered and the full
    // fetch must take account of it before the save.
    c->remove(all[1]);
    EXPECT_EQ(titles(notes(*c, FetchRequest{QStringLiteral("Note"), {}}.where(QStringLiteral("title"), "a2"))),
              QStringList{"a2"});
    EXPECT_EQ(titles(notes(*c)), (QStringList{"a2", "c2"}));
    ASSERT_TRUE(c->save());
    EXPECT_FALSE(c->hasChanges());

    std::shared_ptr<Note> kept = all[0];
    c.reset();
    kept->setTitle(QStringLiteral("after")); // the context is gone: nothing to tell, nothing to crash
    // Reopening shows "a2" and not "after": a setter on a record without its context changes the
    // object alone.
    auto reopened = openContext();
    EXPECT_EQ(titles(notes(*reopened)), (QStringList{"a2", "c2"}));
}

// Five rows are mixed on purpose: "a" is untouched, "b" and "d" are renamed, "c" is removed and
// "e" stops matching the filter. Appending the changed ones behind those read from the file would
// give the wrong order.
TEST_F(ObjectContextTest, ChangedRecordsKeepTheirPlaceInStoreOrderBesideNewOnes)
{
    auto c = openContext();
    for (const char* t : {"a", "b", "c", "d", "e"})
        addNote(*c, QString::fromLatin1(t), true);
    ASSERT_TRUE(c->save());
    auto all = notes(*c);
    ASSERT_EQ(all.size(), 5);
    // Changed ones are judged in memory, the others read from the file: together, in store order.
    all[1]->setTitle(QStringLiteral("b2"));
    all[3]->setTitle(QStringLiteral("d2"));
    // "e" is still pinned in the file. It must stay in the full list but drop out of the filtered
    // one, which is the difference between the two expectations below.
    all[4]->setPinned(false);
    c->remove(all[2]);
    addNote(*c, QStringLiteral("f"), true);
    const FetchRequest pinned = FetchRequest{QStringLiteral("Note"), {}}.where(QStringLiteral("pinned"), true);
    EXPECT_EQ(titles(notes(*c)), (QStringList{"a", "b2", "d2", "e", "f"}));
    EXPECT_EQ(titles(notes(*c, pinned)), (QStringList{"a", "b2", "d2", "f"}));
    ASSERT_TRUE(c->save());
    c.reset();
    // The same filter is now answered from the file alone and must give the list that the pending
    // state gave.
    c = openContext();
    EXPECT_EQ(titles(notes(*c, pinned)), (QStringList{"a", "b2", "d2", "f"}));
}

// A record type with more attributes than a machine word has bits: a change of any of them is saved.
TEST_F(ObjectContextTest, ChangesOfEveryAttributeOfAWideRecordTypeAreSaved)
{
    // Seventy attributes need more than one 64-bit word if a word holds one change bit for each.
    constexpr int width = 70;
    auto wideModel = [] {
        ObjectModel model;
        // A plain StoredObject is enough here, since the attributes are read and written by name
        // through value() and setValue().
        EntityDescription wide{QStringLiteral("Wide"), {}, [] { return std::make_shared<StoredObject>(); }};
        for (int i = 0; i < width; ++i)
            wide.attributes.append({QStringLiteral("a%1").arg(i), AttributeKind::Integer});
        model.addEntity(wide);
        return model;
    };
    auto open = [&] {
        // No sealer is set, because the model has no sealed attribute.
        auto context = std::make_unique<ObjectContext>(wideModel(), counted());
        EXPECT_TRUE(context->open(path));
        return context;
    };
    auto c = open();
    auto record = c->insert(QStringLiteral("Wide"));
    ASSERT_TRUE(record);
    for (int i = 0; i < width; ++i)
        record->setValue(QStringLiteral("a%1").arg(i), qint64(i));
    ASSERT_TRUE(c->save());
    // Stored now: each change below is an update of only the changed columns.
    for (const int i : {69, 0, 64, 63, 65})
        record->setValue(QStringLiteral("a%1").arg(i), qint64(1000 + i));
    EXPECT_TRUE(record->hasChanges());
    ASSERT_TRUE(c->save());
    EXPECT_FALSE(record->hasChanges());
    // The record is released with the context, so the values checked below are read from the file
    // by a new context.
    record.reset();
    c.reset();
    c = open();
    const auto found = c->fetch(FetchRequest{QStringLiteral("Wide"), {}});
    ASSERT_TRUE(found.ok);
    ASSERT_EQ(found.objects.size(), 1);
    for (int i = 0; i < width; ++i) {
        // These sit at the edges of 64-bit words: 0 and 63 are the ends of the first, 64 and 65
        // start the second, 69 is the last attribute. Changed ones hold 1000 + i, such as 1063 for
        // a63, while a1 still holds 1. Confusing bit 64 with bit 0 would lose or misplace a
        // change.
        const bool changed = i == 0 || i == 63 || i == 64 || i == 65 || i == 69;
        EXPECT_EQ(found.objects[0]->value(QStringLiteral("a%1").arg(i)).toLongLong(), changed ? 1000 + i : i) << i;
    }
}

// The six notes differ in one respect at a time: letter case, flag, kind, unset title, empty title
// and a title with quotes. Kind stays unset for the last three, which the null byte string case
// relies on.
TEST_F(ObjectContextTest, EqualityQueriesCompareExactlyAndJoinWithAnd)
{
    auto c = openContext();
    auto n1 = addNote(*c, QStringLiteral("Mail"), true);
    n1->setKind(StoredObject::oneByte(2));
    auto n2 = addNote(*c, QStringLiteral("mail"), true);
    n2->setKind(StoredObject::oneByte(1));
    auto n3 = addNote(*c, QStringLiteral("Mail"), false);
    n3->setKind(StoredObject::oneByte(2));
    auto n4 = addNote(*c, QString(), false); // title unset
    auto n5 = addNote(*c, QStringLiteral(""), false);
    // A value that would change the statement if it were pasted into it.
    auto n6 = addNote(*c, QStringLiteral("x' OR '1'='1"), false);

    struct Case {
        const char* name;
        FetchRequest request;
        QList<std::shared_ptr<Note>> expected;
    };
    const QString e = QStringLiteral("Note");
    // The table runs twice: on pending records, judged in memory, and on records read back from
    // the file. Both ways must give the same answer. It is built inside the lambda, which sees n1
    // to n6 by reference, so the second run expects the new objects. Lists compare pointers, so
    // identity and order count too.
    auto check = [&](bool saved) {
        // Null and empty are different questions: an empty text matches n5, whose title is a
        // stored empty value, while a null one matches n4, which has no title.
        const Case cases[] = {
            {"exact text", FetchRequest{e, {}}.where("title", QStringLiteral("Mail")), {n1, n3}},
            {"other case", FetchRequest{e, {}}.where("title", QStringLiteral("MAIL")), {}},
            {"text and flag", FetchRequest{e, {}}.where("title", QStringLiteral("Mail")).where("pinned", true), {n1}},
            {"byte", FetchRequest{e, {}}.where("kind", StoredObject::oneByte(2)), {n1, n3}},
            {"byte and flag", FetchRequest{e, {}}.where("kind", StoredObject::oneByte(2)).where("pinned", false), {n3}},
            {"empty text is a value, not unset", FetchRequest{e, {}}.where("title", QStringLiteral("")), {n5}},
            {"unset", FetchRequest{e, {}}.where("title", QVariant()), {n4}},
            {"null text asks for unset", FetchRequest{e, {}}.where("title", QString()), {n4}},
            {"null byte string asks for unset", FetchRequest{e, {}}.where("kind", QByteArray()), {n4, n5, n6}},
            {"quote stays a value", FetchRequest{e, {}}.where("title", QStringLiteral("x' OR '1'='1")), {n6}},
            {"quote finds nothing else", FetchRequest{e, {}}.where("title", QStringLiteral("' OR '1'='1")), {}},
        };
        for (const Case& k : cases)
            EXPECT_EQ(notes(*c, k.request), k.expected) << k.name << (saved ? " (saved)" : " (pending)");
    };
    check(false);
    ASSERT_TRUE(c->save());
    c.reset();
    c = openContext();
    auto all = notes(*c);
    ASSERT_EQ(all.size(), 6);
    // The new context made new objects, so the names are bound again by position, which works
    // because fetches keep the order of insertion.
    n1 = all[0], n2 = all[1], n3 = all[2], n4 = all[3], n5 = all[4], n6 = all[5];
    check(true);
}

// A text condition is bound as UTF-8 whatever the text: short ASCII ones take a path of their own,
// so the cases sit on both sides of it (length, a character past ASCII, a lone surrogate).
TEST_F(ObjectContextTest, TextConditionsFindTheirRecordsWhateverTheirLengthOrScript)
{
    auto c = openContext();
    const QString persian = QStringLiteral("\u0633\u067E\u0647 \u06F1\u06F2\u06F3");
    // This text has exactly 256 characters and the next two have 257, equal up to the last one. A
    // condition cut at 256 would confuse them.
    const QString edge(256, QLatin1Char('a'));
    const QString longer = edge + QLatin1Char('b');
    const QString longerOther = edge + QLatin1Char('c');
    const QString mixed = QStringLiteral("code-") + QChar(0x00E9);
    // A lone surrogate has no UTF-8 form. The stored text and the condition have to be converted
    // in the same way for the note to be found.
    const QString lone = QStringLiteral("x") + QChar(0xD800);
    auto n1 = addNote(*c, persian, false);
    auto n2 = addNote(*c, edge, false);
    auto n3 = addNote(*c, longer, false);
    auto n4 = addNote(*c, longerOther, false);
    auto n5 = addNote(*c, mixed, false);
    auto n6 = addNote(*c, lone, false);
    struct Case {
        const char* name;
        QString title;
        // A position, not a record, because the objects are others after the file is opened again.
        int expected; // position in the notes, -1 for none
    };
    const Case cases[] = {
        {"Persian letters and digits", persian, 0},
        {"256 ASCII characters", edge, 1},
        {"257 characters", longer, 2},
        {"differs past the 256th", longerOther, 3},
        {"one character past ASCII", mixed, 4},
        {"a lone surrogate", lone, 5},
        {"a prefix of the long one", edge.left(255), -1},
        {"ASCII spelling of the accented one", QStringLiteral("code-e"), -1},
    };
    const QList<std::shared_ptr<Note>> added{n1, n2, n3, n4, n5, n6};
    // Each condition is expected to match its one note and no neighbour. The 255-character prefix
    // matches none, which shows that the whole text is compared.
    auto check = [&](bool saved) {
        for (const Case& k : cases) {
            const QList<std::shared_ptr<Note>> found =
                notes(*c, FetchRequest{QStringLiteral("Note"), {}}.where("title", k.title));
            const QList<std::shared_ptr<Note>> expected =
                k.expected < 0 ? QList<std::shared_ptr<Note>>{} : QList<std::shared_ptr<Note>>{added[k.expected]};
            EXPECT_EQ(found, expected) << k.name << (saved ? " (saved)" : " (pending)");
        }
    };
    check(false);
    ASSERT_TRUE(c->save());
    // The context is still the same and the records are still held, so the saved run must return
    // the very objects that were added.
    check(true);
    // Read again from the file, the records are new objects: each found by its own text.
    n1.reset(), n2.reset(), n3.reset(), n4.reset(), n5.reset(), n6.reset();
    c.reset();
    c = openContext();
    const auto all = notes(*c);
    ASSERT_EQ(all.size(), 6);
    for (const Case& k : cases) {
        const auto found = notes(*c, FetchRequest{QStringLiteral("Note"), {}}.where("title", k.title));
        // The size is asserted first, because first() on an empty list is not allowed.
        ASSERT_EQ(found.size(), k.expected < 0 ? 0 : 1) << k.name << " (read again)";
        if (k.expected >= 0) {
            EXPECT_EQ(found.first(), all[k.expected]) << k.name << " (read again)";
        }
    }
}

TEST_F(ObjectContextTest, MaxValueCountsStoredAndPendingRecords)
{
    auto c = openContext();
    // With no record at all the answer is 0, which lets addNote() start numbering at 1.
    EXPECT_EQ(c->maxValue("Note", "noteId").value, 0);
    auto n1 = addNote(*c, "1");
    auto n2 = addNote(*c, "2");
    EXPECT_EQ(n2->noteId(), 2) << "two creations before a save get different ids";
    auto n3 = addNote(*c, "3");
    ASSERT_TRUE(c->save());
    EXPECT_EQ(c->maxValue("Note", "noteId").value, 3);

    c->remove(n3);
    ASSERT_TRUE(c->save());
    // With note 3 deleted the highest id is 2, so the number 3 is given out again.
    EXPECT_EQ(addNote(*c, "3 again")->noteId(), 3);
    c->remove(n1);
    ASSERT_TRUE(c->save());
    // Ids 2 and 3 are left after the first note is removed. The next id is 4: a gap below the
    // highest is not filled.
    EXPECT_EQ(addNote(*c, "4")->noteId(), 4);

    // A text attribute and an unknown record type are told by ok, not by the value, since 0 is
    // also the proper answer for an empty store.
    EXPECT_FALSE(c->maxValue("Note", "title").ok);
    EXPECT_FALSE(c->maxValue("Nothing", "noteId").ok);
}

TEST_F(ObjectContextTest, SealedValuesAreClearInMemoryAndSealedInTheFile)
{
    {
        auto c = openContext();
        addNote(*c, "n")->setSecret(QStringLiteral("PLAINSECRET"));
        ASSERT_TRUE(c->save());
        EXPECT_FALSE(c->fetch(FetchRequest{"Note", {}}.where("secret", QStringLiteral("PLAINSECRET"))).ok)
            << "sealed attributes cannot be queried";
    }
    // The context is closed by now, so the raw bytes are those a later reader of the disk would
    // find.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();
    EXPECT_FALSE(raw.contains("PLAINSECRET"));
    // This is the secret backwards, as ReversingSealer writes it. Finding it shows that the value
    // did reach the file, so the check above does not pass merely because nothing was written.
    EXPECT_TRUE(raw.contains("TERCESNIALP"));

    auto c = openContext();
    EXPECT_EQ(notes(*c).value(0)->secret(), QStringLiteral("PLAINSECRET"));
}

TEST_F(ObjectContextTest, FileThatIsNoStoreEndsTheProgramAndIsLeftUntouched)
{
    // The sentence has 38 characters, so this makes 7600 bytes, well beyond the 100-byte header of
    // an SQLite file. The file is refused for its content and not for being too short.
    const QByteArray garbage = QByteArray("this is not a database, it is a letter").repeated(200);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    ObjectContext c(noteModel(), counted());
    EXPECT_FALSE(c.open(path));
    // A refused open is reported once through the callback, besides the false result.
    EXPECT_EQ(failure.count, 1);
    EXPECT_FALSE(failure.error.isEmpty());
    EXPECT_FALSE(c.isOpen());
    // A fetch on a context that never opened answers with ok unset instead of needing a check by
    // the caller.
    EXPECT_FALSE(c.fetch({"Note", {}}).ok);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), garbage);
}

TEST_F(ObjectContextTest, StoreOfOtherRecordTypesIsRefusedUntouchedAndMissingFolderFails)
{
    {
        ObjectModel other;
        // The record type has the same name but a single attribute, so comparing names of record
        // types alone would accept this file.
        other.addEntity({QStringLiteral("Note"), {{QStringLiteral("noteId"), AttributeKind::Integer}}, [] {
                             return std::make_shared<Note>();
                         }});
        ObjectContext c(std::move(other), counted());
        ASSERT_TRUE(c.open(path));
    }
    const qint64 size = QFileInfo(path).size();
    ObjectContext c(noteModel(), counted());
    EXPECT_FALSE(c.open(path));
    EXPECT_EQ(failure.count, 1);
    EXPECT_EQ(QFileInfo(path).size(), size);

    // open() does not create missing folders. Both contexts report to one counter, so this failure
    // is the second.
    ObjectContext nowhere(noteModel(), counted());
    EXPECT_FALSE(nowhere.open(dir.filePath(QStringLiteral("no/such/folder/Halvora.sqlite"))));
    EXPECT_EQ(failure.count, 2);
}

// A file that lacks part of the model is refused and not completed, and so is one that has tables
// but none of the model's. Both must stay byte for byte as they were.
TEST_F(ObjectContextTest, FileMissingSomeRecordTypesOrHoldingOtherTablesGetsNoNewTables)
{
    // The note model and one more record type: a file with only the notes was written by another model.
    auto widerModel = [] {
        ObjectModel model = noteModel();
        model.addEntity({QStringLiteral("Tag"), {{QStringLiteral("tagId"), AttributeKind::Integer}}, [] {
                             return std::make_shared<Note>();
                         }});
        return model;
    };
    // Each case writes its own file. An ASSERT inside such a lambda leaves the lambda and not the
    // test, which then goes on with the file as it is.
    const struct {
        const char* name;
        std::function<void(const QString&)> write;
    } cases[] = {
        {"a record type missing",
         [](const QString& file) {
             // The model here is the narrower one, so the file has the Note table but no Tag
             // table.
             ObjectContext older(noteModel());
             ASSERT_TRUE(older.open(file));
         }},
        {"a table of another program",
         [](const QString& file) {
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
             ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE letters (body TEXT)", nullptr, nullptr, nullptr), SQLITE_OK);
             sqlite3_close(db);
         }},
    };
    int expectedFailures = 0;
    for (const auto& k : cases) {
        // The case name gives the file name: "a record type missing" becomes
        // "a_record_type_missing.sqlite".
        const QString file = dir.filePath(QString::fromLatin1(k.name).replace(QLatin1Char(' '), QLatin1Char('_')) +
                                          QStringLiteral(".sqlite"));
        k.write(file);
        QFile before(file);
        ASSERT_TRUE(before.open(QIODevice::ReadOnly)) << k.name;
        // The contents are taken before the open under test, so an added table or even a touched
        // header would show.
        const QByteArray bytes = before.readAll();
        before.close();

        ObjectContext c(widerModel(), counted());
        EXPECT_FALSE(c.open(file)) << k.name;
        EXPECT_FALSE(c.isOpen()) << k.name;
        EXPECT_EQ(failure.count, ++expectedFailures) << k.name;
        QFile after(file);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly)) << k.name;
        EXPECT_EQ(after.readAll(), bytes) << k.name;
    }
    // A new, empty file still gets every table.
    ObjectContext fresh(widerModel(), counted());
    EXPECT_TRUE(fresh.open(dir.filePath(QStringLiteral("fresh.sqlite"))));
    EXPECT_TRUE(fresh.fetch({QStringLiteral("Tag"), {}}).ok);
}

TEST_F(ObjectContextTest, FailedSaveRollsBackEndsTheProgramAndKeepsTheWorkPending)
{
    auto c = openContext();
    addNote(*c, "first");
    ASSERT_TRUE(c->save());
    // A second connection to the same file sees committed data alone, so its fetches tell what the
    // failed saves left behind.
    ObjectContext reader(noteModel(), counted());
    reader.setSealer(std::make_shared<ReversingSealer>());
    ASSERT_TRUE(reader.open(path));

    // Sealing fails inside the transaction, after "second" was already inserted: nothing may stay.
    addNote(*c, "second");
    addNote(*c, "third")->setSecret("s");
    // Without a sealer the secret of "third" cannot be sealed, which makes the save fail. The
    // value is not written in clear instead.
    c->setSealer(nullptr);
    EXPECT_FALSE(c->save());
    EXPECT_EQ(failure.count, 1);
    // Failed work stays pending: "second" and "third" are not entered again and are still written
    // by the last save.
    EXPECT_TRUE(c->hasChanges());
    EXPECT_EQ(titles(notes(reader)), QStringList{"first"});

    // Another connection holds the write lock past the busy time-out: the database refuses the
    // transaction.
    c->setSealer(std::make_shared<ReversingSealer>());
    // With a time-out of 0 a locked file is refused at once, which keeps the test short.
    c->setBusyTimeout(0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock straight away, while a plain BEGIN would wait for the
    // first statement. Other connections can still read.
    ASSERT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(c->save());
    EXPECT_EQ(failure.count, 2);
    EXPECT_FALSE(failure.detail.isEmpty());
    // The foreign lock must be gone before the next save, which would otherwise fail just like the
    // one before.
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);

    EXPECT_TRUE(c->save());
    EXPECT_EQ(titles(notes(reader)), (QStringList{"first", "second", "third"}));
}

TEST_F(ObjectContextTest, RemovingAPendingRecordDropsItAndQueriesOfUnknownAttributesFail)
{
    auto c = openContext();
    auto n = addNote(*c, "gone");
    // The note was never saved, so there is no row to delete. Insert and removal cancel out, which
    // is why no change remains.
    c->remove(n);
    EXPECT_TRUE(n->isDeleted());
    EXPECT_FALSE(c->hasChanges());
    EXPECT_TRUE(notes(*c).isEmpty());
    // An unknown attribute makes the fetch fail instead of matching nothing, so a misspelt name is
    // not taken for an empty result.
    EXPECT_FALSE(c->fetch(FetchRequest{"Note", {}}.where("nope", 1)).ok);
    // An unknown record type gives a null pointer, which callers of the insert by name have to
    // check.
    EXPECT_EQ(c->insert(QStringLiteral("Nothing")), nullptr);
}

TEST(StoreLocation, MakesPrivateFolders)
{
    QTemporaryDir dir;
    // Neither "a" nor "a/b" exists yet, so the parent has to be made as well.
    const QString path = dir.filePath(QStringLiteral("a/b"));
    ASSERT_TRUE(StoreLocation::makePrivateDirectory(path));
    EXPECT_EQ(mode(path), 0700u);
}

} // namespace

// One round makes the context insert, update, select and delete, and also ask for the highest id
// through addNote(). If values were pasted into the statements, or statements dropped after use,
// the number prepared would grow with the rounds.
TEST_F(ObjectContextTest, EachShapeOfStatementIsPreparedOnceAndKept)
{
    auto c = openContext();
    auto round = [&](int i) {
        // The titles differ from round to round, so the statements have to take them as bound
        // values.
        auto n = addNote(*c, QString::number(i));
        ASSERT_TRUE(c->save());
        n->setTitle(QStringLiteral("changed"));
        ASSERT_TRUE(c->save());
        EXPECT_EQ(notes(*c, FetchRequest{"Note", {}}.where("noteId", n->noteId())).size(), 1);
        c->remove(n);
        ASSERT_TRUE(c->save());
    };
    round(0);
    // The first round may prepare what it needs. The nineteen that follow must add nothing to this
    // number.
    const quint64 kept = c->statementsPrepared();
    EXPECT_GT(kept, 0u);
    for (int i = 1; i < 20; ++i)
        round(i);
    EXPECT_EQ(c->statementsPrepared(), kept);
    EXPECT_TRUE(notes(*c).isEmpty());
}

// A reader (a backup, "sqlite3 .dump") holding the file: the save waits for it within the busy
// time-out, and past it fails as a store failure with the file byte for byte as it was.
TEST_F(ObjectContextTest, ASaveWaitsForAReaderHoldingTheFile)
{
    auto c = openContext();
    addNote(*c, "first");
    ASSERT_TRUE(c->save());

    // A read transaction in another thread: it holds the file until told to let go.
    class Reader
    {
    public:
        // The thread is started in the body, when the promises and the flag it uses already exist.
        // The file name is captured by value because the thread may outlive the argument.
        explicit Reader(const QString& file)
        {
            m_thread = std::thread([this, file] {
                sqlite3* db = nullptr;
                sqlite3_stmt* stmt = nullptr;
                // BEGIN alone locks nothing in SQLite. The first step reads a row and takes the
                // shared lock, and the statement is left unfinished so that the lock stays.
                const bool reading = sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY,
                                                     nullptr) == SQLITE_OK &&
                                     sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
                                     sqlite3_prepare_v2(db, "SELECT * FROM Note", -1, &stmt, nullptr) == SQLITE_OK &&
                                     sqlite3_step(stmt) == SQLITE_ROW;
                // The outcome is passed on in both cases. A reader that could not start would
                // otherwise leave holding() waiting forever.
                m_holding.set_value(reading);
                m_release.get_future().wait();
                // The statement is finalized before COMMIT, so that no open read keeps the lock
                // when the transaction ends.
                sqlite3_finalize(stmt);
                sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
                sqlite3_close(db);
            });
        }
        // Releasing comes before the join, since the thread waits for the release. Destroying a
        // std::thread that was not joined would end the program.
        ~Reader()
        {
            release();
            m_thread.join();
        }
        // Blocks until the thread has the lock or has failed to get it. Call it once for each
        // reader: a promise gives out its future a single time.
        bool holding() { return m_holding.get_future().get(); }
        // Both the watcher thread and the destructor may call this. The exchange lets one of them
        // through, because setting a promise twice throws.
        void release()
        {
            if (!m_released.exchange(true))
                m_release.set_value();
        }

    private:
        std::promise<bool> m_holding;
        std::promise<void> m_release;
        std::atomic<bool> m_released{false};
        std::thread m_thread;
    };

    // Past a short time-out the save gives up: nothing written, the work kept for the next save.
    {
        Reader reader(path);
        ASSERT_TRUE(reader.holding());
        QFile before(path);
        ASSERT_TRUE(before.open(QIODevice::ReadOnly));
        // Read while the other thread holds its lock; readers do not exclude each other, so this
        // works beside it.
        const QByteArray bytes = before.readAll();
        // Twenty milliseconds are enough here, as this reader lets go only when its scope ends.
        c->setBusyTimeout(20);
        // Adding the note reads the highest id from the file, which a shared lock permits. It is
        // the save that has to wait for the reader.
        addNote(*c, "second");
        EXPECT_FALSE(c->save());
        EXPECT_EQ(failure.count, 1);
        EXPECT_TRUE(c->hasChanges());
        QFile after(path);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), bytes);
    }

    // Within the time-out the save waits: the reader lets go once the save has begun writing (its
    // journal is there), and the save then completes.
    c->setBusyTimeout(ObjectContext::defaultBusyTimeoutMs);
    Reader reader(path);
    ASSERT_TRUE(reader.holding());
    // SQLite creates the rollback journal when a transaction starts to change the file, so its
    // presence means that the save is under way. The four-second limit lets go of the reader even
    // if no journal appears, so that the test cannot hang.
    std::thread watcher([&reader, journal = path + QStringLiteral("-journal")] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(4);
        while (!QFile::exists(journal) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        reader.release();
    });
    // Runs in this thread while the watcher releases the reader from another. The work is the note
    // left pending by the failed save above.
    EXPECT_TRUE(c->save());
    watcher.join();
    // Still the one failure from the first part: waiting for a lock and then getting it is not
    // reported.
    EXPECT_EQ(failure.count, 1);
    EXPECT_FALSE(c->hasChanges());
    auto again = openContext();
    EXPECT_EQ(titles(notes(*again)), (QStringList{"first", "second"}));
}

// A store that holds its lock between transactions keeps every other connection out until it lets go,
// and reads and saves as before meanwhile.
TEST_F(ObjectContextTest, AStoreHoldingItsLockKeepsOtherConnectionsOutUntilItLetsGo)
{
    auto c = openContext();
    // From here on the lock is kept after a transaction, so the two saves and the fetch below run
    // without giving it up in between.
    c->setHoldsLockBetweenTransactions(true);
    addNote(*c, "first");
    ASSERT_TRUE(c->save());
    addNote(*c, "second");
    ASSERT_TRUE(c->save());
    EXPECT_EQ(titles(notes(*c)), (QStringList{"first", "second"}));

    // A plain SQLite connection has no busy time-out unless one is set, so a locked file makes
    // this return false at once. The chain stops at the first failing call; finalize and close
    // accept a null pointer, so the clean-up fits each outcome.
    const auto otherReads = [this] {
        sqlite3* db = nullptr;
        sqlite3_stmt* stmt = nullptr;
        const bool read =
            sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db, "SELECT count(*) FROM Note", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW;
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return read;
    };
    EXPECT_FALSE(otherReads());

    // Letting go takes effect at the store's next transaction.
    c->setHoldsLockBetweenTransactions(false);
    // This fetch is the transaction at which the lock is dropped. Without it the other connection
    // would still be kept out in the next check.
    EXPECT_EQ(notes(*c).size(), 2);
    EXPECT_TRUE(otherReads());
    EXPECT_EQ(failure.count, 0);
}

// Sealed values are opened when first read, not by the fetch.
namespace
{

// The sealed column as the file holds it, in store order ("<null>" for an unset value).
QStringList sealedColumn(const QString& file)
{
    QStringList out;
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT secret FROM Note ORDER BY rowid", -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            // The pointer is null for SQL NULL and otherwise stays valid until the next step, so
            // the text is copied into a QString right away.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            out.append(text ? QString::fromUtf8(text) : QStringLiteral("<null>"));
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return out;
}

// Alters the file behind the store's back, through a connection that is closed again before
// returning. A context that holds the same records in memory does not learn of it.
void execOn(const QString& file, const QByteArray& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sql.constData();
    sqlite3_close(db);
}

QByteArray fileBytes(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Seven characters: three letters, a space and three digits. Repeated fifty times it gives a
// secret of 350 characters outside ASCII.
const QString persian = QStringLiteral("\u0631\u0645\u0632 \u06F1\u06F2\u06F3");

} // namespace

// Adds files sealed by CountingSealer and a way to open them with a chosen sealer. Writing uses a
// sealer object of its own, so the counters of the member start at zero for the context under
// test.
class DeferredOpeningTest : public ObjectContextTest
{
protected:
    // Four notes: a secret, an empty one (a value), none, and a long Persian one.
    void writeNotes()
    {
        auto c = openContext();
        // This replaces the sealer from openContext() before a secret is set, so the file holds
        // numbered values alone.
        c->setSealer(std::make_shared<CountingSealer>());
        for (int i = 0; i < 4; ++i)
            addNote(*c, QStringLiteral("note %1").arg(i));
        // The third note is skipped below, which leaves its column NULL. Its neighbours hold an
        // empty text, which is sealed like other values.
        auto all = notes(*c);
        all[0]->setSecret(QStringLiteral("6037991234567890"));
        all[1]->setSecret(QStringLiteral(""));
        all[3]->setSecret(persian.repeated(50));
        ASSERT_TRUE(c->save());
    }
    // The sealer may be null, which is how a test opens a store that cannot open its sealed
    // values. Opening the file succeeds nevertheless.
    std::unique_ptr<ObjectContext> openWith(std::shared_ptr<const ValueSealer> s)
    {
        auto c = std::make_unique<ObjectContext>(noteModel(), counted());
        c->setSealer(std::move(s));
        EXPECT_TRUE(c->open(path));
        return c;
    }
    const std::shared_ptr<CountingSealer> sealer = std::make_shared<CountingSealer>();
};

TEST_F(DeferredOpeningTest, AValueReadAfterTheFetchIsTheOneWrittenAndIsOpenedOnce)
{
    writeNotes();
    auto c = openWith(sealer);
    const auto all = notes(*c);
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(sealer->opens, 0) << "the fetch opens nothing";
    EXPECT_EQ(titles(all), (QStringList{"note 0", "note 1", "note 2", "note 3"}));
    EXPECT_EQ(sealer->opens, 0) << "reading other attributes opens nothing";

    // The third number runs on through the table, so the order of the rows matters: 1 after the
    // first secret, 2 after the empty one, still 2 after the unset one, and 3 after the long one.
    const struct {
        int note;
        QString expected;
        int opens; // sealed values opened so far: an unset one has nothing to open
    } cases[] = {
        {0, QStringLiteral("6037991234567890"), 1},
        {1, QStringLiteral(""), 2},
        {2, QString(), 2},
        {3, persian.repeated(50), 3},
    };
    for (const auto& k : cases) {
        // The second reading must give the same answer without another opening, so the opened
        // value is kept in the record.
        for (int round = 0; round < 2; ++round) {
            const QString read = all[k.note]->secret();
            EXPECT_EQ(read, k.expected) << k.note;
            // Comparing texts is not enough, since Qt treats null and empty as equal. The null
            // state is therefore checked on its own.
            EXPECT_EQ(read.isNull(), k.expected.isNull()) << k.note << ": empty is a value, unset is not";
            EXPECT_EQ(all[k.note]->value(QStringLiteral("secret")).isValid(), !k.expected.isNull()) << k.note;
            EXPECT_EQ(sealer->opens, k.opens) << k.note << " round " << round << ": opened once, then kept";
        }
    }
    // A second fetch hands out the same records with their opened values.
    EXPECT_EQ(notes(*c).value(0)->secret(), QStringLiteral("6037991234567890"));
    EXPECT_EQ(sealer->opens, 3);
    EXPECT_EQ(failure.count, 0);
    EXPECT_FALSE(c->hasChanges()) << "opening a value is no change";
}

// A fetched record carries what it needs to open its values, so neither a new sealer in the
// context nor the end of the context takes them away. One note is read after each of the two
// events.
TEST_F(DeferredOpeningTest, ARecordOutlivingItsContextStillOpensItsValuesWithTheSealerOfItsFetch)
{
    writeNotes();
    auto c = openWith(sealer);
    const auto all = notes(*c);
    c->setSealer(std::make_shared<UpperCaseSealer>()); // a later sealer does not change what was read
    EXPECT_EQ(all[0]->secret(), QStringLiteral("6037991234567890"));
    c.reset();
    EXPECT_EQ(all[3]->secret(), persian.repeated(50));
    EXPECT_EQ(failure.count, 0);
}

// The sealer counts its calls and gives a new number to each sealed value, so a secret that was
// opened or sealed again without need shows in the counters or in the column.
TEST_F(DeferredOpeningTest, AValueNeverReadSurvivesASaveByteForByte)
{
    writeNotes();
    const QStringList before = sealedColumn(path);
    ASSERT_EQ(before.size(), 4);
    ASSERT_EQ(before[2], QStringLiteral("<null>"));

    auto c = openWith(sealer);
    auto all = notes(*c);
    // Changes to every other attribute, a deletion and a new record, in one save.
    all[0]->setTitle(QStringLiteral("renamed"));
    all[1]->setPinned(true);
    all[3]->setKind(StoredObject::oneByte(7));
    c->remove(all[2]);
    addNote(*c, QStringLiteral("new"))->setSecret(QStringLiteral("fresh"));
    ASSERT_TRUE(c->save());
    EXPECT_EQ(sealer->opens, 0) << "nothing was read, nothing opened";
    EXPECT_EQ(sealer->seals, 1) << "only the new record's value is sealed";

    // Row three was deleted, so the rows move up: the old fourth value is now at index 2 and the
    // new note at index 3. The number in "n1:" belongs to this context's sealer, which had sealed
    // nothing before.
    const QStringList after = sealedColumn(path);
    ASSERT_EQ(after.size(), 4);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(after[2], before[3]);
    EXPECT_TRUE(after[3].startsWith(QStringLiteral("n1:Note.secret:"))) << qPrintable(after[3]);

    // A save with nothing changed writes nothing at all.
    const QByteArray bytes = fileBytes(path);
    // Reading opens the secret, but an opened value is no change, and so the save below has
    // nothing to write.
    EXPECT_EQ(all[0]->secret(), QStringLiteral("6037991234567890"));
    EXPECT_FALSE(c->hasChanges());
    ASSERT_TRUE(c->save());
    EXPECT_EQ(fileBytes(path), bytes);

    auto reopened = openWith(std::make_shared<CountingSealer>());
    const auto again = notes(*reopened);
    ASSERT_EQ(again.size(), 4);
    EXPECT_EQ(again[0]->title(), QStringLiteral("renamed"));
    EXPECT_EQ(again[0]->secret(), QStringLiteral("6037991234567890"));
    EXPECT_EQ(again[1]->secret(), QStringLiteral(""));
    EXPECT_EQ(again[2]->secret(), persian.repeated(50));
    EXPECT_EQ(again[3]->secret(), QStringLiteral("fresh"));
    EXPECT_EQ(failure.count, 0);
}

// A value that does not open is never read as a value: the fetch still succeeds (nothing is opened
// there), the read reports the store failure once and answers unset, and the context then reads and
// writes nothing more, the file byte for byte as it was.
TEST_F(DeferredOpeningTest, ASealedValueThatDoesNotOpenFailsClosedWhenRead)
{
    // Each case makes the first note's secret unopenable in another way. The first update turns
    // "n1:Note.secret:" into "x1:Note.secret:", so the leading letter is wrong; the second turns
    // it into "n1:Note.title:", so the context no longer fits.
    const struct {
        const char* name;
        std::function<std::shared_ptr<const ValueSealer>()> sealer;
        QByteArray damage; // SQL run on the file before it is opened
    } cases[] = {
        {"another wrapping key", [] { return std::make_shared<UpperCaseSealer>(); }, {}},
        {"no sealer", [] { return nullptr; }, {}},
        {"damaged bytes", [] { return std::make_shared<CountingSealer>(); },
         "UPDATE Note SET secret = 'x' || substr(secret, 2) WHERE rowid = 1"},
        {"a value moved from another attribute", [] { return std::make_shared<CountingSealer>(); },
         "UPDATE Note SET secret = replace(secret, 'Note.secret', 'Note.title') WHERE rowid = 1"},
    };
    // The count runs on over the cases. Each adds two failures, one for the unreadable value and
    // one for the refused save, so it is 8 at the end.
    int expected = 0;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Starting from no file gives the notes the row numbers 1 to 4 again, which the updates by
        // rowid depend on.
        QFile::remove(path);
        writeNotes();
        if (!k.damage.isEmpty())
            execOn(path, k.damage);
        // Taken after the damage, so the comparison at the end is with the damaged file and shows
        // that the store did not alter it further.
        const QByteArray raw = fileBytes(path);

        auto c = openWith(k.sealer());
        const auto fetched = c->fetch({"Note", {}});
        ASSERT_TRUE(fetched.ok);
        const auto all = c->cast<Note>(fetched.objects);
        ASSERT_EQ(all.size(), 4);
        EXPECT_EQ(all[0]->title(), QStringLiteral("note 0"));
        EXPECT_EQ(failure.count, expected);

        // The second round shows that the failure is reported at the first reading alone, while
        // the answer stays unset.
        for (int round = 0; round < 2; ++round) {
            const QString read = all[0]->secret();
            EXPECT_TRUE(read.isNull()) << "never the sealed text, never an empty text: " << qPrintable(read);
            EXPECT_FALSE(all[0]->value(QStringLiteral("secret")).isValid());
        }
        EXPECT_EQ(failure.count, ++expected) << "reported once";
        EXPECT_EQ(failure.error, QLatin1String(StoreErrors::sealedValueUnopenable));
        EXPECT_TRUE(failure.detail.startsWith(QStringLiteral("Note.secret ("))) << qPrintable(failure.detail);
        EXPECT_TRUE(failure.detail.contains(path));
        EXPECT_TRUE(c->hasFailed());

        // Unset values stay unset; what opens still opens (it was read before the failure).
        EXPECT_TRUE(all[2]->secret().isNull());
        EXPECT_EQ(failure.count, expected);
        // After the failure the context refuses fetches. The caller learns it from ok, as the
        // counter does not move.
        EXPECT_FALSE(c->fetch({"Note", {}}).ok);
        EXPECT_EQ(failure.count, expected) << "the stopped store reports no second read failure";

        all[1]->setTitle(QStringLiteral("written after the failure"));
        c->insert<Note>()->setTitle(QStringLiteral("new after the failure"));
        // The two pending records are ordinary ones. The save is refused because the store has
        // stopped, and it is reported under an error of its own.
        EXPECT_FALSE(c->save());
        EXPECT_EQ(failure.count, ++expected);
        EXPECT_EQ(failure.error, QLatin1String(StoreErrors::stopped));
        // The context is closed before the last comparison, so that a write made while closing
        // would be seen as well.
        c.reset();
        EXPECT_EQ(fileBytes(path), raw);
    }
}

// With a damaged value among good ones, the good ones read as written until the damaged one is read.
TEST_F(DeferredOpeningTest, OnlyTheDamagedValueFailsAndOnlyWhenItIsRead)
{
    writeNotes();
    // Row 4 is the fourth note, all[3] below. The first two secrets are read before it and must
    // open as usual.
    execOn(path, "UPDATE Note SET secret = 'x' || substr(secret, 2) WHERE rowid = 4");
    auto c = openWith(sealer);
    const auto all = notes(*c);
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(all[0]->secret(), QStringLiteral("6037991234567890"));
    EXPECT_EQ(all[1]->secret(), QStringLiteral(""));
    EXPECT_EQ(failure.count, 0);
    EXPECT_FALSE(c->hasFailed());
    EXPECT_TRUE(all[3]->secret().isNull());
    EXPECT_EQ(failure.count, 1);
    // One unopenable value stops the whole context, not just the record it belongs to.
    EXPECT_TRUE(c->hasFailed());
}

// The changes combine reading and writing of one secret in different orders. Replacing or
// unsetting a secret does not need the old value, so it must not open it; a value read but left
// alone must not be sealed again.
TEST_F(DeferredOpeningTest, AnObjectChangedAroundADeferredValueSavesRight)
{
    const struct {
        const char* name;
        std::function<void(Note&)> change;
        QString title;
        QString secret;
        // It is 1 where the stored secret is read before it is replaced, and 0 where the first
        // access is a write: reading back a newly set value opens nothing.
        int opens; // opened while changing and saving
    } cases[] = {
        {"read, then another attribute changed",
         [](Note& n) {
             EXPECT_EQ(n.secret(), QStringLiteral("6037991234567890"));
             n.setTitle(QStringLiteral("t"));
         },
         QStringLiteral("t"), QStringLiteral("6037991234567890"), 1},
        {"read, then changed",
         [](Note& n) {
             EXPECT_EQ(n.secret(), QStringLiteral("6037991234567890"));
             n.setSecret(QStringLiteral("changed"));
         },
         QStringLiteral("note 0"), QStringLiteral("changed"), 1},
        {"changed without a read", [](Note& n) { n.setSecret(QStringLiteral("blind")); }, QStringLiteral("note 0"),
         QStringLiteral("blind"), 0},
        {"unset without a read", [](Note& n) { n.setSecret(QString()); }, QStringLiteral("note 0"), QString(), 0},
        {"changed, then read",
         [](Note& n) {
             n.setSecret(QStringLiteral("new"));
             EXPECT_EQ(n.secret(), QStringLiteral("new"));
         },
         QStringLiteral("note 0"), QStringLiteral("new"), 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        QFile::remove(path);
        writeNotes();
        const QStringList before = sealedColumn(path);
        {
            auto sealing = std::make_shared<CountingSealer>();
            auto c = openWith(sealing);
            auto all = notes(*c);
            k.change(*all[0]);
            EXPECT_TRUE(c->hasChanges());
            ASSERT_TRUE(c->save());
            EXPECT_EQ(sealing->opens, k.opens);
            // The condition covers both ways of having nothing to seal, an unset secret and the
            // original one. The remaining cases seal exactly one value.
            EXPECT_EQ(sealing->seals, k.secret.isNull() || k.secret == QStringLiteral("6037991234567890") ? 0 : 1)
                << "only a changed value is sealed again";
        }
        // The context has gone out of scope, so the column is read from a closed store.
        const QStringList after = sealedColumn(path);
        ASSERT_EQ(after.size(), 4);
        EXPECT_EQ(after.mid(1), before.mid(1)) << "the other records' values are untouched";
        // Three outcomes are possible: NULL for an unset secret, the old bytes for one that was
        // not changed, and a new value that starts with this sealer's first number and does not
        // show the clear text.
        if (k.secret.isNull())
            EXPECT_EQ(after[0], QStringLiteral("<null>"));
        else if (k.secret == QStringLiteral("6037991234567890"))
            EXPECT_EQ(after[0], before[0]) << "a value read but not changed is not written again";
        else
            EXPECT_TRUE(after[0].startsWith(QStringLiteral("n1:")) && !after[0].contains(k.secret)) << "sealed";
        auto c = openWith(std::make_shared<CountingSealer>());
        const auto all = notes(*c);
        EXPECT_EQ(all[0]->title(), k.title);
        EXPECT_EQ(all[0]->secret(), k.secret);
        // Checked apart from the text, because an unset secret and an empty one would compare as
        // equal.
        EXPECT_EQ(all[0]->secret().isNull(), k.secret.isNull());
        EXPECT_EQ(all[3]->secret(), persian.repeated(50));
    }
    EXPECT_EQ(failure.count, 0);
}

// The context keeps a stored record only while someone else holds it: a long run that reads many
// records keeps none of them, and a record let go is read again from the file when it is next asked for.
TEST_F(ObjectContextTest, AStoredRecordNobodyHoldsIsLetGoAndReadAgainFromTheFile)
{
    // The notes in the loop below are held by nobody but the context. It has to keep them while
    // they are pending and may let them go once they are saved.
    auto c = openContext();
    for (int i = 0; i < 3; ++i)
        addNote(*c, QStringLiteral("note %1").arg(i))->setSecret(QStringLiteral("secret %1").arg(i));
    ASSERT_TRUE(c->save());
    EXPECT_EQ(c->recordsInMemory(), 0u) << "saved records nobody holds are let go";

    // Ids start at 1 and the titles at 0, so the note with id 2 is "note 1", at index 1 of a full
    // fetch.
    const FetchRequest second = FetchRequest{QStringLiteral("Note"), {}}.where(QStringLiteral("noteId"), 2);
    std::weak_ptr<Note> dropped;
    {
        const auto held = notes(*c, second).value(0);
        ASSERT_TRUE(held);
        // The full fetch brings the other two notes into memory for the length of this expression.
        // They are gone again when the count is taken.
        EXPECT_EQ(notes(*c).value(1).get(), held.get()) << "a held record is the same object on every fetch";
        EXPECT_EQ(c->recordsInMemory(), 1u) << "only the held one is kept";
        dropped = held;
    }
    // A weak pointer watches the record without keeping it alive, so it shows that the context has
    // no owning pointer of its own left.
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(c->recordsInMemory(), 0u);

    // Read again, it has the values it was saved with, its sealed one included.
    const auto reread = notes(*c, second).value(0);
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->title(), QStringLiteral("note 1"));
    EXPECT_EQ(reread->secret(), QStringLiteral("secret 1"));
    EXPECT_FALSE(reread->hasChanges());

    // The file changed behind the context (only a test does that): the held record keeps what it read,
    // the ones let go come from the file.
    execOn(path, "UPDATE Note SET title = 'from the file'");
    // The middle note is still held through reread and keeps its title. Its neighbours were let
    // go, so this fetch builds them anew with the changed text.
    EXPECT_EQ(titles(notes(*c)), (QStringList{"from the file", "note 1", "from the file"}));
    EXPECT_EQ(notes(*c).value(1).get(), reread.get());

    // Reading on and on keeps nothing more.
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(notes(*c, FetchRequest{QStringLiteral("Note"), {}}.where(QStringLiteral("noteId"), i % 3 + 1)).size(),
                  1);
    // The 300 fetches go through the ids 1, 2, 3 in turn. The one record left is the one held by
    // reread.
    EXPECT_EQ(c->recordsInMemory(), 1u);
    EXPECT_EQ(failure.count, 0);
}

// A change, a deletion or a new record whose caller lets the record go before the save is still
// saved by the save; a save that fails keeps it pending, and the next one writes it.
TEST_F(ObjectContextTest, APendingChangeOfARecordLetGoIsSavedAndOutlivesAFailedSave)
{
    // In each case the record is let go inside the lambda, so the pending work survives only if
    // the context itself holds on to the record.
    const struct {
        const char* name;
        std::function<void(ObjectContext&)> change;
        QStringList expected;
    } cases[] = {
        {"changed",
         [this](ObjectContext& c) {
             // This local pointer is the last one outside the context and ends with the lambda,
             // before the save.
             const auto a = notes(c).value(0);
             a->setTitle(QStringLiteral("a2"));
             a->setSecret(QStringLiteral("new secret"));
         },
         {"a2", "b"}},
        {"deleted", [this](ObjectContext& c) { c.remove(notes(c).value(0)); }, {"b"}},
        {"new", [](ObjectContext& c) { c.insert<Note>()->setTitle(QStringLiteral("c")); }, {"a", "b", "c"}},
    };
    // Each case causes one failed save, so the shared counter reaches 1, 2 and 3.
    int failures = 0;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // The context of the previous round is gone by now, so the file can be removed and the
        // next case starts from an empty store.
        QFile::remove(path);
        auto c = openContext();
        addNote(*c, QStringLiteral("a"))->setSecret(QStringLiteral("old secret"));
        addNote(*c, QStringLiteral("b"));
        ASSERT_TRUE(c->save());
        k.change(*c);
        EXPECT_TRUE(c->hasChanges());
        EXPECT_EQ(titles(notes(*c)), k.expected) << "the pending state, with nobody holding the record";

        // Another connection holds the write lock past the busy time-out: the save fails.
        c->setBusyTimeout(0);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        EXPECT_FALSE(c->save());
        EXPECT_EQ(failure.count, ++failures);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        EXPECT_TRUE(c->hasChanges());
        EXPECT_EQ(titles(notes(*c)), k.expected) << "kept pending after the failed save";

        // The foreign transaction has been rolled back, so the lock is free and the same pending
        // work goes through without being entered again.
        ASSERT_TRUE(c->save());
        EXPECT_FALSE(c->hasChanges());
        EXPECT_EQ(c->recordsInMemory(), 0u) << "settled, and nobody holds them";
        c.reset();
        auto reopened = openContext();
        const auto saved = notes(*reopened);
        EXPECT_EQ(titles(saved), k.expected);
        // The first title tells the case: "a2" has the new secret, "a" kept the old one, and after
        // the deletion "b" comes first, which never had a secret.
        EXPECT_EQ(saved.value(0)->secret(), k.expected.value(0) == QStringLiteral("a2")  ? QStringLiteral("new secret")
                                            : k.expected.value(0) == QStringLiteral("a") ? QStringLiteral("old secret")
                                                                                         : QString());
    }
}

namespace
{

// A record class with its own field list, as the client's records have.
class Listed : public StoredObject
{
public:
    static constexpr const char* entityName = "Listed";
    struct F {
        static constexpr StoredField::Integer listedId{"listedId"};
        static constexpr StoredField::Text label{"label"};
        static constexpr StoredField::Bytes code{"code"};
        static constexpr StoredField::Flag done{"done"};
    };
    // StoredField::entityOf() builds the record type from the class, so the position of a field in
    // this list is its position in that model. A field added above has to be added here as well.
    static constexpr StoredField::Info fields[] = {F::listedId, F::label, F::code, F::done};

    qint32 listedId() const { return int32(F::listedId); }
    void setListedId(qint32 v) { setInt32(F::listedId, v); }
    QString label() const { return text(F::label); }
    void setLabel(const QString& v) { setText(F::label, v); }
    QByteArray code() const { return bytes(F::code); }
    void setCode(const QByteArray& v) { setBytes(F::code, v); }
    bool done() const { return flag(F::done); }
    void setDone(bool v) { setFlag(F::done, v); }
};

// Unlike noteModel(), this names no attribute: names, kinds and order come from the class.
ObjectModel listedModel()
{
    ObjectModel model;
    model.addEntity(StoredField::entityOf<Listed>());
    return model;
}

// The same record type described by names alone, in another order; and one without "done".
ObjectModel listedByName(bool withDone)
{
    // With "done" put in front, the order is done, code, label, listedId, so listedId is at 3
    // instead of 0. Reading by the position in the class's own list would return another field's
    // value.
    QList<AttributeDescription> attributes{{QStringLiteral("code"), AttributeKind::Bytes},
                                           {QStringLiteral("label"), AttributeKind::Text},
                                           {QStringLiteral("listedId"), AttributeKind::Integer}};
    if (withDone)
        attributes.prepend({QStringLiteral("done"), AttributeKind::Boolean});
    ObjectModel model;
    model.addEntity({QStringLiteral("Listed"), attributes, [] { return std::make_shared<Listed>(); }});
    return model;
}

} // namespace

// A field is read at the position its record's list gives it; in a record type described otherwise
// (by names, in another order, or without it) it is found by name, or is unset and not written.
TEST_F(ObjectContextTest, FieldsReadTheirOwnValueWhateverTheRecordTypeLooksLike)
{
    // The list-based model comes first and again last, with other layouts in between, so a
    // position remembered from one model and used for the next would be noticed.
    const struct {
        const char* name;
        std::function<ObjectModel()> model;
        bool hasDone;
    } cases[] = {
        {"by its list", listedModel, true},
        {"by names, another order", [] { return listedByName(true); }, true},
        {"by names, without done", [] { return listedByName(false); }, false},
        {"by its list again", listedModel, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own file, as a store written with one model is refused by a context
        // with a different one.
        const QString file = dir.filePath(QStringLiteral("listed%1.sqlite").arg(++n));
        {
            ObjectContext context(c.model(), counted());
            ASSERT_TRUE(context.open(file));
            auto a = context.insert<Listed>();
            a->setListedId(7);
            a->setLabel(QStringLiteral("seven"));
            a->setCode(StoredObject::oneByte(0x2A));
            // In the model without "done" this setter has no effect that can be read back: done()
            // answers false and the save still succeeds.
            a->setDone(true);
            EXPECT_EQ(a->done(), c.hasDone);
            ASSERT_TRUE(context.save());
        }
        // A new context reads the record from the file, so the fields are found again from stored
        // columns and not from the object that was written.
        ObjectContext context(c.model(), counted());
        ASSERT_TRUE(context.open(file));
        const auto found = context.cast<Listed>(context.fetch({QStringLiteral("Listed"), {}}).objects);
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found[0]->listedId(), 7);
        EXPECT_EQ(found[0]->label(), QStringLiteral("seven"));
        EXPECT_EQ(found[0]->code(), QByteArray(1, char(0x2A)));
        EXPECT_EQ(found[0]->done(), c.hasDone);
    }
    EXPECT_EQ(failure.count, 0);
}

// A fetch gives stored records in row order, changed ones (held or not) in their place, read again
// or kept, and new ones last.
TEST_F(ObjectContextTest, AFetchKeepsRowOrderAcrossHeldChangedAndLetGoRecords)
{
    auto c = openContext();
    for (int i = 1; i <= 8; ++i)
        addNote(*c, QStringLiteral("n%1").arg(i));
    ASSERT_TRUE(c->save());
    // These three keep their records alive past the block. The other five are let go with the
    // list, so the next fetch has to read them from the file again.
    std::shared_ptr<Note> held, changed, gone;
    {
        const auto all = notes(*c);
        ASSERT_EQ(all.size(), 8);
        held = all[1];    // n2, unchanged
        changed = all[4]; // n5, changed below
        gone = all[6];    // n7, removed below
    }
    changed->setTitle(QStringLiteral("five"));
    c->remove(gone);
    addNote(*c, QStringLiteral("new"));
    // Four sources meet in one list: n2 is held unchanged, "five" is changed in memory at row 5,
    // n7 is left out as removed, and n1, n3, n4, n6 and n8 are read again. The unsaved note has no
    // row yet and comes last.
    EXPECT_EQ(titles(notes(*c)), QStringList({"n1", "n2", "n3", "n4", "five", "n6", "n8", "new"}));
    EXPECT_EQ(notes(*c).value(1).get(), held.get());
    ASSERT_TRUE(c->save());
    // The save gives the new note a row behind the others, so the order is the same as while it
    // was pending.
    EXPECT_EQ(titles(notes(*c)), QStringList({"n1", "n2", "n3", "n4", "five", "n6", "n8", "new"}));
}
