#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "model/LogInfo.h"
#include "platform/store/StoredRow.h"

// What a log list shows of one entry, and what it needs to open it: read for every entry of a long
// log without a full record each (ObjectContext::fetchRows). The sealed parameters open only when a
// row's text is made. Either reads the values read from the file or, for an entry that was in memory
// at the read (held, changed or new), the entry itself.
class LogRow
{
public:
    // The attributes a row holds, in the order it reads them.
    static const QStringList& attributes();

    LogRow() = default;
    // A row of ObjectContext::fetchRows over attributes().
    explicit LogRow(StoredRow row);
    // A row that reads the entry (none for a null entry).
    static LogRow of(const LogInfoPtr& entry);
    static QList<LogRow> of(const QList<LogInfoPtr>& entries);

    bool isNull() const { return !m_entry && m_row.isNull(); }
    qint32 logInfoId() const { return m_logInfoId; }
    QString trackingCode() const;
    // One byte each; null while unset.
    QByteArray command() const;
    QByteArray type() const;
    QByteArray result() const;
    QString parameters() const;
    QString receivedDate() const;

    // The entry that was in memory at the read, if any.
    const LogInfoPtr& entry() const { return m_entry; }
    const StoredRow& storedRow() const { return m_row; }

private:
    enum Column {
        logInfoIdColumn,
        trackingCodeColumn,
        commandColumn,
        typeColumn,
        parametersColumn,
        receivedDateColumn,
        resultColumn
    };

    StoredRow m_row;
    LogInfoPtr m_entry;
    qint32 m_logInfoId = 0; // read once: a sort of a long log asks for it at every comparison
};
