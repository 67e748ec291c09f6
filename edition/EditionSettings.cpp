/*
 * Builds one EditionSettings value from the build's constants and the INI deployment file of its
 * edition. forBuild chooses the constants and the path, and load does the reading. A bad file does
 * not stop load: it still returns a value, with the fault noted in deploymentFileProblem or a
 * setting left empty. Refusing to start on such a value is left to DeploymentCheck, so callers
 * must run that check before relying on the result.
 */
#include "edition/EditionSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QtGlobal>

#include "HalvoraBuildConfig.h"
#include "platform/bundle/Bundle.h"

namespace
{

// A key that is absent reads as the empty text, the same as a key with no value.
QString readText(const QSettings& file, const char* key)
{
    const QVariant value = file.value(QLatin1String(key));
    // An unquoted value with a comma comes back as a list; take the text as written.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

// True for the empty text too, so the caller has to test the length itself.
bool isHex(const QString& text)
{
    for (const QChar c : text) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return false;
    }
    return true;
}

} // namespace

EditionSettings EditionSettings::forBuild(const Bundle& bundle)
{
    const QString edition = QString::fromUtf8(HalvoraBuildConfig::edition);
    return load(edition, QString::fromUtf8(HalvoraBuildConfig::buildType),
                QString::fromUtf8(HalvoraBuildConfig::version), QString::fromUtf8(HalvoraBuildConfig::cipher),
                QString::fromUtf8(HalvoraBuildConfig::urlScheme), deploymentFilePath(edition, bundle));
}

// For sorbel this gives deployment/sorbel.ini under the bundle's resource root.
QString EditionSettings::deploymentFilePath(const QString& edition, const Bundle& bundle)
{
    return QDir(bundle.resourceRoot()).filePath(QStringLiteral("deployment/") + edition + QStringLiteral(".ini"));
}

EditionSettings EditionSettings::load(const QString& edition, const QString& buildType, const QString& version,
                                      const QString& cipher, const QString& urlScheme,
                                      const QString& deploymentFilePath)
{
    EditionSettings s;
    s.edition = edition;
    s.buildType = buildType;
    s.version = version;
    s.cipher = cipher;
    s.urlScheme = urlScheme;

    const QFileInfo info(deploymentFilePath);
    // Tested before QSettings opens the path, because QSettings reports no error for a file that
    // does not exist.
    if (deploymentFilePath.isEmpty() || !info.isFile() || !info.isReadable()) {
        qWarning("Deployment settings not found or unreadable: %s; using empty values",
                 qUtf8Printable(deploymentFilePath));
        s.deploymentFileProblem = QStringLiteral("deployment file %1: missing or unreadable").arg(deploymentFilePath);
        return s;
    }
    QSettings file(deploymentFilePath, QSettings::IniFormat);
    if (file.status() != QSettings::NoError) {
        qWarning("Deployment settings could not be read: %s; using empty values", qUtf8Printable(deploymentFilePath));
        s.deploymentFileProblem = QStringLiteral("deployment file %1: malformed").arg(deploymentFilePath);
        return s;
    }
    // A file without keys parses with no error, so the status test above lets it through.
    if (file.allKeys().isEmpty()) {
        s.deploymentFileProblem = QStringLiteral("deployment file %1: empty").arg(deploymentFilePath);
        return s;
    }

    s.smsCenterTestNumber = readText(file, "smsCenterTestNumber");
    s.smsCenterProductionNumber = readText(file, "smsCenterProductionNumber");
    s.localTestSmsCenterNumber = readText(file, "localTestSmsCenterNumber");
    s.webServiceTestHost = readText(file, "webServiceTestHost");
    s.webServiceProductionHost = readText(file, "webServiceProductionHost");
    s.ownCardIssuerPrefix = readText(file, "ownCardIssuerPrefix");
    s.kestrinOwnIssuerPrefix = readText(file, "kestrinOwnIssuerPrefix");
    s.ibanBankCode = readText(file, "ibanBankCode");
    s.excludedTransferCardPrefix = readText(file, "excludedTransferCardPrefix");
    // The key stays without a value when the file does not name it, which differs from a key that
    // is present but empty.
    if (file.contains(QStringLiteral("defaultAesKey")))
        s.defaultAesKey = readText(file, "defaultAesKey");
    s.webServiceNamespace = readText(file, "webServiceNamespace");
    s.clientCertificatePassphrase = readText(file, "clientCertificatePassphrase");
    s.defaultApplicationPassword = readText(file, "defaultApplicationPassword");

    const QString keyHex = readText(file, "tripleDesKey");
    // Both tests are needed: fromHex skips characters that are not hexadecimal, so 32 characters
    // with one bad one would still decode to 16 bytes and pass DeploymentCheck's size test. A
    // refused key stays empty, and that test then reports it.
    if (keyHex.size() == 32 && isHex(keyHex))
        s.tripleDesKey = QByteArray::fromHex(keyHex.toLatin1());
    else
        // The value itself stays out of the log.
        qWarning("Deployment settings %s: tripleDesKey is not 32 hexadecimal digits; the 3DES key is empty",
                 qUtf8Printable(deploymentFilePath));
    return s;
}
