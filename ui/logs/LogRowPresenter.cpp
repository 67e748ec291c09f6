#include "ui/logs/LogRowPresenter.h"

#include "edition/EditionSettings.h"
#include "edition/HlvInfo.h"
#include "protocol/CommandRequestTranslator.h"
#include "protocol/LogBC.h"
#include "protocol/TranslatorContext.h"
#include "ui/common/ResultRows.h"

LogEntryStatus logEntryStatus(const LogInfoPtr& entry)
{
    const QByteArray result = entry ? entry->result() : QByteArray();
    const quint8 code = result.isEmpty() ? 0 : static_cast<quint8>(result.at(0));
    if (code == 10)
        return LogEntryStatus::accepted;
    if (code == 0)
        return LogEntryStatus::waiting;
    return LogEntryStatus::failed;
}

LogRowPresenter::LogRowPresenter(const ApplicationContext& app, QString language, List list)
    : m_app(app), m_language(std::move(language)), m_list(list), m_logBC(std::make_unique<LogBC>(app))
{
}

LogRowPresenter::~LogRowPresenter() = default;

QString LogRowPresenter::commandName(const LogInfoPtr& entry) const
{
    if (!entry)
        return QString();
    const CommandRequestTranslator translator(TranslatorContext::of(m_app, m_language),
                                              m_logBC->getCommandRequestInfoByLogInfo(entry));
    return translator.getCommandName();
}

bool LogRowPresenter::repliesDatedInPersian() const
{
    const EditionSettings& settings = m_app.settings;
    if (m_list == List::requestLog)
        return ResultRows::repliesDatedInPersian(settings);
    return (settings.is(Edition::tarvin) || settings.is(Edition::welkarin)) && HlvInfo::getVersionMajor(settings) >= 5;
}

QString LogRowPresenter::date(const LogInfoPtr& entry) const
{
    if (!entry)
        return QString();
    return ResultRows::dateOf(entry->receivedDate(), ResultRows::dateWrittenByClient(entry), repliesDatedInPersian(),
                              m_app.clock);
}

QString LogRowPresenter::text(const LogInfoPtr& entry) const
{
    const QString when = date(entry);
    const QString name = commandName(entry);
    return when.trimmed().isEmpty() ? name : name + QStringLiteral(" \n ") + when;
}

bool LogRowPresenter::iconsByOutcome() const
{
    const EditionSettings& settings = m_app.settings;
    if (m_list == List::requestLog)
        return settings.is(Edition::welkarin) || settings.is(Edition::kestrin);
    return settings.is(Edition::welkarin);
}

QString LogRowPresenter::icon(const LogInfoPtr& entry) const
{
    if (!iconsByOutcome())
        return QStringLiteral("hhistory.png");
    switch (logEntryStatus(entry)) {
    case LogEntryStatus::accepted:
        return QStringLiteral("maccepted.png");
    case LogEntryStatus::waiting:
        return QStringLiteral("mquestion.png");
    case LogEntryStatus::failed:
        break;
    }
    return QStringLiteral("mfail.png");
}
