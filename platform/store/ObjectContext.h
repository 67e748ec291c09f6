#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/store/FetchRequest.h"
#include "platform/store/ObjectModel.h"
#include "platform/store/SealedOpening.h"
#include "platform/store/StoreFailure.h"
#include "platform/store/StoredObject.h"
#include "platform/store/StoredRow.h"
#include "platform/store/ValueSealer.h"

struct sqlite3;
struct sqlite3_stmt;

struct StoreError {
    QString error;
    QString detail;
};

// The unit of work over one SQLite file. New records wait in the context until a save and are seen by
// every fetch meanwhile; a save writes all creations, changes and deletions in one transaction. Every
// value reaches SQL as a bound parameter. Used from one thread.
class ObjectContext
{
public:
    // How long a statement waits for another connection (a backup, a reader) to let go of the file
    // before the store gives up.
    static constexpr int defaultBusyTimeoutMs = 5000;

    // A file that cannot be opened, read or saved is handed to the failure's handler.
    explicit ObjectContext(ObjectModel model, StoreFailure failure = StoreFailure());
    ~ObjectContext(); // closes the file; what is not saved is lost
    ObjectContext(const ObjectContext&) = delete;
    ObjectContext& operator=(const ObjectContext&) = delete;

    // Opens the file, creating it (mode 0600) and the tables of the model when missing; an existing
    // file is never emptied or rewritten. A file that cannot be opened, is no database or holds other
    // record types goes to the failure handler; false when the handler returns. An empty
    // file is a new store, unless a journal beside it says that a store was there. A new store is
    // written whole beside the path and renamed onto it, so a creation cut short leaves no store.
    bool open(const QString& filePath);
    bool isOpen() const { return m_db != nullptr; }
    QString filePath() const { return m_path; }
    const ObjectModel& model() const { return *m_model; }

    // Needed before sealed-text attributes are written or read. A record fetched meanwhile opens its
    // sealed values with the sealer in place at its fetch.
    void setSealer(std::shared_ptr<const ValueSealer> sealer);
    // Applies now and to the next open.
    void setBusyTimeout(int milliseconds);
    // Keeps the file locked between transactions, so a transaction no longer checks for other
    // connections and a journal left behind. Only for a store no other process ever reads (a backup
    // would be refused while it is held), such as a fuzzing run's. Applies now and to the next open.
    void setHoldsLockBetweenTransactions(bool hold);

    // Whether the file holds sealed values, and whether the sealer opens them (one value of each
    // sealed attribute is tried). Writes nothing. A read error ends as a store failure: nothing then.
    enum class SealedValues { None, Open, DoNotOpen };
    std::optional<SealedValues> sealedValues(const ValueSealer& sealer);

    // Seals, in one transaction, every value of a sealed attribute that earlier stores kept in the
    // clear (AttributeDescription::clearBefore) and that the store still holds in the clear; the
    // clear bytes are overwritten in the file. Call once the sealer is set, before anything is read.
    // True when nothing is left in the clear; a failure goes to the failure handler (the file keeps
    // the clear values, nothing else changes).
    bool sealClearValues();

    // A read failed or a sealed value did not open: the context reads and writes nothing more, so a
    // damaged store is never taken for an empty one and written over.
    bool hasFailed() const { return m_readState->failed; }

    // A new record of the type, pending until the next save; null for an unknown type.
    std::shared_ptr<StoredObject> insert(const QString& entity);
    template <class T> std::shared_ptr<T> insert() { return std::dynamic_pointer_cast<T>(insert(entityNameOf<T>())); }
    // Deletes the record at the next save (a pending new record is simply dropped).
    void remove(const std::shared_ptr<StoredObject>& object);

    struct FetchResult {
        bool ok = false;
        QList<std::shared_ptr<StoredObject>> objects;
        StoreError error;
    };
    // The records matching every condition, in store order, pending changes included. A read that
    // fails ends as a store failure (and fails the fetch). Sealed values are opened when first read
    // (see StoredObject): one that does not open ends as a store failure there.
    FetchResult fetch(const FetchRequest& request);
    template <class T> QList<std::shared_ptr<T>> cast(const QList<std::shared_ptr<StoredObject>>& objects)
    {
        QList<std::shared_ptr<T>> out;
        out.reserve(objects.size());
        for (const auto& o : objects) {
            if (auto t = std::dynamic_pointer_cast<T>(o))
                out.append(t);
        }
        return out;
    }

