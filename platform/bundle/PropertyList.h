#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// XML property lists whose root is a dictionary of text keys to texts or arrays of texts:
// the form of the resource dictionaries. Read with a real XML parser; anything else is refused.
class PropertyList
{
public:
    // The dictionary, or nothing when the file is missing, unreadable or not of that form
    // (the reason goes to *error when given). Values are QString or QStringList.
    static std::optional<QVariantMap> readDictionary(const QString& path, QString* error = nullptr);
    static std::optional<QVariantMap> parseDictionary(const QByteArray& xml, QString* error = nullptr);

    static QByteArray serializeDictionary(const QVariantMap& dictionary);
    static bool writeDictionary(const QString& path, const QVariantMap& dictionary, QString* error = nullptr);
};
