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
    FuzzSupport::initStore();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    QString message;
    if (data[0] & 1) {
        message = QString::fromUtf8(bytes);
    } else {
        const Encryptor cipher(Helper::md5ByteWithStringInput(FuzzSupport::aesKeyText), aesType);
        message = QStringLiteral("13#") +
                  Helper::encodeToBase64(cipher.AES128(bytes, Encryptor::encryptOperation).value_or(QByteArray()));
    }
    CommandResponseInfo reply;
    ReplyFailure failure;
    if (reply.initWithResponseInfo(message, &failure, FuzzSupport::settings("AES"))) {
        (void)reply.getResponses();
        (void)reply.getPatameter(2);
    }
    return 0;
}
