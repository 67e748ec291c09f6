#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVector>

#include <array>
#include <memory>

#include "platform/store/ObjectModel.h"
#include "platform/store/StoredField.h"

class ObjectContext;
struct SealedOpening;

// A record class's type name as a text, made once: it is asked for on every fetch and creation.
template <class T> const QString& entityNameOf()
{
    static const QString name = QString::fromLatin1(T::entityName);
    return name;
}

// One record of the object store. Records are shared objects: while anyone holds a record, every fetch
// that finds its row hands out that same object; changes are made on it in place and reach the file at
// the next save of its context (the context holds a changed record until then). A stored record nobody
// holds is dropped, and a later fetch reads it again from the file. An unset attribute is null (an invalid QVariant; a
// null text or byte string).
//
// A sealed value read from the file is opened on its first read, not by the fetch, so a fetch of many
// records pays only for the values that are looked at; once open it is kept. A value that does not open
// is never read as a value: the read reports the store failure (once, as a fetch did before) and
// answers unset, and the record's context then reads and writes nothing more.
class StoredObject
{
public:
    virtual ~StoredObject();

    QString entityName() const;
    // The attribute's value in its kind's shape: qint64, bool, QByteArray or QString; invalid when unset.
    QVariant value(const QString& attribute) const;
    // Stores the value converted to the attribute's kind; a null QString/QByteArray or an invalid
    // QVariant unsets it. Unknown attribute names are ignored with a log line.
    void setValue(const QString& attribute, const QVariant& value);

    // Created and not saved yet.
    bool isInserted() const { return m_state == State::Inserted; }
    // Deleted from its context (waiting for the save, or gone).
    bool isDeleted() const { return m_state == State::Deleted; }
    // Changed attributes not saved yet (also true for a new record).
    bool hasChanges() const { return isInserted() || (m_state == State::Stored && !m_changed.isEmpty()); }

    // The one-byte string of a byte attribute, built from the low 8 bits. A shared copy of one made
    // once: byte attributes are set and asked for on most saves and look-ups.
    static QByteArray oneByte(quint32 value)
    {
        static const std::array<QByteArray, 256> all = [] {
            std::array<QByteArray, 256> made;
            for (int b = 0; b < 256; ++b)
                made[std::size_t(b)] = QByteArray(1, char(b));
            return made;
        }();
        return all[value & 0xFF];
    }

protected:
    // The record classes' accessors, by the attribute's declared field (StoredField): read and written
    // at the field's position in the record type, without looking for its name.
    QString text(const StoredField::Text& f) const { return valueAt(position(f)).toString(); }
    void setText(const StoredField::Text& f, const QString& v) { setField(f.name, position(f), v); }
    QString text(const StoredField::Sealed& f) const { return valueAt(position(f)).toString(); }
    void setText(const StoredField::Sealed& f, const QString& v) { setField(f.name, position(f), v); }
    QString text(const StoredField::SealedSinceClear& f) const { return valueAt(position(f)).toString(); }
    void setText(const StoredField::SealedSinceClear& f, const QString& v) { setField(f.name, position(f), v); }
    qint32 int32(const StoredField::Integer& f) const { return qint32(valueAt(position(f)).toLongLong()); }
    void setInt32(const StoredField::Integer& f, qint32 v) { setField(f.name, position(f), qint64(v)); }
    bool flag(const StoredField::Flag& f) const { return valueAt(position(f)).toBool(); }
    void setFlag(const StoredField::Flag& f, bool v) { setField(f.name, position(f), v); }
    QByteArray bytes(const StoredField::Bytes& f) const { return valueAt(position(f)).toByteArray(); }
    void setBytes(const StoredField::Bytes& f, const QByteArray& v) { setField(f.name, position(f), v); }

private:
    friend class ObjectContext;
    enum class State { Unbound, Inserted, Stored, Deleted };

    static QVariant normalised(AttributeKind kind, const QVariant& value);

    // The field's position in this record's type, -1 when it has none. A model built from the record
    // class's field list has told the field its position; a type described otherwise (by names only)
    // is searched by name.
    template <AttributeKind Kind, bool ClearBefore> int position(const StoredField::Of<Kind, ClearBefore>& f) const
    {
        const int i = f.at.load(std::memory_order_relaxed);
        if (m_entity && i >= 0 && i < m_entity->attributes.size() && m_entity->attributes[i].field == &f.at)
            return i;
        return positionByName(f.name);
    }
    int positionByName(const char* name) const;
    // Writes at the field's position; an unknown field is ignored with a log line naming it.
    void setField(const char* name, int i, const QVariant& value);
    // The value at the attribute's position (a waiting sealed value opened first); invalid for -1.
    // A reference, so that a sort reading an attribute for every comparison copies nothing.
    const QVariant& valueAt(int i) const;
    void setValueAt(int i, const QVariant& value);
    // Opens the waiting sealed value at i in place; false, reported as a store failure, when it does not.
    bool openWaiting(int i) const;

    // Only the first 64 attributes of a record type can wait; the fetch opens any later one at once.
    static constexpr int maxWaitingSealed = 64;
    static quint64 bit(int i) { return i < maxWaitingSealed ? quint64(1) << i : 0; }

    const EntityDescription* m_entity = nullptr;
    // Opening a waiting value replaces its sealed text here by the plain one.
    mutable QVector<QVariant> m_values;
    // Positions whose m_values still hold the sealed text read from the file.
    mutable quint64 m_sealedWaiting = 0;
    // How the waiting values open: the sealer of the fetch, where a failure goes. Null when none waits.
    mutable std::shared_ptr<const SealedOpening> m_opening;
    // The positions changed since the last save: a bit each for the first 64, which every record
    // type has room in (a change then costs no allocation), a set for any later one.
    struct Changed {
        quint64 first = 0;
        QSet<int> later;
        void insert(int i)
        {
            if (i < 64)
                first |= quint64(1) << i;
            else
                later.insert(i);
        }
        bool isEmpty() const { return first == 0 && later.isEmpty(); }
        void clear()
        {
            first = 0;
            later.clear();
        }
        QList<int> inOrder() const;
    };
    Changed m_changed;
    State m_state = State::Unbound;
    qint64 m_rowId = 0;
    ObjectContext* m_context = nullptr;
    std::shared_ptr<const ObjectModel> m_model; // keeps m_entity valid
};
