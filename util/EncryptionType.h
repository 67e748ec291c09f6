#pragma once

#include <QString>
#include <QStringView>

#include "HalvoraBuildConfig.h"

// The block cipher the client speaks with the bank: the cipher word "AES" selects AES-128,
// any other word two-key triple DES. The numbers are the key types the key records carry.
enum EncryptionType : int {
    tripleDesType = 1,
    aesType = 3,
};

inline EncryptionType encryptionTypeForCipherWord(QStringView cipherWord)
{
    return cipherWord == u"AES" ? aesType : tripleDesType;
}

// The cipher this build was configured with.
inline EncryptionType buildEncryptionType()
{
    return encryptionTypeForCipherWord(QString::fromUtf8(HalvoraBuildConfig::cipher));
}
