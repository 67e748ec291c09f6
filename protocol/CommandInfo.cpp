/*
 * Joins and cuts the two texts of a command, its parameters and its informations, with one shared
 * splitter, so changing chrSpltr after texts were added means the readers no longer cut them where
 * they were joined.
 */
#include "protocol/CommandInfo.h"

#include "util/Strings.h"

namespace
{

void appendJoined(QString& target, const QString& splitter, const QString& text)
{
    // An empty text added first leaves no trace: adding "" and then "a" gives "a", not "#a".
    if (!target.isEmpty())
        target += splitter;
    target += text;
}

} // namespace

QString CommandInfo::getPatameter(int index) const
{
    return Strings::part(m_parameters, m_chrSpltr, index);
}

void CommandInfo::addParameter(const QString& text)
{
    appendJoined(m_parameters, m_chrSpltr, text);
}

QString CommandInfo::getInformation(int index) const
{
    return Strings::part(m_informations, m_chrSpltr, index);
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
