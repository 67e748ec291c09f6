/*
 * Gives a log list one way to read an entry, whichever source it has. Each getter asks the
 * in-memory entry when there is one and otherwise takes the value from the fetched row by column
 * position. The id alone is copied at construction; the other values are looked up at each call.
 */
#include "model/LogRow.h"

// The getters index the row by Column, so an attribute added or moved here needs the same change
// in the enum, or values are read from the wrong column.
const QStringList& LogRow::attributes()
{
    // In the order of Column.
    static const QStringList names{
        QLatin1String(LogInfo::F::logInfoId.name),  QLatin1String(LogInfo::F::trackingCode.name),
        QLatin1String(LogInfo::F::command.name),    QLatin1String(LogInfo::F::type.name),
        QLatin1String(LogInfo::F::parameters.name), QLatin1String(LogInfo::F::receivedDate.name),
        QLatin1String(LogInfo::F::result.name)};
    return names;
}

// m_entry is initialised from m_row, not from the moved-from parameter; this relies on m_row being
// declared first in the class.
LogRow::LogRow(StoredRow row) : m_row(std::move(row)), m_entry(std::dynamic_pointer_cast<LogInfo>(m_row.record()))
{
    m_logInfoId = m_entry ? m_entry->logInfoId() : qint32(m_row.value(logInfoIdColumn).toLongLong());
}

LogRow LogRow::of(const LogInfoPtr& entry)
{
    LogRow row;
    row.m_entry = entry;
    // A null entry gives id 0, and the getters then fall back to the default-constructed row.
    row.m_logInfoId = entry ? entry->logInfoId() : 0;
    return row;
}

QList<LogRow> LogRow::of(const QList<LogInfoPtr>& entries)
{
    QList<LogRow> rows;
    rows.reserve(entries.size());
    // A null entry still gets a row, so positions match those of the given list.
    for (const LogInfoPtr& entry : entries)
        rows.append(of(entry));
    return rows;
}

QString LogRow::trackingCode() const
{
    return m_entry ? m_entry->trackingCode() : m_row.value(trackingCodeColumn).toString();
}

QByteArray LogRow::command() const
{
    return m_entry ? m_entry->command() : m_row.value(commandColumn).toByteArray();
}

QByteArray LogRow::type() const
{
    return m_entry ? m_entry->type() : m_row.value(typeColumn).toByteArray();
}

QByteArray LogRow::result() const
{
    return m_entry ? m_entry->result() : m_row.value(resultColumn).toByteArray();
}

QString LogRow::parameters() const
{
    return m_entry ? m_entry->parameters() : m_row.value(parametersColumn).toString();
}

QString LogRow::receivedDate() const
{
    return m_entry ? m_entry->receivedDate() : m_row.value(receivedDateColumn).toString();
}
