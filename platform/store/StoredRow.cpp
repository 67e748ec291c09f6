#include "platform/store/StoredRow.h"

#include "platform/store/SealedOpening.h"
#include "platform/store/StoreErrors.h"
#include "platform/store/StoredObject.h"

StoredRow::StoredRow(qint64 rowId, std::shared_ptr<StoredObject> record, std::shared_ptr<const Columns> columns)
    : m_rowId(rowId), m_record(std::move(record)), m_columns(std::move(columns))
{
}

QVariant StoredRow::value(int k) const
{
    if (!m_columns || k < 0 || k >= int(m_columns->positions.size()))
        return QVariant();
    if (m_record) {
        const int i = m_columns->positions[size_t(k)];
        return m_record->value(m_columns->entity->attributes[i].name);
    }
    if (m_index < 0)
        return QVariant();
    if ((m_columns->sealedWaiting.at(m_index) & bit(k)) && !openWaiting(k))
        return QVariant(); // reported: never the sealed text, never an empty text taken as true
    return m_columns->values.at(m_index * qsizetype(m_columns->positions.size()) + k);
}

bool StoredRow::openWaiting(int k) const
{
    const EntityDescription& entity = *m_columns->entity;
    const AttributeDescription& a = entity.attributes[m_columns->positions[size_t(k)]];
    const SealedOpening& opening = *m_columns->opening;
    QVariant& value = m_columns->values[m_index * qsizetype(m_columns->positions.size()) + k];
    const std::optional<QString> plain =
        opening.sealer ? opening.sealer->open(value.toString(), sealedValueContext(entity, a)) : std::nullopt;
    if (!plain) {
        // The sealed text stays as read; a later read tries again and answers the same.
        opening.state->readFailed(QLatin1String(StoreErrors::sealedValueUnopenable),
                                  entity.name + QLatin1Char('.') + a.name + QStringLiteral(" (") + opening.state->path +
                                      QLatin1Char(')'));
        return false;
    }
    // In the block the row's copies share: each of them reads it open from now on.
    value = QVariant(*plain);
    m_columns->sealedWaiting[m_index] &= ~bit(k);
    return true;
}
