#pragma once

#include <string>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

#include "edition/EditionSettings.h"
#include "edition/MapResourceSource.h"
#include "protocol/NameValueList.h"
#include "protocol/TranslatorContext.h"
#include "protocol/TranslatorKeys.h"

// What the translator tests share: dictionaries in which every label key is its own text (so a
// line's label names the key it was looked up by) except one key left out, and settings for any
// edition and version.
namespace TranslatorFixture
{

// The one label key the fixture dictionaries leave out: its lines must show an empty label.
inline constexpr char missingKey[] = "description";

using Line = std::pair<std::string, std::string>;
using Lines = std::vector<Line>;

inline Line spacer()
{
    return {"", ""};
}
inline Line separator()
{
    return {"v", "v"};
}

inline Lines lines(const NameValueList& list)
{
    Lines out;
    for (int i = 0; i < list.size(); ++i)
        out.emplace_back(list.getNameValue(i).name().toStdString(), list.getNameValue(i).value().toStdString());
    return out;
}

inline QStringList labelKeys()
{
    QStringList keys;
    for (const auto& use : TranslatorKeys::uses())
        keys << QLatin1String(use.key);
    keys << TranslatorKeys::commandNameLabels();
    // The bill kinds that bill analysis looks up.
    for (int kind = 1; kind <= 8; ++kind)
        keys << QStringLiteral("type%1").arg(kind);
    keys.removeAll(QLatin1String(missingKey));
    return keys;
}

inline MapResourceSource& dictionaries()
{
    static MapResourceSource source = MapResourceSource::identity(labelKeys());
    return source;
}

inline EditionSettings settings(const char* edition, const char* version = "7.2.1.32250")
{
    EditionSettings s;
    s.edition = QString::fromLatin1(edition);
    s.buildType = QStringLiteral("product");
    s.version = QString::fromLatin1(version);
    s.cipher = QStringLiteral("AES");
    s.urlScheme = QStringLiteral("https");
    return s;
}

} // namespace TranslatorFixture