    struct RowsResult {
        bool ok = false;
        QList<StoredRow> rows;
        StoreError error;
    };
    // The named attributes of the records fetch() gives for the request: the same records in the same
    // order, pending changes, deletions and new records included, but no record is made for a stored
    // row nobody holds (see StoredRow). For a long list that shows a few attributes of each record.
    // An attribute the type does not have fails the fetch; a read that fails ends as a store failure.
    RowsResult fetchRows(const FetchRequest& request, const QStringList& attributes);
    // The full record of a row from fetchRows: the one in memory (the row's own, or one read since),
    // else the row read again from the file. Null when it was deleted meanwhile or is no longer in the
    // file. A row id another record has taken since is not told apart here: callers check a key.
    std::shared_ptr<StoredObject> record(const StoredRow& row);
    // The full records of the rows, one for each in their order (null where gone, as record()), reading
    // the file once.
    FetchResult records(const QList<StoredRow>& rows);

    struct MaxResult {
        bool ok = false;
        qint64 value = 0; // 0 when no record has a value
        StoreError error;
    };
    // The largest value of an integer attribute over the stored records and the pending new ones.
    MaxResult maxValue(const QString& entity, const QString& attribute);

    bool hasChanges() const;
    // Writes everything pending in one transaction; true when the file holds it (also when there was
    // nothing to write). A failure rolls the file back, goes to the failure handler and
    // leaves the pending work as it was; false when the handler returns. Inside a unit of work it
    // writes nothing and reports success: the unit's end writes.
    [[nodiscard]] bool save();

    // Work that saves at several points (a reply and every effect it has on the records) and must
    // reach the file whole or not at all: while a unit is open, saves only gather, and the end of the
    // outermost unit writes everything pending in one transaction. Fetches see the gathered changes
    // meanwhile. Units nest; the context must outlive them.
    class UnitOfWork
    {
    public:
        explicit UnitOfWork(ObjectContext& context) : m_context(&context) { ++m_context->m_unitDepth; }
        ~UnitOfWork() { (void)commit(); } // ends the unit, writing as commit() does
        UnitOfWork(const UnitOfWork&) = delete;
        UnitOfWork& operator=(const UnitOfWork&) = delete;
        // Ends the unit (once; later calls only report). For the outermost unit, saves what is
        // pending, as save() does; true when nothing is left unsaved.
        [[nodiscard]] bool commit();

    private:
        ObjectContext* m_context;
        bool m_open = true;
        bool m_saved = true;
    };
    bool inUnitOfWork() const { return m_unitDepth > 0; }

    // Statements run against the file since it was opened: lets tests see that a query did not reach it.
    quint64 statementsRun() const { return m_statements; }
    // Statements prepared since the file was opened: each shape of query or change is prepared once.
    quint64 statementsPrepared() const { return quint64(m_prepared.size()); }
    // Records the context keeps track of: the stored ones someone holds and the pending ones. Lets
    // tests see that records nobody holds are let go.
    quint64 recordsInMemory() const;

private:
    friend class StoredObject;
    struct EntityObjects {
        // Stored records by row id, the store order, held weakly: a record nobody holds any more is
        // dropped with its entry (see forget), and the next fetch that finds its row reads it again.
        // While someone holds one, every fetch of its row hands out that same object.
        std::map<qint64, std::weak_ptr<StoredObject>> stored;
        std::vector<std::shared_ptr<StoredObject>> inserted; // in the order of creation
        // Stored records changed or deleted since the last save, held until a save settles them, so a
        // pending change is never lost because its caller let the record go. Fetches and saves look
        // at these alone, so their cost does not grow with the records read so far.
        std::map<qint64, std::shared_ptr<StoredObject>> touched;
    };

