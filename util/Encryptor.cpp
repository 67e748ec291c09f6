#include "util/Encryptor.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <QtGlobal>

#include <openssl/evp.h>

namespace
{

enum class CipherStatus { ok, paramError, alignment, decodeError, otherFailure };

// Starts as a failure, so an early return in runCipher can't pass for success.
struct CipherResult {
    CipherStatus status = CipherStatus::otherFailure;
    QByteArray bytes;
};

// The legacy EVP_...() handles make OpenSSL 3 look the algorithm up in its providers on every
// initialisation; fetched once here, that lookup is gone. The legacy handle stays the fall-back.
const EVP_CIPHER* fetchedCipher(const char* name, const EVP_CIPHER* legacy)
{
    const EVP_CIPHER* fetched = EVP_CIPHER_fetch(nullptr, name, nullptr);
    return fetched ? fetched : legacy;
}

// The static is initialised once, also under concurrent first calls, and the handle is kept for
// the life of the process.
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

// What a cipher's handle answers, asked once: in OpenSSL 3 each question goes through its parameters.
struct CipherShape {
    int keyLength;
    int blockSize;
    int ivLength;
};

CipherShape shapeOf(const EVP_CIPHER* cipher)
{
    return {EVP_CIPHER_key_length(cipher), EVP_CIPHER_block_size(cipher), EVP_CIPHER_iv_length(cipher)};
}

// Cipher contexts per thread, cipher and direction, each kept with the key it was last set up with: a
// run under a key kept (every message until the next key exchange) only sets the vector again,
// instead of making a context and expanding the key each time.
class KeptContext
{
public:
    KeptContext(const EVP_CIPHER* cipher, bool encrypt) : m_cipher(cipher), m_encrypt(encrypt) {}
    KeptContext(const KeptContext&) = delete;
    KeptContext& operator=(const KeptContext&) = delete;
    ~KeptContext() { EVP_CIPHER_CTX_free(m_ctx); }

    // The context ready for a new message under the key; null when OpenSSL refuses.
    EVP_CIPHER_CTX* ready(const QByteArray& key, const unsigned char* iv)
    {
        const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.constData());
        if (m_ctx && m_keyed && key == m_key) {
            if (EVP_CipherInit_ex(m_ctx, nullptr, nullptr, nullptr, iv, m_encrypt ? 1 : 0) == 1)
                return m_ctx;
        }
        m_keyed = false;
        if (!m_ctx)
            m_ctx = EVP_CIPHER_CTX_new();
        if (!m_ctx || EVP_CipherInit_ex(m_ctx, m_cipher, nullptr, keyBytes, iv, m_encrypt ? 1 : 0) != 1)
            return nullptr;
        EVP_CIPHER_CTX_set_padding(m_ctx, 1);
        m_key = key;
        m_keyed = true;
        return m_ctx;
    }
    // After a failed run the context's state is unknown: the next run sets it up from the start.
    void spoil() { m_keyed = false; }
    bool holds(const QByteArray& key) const { return m_keyed && key == m_key; }

private:
    const EVP_CIPHER* m_cipher;
    bool m_encrypt;
    EVP_CIPHER_CTX* m_ctx = nullptr;
    QByteArray m_key;
    bool m_keyed = false;
};

// A few keys are in use at a time under one cipher: a 3DES message is enciphered under one key and its
// MAC made under another, and stored card and account numbers are enciphered under a third. Each keeps
// a context of its own, so that taking turns does not expand a key for every message; past that many,
// the context used longest ago is set up anew.
constexpr std::size_t keysKept = 4;

KeptContext& keptContext(const EVP_CIPHER* cipher, bool encrypt, const QByteArray& key)
{
    struct Slot {
        const EVP_CIPHER* cipher;
        bool encrypt;
        std::unique_ptr<KeptContext> context;
        std::uint64_t used;
    };
    thread_local std::vector<Slot> kept;
    thread_local std::uint64_t turn = 0;
    ++turn;
    Slot* oldest = nullptr;
    std::size_t mine = 0;
    for (Slot& slot : kept) {
        if (slot.cipher != cipher || slot.encrypt != encrypt)
            continue;
        if (slot.context->holds(key)) {
            slot.used = turn;
            return *slot.context;
        }
        ++mine;
        if (!oldest || slot.used < oldest->used)
            oldest = &slot;
    }
    if (oldest && mine >= keysKept) {
        oldest->used = turn;
        return *oldest->context;
    }
    kept.push_back({cipher, encrypt, std::make_unique<KeptContext>(cipher, encrypt), turn});
    return *kept.back().context;
}

CipherResult runCipher(const EVP_CIPHER* cipher, const CipherShape& shape, const QByteArray& key,
                       const QByteArray& data, bool encrypt)
{
    CipherResult result;
    if (key.size() != shape.keyLength) {
        result.status = CipherStatus::paramError;
        return result;
    }
    if (!encrypt && data.size() % shape.blockSize != 0) {
        result.status = CipherStatus::alignment;
        return result;
    }
    static const unsigned char zeroIv[EVP_MAX_IV_LENGTH] = {};
    if (shape.ivLength > EVP_MAX_IV_LENGTH)
        return result;
    KeptContext& kept = keptContext(cipher, encrypt, key);
    EVP_CIPHER_CTX* ctx = kept.ready(key, zeroIv);
    if (!ctx)
        return result;

    QByteArray out(data.size() + shape.blockSize, Qt::Uninitialized);
    int written = 0;
    int finalWritten = 0;
    auto* outPtr = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx, outPtr, &written, reinterpret_cast<const unsigned char*>(data.constData()),
                         static_cast<int>(data.size())) != 1) {
        kept.spoil();
        return result;
    }
    if (EVP_CipherFinal_ex(ctx, outPtr + written, &finalWritten) != 1) {
        kept.spoil();
        // The only way a whole-block decipher fails at the end is bad padding.
        result.status = encrypt ? CipherStatus::otherFailure : CipherStatus::decodeError;
        return result;
    }
    out.truncate(written + finalWritten);
    result.status = CipherStatus::ok;
    result.bytes = std::move(out);
    return result;
}

} // namespace

// The key length isn't checked here; a wrong one shows up as an empty result on the first
// operation.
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
    static const CipherShape shape = shapeOf(tripleDesCbc());
    const CipherResult result = runCipher(tripleDesCbc(), shape, key, data, operation == encryptOperation);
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
    static const CipherShape shape = shapeOf(aes128Cbc());
    const CipherResult result = runCipher(aes128Cbc(), shape, m_key, data, operation == encryptOperation);
    if (result.status != CipherStatus::ok)
        return std::nullopt;
    return result.bytes;
}
