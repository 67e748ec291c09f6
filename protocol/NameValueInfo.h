#pragma once

#include <QString>

// One labelled line of the request, reply and log screens: a label and a value, both as displayed.
class NameValueInfo
{
public:
    NameValueInfo() = default;
    NameValueInfo(const QString& name, const QString& value) : m_name(name), m_value(value) {}

    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    QString value() const { return m_value; }
    void setValue(const QString& value) { m_value = value; }

    // A line whose value, trimmed, is "v": a gap between two records of a multi-record reply.
    bool isSeparator() const { return m_value.trimmed() == QLatin1String("v"); }

private:
    QString m_name;
    QString m_value;
};
