#include "platform/store/ObjectContext.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/store/StoreErrors.h"
#include "platform/store/StoreFailure.h"
#include "platform/store/StoreLocation.h"
#include "platform/store/StoredText.h"

namespace
{

// A kept statement borrowed for one use: reset and its bindings cleared when the use ends, so the
// next use starts clean whatever path this one left by.
class Statement
{
public:
    explicit Statement(sqlite3_stmt* stmt) : m_stmt(stmt) {}
    ~Statement()
    {
        if (m_stmt) {
            // Both only repeat what the last step already reported.
            sqlite3_reset(m_stmt);
            // A reset alone keeps the bound values, so a parameter left unbound in the next use
            // would silently take the old one.
            sqlite3_clear_bindings(m_stmt);
        }
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool prepared() const { return m_stmt != nullptr; }
    sqlite3_stmt* get() const { return m_stmt; }

private:
    sqlite3_stmt* m_stmt;
};

QString quoted(const QString& identifier)
{
    // Only plain identifiers of our own model get here (ObjectModel refuses others).
    return QLatin1Char('"') + identifier + QLatin1Char('"');
}

const char* columnType(AttributeKind kind)
{
    switch (kind) {
    case AttributeKind::Integer:
    case AttributeKind::Boolean:
        return "INTEGER";
    case AttributeKind::Bytes:
        return "BLOB";
    case AttributeKind::Text:
    case AttributeKind::SealedText:
        return "TEXT";
    }
    return "BLOB";
}

int bindValue(sqlite3_stmt* stmt, int index, AttributeKind kind, const QVariant& value)
{
    if (!value.isValid())
        return sqlite3_bind_null(stmt, index);
    switch (kind) {
    case AttributeKind::Integer:
        return sqlite3_bind_int64(stmt, index, value.toLongLong());
    case AttributeKind::Boolean:
        return sqlite3_bind_int64(stmt, index, value.toBool() ? 1 : 0);
    case AttributeKind::Bytes: {
        const QByteArray b = value.toByteArray();
        if (b.isEmpty())
            return sqlite3_bind_zeroblob(stmt, index, 0);
        return sqlite3_bind_blob(stmt, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    case AttributeKind::Text:
    case AttributeKind::SealedText: {
        const QString text = value.toString();
        // Nearly every value bound is short and plain ASCII (codes, numbers, sealed texts), whose UTF-8
        // is its characters as they are: copied on the stack, not into a new string for each bind.
        QVarLengthArray<char, 256> ascii;
        if (text.size() <= ascii.capacity()) {
            const char16_t* const chars = reinterpret_cast<const char16_t*>(text.constData());
            qsizetype n = 0;
            while (n < text.size() && chars[n] < 0x80)
                ++n;
            if (n == text.size()) {
                ascii.resize(n);
                for (qsizetype i = 0; i < n; ++i)
                    ascii[i] = char(chars[i]);
                return sqlite3_bind_text(stmt, index, n == 0 ? "" : ascii.constData(), int(n), SQLITE_TRANSIENT);
            }
        }
        const QByteArray t = text.toUtf8();
        return sqlite3_bind_text(stmt, index, t.isEmpty() ? "" : t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    }
    return SQLITE_MISUSE;
}

QVariant columnValue(sqlite3_stmt* stmt, int column, AttributeKind kind)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL:
        return QVariant();
    default:
        break;
    }
    switch (kind) {
    case AttributeKind::Integer:
        return QVariant(qint64(sqlite3_column_int64(stmt, column)));
    case AttributeKind::Boolean:
        return QVariant(sqlite3_column_int64(stmt, column) != 0);
    case AttributeKind::Bytes: {
        const void* data = sqlite3_column_blob(stmt, column);
        const int n = sqlite3_column_bytes(stmt, column);
        if (n == 1) {
            // Most byte values are one byte (command, type, result): one shared string per value
            // rather than a new one for every record read.
            static const std::array<QVariant, 256> oneByte = [] {
                std::array<QVariant, 256> all;
                for (int b = 0; b < 256; ++b)
                    all[b] = QVariant(QByteArray(1, char(b)));
                return all;
            }();
            return oneByte[*static_cast<const unsigned char*>(data)];
        }
        return QVariant(n > 0 ? QByteArray(static_cast<const char*>(data), n) : QByteArray(""));
    }
    case AttributeKind::Text:
    case AttributeKind::SealedText: {
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        const int n = sqlite3_column_bytes(stmt, column);
        return QVariant(n > 0 ? storedUtf8Text(QByteArrayView(data, n)) : QStringLiteral(""));
    }
    }
    return QVariant();
}

// The counterpart in memory of the SQL conditions fetch() builds, so the two must agree: unset
// matches only unset, as IS NULL does, and never 0 or an empty text.
bool sameValue(AttributeKind kind, const QVariant& a, const QVariant& b)
{
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    switch (kind) {
    case AttributeKind::Integer:
        return a.toLongLong() == b.toLongLong();
    case AttributeKind::Boolean:
        return a.toBool() == b.toBool();
    case AttributeKind::Bytes:
        return a.toByteArray() == b.toByteArray();
    case AttributeKind::Text:
    case AttributeKind::SealedText:
        return a.toString() == b.toString();
    }
    return false;
}

} // namespace

ObjectContext::ObjectContext(ObjectModel model, StoreFailure failure)
    : m_model(std::make_shared<const ObjectModel>(std::move(model))),
      m_readState(std::make_shared<StoreReadState>(StoreReadState{std::move(failure), QString(), false})),
      m_objects(std::size_t(m_model->entities().size()))
{
    setSealer(nullptr);
}

// Replaces the pair handed to records read from now on; a record already in memory keeps the
// SealedOpening it was given. With a null sealer, saving a set sealed value fails.
void ObjectContext::setSealer(std::shared_ptr<const ValueSealer> sealer)
{
    m_sealer = std::move(sealer);
    m_opening = std::make_shared<const SealedOpening>(SealedOpening{m_sealer, m_readState});
}

ObjectContext::~ObjectContext()
{
    // Records may outlive their context: they must not report changes to it afterwards.
    for (EntityObjects& objects : m_objects) {
        for (auto& [rowId, known] : objects.stored) {
            if (const std::shared_ptr<StoredObject> object = known.lock())
                object->m_context = nullptr;
        }
        // These lists own their records and release them only when the members go, after this
        // body; by then the records no longer point here.
        for (auto& [rowId, object] : objects.touched)
            object->m_context = nullptr;
        for (auto& object : objects.inserted)
            object->m_context = nullptr;
    }
    closeFile();
}

void ObjectContext::closeFile()
{
    m_clearSeen.reset();
    if (!m_db)
        return;
    for (sqlite3_stmt* stmt : std::as_const(m_prepared))
        sqlite3_finalize(stmt);
    m_prepared.clear();
    m_fetches.clear();
    m_maxima.clear();
    // With every statement finalised the close cannot be refused; a failure to release the file is
    // still worth a line.
    const int rc = sqlite3_close_v2(m_db);
    if (rc != SQLITE_OK)
        qWarning("the store file could not be closed cleanly: %s", sqlite3_errstr(rc));
    m_db = nullptr;
}

int ObjectContext::stepRowById(sqlite3_stmt* stmt, const StoreError& prepareError, qint64 rowId)
{
    if (!stmt) {
        readFailed(prepareError);
        return SQLITE_ERROR;
    }
    if (const int bound = sqlite3_bind_int64(stmt, 1, rowId); bound != SQLITE_OK) {
        readFailed(lastError(bound));
        return bound;
    }
    ++m_statements;
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        readFailed(lastError(rc));
    return rc;
}

// Returns the statement kept for this exact text, preparing it on first use. m_prepared owns it
// until closeFile(), so callers never finalise it. The same text gives the same statement, so one
// borrower must be done before the next begins.
sqlite3_stmt* ObjectContext::prepared(const QString& sql, StoreError* error)
{
    if (sqlite3_stmt* kept = m_prepared.value(sql))
        return kept;
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v3(m_db, sql.toUtf8().constData(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK || !stmt) {
        sqlite3_finalize(stmt);
        *error = lastError(rc == SQLITE_OK ? SQLITE_MISUSE : rc);
        return nullptr;
    }
    m_prepared.insert(sql, stmt);
    return stmt;
}

ObjectContext::EntityObjects& ObjectContext::objectsOf(const EntityDescription& entity)
{
    // Every record type of the context is one of its model's, which never changes.
    return m_objects[std::size_t(&entity - m_model->entities().constData())];
}

void ObjectContext::noteTouched(const StoredObject& object)
{
    EntityObjects& objects = objectsOf(*object.m_entity);
    if (objects.touched.count(object.m_rowId))
        return;
    // The record is being changed, so someone holds it: from now on the context holds it too.
    const auto known = objects.stored.find(object.m_rowId);
    if (known == objects.stored.end())
        return;
    if (std::shared_ptr<StoredObject> held = known->second.lock())
        objects.touched.emplace(object.m_rowId, std::move(held));
}

void ObjectContext::forget(const StoredObject& object)
{
    EntityObjects& objects = objectsOf(*object.m_entity);
    const auto known = objects.stored.find(object.m_rowId);
    // Only its own entry: a row read again meanwhile belongs to its new object.
    if (known != objects.stored.end() && known->second.expired())
        objects.stored.erase(known);
}

quint64 ObjectContext::recordsInMemory() const
{
    quint64 n = 0;
    for (const EntityObjects& objects : m_objects)
        n += quint64(objects.stored.size() + objects.inserted.size());
    return n;
}

ObjectContext::RowsResult ObjectContext::fetchRows(const FetchRequest& request, const QStringList& attributes)
{
    RowsResult result;
    const EntityDescription* entity = m_model->entity(request.entity);
    if (!entity) {
        result.error = {QStringLiteral("unknown record type"), request.entity};
        return result;
    }
    auto columns = std::make_shared<StoredRow::Columns>();
    columns->model = m_model;
    columns->entity = entity;
    columns->opening = m_opening;
    QStringList selected{QStringLiteral("rowid")};
    for (const QString& name : attributes) {
        const int i = entity->indexOf(name);
        if (i < 0) {
            result.error = {QStringLiteral("unknown attribute"), entity->name + QLatin1Char('.') + name};
            return result;
        }
        columns->positions.push_back(i);
        selected.append(quoted(name));
    }
    // The conditions as fetch() takes them: a null text or byte string asks for unset attributes.
    QStringList where;
    FetchConditions conditions; // bound to the statement, and the records in memory judged by them
    for (const FetchRequest::Condition& c : request.conditions) {
        const int i = entity->indexOf(c.attribute);
        if (i < 0 || entity->attributes[i].kind == AttributeKind::SealedText) {
            result.error = {QStringLiteral("attribute cannot be queried"),
                            entity->name + QLatin1Char('.') + c.attribute};
            return result;
        }
        const AttributeKind kind = entity->attributes[i].kind;
        const QVariant value = StoredObject::normalised(kind, c.value);
        where.append(quoted(entity->attributes[i].name) +
                     (value.isValid() ? QStringLiteral(" = ?") : QStringLiteral(" IS NULL")));
        conditions.push_back({i, kind, value});
    }
    if (!m_db || hasFailed()) {
        result.error = {hasFailed() ? QLatin1String(StoreErrors::stopped) : QStringLiteral("the store is not open"),
                        m_path};
        return result;
    }
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(selected.join(QStringLiteral(", ")), quoted(entity->name));
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY rowid");
    Statement stmt(prepared(sql, &result.error));
    if (!stmt.prepared()) {
        readFailed(result.error);
        return result;
    }
    int parameter = 0;
    for (const FetchCondition& c : conditions) {
        if (!c.value.isValid())
            continue; // an IS NULL condition binds nothing
        if (const int bound = bindValue(stmt.get(), ++parameter, c.kind, c.value); bound != SQLITE_OK) {
            result.error = lastError(bound);
            return result;
        }
    }

    // As fetch(): a row whose record is in memory is that record's (left to the changed ones below
    // when it is changed or deleted); any other row is read from the file, and no record is made.
    EntityObjects& objects = objectsOf(*entity);
    auto known = objects.stored.cbegin();
    std::vector<std::shared_ptr<StoredObject>> passedOver; // held to the end of the walk, as in fetch()
    const int count = int(columns->positions.size());
    ++m_statements;
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        const qint64 rowId = sqlite3_column_int64(stmt.get(), 0);
        while (known != objects.stored.cend() && known->first < rowId)
            ++known;
        if (known != objects.stored.cend() && known->first == rowId) {
            if (std::shared_ptr<StoredObject> object = known->second.lock()) {
                if (!object->isDeleted() && !object->hasChanges())
                    result.rows.append(StoredRow(rowId, std::move(object), columns));
                else
                    passedOver.push_back(std::move(object));
                continue;
            }
        }
        StoredRow row;
        row.m_rowId = rowId;
        row.m_columns = columns;
        row.m_index = columns->sealedWaiting.size();
        quint64 waiting = 0;
        const qsizetype first = columns->values.size();
        columns->values.resize(first + count);
        QVariant* read = columns->values.data() + first;
        for (int k = 0; k < count; ++k) {
            const AttributeDescription& a = entity->attributes[columns->positions[size_t(k)]];
            QVariant v = columnValue(stmt.get(), k + 1, a.kind);
            if (!v.isValid())
                continue;
            if (a.kind == AttributeKind::SealedText) {
                if (k < StoredRow::maxWaitingSealed) {
                    waiting |= StoredRow::bit(k); // opened when the row is looked at
                } else {
                    const std::optional<QString> plain =
                        m_sealer ? m_sealer->open(v.toString(), sealedValueContext(*entity, a)) : std::nullopt;
                    if (!plain) {
                        readFailed({QLatin1String(StoreErrors::sealedValueUnopenable),
                                    entity->name + QLatin1Char('.') + a.name + QStringLiteral(" (") + m_path +
                                        QLatin1Char(')')});
                        result.rows.clear();
                        result.error = {QLatin1String(StoreErrors::sealedValueUnopenable), entity->name};
                        return result;
                    }
                    v = QVariant(*plain);
                }
            }
            read[k] = std::move(v);
        }
        columns->sealedWaiting.append(waiting);
        result.rows.append(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        result.rows.clear();
        result.error = lastError(rc);
        readFailed(result.error);
        return result;
    }
    // Changed records by their values in memory, in their place by row id; new ones follow in their
    // order of creation.
    const qsizetype read = result.rows.size();
    for (const auto& [rowId, object] : objects.touched) {
        if (!object->isDeleted() && object->hasChanges() && matches(*object, conditions))
            result.rows.append(StoredRow(rowId, object, columns));
    }
    if (result.rows.size() > read) {
        std::inplace_merge(result.rows.begin(), result.rows.begin() + read, result.rows.end(),
                           [](const StoredRow& a, const StoredRow& b) { return a.m_rowId < b.m_rowId; });
    }
    for (const auto& object : objects.inserted) {
        if (matches(*object, conditions))
            result.rows.append(StoredRow(0, object, columns));
    }
    result.ok = true;
    return result;
}

std::shared_ptr<StoredObject> ObjectContext::record(const StoredRow& row)
{
    if (row.isNull())
        return nullptr;
    if (row.m_record)
        return row.m_record->isDeleted() ? nullptr : row.m_record;
    // This context's own type of that name: a record must not point into the model of another one.
    const EntityDescription* own = m_model->entity(row.m_columns->entity->name);
    if (!own)
        return nullptr;
    const EntityDescription& entity = *own;
    EntityObjects& objects = objectsOf(entity);
    const auto known = objects.stored.find(row.m_rowId);
    if (known != objects.stored.end()) {
        if (std::shared_ptr<StoredObject> held = known->second.lock())
            return held->isDeleted() ? nullptr : held;
    }
    if (!m_db || hasFailed())
        return nullptr;
    QStringList columns{QStringLiteral("rowid")};
    for (const AttributeDescription& a : entity.attributes)
        columns.append(quoted(a.name));
    StoreError error;
    Statement stmt(prepared(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                .arg(columns.join(QStringLiteral(", ")), quoted(entity.name)),
                            &error));
    const int rc = stepRowById(stmt.get(), error, row.m_rowId);
    if (rc != SQLITE_ROW)
        return nullptr; // deleted from the file since, or the read failed (reported)
    std::shared_ptr<StoredObject> object = materialise(entity, stmt.get());
    if (object)
        objects.stored.insert_or_assign(row.m_rowId, object);
    return object;
}

ObjectContext::FetchResult ObjectContext::records(const QList<StoredRow>& rows)
{
    FetchResult result;
    // The records not in memory come from one fetch of each record type, found there by row id.
    QHash<QString, QHash<qint64, std::shared_ptr<StoredObject>>> read;
    for (const StoredRow& row : rows) {
        if (row.isNull() || row.m_record)
            continue;
        const QString& entity = row.m_columns->entity->name;
        if (read.contains(entity))
            continue;
        const FetchResult all = fetch(FetchRequest{entity, {}, 0});
        if (!all.ok) {
            result.error = all.error;
            return result;
        }
        QHash<qint64, std::shared_ptr<StoredObject>>& byRowId = read[entity];
        byRowId.reserve(all.objects.size());
        for (const std::shared_ptr<StoredObject>& object : all.objects) {
            if (object->m_state == StoredObject::State::Stored)
                byRowId.insert(object->m_rowId, object);
        }
    }
    result.objects.reserve(rows.size());
    for (const StoredRow& row : rows) {
        std::shared_ptr<StoredObject> object = row.m_record;
        if (!object && !row.isNull()) {
            const auto byRowId = read.constFind(row.m_columns->entity->name);
            object = byRowId->value(row.m_rowId);
        }
        result.objects.append(object && !object->isDeleted() ? std::move(object) : nullptr);
    }
    result.ok = true;
    return result;
}

// SQLite's message describes the latest call on the connection, so this must run before any other
// call on it, the reset in ~Statement included. Without a connection only the general text for the
// code is available.
StoreError ObjectContext::lastError(int code) const
{
    const QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(code));
    return {QString::fromUtf8(sqlite3_errstr(code)),
            QStringLiteral("code %1: %2 (%3)").arg(QString::number(code), message, m_path)};
}

void ObjectContext::rollBack()
{
    if (sqlite3_get_autocommit(m_db))
        return; // SQLite already rolled the transaction back
    StoreError error;
    if (!exec("ROLLBACK", &error))
        qWarning().noquote() << "the store could not roll back:" << error.error << error.detail;
}

bool ObjectContext::exec(const char* sql, StoreError* error)
{
    ++m_statements;
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        *error = lastError(rc);
        return false;
    }
    return true;
}

bool ObjectContext::open(const QString& filePath)
{
    if (m_db)
        return true;
    m_path = filePath;
    m_readState->path = filePath;
    const QByteArray nativePath = QFile::encodeName(filePath);

    // An empty file is a store that was never written, unless a journal beside it says otherwise:
    // SQLite would take it for a new database and the journal's store would be lost.
    struct stat existing {
    };
    if (::stat(nativePath.constData(), &existing) == 0 && existing.st_size == 0) {
        for (const char* suffix : {"-journal", "-wal"}) {
            if (QFile::exists(filePath + QLatin1String(suffix))) {
                failure().fatal(QLatin1String(StoreErrors::emptyStoreFile), filePath + QLatin1String(suffix));
                return false;
            }
        }
    }

    // A store that never finished its creation is none: an empty file or no file at all is made anew,
    // whole, under another name and only then renamed onto the path. A kill meanwhile leaves the path
    // as it was, and the next start is a first run again instead of meeting an empty file and its
    // journal.
    if (::stat(nativePath.constData(), &existing) != 0 || existing.st_size == 0) {
        StoreError created;
        if (!createStoreFile(filePath, &created)) {
            failure().fatal(created.error, created.detail);
            return false;
        }
    }

    // An existing file is opened as is.
    const int fd = ::open(nativePath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int err = errno;
        failure().fatal(QString::fromLocal8Bit(std::strerror(err)), filePath);
        return false;
    }
    ::fchmod(fd, 0600);
    ::close(fd);

    sqlite3* db = nullptr;
    // A context and its connection are used by one thread at a time (the one that made it), so the
    // connection takes no lock of its own around every call (each column read of every row).
    const int rc = sqlite3_open_v2(nativePath.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    m_db = db;
    StoreError error;
    if (rc != SQLITE_OK) {
        error = lastError(rc);
    } else {
        const int codes = sqlite3_extended_result_codes(m_db, 1);
        const int busy = codes == SQLITE_OK ? sqlite3_busy_timeout(m_db, m_busyTimeoutMs) : codes;
        if (busy != SQLITE_OK)
            error = lastError(busy);
    }
    const bool ready = error.error.isEmpty() && (!m_holdsLock || applyLockingMode(&error)) &&
                       checkOrCreateTables(&error) && createIndexes(&error);
    if (!ready) {
        closeFile();
        failure().fatal(error.error, error.detail);
        return false;
    }
    m_statements = 0;
    m_readState->failed = false;
    return true;
}

bool ObjectContext::createStoreFile(const QString& filePath, StoreError* error)
{
    const QString building = filePath + QLatin1String(StoreLocation::creationSuffix);
    const QByteArray nativeBuilding = QFile::encodeName(building);
    auto systemError = [&](const QString& detail) {
        *error = {QString::fromLocal8Bit(std::strerror(errno)), detail};
        return false;
    };
    // What a creation cut short left: never a store (the store lock keeps a second client out).
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        const QByteArray leftover = nativeBuilding + suffix;
        if (::unlink(leftover.constData()) != 0 && errno != ENOENT)
            return systemError(building + QLatin1String(suffix));
    }
    // Made here so that it is private from its first byte.
    const int fd = ::open(nativeBuilding.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return systemError(building);
    ::close(fd);

    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(nativeBuilding.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    m_db = db;
    bool made = rc == SQLITE_OK;
    if (!made)
        *error = lastError(rc);
    else
        made =
            sqlite3_extended_result_codes(m_db, 1) == SQLITE_OK && checkOrCreateTables(error) && createIndexes(error);
    closeFile();
    if (!made) {
        if (error->error.isEmpty())
            *error = {QStringLiteral("the store could not be created"), building};
        ::unlink(nativeBuilding.constData());
        return false;
    }

    // On the disk before its name is: a crash never shows the store's name over half a file.
    const int written = ::open(nativeBuilding.constData(), O_RDONLY | O_CLOEXEC);
    if (written < 0)
        return systemError(building);
    const bool synced = ::fsync(written) == 0;
    ::close(written);
    if (!synced)
        return systemError(building);
    if (::rename(nativeBuilding.constData(), QFile::encodeName(filePath).constData()) != 0)
        return systemError(filePath);
    // The new name on the disk too.
    const QByteArray folder = QFile::encodeName(QFileInfo(filePath).absolutePath());
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return systemError(QFileInfo(filePath).absolutePath());
    const bool dirSynced = ::fsync(dir) == 0;
    ::close(dir);
    return dirSynced || systemError(QFileInfo(filePath).absolutePath());
}

bool ObjectContext::applyLockingMode(StoreError* error)
{
    return exec(m_holdsLock ? "PRAGMA locking_mode=EXCLUSIVE" : "PRAGMA locking_mode=NORMAL", error);
}

void ObjectContext::setHoldsLockBetweenTransactions(bool hold)
{
    m_holdsLock = hold;
    StoreError error;
    if (m_db && !applyLockingMode(&error))
        qWarning("the store's locking mode could not be set");
}

// Kept for the next open() and applied at once to an open store. A negative value counts as 0,
// with which a locked file fails at once instead of being waited for.
void ObjectContext::setBusyTimeout(int milliseconds)
{
    m_busyTimeoutMs = std::max(0, milliseconds);
    if (m_db && sqlite3_busy_timeout(m_db, m_busyTimeoutMs) != SQLITE_OK)
        qWarning("the store's busy time-out could not be set");
}

void ObjectContext::readFailed(const StoreError& error)
{
    m_readState->readFailed(error.error, error.detail);
}

std::optional<ObjectContext::SealedValues> ObjectContext::sealedValues(const ValueSealer& sealer)
{
    m_clearSeen.reset();
    if (!m_db || hasFailed())
        return std::nullopt;
    SealedValues found = SealedValues::None;
    // With the sealed form's beginning known, the same walk notes where clear values of once-clear
    // attributes are, so that sealing them needs no walk of its own.
    const QString prefix = sealer.sealedFormPrefix();
    const QByteArray prefixText = prefix.toUtf8();
    const bool noteClear = !prefix.isEmpty();
    std::vector<ClearValueSeen> clearSeen;
    for (const EntityDescription& entity : m_model->entities()) {
        std::vector<const AttributeDescription*> sealed;
        for (const AttributeDescription& a : entity.attributes) {
            if (a.kind == AttributeKind::SealedText)
                sealed.push_back(&a);
        }
        if (sealed.empty())
            continue;
        // The rows, by row id, that hold a value of a sealed attribute still missing (or, where
        // noted, a clear value); after each row that gives a missing attribute its value, the walk
        // goes on from there asking for the others only. SQLite passes over the rows without one in
        // its own loop, so an attribute no row has costs one walk, not one walk with every row read
        // out. A column once kept in the clear may still hold clear values: its first sealed one is
        // tried.
        std::vector<std::optional<QString>> first(sealed.size());
        size_t missing = sealed.size();
        qint64 after = std::numeric_limits<qint64>::min();
        bool walked = false;
        while (!walked) {
            QStringList columns{QStringLiteral("rowid")};
            QStringList any;
            for (size_t k = 0; k < sealed.size(); ++k) {
                const QString name = quoted(sealed[k]->name);
                columns.append(name);
                if (!first[k])
                    any.append(name + QStringLiteral(" IS NOT NULL"));
                else if (sealed[k]->clearBefore && noteClear)
                    any.append(QStringLiteral("(%1 IS NOT NULL AND substr(%1, 1, ?2) IS NOT ?3)").arg(name));
            }
            if (any.isEmpty())
                break;
            StoreError error;
            Statement stmt(prepared(
                QStringLiteral("SELECT %1 FROM %2 WHERE rowid > ?1 AND (%3) ORDER BY rowid")
                    .arg(columns.join(QStringLiteral(", ")), quoted(entity.name), any.join(QStringLiteral(" OR "))),
                &error));
            if (!stmt.prepared()) {
                readFailed(error);
                return std::nullopt;
            }
            int bound = sqlite3_bind_int64(stmt.get(), 1, after);
            if (bound == SQLITE_OK && sqlite3_bind_parameter_count(stmt.get()) >= 3) {
                bound = sqlite3_bind_int(stmt.get(), 2, int(prefix.size()));
                if (bound == SQLITE_OK)
                    bound = sqlite3_bind_text(stmt.get(), 3, prefixText.constData(), int(prefixText.size()),
                                              SQLITE_TRANSIENT);
            }
            if (bound != SQLITE_OK) {
                readFailed(lastError(bound));
                return std::nullopt;
            }
            ++m_statements;
            const size_t missingBefore = missing;
            int rc;
            while (missing == missingBefore && (rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
                after = sqlite3_column_int64(stmt.get(), 0);
                for (size_t k = 0; k < sealed.size(); ++k) {
                    const AttributeDescription& a = *sealed[k];
                    const QVariant v = columnValue(stmt.get(), int(k) + 1, a.kind);
                    if (!v.isValid())
                        continue;
                    if (a.clearBefore && !sealer.isSealedForm(v.toString())) {
                        if (noteClear)
                            clearSeen.push_back({&entity, &a, after});
                    } else if (!first[k]) {
                        first[k] = v.toString();
                        --missing;
                    }
                }
            }
            if (missing != missingBefore)
                continue; // on from this row, asking for less
            if (rc != SQLITE_DONE) {
                readFailed(lastError(rc));
                return std::nullopt;
            }
            walked = true;
        }
        for (size_t k = 0; k < sealed.size(); ++k) {
            if (!first[k])
                continue;
            if (!sealer.open(*first[k], sealedValueContext(entity, *sealed[k])))
                return SealedValues::DoNotOpen;
            found = SealedValues::Open;
        }
    }
    // Noting, the walk of a type with once-clear attributes always reaches its last row (a type
    // without any has nothing to note).
    if (noteClear) {
        m_clearSeen = std::move(clearSeen);
        m_clearSeenPrefix = prefix;
    }
    return found;
}

bool ObjectContext::sealClearValues()
{
    if (!m_db || hasFailed() || !m_sealer)
        return false;
    struct Pending {
        const EntityDescription* entity;
        const AttributeDescription* attribute;
        qint64 rowId;
        QString sealed;
    };
    std::vector<Pending> pending;
    // The sealed form's beginning lets SQLite pass over the values already sealed (nearly all of
    // them) without each being read out; what it hands back is still judged by the sealer.
    const QString prefix = m_sealer->sealedFormPrefix();
    std::optional<std::vector<ClearValueSeen>> seen = std::move(m_clearSeen);
    m_clearSeen.reset();
    if (seen && (prefix.isEmpty() || prefix != m_clearSeenPrefix))
        seen.reset();
    // Where the look for sealed values has seen every clear value already, only those rows are read.
    const std::vector<ClearValueSeen> noneSeen;
    for (const ClearValueSeen& c : seen ? *seen : noneSeen) {
        StoreError error;
        Statement stmt(prepared(
            QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1").arg(quoted(c.attribute->name), quoted(c.entity->name)),
            &error));
        const int rc = stepRowById(stmt.get(), error, c.rowId);
        if (rc == SQLITE_DONE)
            continue;
        if (rc != SQLITE_ROW)
            return false; // reported
        const QVariant v = columnValue(stmt.get(), 0, c.attribute->kind);
        if (!v.isValid() || m_sealer->isSealedForm(v.toString()))
            continue;
        const std::optional<QString> sealed = m_sealer->seal(v.toString(), sealedValueContext(*c.entity, *c.attribute));
        if (!sealed) {
            failure().fatal(QStringLiteral("a secret could not be sealed"),
                            c.entity->name + QLatin1Char('.') + c.attribute->name);
            return false;
        }
        pending.push_back({c.entity, c.attribute, c.rowId, *sealed});
    }
    const QList<EntityDescription> noWalk;
    for (const EntityDescription& entity : seen ? noWalk : m_model->entities()) {
        std::vector<const AttributeDescription*> once;
        QStringList columns{QStringLiteral("rowid")};
        QStringList clear;
        for (const AttributeDescription& a : entity.attributes) {
            if (a.kind != AttributeKind::SealedText || !a.clearBefore)
                continue;
            once.push_back(&a);
            columns.append(quoted(a.name));
            clear.append(prefix.isEmpty()
                             ? quoted(a.name) + QStringLiteral(" IS NOT NULL")
                             : QStringLiteral("(%1 IS NOT NULL AND substr(%1, 1, ?1) IS NOT ?2)").arg(quoted(a.name)));
        }
        if (once.empty())
            continue;
        StoreError error;
        // One walk over the type's rows for all its once-clear attributes.
        Statement stmt(prepared(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                .arg(columns.join(QStringLiteral(", ")), quoted(entity.name), clear.join(QStringLiteral(" OR "))),
            &error));
        if (!stmt.prepared()) {
            readFailed(error);
            return false;
        }
        if (!prefix.isEmpty()) {
            const QByteArray text = prefix.toUtf8();
            if (sqlite3_bind_int(stmt.get(), 1, int(prefix.size())) != SQLITE_OK ||
                sqlite3_bind_text(stmt.get(), 2, text.constData(), int(text.size()), SQLITE_TRANSIENT) != SQLITE_OK) {
                readFailed(lastError(sqlite3_errcode(m_db)));
                return false;
            }
        }
        ++m_statements;
        int rc;
        while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
            for (size_t k = 0; k < once.size(); ++k) {
                const AttributeDescription& a = *once[k];
                const QVariant v = columnValue(stmt.get(), int(k) + 1, a.kind);
                if (!v.isValid())
                    continue;
                const QString value = v.toString();
                if (m_sealer->isSealedForm(value))
                    continue;
                const std::optional<QString> sealed = m_sealer->seal(value, sealedValueContext(entity, a));
                if (!sealed) {
                    failure().fatal(QStringLiteral("a secret could not be sealed"),
                                    entity.name + QLatin1Char('.') + a.name);
                    return false;
                }
                pending.push_back({&entity, &a, sqlite3_column_int64(stmt.get(), 0), *sealed});
            }
        }
        if (rc != SQLITE_DONE) {
            readFailed(lastError(rc));
            return false;
        }
    }
    if (pending.empty())
        return true;
    // The clear values are overwritten, not only unlinked: freed space in the file is zeroed too.
    // The connection's own setting comes back afterwards.
    int secureDelete = 0;
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(m_db, "PRAGMA secure_delete", -1, &query, nullptr) == SQLITE_OK &&
        sqlite3_step(query) == SQLITE_ROW)
        secureDelete = sqlite3_column_int(query, 0);
    sqlite3_finalize(query);
    StoreError error;
    bool written = exec("PRAGMA secure_delete = 1", &error) && exec("BEGIN IMMEDIATE", &error);
    for (const Pending& p : pending) {
        if (!written)
            break;
        Statement stmt(prepared(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                                    .arg(quoted(p.entity->name), quoted(p.attribute->name)),
                                &error));
        written = stmt.prepared() && bindValue(stmt.get(), 1, p.attribute->kind, QVariant(p.sealed)) == SQLITE_OK &&
                  sqlite3_bind_int64(stmt.get(), 2, p.rowId) == SQLITE_OK;
        if (written) {
            ++m_statements;
            const int rc = sqlite3_step(stmt.get());
            written = rc == SQLITE_DONE;
            if (!written)
                error = lastError(rc);
        } else if (error.error.isEmpty()) {
            error = lastError(sqlite3_errcode(m_db));
        }
    }
    written = written && exec("COMMIT", &error);
    if (!written)
        rollBack();
    StoreError ignored;
    if (!exec(secureDelete == 1 ? "PRAGMA secure_delete = 1" : "PRAGMA secure_delete = 0", &ignored))
        qWarning("the store's secure delete setting could not be put back");
    if (!written) {
        failure().fatal(error.error, error.detail);
        return false;
    }
    return true;
}

// Checks the record types against the file before making anything, so a mismatch leaves the tables
// as they were. A type is missing when its table reports no columns.
bool ObjectContext::checkOrCreateTables(StoreError* error)
{
    QList<const EntityDescription*> missing;
    for (const EntityDescription& entity : m_model->entities()) {
        Statement stmt(prepared(QStringLiteral("SELECT name FROM pragma_table_info(?1)"), error));
        if (!stmt.prepared())
            return false;
        const QByteArray name = entity.name.toUtf8();
        if (const int bound = sqlite3_bind_text(stmt.get(), 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            bound != SQLITE_OK) {
            *error = lastError(bound);
            return false;
        }
        QStringList columns;
        int rc;
        while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW)
            columns.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0))));
        if (rc != SQLITE_DONE) {
            *error = lastError(rc);
            return false;
        }
        if (columns.isEmpty()) {
            missing.append(&entity);
            continue;
        }
        QStringList expected;
        for (const AttributeDescription& a : entity.attributes)
            expected.append(a.name);
        // Names and their order must both match, while column types are not compared: a table with
        // columns (a, b) is refused for a model that declares (b, a).
        if (columns != expected) {
            // No migration exists: a file written for other record types is left alone.
            *error = {QStringLiteral("the store does not match the record types"),
                      QStringLiteral("record type %1 (%2)").arg(entity.name, m_path)};
            return false;
        }
    }
    if (missing.isEmpty())
        return true;
    // Tables are made only in a file that holds none yet. A file with some of the record types, or
    // with tables of its own, was written by something else: no migration exists, so it is left alone.
    Statement tables(prepared(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'"), error));
    if (!tables.prepared())
        return false;
    const int rc = sqlite3_step(tables.get());
    if (rc != SQLITE_ROW) {
        *error = lastError(rc);
        return false;
    }
    if (sqlite3_column_int64(tables.get(), 0) != 0) {
        *error = {QStringLiteral("the store does not match the record types"),
                  QStringLiteral("record type %1 missing (%2)").arg(missing.first()->name, m_path)};
        return false;
    }
    // One transaction for all tables: a failure part-way leaves none behind, where a file with
    // only some of them would be refused at the next open.
    if (!exec("BEGIN IMMEDIATE", error))
        return false;
    for (const EntityDescription* entity : missing) {
        QStringList columns;
        for (const AttributeDescription& a : entity->attributes)
            columns.append(quoted(a.name) + QLatin1Char(' ') + QLatin1String(columnType(a.kind)));
        const QString sql =
            QStringLiteral("CREATE TABLE %1 (%2)").arg(quoted(entity->name), columns.join(QStringLiteral(", ")));
        if (!exec(sql.toUtf8().constData(), error)) {
            rollBack();
            return false;
        }
    }
    return exec("COMMIT", error);
}

// Runs at every open and skips indexes that exist, so a store made before an index was declared
// gains it here, although its tables cannot change.
bool ObjectContext::createIndexes(StoreError* error)
{
    for (const auto& [entity, attribute] : m_model->indexes()) {
        const QString sql = QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                                .arg(quoted(entity + QLatin1Char('_') + attribute), quoted(entity), quoted(attribute));
        if (!exec(sql.toUtf8().constData(), error))
            return false;
    }
    return true;
}

std::shared_ptr<StoredObject> ObjectContext::insert(const QString& entityName)
{
    const EntityDescription* entity = m_model->entity(entityName);
    if (!entity)
        return nullptr;
    std::shared_ptr<StoredObject> object = entity->make();
    if (!object)
        return nullptr;
    object->m_entity = entity;
    object->m_values = QVector<QVariant>(entity->attributes.size());
    object->m_state = StoredObject::State::Inserted;
    object->m_context = this;
    object->m_model = m_model;
    objectsOf(*entity).inserted.push_back(object);
    return object;
}

void ObjectContext::remove(const std::shared_ptr<StoredObject>& object)
{
    if (!object || object->m_context != this || object->isDeleted())
        return;
    EntityObjects& objects = objectsOf(*object->m_entity);
    if (object->isInserted()) {
        objects.inserted.erase(std::remove(objects.inserted.begin(), objects.inserted.end(), object),
                               objects.inserted.end());
        object->m_context = nullptr; // never stored: nothing more to tell
    } else if (object->m_state == StoredObject::State::Stored) {
        objects.touched.insert_or_assign(object->m_rowId, object);
    }
    object->m_state = StoredObject::State::Deleted;
}

bool ObjectContext::matches(const StoredObject& object, const FetchConditions& conditions)
{
    for (const FetchCondition& c : conditions) {
        if (!sameValue(c.kind, object.m_values[c.index], c.value))
            return false;
    }
    return true;
}

std::shared_ptr<StoredObject> ObjectContext::materialise(const EntityDescription& entity, void* statement)
{
    auto* stmt = static_cast<sqlite3_stmt*>(statement);
    std::shared_ptr<StoredObject> object = entity.make();
    object->m_entity = &entity;
    object->m_values = QVector<QVariant>(entity.attributes.size());
    object->m_state = StoredObject::State::Stored;
    object->m_context = this;
    object->m_model = m_model;
    object->m_rowId = sqlite3_column_int64(stmt, 0);
    QVariant* values = object->m_values.data();
    for (int i = 0; i < entity.attributes.size(); ++i) {
        const AttributeDescription& a = entity.attributes[i];
        QVariant v = columnValue(stmt, i + 1, a.kind);
        if (!v.isValid())
            continue; // unset: the value is already the invalid one
        if (a.kind == AttributeKind::SealedText && i < StoredObject::maxWaitingSealed) {
            // Kept sealed as read, opened on its first read: a fetch of many records does not pay for
            // the values nobody looks at, and a value never read is saved as it was (it is not changed).
            object->m_sealedWaiting |= StoredObject::bit(i);
            if (!object->m_opening)
                object->m_opening = m_opening;
        } else if (a.kind == AttributeKind::SealedText && v.isValid()) {
            const std::optional<QString> plain =
                m_sealer ? m_sealer->open(v.toString(), sealedValueContext(entity, a)) : std::nullopt;
            if (!plain) {
                // Never an empty value in its place: that would be written back, or sent, as if true.
                readFailed(
                    {QLatin1String(StoreErrors::sealedValueUnopenable),
                     entity.name + QLatin1Char('.') + a.name + QStringLiteral(" (") + m_path + QLatin1Char(')')});
                return nullptr;
            }
            v = QVariant(*plain);
        }
        values[i] = std::move(v);
    }
    return object;
}

ObjectContext::FetchResult ObjectContext::fetch(const FetchRequest& request)
{
    FetchResult result;
    const EntityDescription* entity = m_model->entity(request.entity);
    if (!entity) {
        result.error = {QStringLiteral("unknown record type"), request.entity};
        return result;
    }
    // The statement's shape: each condition's attribute and whether it asks for unset values.
    FetchShape shape{entity, {}};
    // Each value in its attribute's shape; a null text or byte string asks for unset attributes, the
    // same way the records in memory are judged.
    FetchConditions values;
    for (const FetchRequest::Condition& c : request.conditions) {
        const int i = entity->indexOf(c.attribute);
        if (i < 0 || entity->attributes[i].kind == AttributeKind::SealedText) {
            result.error = {QStringLiteral("attribute cannot be queried"),
                            entity->name + QLatin1Char('.') + c.attribute};
            return result;
        }
        const AttributeKind kind = entity->attributes[i].kind;
        const QVariant value = StoredObject::normalised(kind, c.value);
        shape.conditions.push_back(2 * i + (value.isValid() ? 0 : 1));
        values.push_back({i, kind, value});
    }
    if (!m_db || hasFailed()) {
        result.error = {hasFailed() ? QLatin1String(StoreErrors::stopped) : QStringLiteral("the store is not open"),
                        m_path};
        return result;
    }

    // The statement of each shape is found by its shape: its text is made only the first time.
    sqlite3_stmt*& kept = m_fetches[shape];
    if (!kept) {
        QStringList columns{QStringLiteral("rowid")};
        for (const AttributeDescription& a : entity->attributes)
            columns.append(quoted(a.name));
        QString sql = QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QStringLiteral(", ")), quoted(entity->name));
        QStringList where;
        for (const int c : shape.conditions)
            where.append(quoted(entity->attributes[c / 2].name) +
                         (c % 2 ? QStringLiteral(" IS NULL") : QStringLiteral(" = ?")));
        if (!where.isEmpty())
            sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
        sql += QStringLiteral(" ORDER BY rowid");
        kept = prepared(sql, &result.error);
    }
    // Our own statement fails to prepare only over a damaged schema: a read error like any other.
    Statement stmt(kept);
    if (!stmt.prepared()) {
        m_fetches.erase(shape);
        readFailed(result.error);
        return result;
    }
    int index = 1;
    for (const FetchCondition& c : values) {
        if (!c.value.isValid())
            continue;
        if (const int bound = bindValue(stmt.get(), index++, c.kind, c.value); bound != SQLITE_OK) {
            result.error = lastError(bound);
            return result;
        }
    }

    EntityObjects& objects = objectsOf(*entity);
    // The rows come in row-id order: the records found so far are in that order too, and where each
    // row stands among the records already in memory is found by walking on from the last one. The
    // few rows most fetches find stay on the stack.
    QVarLengthArray<std::pair<qint64, std::shared_ptr<StoredObject>>, 16> found;
    auto known = objects.stored.begin();
    std::vector<std::shared_ptr<StoredObject>> passedOver;
    ++m_statements;
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        const qint64 rowId = sqlite3_column_int64(stmt.get(), 0);
        while (known != objects.stored.end() && known->first < rowId)
            ++known;
        const bool inMemory = known != objects.stored.end() && known->first == rowId;
        std::shared_ptr<StoredObject> object = inMemory ? known->second.lock() : nullptr;
        if (!object) {
            object = materialise(*entity, stmt.get());
            if (!object) {
                result.error = {QLatin1String(StoreErrors::sealedValueUnopenable), entity->name};
                return result;
            }
            // A new entry goes just before `known`, which stays where the walk stands: stepping
            // from the last entry to the end climbs the whole tree, once for every row of a first read.
            if (inMemory)
                known->second = object;
            else
                objects.stored.emplace_hint(known, rowId, object);
            found.emplace_back(rowId, std::move(object));
        } else if (!object->isDeleted() && !object->hasChanges()) {
            found.emplace_back(rowId, std::move(object));
        } else {
            // Held to the end of the walk: a record let go here would take its entry, where the
            // walk stands, with it.
            passedOver.push_back(std::move(object));
        }
    }
    if (rc != SQLITE_DONE) {
        // A damaged page or a failed read is never "no record".
        result.error = lastError(rc);
        readFailed(result.error);
        return result;
    }
    // Changed records are judged by their values in memory and take their place by row id; new ones
    // follow in their order of creation.
    const qsizetype read = qsizetype(found.size());
    for (const auto& [rowId, object] : objects.touched) {
        if (!object->isDeleted() && object->hasChanges() && matches(*object, values))
            found.emplace_back(rowId, object);
    }
    if (qsizetype(found.size()) > read) {
        const auto byRowId = [](const auto& a, const auto& b) { return a.first < b.first; };
        std::inplace_merge(found.begin(), found.begin() + read, found.end(), byRowId);
    }
    result.objects.reserve(qsizetype(found.size() + objects.inserted.size()));
    for (auto& [rowId, object] : found)
        result.objects.append(std::move(object));
    for (const auto& object : objects.inserted) {
        if (matches(*object, values))
            result.objects.append(object);
    }
    result.ok = true;
    return result;
}

