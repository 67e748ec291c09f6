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
    static QString getBankName(const EditionSettings& s);
    static QString getVersionType(const EditionSettings& s);
    // The version text up to its first ";".
    static QString getVersion(const EditionSettings& s);
    // The leading digits of the version's first "."-separated part; 0 when there are none.
    static int getVersionMajor(const EditionSettings& s);
    // sorbel: the test number; other editions: the empty text. A localTest build whose deployment has a
    // localTestSmsCenterNumber answers that one in every edition.
    static QString getSMSProviderTestNumber(const EditionSettings& s);
    static QString getSMSProviderProductionNumber(const EditionSettings& s);
    // The 16 bytes of Get3Deskey.
    static QByteArray GetDefaultKey(const EditionSettings& s);
    static EncryptionType GetEncriptionType(const EditionSettings& s);
    // sorbel: the default AES key text (nothing when the deployment file lacks it); other editions: nothing.
    static std::optional<QString> GetDefaultAESkey(const EditionSettings& s);
    // sorbel: test host, production host; welkarin: one empty host; tarvin, kestrin: empty.
    static QStringList GetTrustedhosts(const EditionSettings& s);
    static int GetMaxnumDigitAccountPass(const EditionSettings& s);
    static QByteArray Get3Deskey(const EditionSettings& s);
    // The web-service address on a host; a null text where the edition has none over https.
    static QString getFullPathURL(const QString& host, const EditionSettings& s);
    static QString getCurrentWebServiceURL(const EditionSettings& s);
    static QString backGroundImageName(const EditionSettings& s);
    static QString tableBackGroundImageName(const EditionSettings& s);
    static QString getBankLogoAddress(const EditionSettings& s);
    // Whether a card number is one of the bank's own cards. Fewer than six characters: false.
    static bool CheckIsTransferLocal(const QString& cardNumber, const EditionSettings& s);
};
