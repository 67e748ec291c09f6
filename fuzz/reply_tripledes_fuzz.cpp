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
    FuzzSupport::initStore("3DES");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzSupport::decodeReply(data, size, [](const QByteArray& fields) {
        // Made once: the key never changes between inputs.
        static const Encryptor cipher(Helper::hexToByte(FuzzSupport::encKeyHex), tripleDesType);
        QByteArray raw(1, char(0x09));
        raw += Helper::createEncMac(fields, FuzzSupport::macKeyHex, tripleDesType);
        raw += cipher.tripleDES(fields, Encryptor::encryptOperation).value_or(QByteArray());
        return Helper::encodeToBase64(raw);
    });
}