ObjectContext::MaxResult ObjectContext::maxValue(const QString& entityName, const QString& attribute)
{
    MaxResult result;
    const EntityDescription* entity = m_model->entity(entityName);
    const int i = entity ? entity->indexOf(attribute) : -1;
    if (i < 0 || entity->attributes[i].kind != AttributeKind::Integer) {
        result.error = {QStringLiteral("no integer attribute"), entityName + QLatin1Char('.') + attribute};
        return result;
    }
    if (!m_db || hasFailed()) {
        result.error = {hasFailed() ? QLatin1String(StoreErrors::stopped) : QStringLiteral("the store is not open"),
                        m_path};
        return result;
    }
    // Found by the attribute: its text is made only the first time.
    sqlite3_stmt*& kept = m_maxima[{entity, i}];
    if (!kept)
        kept = prepared(QStringLiteral("SELECT MAX(%1) FROM %2").arg(quoted(attribute), quoted(entity->name)),
                        &result.error);
    Statement stmt(kept);
    if (!stmt.prepared()) {
        m_maxima.erase({entity, i});
        readFailed(result.error);
        return result;
    }
    ++m_statements;
    const int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW) {
        result.error = lastError(rc);
        readFailed(result.error);
        return result;
    }
    qint64 best = sqlite3_column_type(stmt.get(), 0) == SQLITE_NULL ? 0 : sqlite3_column_int64(stmt.get(), 0);
    // Pending new records count too, so two creations before one save never share an id.
    for (const auto& object : objectsOf(*entity).inserted) {
        if (object->m_values[i].isValid())
            best = std::max(best, object->m_values[i].toLongLong());
    }
    result.ok = true;
    result.value = best;
    return result;
}

