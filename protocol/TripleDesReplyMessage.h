#pragma once

#include "protocol/ReplyMessage.h"

#include <QByteArray>
#include <QString>

// The 3DES form of a reply: the Base64 text of a header byte, a 4-byte MAC and the two-key 3DES
// ciphertext of the reply fields. Header bit 0 set: the stored encryption and MAC keys; clear: the
// edition's default key serves as both. The MAC must equal the first 4 bytes of the 3DES encryption,
// under the MAC key, of the MD5 digest of the deciphered bytes.
class TripleDesReplyMessage
{
public:
    // Fails with "InvalidKey" / "key is invalid" on a MAC mismatch, and with "InvalidMessage" when
    // the message is too short to hold a header and a MAC. The default key ships with every
    // installation, so a reply under it is read only while the stored encryption key is that key
    // itself (before the key exchange, or once an activation put it back); otherwise it fails with
    // "InvalidKey" / "reply under the default key".
    static DecipheredReply decipher(const QString& message, const QString& encKeyHex, const QString& macKeyHex,
                                    const QByteArray& defaultKey);
};
