#pragma once

#include "model/BaseBC.h"
#include "model/LogInfo.h"
#include "model/LogRow.h"
#include "protocol/CommandRequestInfo.h"
#include "protocol/CommandResponseInfo.h"

#include <QList>
#include <QString>

#include <memory>

// The request log: one entry per tracking code, holding the request as it was sent (never its PIN or
// password, CVV2 or expiry date) and, once it arrives, the reply.
class LogBC : public BaseBC
{
public:
    using BaseBC::BaseBC;

    // Logs a request under its tracking code: the entry with that code is rewritten (its reply
    // cleared), else a new one is inserted with the next id; saved. Nothing for an empty tracking
    // code or a failed save (a new entry is then dropped, not left for a later save). A re-read
    // request (70) never creates or changes an entry: it gives the entry it refers to, or nothing.
    // The new password of a password change (120) is not kept.
    [[nodiscard]] LogInfoPtr logRequest(const CommandRequestInfo& request);
    [[nodiscard]] LogInfoPtr logRequest(const std::shared_ptr<const CommandRequestInfo>& request);
    // All entries by id, ascending; empty (and a log line) when the fetch fails.
    QList<LogInfoPtr> logInfoList();
    // What the request-log list shows of every entry, by id ascending as logInfoList(), pending changes,
    // deletions and new entries included, without a full record each; empty (and a log line) when the
    // fetch fails.
    QList<LogRow> logRows();
    // The entry a row shows; nothing when it is gone (deleted, or its place taken by another entry).
    LogInfoPtr logInfoOf(const LogRow& row);
    // The entries the rows show, in their order, reading the store once; those gone are left out
    // (none, and a log line, when the read fails).
    QList<LogInfoPtr> logInfosOf(const QList<LogRow>& rows);
    // The at most three e-voucher (121) entries with the highest ids, oldest first.
    QList<LogInfoPtr> get3LastEvoucherlogInfoList();
    LogInfoPtr getLogInfoByLogId(qint32 logInfoId);
    // The last entry with the tracking code; nothing for an empty text.
    LogInfoPtr getLogInfoByTrackNumber(const QString& trackingCode);
    // Stores the reply into the entry with its tracking code (result, response, and the reply's date
    // and time); nothing, and nothing changed, when no entry has that code; nothing when the save fails.
    LogInfoPtr logResponse(const CommandResponseInfo& reply);

    // A fresh request record rebuilt from an entry.
    std::shared_ptr<CommandRequestInfo> getCommandRequestInfoByLogInfo(const LogInfoPtr& entry);
    // A fresh request record with what a row holds of its entry (command, type, parameters): what the
    // command's display name is made of, as from getCommandRequestInfoByLogInfo.
    static std::shared_ptr<CommandRequestInfo> getCommandRequestInfoByLogRow(const LogRow& row);
    // A fresh reply record rebuilt from an entry (result 0 while no reply has arrived).
    std::shared_ptr<CommandResponseInfo> getCommandResponseInfoByLogInfo(const LogInfoPtr& entry);

    // A new tracking code from the clock that keys no entry yet: a drawn code that is already in the
    // log is advanced one step (10 microseconds) at a time until it is free.
    QString getNewTrackingCode();

private:
    static quint8 byteOf(const QByteArray& value, quint8 absent);
};
