#include "platform/store/StoredObject.h"

#include "platform/store/ObjectContext.h"

#include <QDebug>

StoredObject::~StoredObject() = default;

QString StoredObject::entityName() const
{
    return m_entity ? m_entity->name : QString();
}

QVariant StoredObject::value(const QString& attribute) const
{
    const int i = m_entity ? m_entity->indexOf(attribute) : -1;
    return i < 0 ? QVariant() : m_values[i];
}

QVariant StoredObject::normalised(AttributeKind kind, const QVariant& value)
{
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
    if (m_state == State::Deleted)
        return;
    m_values[i] = normalised(m_entity->attributes[i].kind, value);
    m_changed.insert(i);
    if (m_state == State::Stored && m_context)
        m_context->noteTouched(*this);
}
