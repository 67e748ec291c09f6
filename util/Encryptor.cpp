#include "util/Encryptor.h"

#include <memory>
#include <utility>

#include <QtGlobal>

#include <openssl/evp.h>

namespace
{

enum class CipherStatus { ok, paramError, alignment, decodeError, otherFailure };

struct CipherResult {
    CipherStatus status = CipherStatus::otherFailure;
    QByteArray bytes;
};

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// The legacy EVP_...() handles make OpenSSL 3 look the algorithm up in its providers on every
// initialisation; fetched once here, that lookup is gone. The legacy handle stays the fall-back.
const EVP_CIPHER* fetchedCipher(const char* name, const EVP_CIPHER* legacy)
{
    const EVP_CIPHER* fetched = EVP_CIPHER_fetch(nullptr, name, nullptr);
    return fetched ? fetched : legacy;
}

const EVP_CIPHER* aes128Cbc()
{
    static const EVP_CIPHER* const cipher = fetchedCipher("AES-128-CBC", EVP_aes_128_cbc());
    return cipher;
}

const EVP_CIPHER* tripleDesCbc()
{
    static const EVP_CIPHER* const cipher = fetchedCipher("DES-EDE-CBC", EVP_des_ede_cbc());
    return cipher;
}

CipherResult runCipher(const EVP_CIPHER* cipher, const QByteArray& key, const QByteArray& data, bool encrypt)
{
    CipherResult result;
    const int keyLength = EVP_CIPHER_key_length(cipher);
    const int blockSize = EVP_CIPHER_block_size(cipher);
    if (key.size() != keyLength) {
        result.status = CipherStatus::paramError;
        return result;
    }
    if (!encrypt && data.size() % blockSize != 0) {
        result.status = CipherStatus::alignment;
        return result;
    }
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return result;
    // The all-zero IV, as long as any cipher's.
    static const unsigned char zeroIv[EVP_MAX_IV_LENGTH] = {};
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, reinterpret_cast<const unsigned char*>(key.constData()), zeroIv,
                          encrypt ? 1 : 0) != 1)
        return result;
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);

    QByteArray out(data.size() + blockSize, '\0');
    int written = 0;
    int finalWritten = 0;
    auto* outPtr = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), outPtr, &written, reinterpret_cast<const unsigned char*>(data.constData()),
                         static_cast<int>(data.size())) != 1)
        return result;
    if (EVP_CipherFinal_ex(ctx.get(), outPtr + written, &finalWritten) != 1) {
        // The only way a whole-block decipher fails at the end is bad padding.
        result.status = encrypt ? CipherStatus::otherFailure : CipherStatus::decodeError;
        return result;
    }
    out.truncate(written + finalWritten);
    result.status = CipherStatus::ok;
    result.bytes = out;
    return result;
}

} // namespace

Encryptor::Encryptor(QByteArray key, EncryptionType type) : m_key(std::move(key)), m_type(type) {}

std::optional<QByteArray> Encryptor::encrypt(const QByteArray& data) const
{
    return m_type == aesType ? AES128(data, encryptOperation) : tripleDES(data, encryptOperation);
}

std::optional<QByteArray> Encryptor::decrypt(const QByteArray& data) const
{
    return m_type == aesType ? AES128(data, decryptOperation) : tripleDES(data, decryptOperation);
}

std::optional<QByteArray> Encryptor::tripleDES(const QByteArray& data, Operation operation) const
{
    return tripleDES(data, m_key, operation);
}

std::optional<QByteArray> Encryptor::tripleDES(const QByteArray& data, const QByteArray& key, Operation operation) const
{
    // EVP_des_ede_cbc takes K1|K2 and applies K1 again as the third key.
    const CipherResult result = runCipher(tripleDesCbc(), key, data, operation == encryptOperation);
    switch (result.status) {
    case CipherStatus::ok:
        return result.bytes;
    case CipherStatus::paramError:
        qWarning("kCCParamError");
        break;
    case CipherStatus::alignment:
        qWarning("ALIGNMENT");
        break;
    case CipherStatus::decodeError:
        qWarning("DECODE ERROR");
        break;
    case CipherStatus::otherFailure:
        break;
    }
    return std::nullopt;
}

std::optional<QByteArray> Encryptor::AES128(const QByteArray& data, Operation operation) const
{
    const CipherResult result = runCipher(aes128Cbc(), m_key, data, operation == encryptOperation);
    if (result.status != CipherStatus::ok)
        return std::nullopt;
    return result.bytes;
}
