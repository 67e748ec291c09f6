#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVector>

#include "platform/store/ObjectModel.h"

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
    QString text(const char* attribute) const { return value(QLatin1String(attribute)).toString(); }
    void setText(const char* attribute, const QString& v) { setValue(QLatin1String(attribute), v); }
    qint32 int32(const char* attribute) const { return qint32(value(QLatin1String(attribute)).toLongLong()); }
    void setInt32(const char* attribute, qint32 v) { setValue(QLatin1String(attribute), qint64(v)); }
    bool flag(const char* attribute) const { return value(QLatin1String(attribute)).toBool(); }
    void setFlag(const char* attribute, bool v) { setValue(QLatin1String(attribute), v); }
    QByteArray bytes(const char* attribute) const { return value(QLatin1String(attribute)).toByteArray(); }
    void setBytes(const char* attribute, const QByteArray& v) { setValue(QLatin1String(attribute), v); }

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
