#pragma once

#include <QString>

#include <optional>

// Why a reply message was refused outright (the caller logs it and drops the message).
struct ReplyFailure {
    QString name;
    QString reason;
};

// The outcome of deciphering a reply: the reply fields as text ("" when the body cannot be
// deciphered or is not UTF-8), or a failure that stops the reading.
struct DecipheredReply {
    QString text;
    std::optional<ReplyFailure> failure;
};

// The AES form of a reply: any prefix, "#", the Base64 text of the AES-128 ciphertext of the reply
// fields under the message key of the current key text. The prefix is not checked.
class ReplyMessage
{
public:
    // A message without "#" fails ("InvalidMessage").
    static DecipheredReply decipher(const QString& message, const QString& aesKeyText);
    // UTF-8 bytes as text; bytes that are not UTF-8 give the empty text.
    static QString utf8Text(const QByteArray& bytes);
};
