/*
 * Converts between XML property lists and maps of texts and text arrays. Reading is one forward
 * pass, so each step depends on where the previous one left the reader: after a value it stands on
 * that value's end tag, and the next call moves on to the following key. The first problem found
 * ends the parse with no partial result. Writing produces the same form and replaces the file as a
 * whole.
 */
#include "platform/bundle/PropertyList.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace
{

bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

// Reads the element the reader stands on (<string> or <array> of <string>) into value.
bool readValue(QXmlStreamReader& xml, QVariant& value, QString* error)
{
    if (xml.name() == u"string") {
        // An element nested in the text sets the reader's error instead of being skipped or
        // merged.
        value = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        return !xml.hasError() || fail(error, xml.errorString());
    }
    if (xml.name() == u"array") {
        QStringList items;
        while (xml.readNextStartElement()) {
            if (xml.name() != u"string")
                return fail(error, QStringLiteral("array item <%1> is not a string").arg(xml.name()));
            items << xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        }
        value = items;
        // The loop also ends on malformed XML, so the error state tells a finished array from a
        // broken one.
        return !xml.hasError() || fail(error, xml.errorString());
    }
    return fail(error, QStringLiteral("unexpected value <%1>").arg(xml.name()));
}

} // namespace

std::optional<QVariantMap> PropertyList::parseDictionary(const QByteArray& bytes, QString* error)
{
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || xml.name() != u"plist") {
        fail(error, QStringLiteral("no <plist> root"));
        return std::nullopt;
    }
    if (!xml.readNextStartElement() || xml.name() != u"dict") {
        fail(error, QStringLiteral("the root value is not a <dict>"));
        return std::nullopt;
    }
    QVariantMap dictionary;
    while (xml.readNextStartElement()) {
        if (xml.name() != u"key") {
            fail(error, QStringLiteral("expected <key>, found <%1> at line %2").arg(xml.name()).arg(xml.lineNumber()));
            return std::nullopt;
        }
        const QString key = xml.readElementText();
        // False here means that the dictionary closed right after the key or that the XML is
        // malformed.
        if (!xml.readNextStartElement()) {
            fail(error, QStringLiteral("key '%1' has no value").arg(key));
            return std::nullopt;
        }
        QVariant value;
        if (!readValue(xml, value, error))
            return std::nullopt;
        // A repeated key is refused, as inserting it would silently replace the earlier value.
        if (dictionary.contains(key)) {
            fail(error, QStringLiteral("key '%1' appears twice").arg(key));
            return std::nullopt;
        }
        dictionary.insert(key, value);
    }
    if (xml.hasError()) {
        fail(error, xml.errorString());
        return std::nullopt;
    }
    return dictionary;
}

std::optional<QVariantMap> PropertyList::readDictionary(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    // Collected apart so that the path can be put in front of the parser's reason.
    QString why;
    auto dictionary = parseDictionary(file.readAll(), &why);
    if (!dictionary)
        fail(error, QStringLiteral("%1: %2").arg(path, why));
    return dictionary;
}

QByteArray PropertyList::serializeDictionary(const QVariantMap& dictionary)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"));
    xml.writeStartElement(QStringLiteral("plist"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("dict"));
    // QVariantMap iterates in key order, so equal dictionaries give equal bytes.
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it) {
        xml.writeTextElement(QStringLiteral("key"), it.key());
        // Anything but a QStringList is written as text: an integer 5 is read back as the text 5.
        if (it.value().typeId() == QMetaType::QStringList) {
            xml.writeStartElement(QStringLiteral("array"));
            for (const QString& item : it.value().toStringList())
                xml.writeTextElement(QStringLiteral("string"), item);
            xml.writeEndElement();
        } else {
            xml.writeTextElement(QStringLiteral("string"), it.value().toString());
        }
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

bool PropertyList::writeDictionary(const QString& path, const QVariantMap& dictionary, QString* error)
{
    // QSaveFile writes to a temporary file and renames it on commit, so a failure leaves the old
    // file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
    file.write(serializeDictionary(dictionary));
    // A failed write above shows up here, since commit refuses after a write error.
    if (!file.commit())
        return fail(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
    return true;
}
