// Reply decoding in the AES form: whole messages as they arrive, and well-formed messages whose
// deciphered fields are the fuzzer's bytes (so the field reading and the push handling are reached).
#include "fuzz/FuzzSupport.h"
#include "protocol/CommandResponseInfo.h"
#include "protocol/ReplyMessage.h"
#include "util/Encryptor.h"
#include "util/Helper.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::initApplication();
    FuzzSupport::initStore("AES");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzSupport::decodeReply(data, size, [](const QByteArray& fields) {
        // Made once: the key never changes between inputs.
        static const Encryptor cipher(Helper::md5ByteWithStringInput(FuzzSupport::aesKeyText), aesType);
        return QStringLiteral("13#") +
               Helper::encodeToBase64(cipher.AES128(fields, Encryptor::encryptOperation).value_or(QByteArray()));
    });
}
