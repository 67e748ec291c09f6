#include "edition/HlvInfo.h"

namespace
{

// A key that names no edition takes sorbel's values.
const EditionTraits& traitsOrSorbel(const EditionSettings& s)
{
    return traitsOr(s.editionKind(), Edition::sorbel);
}

} // namespace

QString HlvInfo::getBankName(const EditionSettings& s)
{
    return s.edition;
}

QString HlvInfo::getVersionType(const EditionSettings& s)
{
    return s.buildType;
}

QString HlvInfo::getVersion(const EditionSettings& s)
{
    const qsizetype end = s.version.indexOf(QLatin1Char(';'));
    return end < 0 ? s.version : s.version.left(end);
}

int HlvInfo::getVersionMajor(const EditionSettings& s)
{
    const QString version = getVersion(s);
    // With no "." indexOf gives -1, and left(-1) returns the whole text, so "7" still gives 7.
    const QString first = version.left(version.indexOf(QLatin1Char('.')));
    // Stopping at nine digits keeps the number within int (at most 999999999). The test for ASCII
    // is needed because isDigit also accepts the digits of other scripts. "12b.3" gives 12.
    qsizetype digits = 0;
    while (digits < first.size() && digits < 9 && first.at(digits).isDigit() && first.at(digits).unicode() < 128)
        ++digits;
    return digits == 0 ? 0 : first.left(digits).toInt();
}

QString HlvInfo::getSMSProviderTestNumber(const EditionSettings& s)
{
    // A localTest build talks to the loopback test bank, which any edition reaches by SMS when its
    // deployment names the bank's number for that build type.
    if (s.buildType == QLatin1String("localTest") && !s.localTestSmsCenterNumber.isEmpty())
        return s.localTestSmsCenterNumber;
    return s.is(Edition::sorbel) ? s.smsCenterTestNumber : QString(QLatin1String(""));
}

QString HlvInfo::getSMSProviderProductionNumber(const EditionSettings& s)
{
    return s.is(Edition::sorbel) ? s.smsCenterProductionNumber : QString(QLatin1String(""));
}

QByteArray HlvInfo::GetDefaultKey(const EditionSettings& s)
{
    return Get3Deskey(s);
}

EncryptionType HlvInfo::GetEncriptionType(const EditionSettings& s)
{
    return encryptionTypeForCipherWord(s.cipher);
}

std::optional<QString> HlvInfo::GetDefaultAESkey(const EditionSettings& s)
{
    // The edition is tested before the key, so a key set for another edition is ignored.
    // DeploymentCheck relies on this: it passes a dummy key to learn whether the edition has one
    // at all.
    if (!s.is(Edition::sorbel))
        return std::nullopt;
    return s.defaultAesKey;
}

QStringList HlvInfo::GetTrustedhosts(const EditionSettings& s)
{
    if (s.is(Edition::sorbel))
        return {s.webServiceTestHost, s.webServiceProductionHost};
    // welkarin trusts one host whose test and production forms are both the empty text; whatever its
    // deployment file holds, only sorbel has web-service hosts (as getCurrentWebServiceURL answers).
    if (s.is(Edition::welkarin))
        return {QString(QLatin1String(""))};
    return {};
}

int HlvInfo::GetMaxnumDigitAccountPass(const EditionSettings& s)
{
    // A key that names no edition takes the short form.
    return traitsOrSorbel(s).maxAccountPasswordDigits;
}

QByteArray HlvInfo::Get3Deskey(const EditionSettings& s)
{
    return s.tripleDesKey;
}

QString HlvInfo::getFullPathURL(const QString& host, const EditionSettings& s)
{
    if (s.urlScheme == QLatin1String("https")) {
        if (s.is(Edition::sorbel) || s.is(Edition::welkarin))
            return QStringLiteral("https://%1/NotificationVt.asmx").arg(host);
        return QString();
    }
    return QStringLiteral("http://%1/Sms.Vt/NotificationVt.asmx").arg(host);
}

QString HlvInfo::getCurrentWebServiceURL(const EditionSettings& s)
{
    if (s.buildType == QLatin1String("localTest") || !s.is(Edition::sorbel))
        return QString(QLatin1String(""));
    // Any build type other than "test" and "localTest" gets the production host.
    return s.buildType == QLatin1String("test") ? s.webServiceTestHost : s.webServiceProductionHost;
}

QString HlvInfo::backGroundImageName(const EditionSettings& s)
{
    return QLatin1String(traitsOrSorbel(s).backgroundImage);
}

QString HlvInfo::tableBackGroundImageName(const EditionSettings& s)
{
    return backGroundImageName(s);
}

QString HlvInfo::getBankLogoAddress(const EditionSettings& s)
{
    return QLatin1String(traitsOrSorbel(s).bankLogo);
}

bool HlvInfo::CheckIsTransferLocal(const QString& cardNumber, const EditionSettings& s)
{
    // kestrin counts every card as its own, before length or prefix is looked at.
    if (s.is(Edition::kestrin))
        return true;
    if (cardNumber.size() < 6 || s.ownCardIssuerPrefix.isEmpty())
        return false;
    // Only a prefix of exactly six characters can match: with "123456", card "1234567890" is
    // local.
    return cardNumber.left(6) == s.ownCardIssuerPrefix;
}
