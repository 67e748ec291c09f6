#pragma once

#include <QList>
#include <QVariant>

#include <memory>
#include <vector>

#include "platform/store/ObjectModel.h"

class StoredObject;
struct SealedOpening;

// A few attributes of one record, as ObjectContext::fetchRows reads them for a long list that shows
// only those: no record is made for a stored row nobody holds. A row whose record was in memory at the
// fetch (held by someone, changed or new) reads that record as asked, so it shows what the record
// holds then; any other row holds the values read from the file. A sealed value read from the file is
// opened on its first read, as a record's is, and one that does not open is never read as a value:
// the read reports the store failure and answers unset.
class StoredRow
{
public:
    // What a fetch asked for and read, shared by its rows: the record type, the attributes' positions
    // in it, how the sealed values open (the context's sealer at the fetch, where a failure goes), and
    // the values read from the file, row after row in one block (one allocation for a long list, not
    // one per row), opened in place.
    struct Columns {
        std::shared_ptr<const ObjectModel> model; // keeps entity valid
        const EntityDescription* entity = nullptr;
        std::vector<int> positions;
        std::shared_ptr<const SealedOpening> opening;
        mutable QList<QVariant> values;
        // Per row read from the file: the attributes (by bit) still holding the sealed text read.
        mutable QList<quint64> sealedWaiting;
    };

    StoredRow() = default;

    // The record's row in the file; 0 for a record not saved at the fetch (or no record).
    qint64 rowId() const { return m_rowId; }
    // The record that was in memory at the fetch; null for a row read from the file alone.
    const std::shared_ptr<StoredObject>& record() const { return m_record; }
    bool isNull() const { return !m_columns; }

    // The k-th attribute the fetch asked for, in its kind's shape (as StoredObject::value); invalid
    // when unset, when k is out of range, or when a sealed value does not open.
    QVariant value(int k) const;

private:
    friend class ObjectContext;
    // A row that reads the record.
    StoredRow(qint64 rowId, std::shared_ptr<StoredObject> record, std::shared_ptr<const Columns> columns);
    static constexpr int maxWaitingSealed = 64;
    static quint64 bit(int k) { return k < maxWaitingSealed ? quint64(1) << k : 0; }
    bool openWaiting(int k) const;

    qint64 m_rowId = 0;
    std::shared_ptr<StoredObject> m_record;
    std::shared_ptr<const Columns> m_columns;
    // Where the row's values are among those the fetch read (Columns::sealedWaiting; times the
    // attributes' count in Columns::values); -1 for a row with a record.
    qsizetype m_index = -1;
};
