/*
 * Checks how the client's certificate and key are read from PKCS#12 files, and how they and the
 * trust anchors are gathered from a bundle folder. Pkcs12 reports failure by an empty result and a
 * reason, while TlsCredentials::fromBundle still returns an object and leaves out what it could
 * not read. Results are compared with the PEM files of the same test identity, read through Qt.
 */
#include "platform/net/TlsCredentials.h"

#include "platform/bundle/Bundle.h"
#include "tests/support/bank/TestCertificates.h"

#include <QDir>
#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Uses EXPECT_TRUE because the ASSERT macros return without a value and so do not compile in a
// function that returns one. If the file cannot be opened, the result is a null certificate.
QSslCertificate clientPem()
{
    QFile file(TestCertificates::path(QStringLiteral("client.pem")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QSslCertificate(file.readAll(), QSsl::Pem);
}

struct Pkcs12Case {
    const char* file;
    const char* passphrase; // null: the right one
    bool opens;
};

class Pkcs12Test : public ::testing::TestWithParam<Pkcs12Case>
{
};

TEST_P(Pkcs12Test, OpensBothEncryptionsOnlyWithTheirPassphrase)
{
    const Pkcs12Case c = GetParam();
    const QString pass = c.passphrase ? QString::fromLatin1(c.passphrase) : TestCertificates::passphrase();
    QString error;
    const auto identity = Pkcs12::readFile(TestCertificates::path(QString::fromLatin1(c.file)), pass, &error);
    // Must stop the test on a mismatch, since the lines below read through the identity.
    ASSERT_EQ(identity.has_value(), c.opens) << error.toStdString();
    if (!c.opens) {
        EXPECT_FALSE(error.isEmpty());
        // The rows for the PEM file and the absent file use the right passphrase, so the check
        // covers that one as well as the wrong one.
        EXPECT_FALSE(error.contains(pass)) << "the reason never repeats the passphrase";
        return;
    }
    // Read as the network module reads them.
    EXPECT_EQ(QSslCertificate(identity->certificate, QSsl::Der), clientPem());
    EXPECT_EQ(identity->keyKind, TlsKeyKind::ec);
    // Qt must be told the key's algorithm, which is why the kind is checked first.
    const QSslKey key(identity->key, QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
    EXPECT_FALSE(key.isNull());
    EXPECT_EQ(key.type(), QSsl::PrivateKey);
    // Both keys pass through QSslKey and are written out again, so the comparison is of the keys
    // and not of how each file was laid out.
    EXPECT_EQ(key.toPem(), QSslKey(
                               [] {
                                   QFile f(TestCertificates::path(QStringLiteral("client.key")));
                                   f.open(QIODevice::ReadOnly);
                                   return f.readAll();
                               }(),
                               QSsl::Ec)
                               .toPem());
}

INSTANTIATE_TEST_SUITE_P(
    Files, Pkcs12Test,
    ::testing::Values(Pkcs12Case{"wkMobile.p12", nullptr, true}, Pkcs12Case{"wkMobile-legacy.p12", nullptr, true},
                      Pkcs12Case{"wkMobile.p12", "000000", false}, Pkcs12Case{"wkMobile-legacy.p12", "000000", false},
                      Pkcs12Case{"client.pem", nullptr, false}, Pkcs12Case{"no-such-file.p12", nullptr, false}));

TEST(Pkcs12, TruncatedAndGarbageInputIsRefused)
{
    QFile file(TestCertificates::path(QStringLiteral("wkMobile.p12")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray der = file.readAll();
    // Three kinds of bad input: nothing at all, a real file cut in half, and a repeated byte that
    // looks like the start of a DER sequence but has no valid content.
    for (const QByteArray& input : {QByteArray(), der.left(der.size() / 2), QByteArray(300, '\x30')})
        EXPECT_FALSE(Pkcs12::read(input, TestCertificates::passphrase()).has_value());
}

TEST(TlsCredentialsFromBundle, ReadsTheFourAnchorsAndTheClientIdentity)
{
    const auto credentials = TlsCredentials::fromBundle(Bundle(), TestCertificates::passphrase());
    ASSERT_EQ(credentials->anchors.size(), 4);
    EXPECT_TRUE(credentials->hasClientIdentity());
    EXPECT_EQ(QSslCertificate(credentials->clientCertificate, QSsl::Der), clientPem());
    for (const QByteArray& anchor : credentials->anchors)
        EXPECT_FALSE(QSslCertificate(anchor, QSsl::Der).isNull());
}

TEST(TlsCredentialsFromBundle, AnAnchorThatIsNoCertificateIsLeftOut)
{
    QTemporaryDir dir;
    auto write = [&](const char* name, const QByteArray& bytes) {
        // The file is closed when the lambda ends, so its bytes are on disk before the bundle is
        // read.
        QFile file(QDir(dir.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    QFile real(TestCertificates::path(QStringLiteral("wkRoot.der")));
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    const QByteArray der = real.readAll();
    // Four candidates: plain garbage, a real certificate one byte short, the same with one byte
    // too many, and the exact one. Trailing data counts as damage too.
    write("ZorvCARoot.der", QByteArray(300, '\x30'));
    write("ZorvRD.der", der.left(der.size() - 1));
    write("ZorvSSL.der", der + QByteArray("x"));
    write("wkRoot.der", der);
    const auto credentials = TlsCredentials::fromBundle(Bundle(dir.path()), TestCertificates::passphrase());
    // Only the exact file remains, byte for byte, and the bad ones before it do not stop the
    // reading.
    EXPECT_EQ(credentials->anchors, QList<QByteArray>{der});
}

TEST(TlsCredentialsFromBundle, MissingFilesLeaveNoAnchorsAndNoIdentity)
{
    QTemporaryDir empty;
    const auto credentials = TlsCredentials::fromBundle(Bundle(empty.path()), TestCertificates::passphrase());
    // The credentials object exists even for an empty folder, so callers must ask what it holds.
    EXPECT_TRUE(credentials->anchors.isEmpty());
    EXPECT_FALSE(credentials->hasClientIdentity());
}

TEST(TlsCredentialsFromBundle, AWrongPassphraseLeavesNoIdentity)
{
    // Only the passphrase differs from the bundle test that finds an identity, so the passphrase
    // alone decides this result.
    EXPECT_FALSE(TlsCredentials::fromBundle(Bundle(), QStringLiteral("000000"))->hasClientIdentity());
}

} // namespace
