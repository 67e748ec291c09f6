#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// What a web-service call proves and trusts: the server-trust anchors (the only certificates a server
// chain may end in; the system's certificate store is never consulted) and, optionally, the client
// identity that answers the server's certificate request. Held as the files' bytes: only the network
// module, which makes the connections, reads them as certificates and keys.
class Bundle;

// The algorithm of a private key.
enum class TlsKeyKind { rsa, ec, dsa };

struct TlsCredentials {
    QList<QByteArray> anchors; // DER
    // Client identity; an empty certificate means the call offers none.
    QByteArray clientCertificate; // DER
    QByteArray clientKey;         // PEM (PKCS#8); wiped when the credentials go
    TlsKeyKind clientKeyKind = TlsKeyKind::rsa;
    QList<QByteArray> clientChain; // DER: further certificates of the PKCS#12 file, sent after the client's

    TlsCredentials() = default;
    TlsCredentials(const TlsCredentials&) = default;
    TlsCredentials& operator=(const TlsCredentials&) = default;
    ~TlsCredentials();

    bool hasClientIdentity() const { return !clientCertificate.isEmpty() && !clientKey.isEmpty(); }

    // The anchors named ZorvCARoot, ZorvRD, ZorvSSL and wkRoot (DER, kind "der") and the client identity
    // of wkMobile (PKCS#12, kind "p12") from the bundle's resources. A missing or unreadable file is
    // logged (never the passphrase) and left out: with no anchors every server is refused, with no
    // identity the server's certificate request goes unanswered.
    static std::shared_ptr<const TlsCredentials> fromBundle(const Bundle& bundle, const QString& clientPassphrase);
};

// A PKCS#12 file opened with OpenSSL, in the modern (PBES2/AES) and the legacy (RC2/3DES) encryption;
// the legacy form needs OpenSSL's legacy provider, loaded the first time such a file is met.
namespace Pkcs12
{
struct Identity {
    QByteArray certificate; // DER
    QByteArray key;         // PEM (PKCS#8)
    TlsKeyKind keyKind = TlsKeyKind::rsa;
    QList<QByteArray> chain; // DER
};
// Nothing (with the reason in *error) for an unreadable file, a wrong passphrase or a file without
// a key and its certificate.
std::optional<Identity> read(const QByteArray& der, const QString& passphrase, QString* error = nullptr);
std::optional<Identity> readFile(const QString& path, const QString& passphrase, QString* error = nullptr);
} // namespace Pkcs12