    // The records of a type of this context's model.
    EntityObjects& objectsOf(const EntityDescription& entity);
    void noteTouched(const StoredObject& object);
    // A stored record nobody holds is going: its entry goes too, so reading grows nothing.
    void forget(const StoredObject& object);
    const StoreFailure& failure() const { return m_readState->failure; }

    StoreError lastError(int code) const;
    bool exec(const char* sql, StoreError* error);
    bool applyLockingMode(StoreError* error);
    // The statement for the text, prepared on its first use and kept until the file closes; reset
    // and without bindings. Null (and the error) when it cannot be prepared.
    sqlite3_stmt* prepared(const QString& sql, StoreError* error);
    // Steps a statement whose one parameter is a row id: SQLITE_ROW with the row ready, SQLITE_DONE when
    // no row has that id. A statement that was not prepared (prepareError says why), a failed bind or a
    // failed read is reported as a read failure and gives another code.
    int stepRowById(sqlite3_stmt* stmt, const StoreError& prepareError, qint64 rowId);
    void closeFile();
    void rollBack();
    // A read error: logged and handed to the failure handler once; from then on nothing is read or written.
    void readFailed(const StoreError& error);
    bool createIndexes(StoreError* error);
    // Makes a new store file at the path: written whole under another name, then renamed into place.
    bool createStoreFile(const QString& filePath, StoreError* error);
    bool checkOrCreateTables(StoreError* error);
    // One condition of a fetch: the attribute's place and kind, the value in the attribute's shape.
    struct FetchCondition {
        int index;
        AttributeKind kind;
        QVariant value;
    };
    using FetchConditions = QVarLengthArray<FetchCondition, 4>;
    static bool matches(const StoredObject& object, const FetchConditions& conditions);
    std::shared_ptr<StoredObject> materialise(const EntityDescription& entity, void* statement);
    bool writeChanges(StoreError* error, std::vector<std::pair<std::shared_ptr<StoredObject>, qint64>>* newRows);

    // Shared with the records it hands out: a record may outlive its context and still knows its type.
    std::shared_ptr<const ObjectModel> m_model;
    QString m_path;
    sqlite3* m_db = nullptr;
    std::shared_ptr<const ValueSealer> m_sealer;
    // Where failures go and whether the context stopped; shared with the records' waiting sealed values.
    std::shared_ptr<StoreReadState> m_readState;
    std::shared_ptr<const SealedOpening> m_opening; // the current sealer, handed to each fetched record
    std::vector<EntityObjects> m_objects;           // by the record type's place in the model
    QHash<QString, sqlite3_stmt*> m_prepared;
    // A fetch's statement by its shape: the record type and, per condition, 2 * attribute index + 1
    // when it asks for unset values. Points into m_prepared.
    struct FetchShape {
        const EntityDescription* entity;
        QVarLengthArray<int, 4> conditions;
        bool operator<(const FetchShape& o) const
        {
            return entity != o.entity ? std::less<const EntityDescription*>()(entity, o.entity)
                                      : conditions < o.conditions;
        }
    };
    std::map<FetchShape, sqlite3_stmt*> m_fetches;
    // maxValue's statement by its record type and attribute index. Points into m_prepared.
    std::map<std::pair<const EntityDescription*, int>, sqlite3_stmt*> m_maxima;
    QHash<QString, QString> m_inserts; // each record type's "INSERT INTO <type> (<every column>) ..."
    // Where the opening's look for sealed values saw clear values of once-clear attributes (rows and
    // attributes only, never the values), once that look has walked every row of every type by the
    // sealed form beginning with m_clearSeenPrefix; taken by sealClearValues, dropped by any save.
    struct ClearValueSeen {
        const EntityDescription* entity;
        const AttributeDescription* attribute;
        qint64 rowId;
    };
    std::optional<std::vector<ClearValueSeen>> m_clearSeen;
    QString m_clearSeenPrefix;
    int m_busyTimeoutMs = defaultBusyTimeoutMs;
    int m_unitDepth = 0;
    bool m_holdsLock = false;
    quint64 m_statements = 0;
};
