#include "platform/store/StoredObject.h"

#include "platform/store/ObjectContext.h"
#include "platform/store/SealedOpening.h"
#include "platform/store/StoreErrors.h"

#include <QDebug>

#include <algorithm>

StoredObject::~StoredObject()
{
    // The context is a plain pointer, so it must be null or still alive when a stored record ends.
    if (m_context && m_state == State::Stored)
        m_context->forget(*this);
}

QString StoredObject::entityName() const
{
    return m_entity ? m_entity->name : QString();
}

QVariant StoredObject::value(const QString& attribute) const
{
    return valueAt(m_entity ? m_entity->indexOf(attribute) : -1);
}

int StoredObject::positionByName(const char* name) const
{
    return m_entity ? m_entity->indexOf(QLatin1String(name)) : -1;
}

const QVariant& StoredObject::valueAt(int i) const
{
    // Static, because callers get a reference that has to outlive this call.
    static const QVariant unset;
    if (i < 0)
        return unset;
    if ((m_sealedWaiting & bit(i)) && !openWaiting(i))
        return unset; // reported: never the sealed text, never an empty text taken as true
    return m_values[i];
}

bool StoredObject::openWaiting(int i) const
{
    // Called only while the bit for i is set, which requires m_opening to be there still. An
    // opening without a sealer counts as a value that does not open.
    const AttributeDescription& a = m_entity->attributes[i];
    const std::optional<QString> plain =
        m_opening->sealer ? m_opening->sealer->open(m_values[i].toString(), sealedValueContext(*m_entity, a))
                          : std::nullopt;
    if (!plain) {
        // The sealed text stays as read, so nothing is lost; a later read tries again and answers the same.
        m_opening->state->readFailed(QLatin1String(StoreErrors::sealedValueUnopenable),
                                     m_entity->name + QLatin1Char('.') + a.name + QStringLiteral(" (") +
                                         m_opening->state->path + QLatin1Char(')'));
        return false;
    }
    m_values[i] = QVariant(*plain);
    // With positions 0 and 2 waiting the mask is 5; opening 2 leaves 1 and keeps m_opening, then
    // opening 0 leaves 0 and drops it.
    m_sealedWaiting &= ~bit(i);
    if (!m_sealedWaiting)
        m_opening.reset();
    return true;
}

QVariant StoredObject::normalised(AttributeKind kind, const QVariant& value)
{
    // A value already in its kind's shape (what the record classes' accessors pass) is shared as it
    // is, not converted and copied; a null text or byte string still unsets.
    switch (const int type = value.typeId(); kind) {
    case AttributeKind::Text:
    case AttributeKind::SealedText:
        if (type == QMetaType::QString)
            return static_cast<const QString*>(value.constData())->isNull() ? QVariant() : value;
        break;
    case AttributeKind::Bytes:
        if (type == QMetaType::QByteArray)
            return static_cast<const QByteArray*>(value.constData())->isNull() ? QVariant() : value;
        break;
    case AttributeKind::Integer:
        if (type == QMetaType::LongLong)
            return value;
        break;
    case AttributeKind::Boolean:
        if (type == QMetaType::Bool)
            return value;
        break;
    }
    // Qt 6 no longer counts a null text or byte string as a null variant; the store does.
    if (!value.isValid() || value.isNull())
        return QVariant();
    if (value.typeId() == QMetaType::QString && value.toString().isNull())
        return QVariant();
    if (value.typeId() == QMetaType::QByteArray && value.toByteArray().isNull())
        return QVariant();
    switch (kind) {
    case AttributeKind::Integer:
        return QVariant(value.toLongLong());
    case AttributeKind::Boolean:
        return QVariant(value.toBool());
    case AttributeKind::Bytes:
        return QVariant(value.toByteArray());
    case AttributeKind::Text:
    case AttributeKind::SealedText:
        return QVariant(value.toString());
    }
    return QVariant();
}

void StoredObject::setValue(const QString& attribute, const QVariant& value)
{
    const int i = m_entity ? m_entity->indexOf(attribute) : -1;
    if (i < 0) {
        qWarning("no attribute %s in record type %s", qPrintable(attribute), qPrintable(entityName()));
        return;
    }
    setValueAt(i, value);
}

void StoredObject::setField(const char* name, int i, const QVariant& value)
{
    if (i < 0) {
        qWarning("no attribute %s in record type %s", name, qPrintable(entityName()));
        return;
    }
    setValueAt(i, value);
}

QList<int> StoredObject::Changed::inOrder() const
{
    QList<int> out;
    for (int i = 0; i < 64; ++i) {
        if (first & (quint64(1) << i))
            out.append(i);
    }
    QList<int> rest = later.values();
    std::sort(rest.begin(), rest.end());
    out.append(rest);
    return out;
}

void StoredObject::setValueAt(int i, const QVariant& value)
{
    // A deleted record ignores writes without a log line.
    if (m_state == State::Deleted)
        return;
    m_values[i] = normalised(m_entity->attributes[i].kind, value);
    // A new value replaces a waiting one: it is never opened, and the save seals the new one.
    m_sealedWaiting &= ~bit(i);
    if (!m_sealedWaiting)
        m_opening.reset();
    // The old value is not compared, so writing an equal value still counts as a change.
    m_changed.insert(i);
    if (m_state == State::Stored && m_context)
        m_context->noteTouched(*this);
}
