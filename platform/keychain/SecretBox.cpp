/*
 * Encrypts and decrypts byte strings with AES-256-GCM through OpenSSL's EVP calls. seal() and
 * open() mirror each other: both check the key length, feed the context before the data, and agree
 * on one layout of nonce, cipher text and tag. A failing OpenSSL call ends either with nullopt, so
 * no partial result leaves the class.
 */
#include "platform/keychain/SecretBox.h"

#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace
{
// Twelve bytes is GCM's default nonce length in OpenSSL, so neither direction sets one; another
// size here would need EVP_CTRL_GCM_SET_IVLEN.
constexpr int nonceSize = 12;
constexpr int tagSize = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* bytes(const QByteArray& b)
{
    return reinterpret_cast<const unsigned char*>(b.constData());
}

// Fetched once: the legacy EVP_aes_256_gcm() handle makes OpenSSL 3 look the cipher up in its providers
// on every seal and open. The legacy handle stays the fall-back.
const EVP_CIPHER* aes256Gcm()
{
    static const EVP_CIPHER* const cipher = [] {
        const EVP_CIPHER* fetched = EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr);
        return fetched ? fetched : EVP_aes_256_gcm();
    }();
    return cipher;
}
} // namespace

QByteArray SecretBox::randomKey()
{
    QByteArray key(keySize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), keySize) != 1)
        return QByteArray();
    return key;
}

std::optional<QByteArray> SecretBox::seal(const QByteArray& plain, const QByteArray& context) const
{
    if (m_key.size() != keySize)
        return std::nullopt;
    // Five bytes of plain text give 12 + 5 + 16 = 33: nonce at 0, cipher text at 12, tag at 17.
    QByteArray out(nonceSize + plain.size() + tagSize, '\0');
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (RAND_bytes(o, nonceSize) != 1)
        return std::nullopt;
    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int n = 0;
    int total = 0;
    // The null output buffer marks the context as authenticated-only data, which must go in before
    // the plain text.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), aes256Gcm(), nullptr, bytes(m_key), o) != 1 ||
        EVP_EncryptUpdate(ctx.get(), nullptr, &n, bytes(context), int(context.size())) != 1 ||
        EVP_EncryptUpdate(ctx.get(), o + nonceSize, &n, bytes(plain), int(plain.size())) != 1)
        return std::nullopt;
    total = n;
    // The tag exists only after the final call, which itself writes no bytes in GCM.
    if (EVP_EncryptFinal_ex(ctx.get(), o + nonceSize + total, &n) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, tagSize, o + nonceSize + plain.size()) != 1)
        return std::nullopt;
    return out;
}

std::optional<QByteArray> SecretBox::open(const QByteArray& sealed, const QByteArray& context) const
{
    if (m_key.size() != keySize || sealed.size() < nonceSize + tagSize)
        return std::nullopt;
    // At least 0 after the check above: a sealed empty text is exactly 28 bytes.
    const qsizetype length = sealed.size() - nonceSize - tagSize;
    const unsigned char* s = bytes(sealed);
    QByteArray tag = sealed.right(tagSize);
    QByteArray out(length, '\0');
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int n = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), aes256Gcm(), nullptr, bytes(m_key), s) != 1 ||
        EVP_DecryptUpdate(ctx.get(), nullptr, &n, bytes(context), int(context.size())) != 1 ||
        EVP_DecryptUpdate(ctx.get(), o, &n, s + nonceSize, int(length)) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()) != 1)
        return std::nullopt;
    int last = 0;
    // Here the tag is compared. Until it passes, out holds unverified plain text, which must not
    // be returned.
    if (EVP_DecryptFinal_ex(ctx.get(), o + n, &last) != 1)
        return std::nullopt;
    return out;
}
