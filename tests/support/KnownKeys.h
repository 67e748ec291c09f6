#pragma once

#include <QByteArray>
#include <QString>

#include "edition/EditionSettings.h"

// Made-up keys and settings that the benchmarks and fuzz targets run under: fixed, so their
// messages are reproducible, and no deployment's.
namespace KnownKeys
{

inline const QString aesKeyText = QStringLiteral("Test1Key2Abc345");
inline const QString encKeyHex = QStringLiteral("0123456789ABCDEFFEDCBA9876543210");
inline const QString macKeyHex = QStringLiteral("89ABCDEF0123456776543210FEDCBA98");

// The sorbel product build with the given cipher word.
inline EditionSettings settings(const char* cipher)
{
    EditionSettings s;
    s.edition = QStringLiteral("sorbel");
    s.buildType = QStringLiteral("product");
    s.version = QStringLiteral("7.2.1.32250");
    s.cipher = QString::fromLatin1(cipher);
    s.urlScheme = QStringLiteral("https");
    s.tripleDesKey = QByteArray::fromHex("00112233445566778899AABBCCDDEEFF");
    return s;
}

} // namespace KnownKeys
