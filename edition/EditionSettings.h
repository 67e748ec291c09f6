#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

#include "edition/Edition.h"

class Bundle;

// What one build of the client is: the values fixed when it is built (edition, build type, version,
// cipher word, URL scheme) and the deployment values of its edition, read from the edition's
// deployment file (resources/deployment/<edition>.ini). Keys, hosts, numbers and passphrases live only
// in that file, never in code.
//
// HlvInfo and Configuration answer from one such value; the program's is in the application context
// (forBuild()), tests construct their own (as an aggregate, or with load()).
struct EditionSettings {
    // Build values.
    QString edition;   // the edition key (editionTable's names); editionKind() gives its type
    QString buildType; // "product", "test" or "localTest"
    QString version;   // four dotted numbers, optionally ";" and more
    QString cipher;    // "AES" selects AES-128, any other word two-key 3DES
    QString urlScheme; // "https" or "http"

    // Deployment values; empty when the file does not set them.
    QString smsCenterTestNumber;
    QString smsCenterProductionNumber;
    // A localTest build's SMS-centre number in every edition (the loopback test bank's); empty: none.
    QString localTestSmsCenterNumber;
    QString webServiceTestHost;
    QString webServiceProductionHost;
    QString ownCardIssuerPrefix;          // six digits: the bank's own cards
    QString kestrinOwnIssuerPrefix;       // six digits: read only by the kestrin card-registration reply
    QString ibanBankCode;                 // three digits of the national IBAN part
    QString excludedTransferCardPrefix;   // eight digits: cards the transfer forms refuse; empty: none
    std::optional<QString> defaultAesKey; // only where the edition has one
    QByteArray tripleDesKey;              // 16 bytes, K1|K2
    QString webServiceNamespace;          // absolute URI ending in "/"
    QString clientCertificatePassphrase;
    QString defaultApplicationPassword;
    // Why the deployment file gave nothing (missing, unreadable, empty or malformed); empty when read.
    QString deploymentFileProblem;

    // Whether these are the settings of that edition. An edition key that names no edition is none of
    // the four, so every comparison with it fails.
    bool is(Edition e) const { return edition == editionName(e); }
    // The edition of the key, when it names one.
    std::optional<Edition> editionKind() const { return editionFromName(edition); }

    // This build's settings, with its edition's deployment file from the bundle.
    static EditionSettings forBuild(const Bundle& bundle);

    // Any settings value. A missing or unreadable deployment file, or a malformed value in it, gives a
    // log line and empty values (and deploymentFileProblem for the file); it never fails. Whether the
    // values can be used is DeploymentCheck's to say.
    static EditionSettings load(const QString& edition, const QString& buildType, const QString& version,
                                const QString& cipher, const QString& urlScheme, const QString& deploymentFilePath);

    // Where the deployment file of an edition is in the bundle.
    static QString deploymentFilePath(const QString& edition, const Bundle& bundle);
};
