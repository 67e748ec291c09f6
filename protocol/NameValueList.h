#pragma once

#include "protocol/NameValueInfo.h"

#include <QList>

// The ordered lines that the translators append and the screens read back in order.
class NameValueList
{
public:
    // The spacer line's texts and the separator line's texts, as the translators write them.
    static NameValueInfo spacer() { return NameValueInfo(QLatin1String(""), QLatin1String("")); }
    static NameValueInfo separator() { return NameValueInfo(QStringLiteral("v"), QStringLiteral("v")); }

    const QList<NameValueInfo>& valuesArray() const { return m_values; }
    void setValuesArray(const QList<NameValueInfo>& values) { m_values = values; }

    int size() const { return static_cast<int>(m_values.size()); }
    void put(const NameValueInfo& line) { m_values.append(line); }
    void put(const QString& name, const QString& value) { m_values.append(NameValueInfo(name, value)); }
    void clear() { m_values.clear(); }
    // The line at `index`, counted from 0; callers stay below size(). An index out of range gives an
    // empty line rather than reading past the end.
    NameValueInfo getNameValue(int index) const
    {
        return index >= 0 && index < m_values.size() ? m_values.at(index) : NameValueInfo();
    }

private:
    QList<NameValueInfo> m_values;
};