// A touched record counts even when writeChanges would find no changed attribute in it; the save
// then commits without writing that record.
bool ObjectContext::hasChanges() const
{
    for (const EntityObjects& objects : m_objects) {
        if (!objects.inserted.empty() || !objects.touched.empty())
            return true;
    }
    return false;
}

bool ObjectContext::writeChanges(StoreError* error,
                                 std::vector<std::pair<std::shared_ptr<StoredObject>, qint64>>* newRows)
{
    auto sealed = [&](const EntityDescription& entity, const AttributeDescription& a, QVariant v, bool* ok) {
        *ok = true;
        if (a.kind != AttributeKind::SealedText || !v.isValid())
            return v;
        const std::optional<QString> s =
            m_sealer ? m_sealer->seal(v.toString(), sealedValueContext(entity, a)) : std::nullopt;
        if (!s) {
            *ok = false;
            *error = {QStringLiteral("a secret could not be sealed"), entity.name + QLatin1Char('.') + a.name};
            return QVariant();
        }
        return QVariant(*s);
    };
    auto bind = [&](int rc) {
        if (rc != SQLITE_OK)
            *error = lastError(rc);
        return rc == SQLITE_OK;
    };
    auto step = [&](Statement& stmt) {
        ++m_statements;
        const int rc = sqlite3_step(stmt.get());
        if (rc != SQLITE_DONE) {
            *error = lastError(rc);
            return false;
        }
        return true;
    };

    for (const EntityDescription& entity : m_model->entities()) {
        const EntityObjects& objects = objectsOf(entity);
        for (const auto& [rowId, object] : objects.touched) {
            if (object->isDeleted()) {
                Statement stmt(
                    prepared(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(entity.name)), error));
                if (!stmt.prepared() || !bind(sqlite3_bind_int64(stmt.get(), 1, rowId)) || !step(stmt))
                    return false;
            } else if (object->hasChanges()) {
                const QList<int> changed = object->m_changed.inOrder();
                QStringList sets;
                for (int i : changed)
                    sets.append(quoted(entity.attributes[i].name) + QStringLiteral(" = ?"));
                Statement stmt(prepared(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                            .arg(quoted(entity.name), sets.join(QStringLiteral(", "))),
                                        error));
                if (!stmt.prepared())
                    return false;
                int index = 1;
                for (int i : changed) {
                    bool ok;
                    const QVariant v = sealed(entity, entity.attributes[i], object->m_values[i], &ok);
                    if (!ok || !bind(bindValue(stmt.get(), index++, entity.attributes[i].kind, v)))
                        return false;
                }
                if (!bind(sqlite3_bind_int64(stmt.get(), index, rowId)) || !step(stmt))
                    return false;
            }
        }
        if (objects.inserted.empty())
            continue;
        // The same for every new record of the type: made once.
        QString& insertSql = m_inserts[entity.name];
        if (insertSql.isEmpty()) {
            QStringList columns, marks;
            for (const AttributeDescription& a : entity.attributes) {
                columns.append(quoted(a.name));
                marks.append(QStringLiteral("?"));
            }
            insertSql =
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(quoted(entity.name), columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        }
        for (const auto& object : objects.inserted) {
            Statement stmt(prepared(insertSql, error));
            if (!stmt.prepared())
                return false;
            for (int i = 0; i < entity.attributes.size(); ++i) {
                bool ok;
                const QVariant v = sealed(entity, entity.attributes[i], object->m_values[i], &ok);
                if (!ok || !bind(bindValue(stmt.get(), i + 1, entity.attributes[i].kind, v)))
                    return false;
            }
            if (!step(stmt))
                return false;
            newRows->emplace_back(object, sqlite3_last_insert_rowid(m_db));
        }
    }
    return true;
}

