/*
 * Finds the certificate files generated for the tests and loads them into the credentials a TLS
 * connection uses. The folder and the passphrase are compiled in, and each file name is resolved
 * against that one folder.
 */
#include "tests/support/bank/TestCertificates.h"

#include <QDir>
#include <QFile>

#ifndef HLV_TEST_CERT_DIR
#error "HLV_TEST_CERT_DIR names the generated test-certificates folder"
#endif
#ifndef HLV_TEST_CERT_PASSPHRASE
#error "HLV_TEST_CERT_PASSPHRASE is the passphrase the test PKCS#12 files were made with"
#endif

QString TestCertificates::dir()
{
    return QString::fromUtf8(HLV_TEST_CERT_DIR);
}

QString TestCertificates::path(const QString& fileName)
{
    return QDir(dir()).filePath(fileName);
}

QString TestCertificates::passphrase()
{
    return QString::fromUtf8(HLV_TEST_CERT_PASSPHRASE);
}

std::shared_ptr<const TlsCredentials> TestCertificates::clientCredentials(ClientIdentity identity)
{
    auto credentials = std::make_shared<TlsCredentials>();
    for (const char* name : {"ZorvCARoot.der", "ZorvRD.der", "ZorvSSL.der", "wkRoot.der"}) {
        QFile file(path(QString::fromLatin1(name)));
        // A file that cannot be opened is passed over, so the anchor list may hold fewer than four
        // entries.
        if (file.open(QIODevice::ReadOnly))
            credentials->anchors.append(file.readAll());
    }
    if (identity != ClientIdentity::none) {
        const QString file =
            identity == ClientIdentity::legacy ? QStringLiteral("wkMobile-legacy.p12") : QStringLiteral("wkMobile.p12");
        // When the PKCS#12 file cannot be read, the caller still gets the anchors, only without a
        // client identity. The returned pointer itself is not null.
        if (const auto id = Pkcs12::readFile(path(file), passphrase())) {
            credentials->clientCertificate = id->certificate;
            credentials->clientKey = id->key;
            credentials->clientKeyKind = id->keyKind;
            credentials->clientChain = id->chain;
        }
    }
    return credentials;
}
