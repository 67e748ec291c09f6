#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVector>

#include "platform/store/ObjectModel.h"
#include "platform/store/StoredField.h"

class ObjectContext;

// One record of the object store. Records are shared objects: every fetch that finds the same row hands
// out the same object, changes are made on it in place and reach the file at the next save of its
// context. An unset attribute is null (an invalid QVariant; a null text or byte string).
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

    // The one-byte string of a byte attribute, built from the low 8 bits.
    static QByteArray oneByte(quint32 value) { return QByteArray(1, char(value & 0xFF)); }

protected:
    // The record classes' accessors, by the attribute's declared field (StoredField).
    QString text(const StoredField::Text& f) const { return value(QLatin1String(f.name)).toString(); }
    void setText(const StoredField::Text& f, const QString& v) { setValue(QLatin1String(f.name), v); }
    QString text(const StoredField::Sealed& f) const { return value(QLatin1String(f.name)).toString(); }
    void setText(const StoredField::Sealed& f, const QString& v) { setValue(QLatin1String(f.name), v); }
    qint32 int32(const StoredField::Integer& f) const { return qint32(value(QLatin1String(f.name)).toLongLong()); }
    void setInt32(const StoredField::Integer& f, qint32 v) { setValue(QLatin1String(f.name), qint64(v)); }
    bool flag(const StoredField::Flag& f) const { return value(QLatin1String(f.name)).toBool(); }
    void setFlag(const StoredField::Flag& f, bool v) { setValue(QLatin1String(f.name), v); }
    QByteArray bytes(const StoredField::Bytes& f) const { return value(QLatin1String(f.name)).toByteArray(); }
    void setBytes(const StoredField::Bytes& f, const QByteArray& v) { setValue(QLatin1String(f.name), v); }

private:
    friend class ObjectContext;
    enum class State { Unbound, Inserted, Stored, Deleted };

    static QVariant normalised(AttributeKind kind, const QVariant& value);

    const EntityDescription* m_entity = nullptr;
    QVector<QVariant> m_values;
    QSet<int> m_changed;
    State m_state = State::Unbound;
    qint64 m_rowId = 0;
    ObjectContext* m_context = nullptr;
    std::shared_ptr<const ObjectModel> m_model; // keeps m_entity valid
};