bool ObjectContext::save()
{
    m_clearSeen.reset(); // what the opening saw may no longer be so
    if (!m_db || hasFailed()) {
        failure().fatal(hasFailed() ? QLatin1String(StoreErrors::stopped) : QStringLiteral("the store is not open"),
                        m_path);
        return false;
    }
    if (!hasChanges() || m_unitDepth > 0)
        return true;
    StoreError error;
    std::vector<std::pair<std::shared_ptr<StoredObject>, qint64>> newRows;
    if (!exec("BEGIN IMMEDIATE", &error) || !writeChanges(&error, &newRows) || !exec("COMMIT", &error)) {
        rollBack();
        failure().fatal(error.error, error.detail);
        return false;
    }
    // The file now holds everything: bring the records' states in line. The records the context held
    // for the save are let go only at the end, once the books are straight: one nobody else holds
    // then goes, and takes its entry with it.
    std::vector<std::shared_ptr<StoredObject>> settled;
    for (EntityObjects& objects : m_objects) {
        for (auto& [rowId, object] : objects.touched) {
            if (object->isDeleted()) {
                objects.stored.erase(rowId);
                object->m_context = nullptr; // gone from the file: nothing more to tell
            } else {
                object->m_changed.clear();
            }
            settled.push_back(std::move(object));
        }
        objects.touched.clear();
        objects.inserted.clear();
    }
    for (auto& [object, rowId] : newRows) {
        object->m_rowId = rowId;
        object->m_state = StoredObject::State::Stored;
        object->m_changed.clear();
        objectsOf(*object->m_entity).stored.insert_or_assign(rowId, object);
    }
    settled.clear();
    newRows.clear();
    return true;
}

bool ObjectContext::UnitOfWork::commit()
{
    if (!m_open)
        return m_saved;
    m_open = false;
    --m_context->m_unitDepth;
    m_saved = m_context->inUnitOfWork() || !m_context->isOpen() || !m_context->hasChanges() || m_context->save();
    return m_saved;
}
