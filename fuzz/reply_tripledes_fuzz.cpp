// Reply decoding in the 3DES form: whole messages as they arrive, and messages with a correct MAC
// whose deciphered fields are the fuzzer's bytes.
#include "fuzz/FuzzSupport.h"
#include "protocol/CommandResponseInfo.h"
#include "protocol/TripleDesReplyMessage.h"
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
        const QByteArray key = Helper::hexToByte(FuzzSupport::encKeyHex);
        QByteArray raw(1, char(0x09));
        raw += Helper::createEncMac(bytes, FuzzSupport::macKeyHex, tripleDesType);
        raw += Encryptor(key, tripleDesType).tripleDES(bytes, Encryptor::encryptOperation).value_or(QByteArray());
        message = Helper::encodeToBase64(raw);
    }
    CommandResponseInfo reply;
    ReplyFailure failure;
    if (reply.initWithResponseInfo(message, &failure, FuzzSupport::settings("3DES"))) {
        (void)reply.getResponses();
        (void)reply.getPatameter(2);
    }
    return 0;
}
