/*
 * Turns a log entry into the text and icon of its list row. The LogInfoPtr overloads convert the
 * entry with LogRow::of() and forward, so both forms agree and each rule stands once, in the
 * LogRow version. The edition and the kind of list decide how dates are read and whether the icon
 * tells the outcome.
 */
#include "ui/logs/LogRowPresenter.h"

#include "edition/EditionSettings.h"
#include "edition/HlvInfo.h"
#include "protocol/CommandRequestTranslator.h"
#include "protocol/LogBC.h"
#include "protocol/TranslatorContext.h"
#include "ui/common/ResultRows.h"

LogEntryStatus logEntryStatus(const LogInfoPtr& entry)
{
    return logEntryStatus(LogRow::of(entry));
}

LogEntryStatus logEntryStatus(const LogRow& row)
{
    const QByteArray result = row.result();
    // The first byte alone decides: 10 is accepted, 0 or no byte at all is waiting, and another
    // value, such as 3, is failed.
    const quint8 code = result.isEmpty() ? 0 : static_cast<quint8>(result.at(0));
    if (code == 10)
        return LogEntryStatus::accepted;
    if (code == 0)
        return LogEntryStatus::waiting;
    return LogEntryStatus::failed;
}

// Keeps a reference to app, which therefore has to outlive the presenter.
LogRowPresenter::LogRowPresenter(const ApplicationContext& app, QString language, List list)
    : m_app(app), m_language(std::move(language)), m_list(list)
{
}

LogRowPresenter::~LogRowPresenter() = default;

QString LogRowPresenter::commandName(const LogInfoPtr& entry) const
{
    return commandName(LogRow::of(entry));
}

QString LogRowPresenter::commandName(const LogRow& row) const
{
    if (row.isNull())
        return QString();
    const CommandRequestTranslator translator(TranslatorContext::of(m_app, m_language),
                                              LogBC::getCommandRequestInfoByLogRow(row));
    return translator.getCommandName();
}

bool LogRowPresenter::repliesDatedInPersian() const
{
    const EditionSettings& settings = m_app.settings;
    if (m_list == List::requestLog)
        return ResultRows::repliesDatedInPersian(settings);
    // The e-voucher log's own rule: welkarin at major version 5 gives true, at 4 false, and
    // kestrin gives false at either.
    return (settings.is(Edition::tarvin) || settings.is(Edition::welkarin)) && HlvInfo::getVersionMajor(settings) >= 5;
}

QString LogRowPresenter::date(const LogInfoPtr& entry) const
{
    return date(LogRow::of(entry));
}

QString LogRowPresenter::date(const LogRow& row) const
{
    if (row.isNull())
        return QString();
    return ResultRows::dateOf(row.receivedDate(), ResultRows::dateWrittenByClient(row.result()),
                              repliesDatedInPersian(), m_app.clock);
}

QString LogRowPresenter::text(const LogInfoPtr& entry) const
{
    return text(LogRow::of(entry));
}

QString LogRowPresenter::text(const LogRow& row) const
{
    const QString when = date(row);
    const QString name = commandName(row);
    // Without a date the name stands alone, so the row gets no empty second line.
    return when.trimmed().isEmpty() ? name : name + QStringLiteral(" \n ") + when;
}

bool LogRowPresenter::iconsByOutcome() const
{
    const EditionSettings& settings = m_app.settings;
    // kestrin shows outcomes in the request log but the plain history icon in the e-voucher log.
    if (m_list == List::requestLog)
        return settings.is(Edition::welkarin) || settings.is(Edition::kestrin);
    return settings.is(Edition::welkarin);
}

QString LogRowPresenter::icon(const LogInfoPtr& entry) const
{
    return icon(LogRow::of(entry));
}

QString LogRowPresenter::icon(const LogRow& row) const
{
    if (!iconsByOutcome())
        return QStringLiteral("hhistory.png");
    switch (logEntryStatus(row)) {
    case LogEntryStatus::accepted:
        return QStringLiteral("maccepted.png");
    case LogEntryStatus::waiting:
        return QStringLiteral("mquestion.png");
    case LogEntryStatus::failed:
        // Failed shares the return after the switch, where a status added without its own case
        // would end up too.
        break;
    }
    return QStringLiteral("mfail.png");
}
