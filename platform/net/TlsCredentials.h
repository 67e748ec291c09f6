#pragma once

#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// What a web-service call proves and trusts: the server-trust anchors (the only certificates a server
// chain may end in; the system's certificate store is never consulted) and, optionally, the client
// identity that answers the server's certificate request.
class Bundle;

struct TlsCredentials {
    QList<QSslCertificate> anchors;
    // Client identity; a null certificate means the call offers none.
    QSslCertificate clientCertificate;
    QSslKey clientKey;
    QList<QSslCertificate> clientChain; // further certificates of the PKCS#12 file, sent after the client's

    bool hasClientIdentity() const { return !clientCertificate.isNull() && !clientKey.isNull(); }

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
    QSslCertificate certificate;
    QSslKey key;
    QList<QSslCertificate> chain;
};
// Nothing (with the reason in *error) for an unreadable file, a wrong passphrase or a file without
// a key and its certificate.
std::optional<Identity> read(const QByteArray& der, const QString& passphrase, QString* error = nullptr);
std::optional<Identity> readFile(const QString& path, const QString& passphrase, QString* error = nullptr);
} // namespace Pkcs12
