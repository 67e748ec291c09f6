#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct EditionSettings;

// Card, account and mobile numbers as the stores keep them: the UTF-8 text under two-key 3DES-CBC
// with a zero vector and the 3DES key of the edition settings. The cipher is deterministic, so a record
// is found by enciphering the query text and comparing bytes.
class NumberCipher
{
public:
    // Nothing when the cipher refuses (no valid key in the settings).
    static std::optional<QByteArray> encipher(const QString& number, const EditionSettings& settings);
    // Nothing for bytes that are no cipher text under the key.
    static std::optional<QString> decipher(const QByteArray& stored, const EditionSettings& settings);
};
