#pragma once

#include <QString>

// One label-and-value line of the confirm, result, payment and log tables. The texts are values:
// changing the text passed in afterwards does not change the line.
class ListItemInfo
{
public:
    ListItemInfo() = default;
    ListItemInfo(const QString& title, const QString& value) : m_title(title), m_value(value) {}

    qint32 index() const { return m_index; }
    void setIndex(qint32 index) { m_index = index; }
    qint32 iconId() const { return m_iconId; }
    void setIconId(qint32 iconId) { m_iconId = iconId; }
    QString title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }
    QString value() const { return m_value; }
    void setValue(const QString& value) { m_value = value; }

private:
    qint32 m_index = 0;
    qint32 m_iconId = 0;
    QString m_title;
    QString m_value;
};
