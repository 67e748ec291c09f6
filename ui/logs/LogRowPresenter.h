#pragma once

#include <QString>

#include <memory>

#include "model/ApplicationContext.h"
#include "model/LogInfo.h"
#include "model/LogRow.h"

// A log entry's state, read from its result byte (0 while it has none).
enum class LogEntryStatus { accepted, waiting, failed };
LogEntryStatus logEntryStatus(const LogInfoPtr& entry);
LogEntryStatus logEntryStatus(const LogRow& row);

// What one row of a log list shows for an entry: the command's name, the entry's date and the icon
// of its outcome. The request log list and the e-voucher log list draw their rows with it.
class LogRowPresenter
{
public:
    enum class List { requestLog, evoucherLog };

    LogRowPresenter(const ApplicationContext& app, QString language, List list);
    ~LogRowPresenter();

    // The display name of the entry's command; empty for a command without one.
    QString commandName(const LogInfoPtr& entry) const;
    // "yyyy/MM/dd": the current Persian date while the entry has no date, the date the client wrote
    // as it stands, a bank's date as the edition reads it.
    QString date(const LogInfoPtr& entry) const;
    // The name, then " \n " and the date.
    QString text(const LogInfoPtr& entry) const;
    // By outcome where the edition shows it, else the plain history icon.
    QString icon(const LogInfoPtr& entry) const;
    // The same from what a list row holds of its entry (an entry's are its row's).
    QString commandName(const LogRow& row) const;
    QString date(const LogRow& row) const;
    QString text(const LogRow& row) const;
    QString icon(const LogRow& row) const;

private:
    bool iconsByOutcome() const;
    bool repliesDatedInPersian() const;

    const ApplicationContext& m_app;
    QString m_language;
    List m_list;
};
