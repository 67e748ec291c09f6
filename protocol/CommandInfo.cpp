#include "protocol/CommandInfo.h"

#include "util/Strings.h"

namespace
{

QString fieldAt(const QStringList& fields, int index)
{
    return index >= 0 && index < fields.size() ? fields.at(index) : QString(QLatin1String(""));
}

void appendJoined(QString& target, const QString& splitter, const QString& text)
{
    if (!target.isEmpty())
        target += splitter;
    target += text;
}

} // namespace

QString CommandInfo::getPatameter(int index) const
{
    return fieldAt(getParametersArray(), index);
}

void CommandInfo::addParameter(const QString& text)
{
    appendJoined(m_parameters, m_chrSpltr, text);
}

QString CommandInfo::getInformation(int index) const
{
    return fieldAt(getInformationsArray(), index);
}

QStringList CommandInfo::getInformationsArray() const
{
    return Strings::split(m_informations, m_chrSpltr);
}

void CommandInfo::addInformation(const QString& text, bool clear)
{
    if (clear)
        m_informations.clear();
    appendJoined(m_informations, m_chrSpltr, text);
}

QStringList CommandInfo::getParametersArray() const
{
    return Strings::split(m_parameters, m_chrSpltr);
}
