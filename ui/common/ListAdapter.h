#pragma once

#include <QString>

// One item of a menu: its title as displayed (already looked up in the user's language; menus
// dispatch by comparing it with the texts of title keys) and the name of its icon image.
class ListAdapter
{
public:
    ListAdapter() = default;
    ListAdapter(QString key, QString value) : m_key(std::move(key)), m_value(std::move(value)) {}

    QString key() const { return m_key; }
    QString value() const { return m_value; }

private:
    QString m_key;
    QString m_value;
};
