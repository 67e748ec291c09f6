/*
 * Builds the trust anchors and the client identity for TLS calls from bundled files, using OpenSSL
 * to decode and check them. fromBundle() tests each anchor as DER, then passes the PKCS#12 file
 * through Pkcs12::readFile() to read(), which parses it, with a second try once the legacy
 * provider is loaded, and re-encodes the parts as DER and PEM bytes. OpenSSL's error queue is
 * shared by these steps, so the order in which it is cleared and read decides which reason is
 * reported.
 */
#include "platform/net/TlsCredentials.h"

#include "platform/bundle/Bundle.h"

#include <QFile>
#include <QLoggingCategory>

#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>

#include <cstdlib>
#include <mutex>
#include <optional>

namespace
{

Q_LOGGING_CATEGORY(lcNet, "halvora.net.tls")

QString lastOpenSslError()
{
    // Takes the oldest queued error, usually the one nearest the cause, and drops the rest so that
    // they are not reported for a later failure.
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0)
        return QStringLiteral("unknown reason");
    char buffer[256];
    ERR_error_string_n(code, buffer, sizeof buffer);
    return QString::fromLatin1(buffer);
}

// Old PKCS#12 files are encrypted with RC2 and 3DES key derivations that OpenSSL 3 keeps in its
// legacy provider. Loading it also needs the default provider loaded explicitly, or that one would
// no longer be loaded on its own.
bool loadLegacyProvider()
{
    static OSSL_PROVIDER* legacy = nullptr;
    static OSSL_PROVIDER* standard = nullptr;
    static std::once_flag once;
    // Runs once per process, so a failed load is not tried again: later calls give the same answer
    // from the two pointers.
    std::call_once(once, [] {
        legacy = OSSL_PROVIDER_load(nullptr, "legacy");
        standard = OSSL_PROVIDER_load(nullptr, "default");
        if (legacy == nullptr || standard == nullptr)
            qCWarning(lcNet) << "OpenSSL's legacy provider is not available:" << lastOpenSslError();
        // Released before OpenSSL's own clean-up, which was registered earlier and so runs later.
        std::atexit([] {
            OSSL_PROVIDER_unload(legacy);
            OSSL_PROVIDER_unload(standard);
        });
    });
    return legacy != nullptr && standard != nullptr;
}

QByteArray derOf(X509* cert)
{
    // Given a null pointer, i2d_X509 allocates the buffer itself, hence the OPENSSL_free once the
    // bytes are copied.
    unsigned char* der = nullptr;
    const int length = i2d_X509(cert, &der);
    if (length <= 0)
        return QByteArray();
    QByteArray result(reinterpret_cast<const char*>(der), length);
    OPENSSL_free(der);
    return result;
}

// True for the DER of one X.509 certificate and nothing after it.
bool isCertificate(const QByteArray& der)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(der.constData());
    const unsigned char* end = bytes;
    X509* cert = d2i_X509(nullptr, &end, static_cast<long>(der.size()));
    // d2i_X509 moves `end` past what it read: with an 800-byte certificate in an 803-byte file it
    // stops at 800, and the 3 bytes left over make the result false.
    const bool whole = cert != nullptr && end == bytes + der.size();
    X509_free(cert);
    return whole;
}

std::optional<TlsKeyKind> kindOf(EVP_PKEY* pkey)
{
    switch (EVP_PKEY_get_base_id(pkey)) {
    case EVP_PKEY_RSA:
        return TlsKeyKind::rsa;
    case EVP_PKEY_EC:
        return TlsKeyKind::ec;
    case EVP_PKEY_DSA:
        return TlsKeyKind::dsa;
    // Another kind, such as Ed25519, leaves the key empty in read(), which then fails as
    // unsupported.
    default:
        return std::nullopt;
    }
}

QByteArray pemOf(EVP_PKEY* pkey)
{
    BIO* bio = BIO_new(BIO_s_mem());
    if (bio == nullptr)
        return {};
    QByteArray pem;
    if (PEM_write_bio_PrivateKey(bio, pkey, nullptr, nullptr, 0, nullptr, nullptr) == 1) {
        char* data = nullptr;
        const long length = BIO_get_mem_data(bio, &data);
        pem = QByteArray(data, static_cast<qsizetype>(length));
        // `data` points into the BIO's own memory, so the unencrypted key is wiped there before
        // BIO_free() releases it.
        OPENSSL_cleanse(data, static_cast<size_t>(length));
    }
    BIO_free(bio);
    return pem;
}

// Owns what PKCS12_parse hands out. The free functions accept null, so a partly filled object is
// fine; a copy would free everything twice, so pass it by reference.
struct Parsed {
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    STACK_OF(X509) * chain = nullptr;
    ~Parsed()
    {
        EVP_PKEY_free(key);
        X509_free(cert);
        sk_X509_pop_free(chain, X509_free);
    }
};

