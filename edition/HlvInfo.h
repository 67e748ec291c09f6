#pragma once

#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "edition/EditionSettings.h"
#include "util/EncryptionType.h"

// Protocol and transport settings of the edition: pure answers from one settings value.
// Every operation takes the settings last; the program leaves it at the build's value.
//
// "Nothing" answers: GetDefaultAESkey gives std::nullopt (so that no empty key can ever match it),
// GetTrustedhosts an empty list, getFullPathURL a null text.
class HlvInfo
{
public:
    static QString getBankName(const EditionSettings& s = EditionSettings::current());
    static QString getVersionType(const EditionSettings& s = EditionSettings::current());
    // The version text up to its first ";".
    static QString getVersion(const EditionSettings& s = EditionSettings::current());
    // The leading digits of the version's first "."-separated part; 0 when there are none.
    static int getVersionMajor(const EditionSettings& s = EditionSettings::current());
    static QString getSMSProviderTestNumber(const EditionSettings& s = EditionSettings::current());
    static QString getSMSProviderProductionNumber(const EditionSettings& s = EditionSettings::current());
    // The 16 bytes of Get3Deskey.
    static QByteArray GetDefaultKey(const EditionSettings& s = EditionSettings::current());
    static EncryptionType GetEncriptionType(const EditionSettings& s = EditionSettings::current());
    // sorbel: the default AES key text (nothing when the deployment file lacks it); other editions: nothing.
    static std::optional<QString> GetDefaultAESkey(const EditionSettings& s = EditionSettings::current());
    // sorbel: test host, production host; welkarin: one empty host; tarvin, kestrin: empty.
    static QStringList GetTrustedhosts(const EditionSettings& s = EditionSettings::current());
    static int GetMaxnumDigitAccountPass(const EditionSettings& s = EditionSettings::current());
    static QByteArray Get3Deskey(const EditionSettings& s = EditionSettings::current());
    // The web-service address on a host; a null text where the edition has none over https.
    static QString getFullPathURL(const QString& host, const EditionSettings& s = EditionSettings::current());
    static QString getCurrentWebServiceURL(const EditionSettings& s = EditionSettings::current());
    static QString backGroundImageName(const EditionSettings& s = EditionSettings::current());
    static QString tableBackGroundImageName(const EditionSettings& s = EditionSettings::current());
    static QString getBankLogoAddress(const EditionSettings& s = EditionSettings::current());
    // Whether a card number is one of the bank's own cards. Fewer than six characters: false.
    static bool CheckIsTransferLocal(const QString& cardNumber, const EditionSettings& s = EditionSettings::current());
};