bool parse(const QByteArray& der, const QByteArray& pass, Parsed& out)
{
    BIO* bio = BIO_new_mem_buf(der.constData(), static_cast<int>(der.size()));
    if (bio == nullptr)
        return false;
    PKCS12* p12 = d2i_PKCS12_bio(bio, nullptr);
    BIO_free(bio);
    if (p12 == nullptr)
        return false;
    const bool ok = PKCS12_parse(p12, pass.constData(), &out.key, &out.cert, &out.chain) == 1;
    PKCS12_free(p12);
    return ok;
}

} // namespace

// Calling data() on shared bytes would first detach them and wipe only the new copy, which is why
// isDetached() is tested before it.
TlsCredentials::~TlsCredentials()
{
    // The last holder of the key's bytes wipes them; a copy still in use keeps its own.
    if (!clientKey.isEmpty() && clientKey.isDetached())
        OPENSSL_cleanse(clientKey.data(), static_cast<size_t>(clientKey.size()));
}

std::optional<Pkcs12::Identity> Pkcs12::read(const QByteArray& der, const QString& passphrase, QString* error)
{
    QByteArray pass = passphrase.toUtf8();
    auto fail = [&](const QString& reason) -> std::optional<Identity> {
        OPENSSL_cleanse(pass.data(), static_cast<size_t>(pass.size()));
        if (error)
            *error = reason;
        return std::nullopt;
    };
    Parsed parsed;
    // Empties the queue first, so that the reason read after a failure belongs to this parse.
    ERR_clear_error();
    if (!parse(der, pass, parsed)) {
        // A wrong passphrase fails the same way in either form; only a second try with the legacy
        // algorithms present tells an old file from a wrong passphrase.
        const QString firstReason = lastOpenSslError();
        // The first reason is taken before this call, because loading the providers can use the
        // error queue too.
        if (!loadLegacyProvider())
            return fail(firstReason);
        Parsed again;
        if (!parse(der, pass, again))
            return fail(lastOpenSslError());
        // Swapping moves ownership: `again` leaves with whatever the first try had put in
        // `parsed`, and each object is freed once.
        std::swap(parsed.key, again.key);
        std::swap(parsed.cert, again.cert);
        std::swap(parsed.chain, again.chain);
    }
    OPENSSL_cleanse(pass.data(), static_cast<size_t>(pass.size()));
    // PKCS12_parse also succeeds on a file that holds only certificates, so its success alone does
    // not prove an identity.
    if (parsed.key == nullptr || parsed.cert == nullptr)
        return fail(QStringLiteral("no key and certificate in the file"));
    const std::optional<TlsKeyKind> kind = kindOf(parsed.key);
    Identity identity;
    identity.certificate = derOf(parsed.cert);
    if (kind) {
        identity.key = pemOf(parsed.key);
        identity.keyKind = *kind;
    }
    if (identity.certificate.isEmpty() || identity.key.isEmpty())
        return fail(QStringLiteral("unsupported key or certificate"));
    for (int i = 0; parsed.chain != nullptr && i < sk_X509_num(parsed.chain); ++i)
        identity.chain.append(derOf(sk_X509_value(parsed.chain, i)));
    return identity;
}

std::optional<Pkcs12::Identity> Pkcs12::readFile(const QString& path, const QString& passphrase, QString* error)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read the file");
        return std::nullopt;
    }
    return read(file.readAll(), passphrase, error);
}

std::shared_ptr<const TlsCredentials> TlsCredentials::fromBundle(const Bundle& bundle, const QString& clientPassphrase)
{
    auto credentials = std::make_shared<TlsCredentials>();
    for (const char* name : {"ZorvCARoot", "ZorvRD", "ZorvSSL", "wkRoot"}) {
        const QString path = bundle.pathForResource(QString::fromLatin1(name), QStringLiteral("der"));
        QFile file(path);
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
            qCWarning(lcNet) << "trust anchor missing:" << name;
            // A missing anchor does not stop the others: with one of the four files absent, the
            // remaining three are still tried.
            continue;
        }
        const QByteArray anchor = file.readAll();
        if (!isCertificate(anchor))
            qCWarning(lcNet) << "trust anchor unreadable:" << name;
        else
            credentials->anchors.append(anchor);
    }
    QString error;
    const auto identity = Pkcs12::readFile(bundle.pathForResource(QStringLiteral("wkMobile"), QStringLiteral("p12")),
                                           clientPassphrase, &error);
    if (identity) {
        // The four fields are filled only from a complete identity; otherwise they keep their
        // defaults and hasClientIdentity() stays false.
        credentials->clientCertificate = identity->certificate;
        credentials->clientKey = identity->key;
        credentials->clientKeyKind = identity->keyKind;
        credentials->clientChain = identity->chain;
    } else {
        qCWarning(lcNet) << "client certificate wkMobile not loaded:" << error;
    }
    return credentials;
}
