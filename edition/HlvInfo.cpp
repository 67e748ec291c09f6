#include "edition/HlvInfo.h"

namespace
{

bool is(const EditionSettings& s, const char* edition)
{
    return s.edition == QLatin1String(edition);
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
    const QString first = version.left(version.indexOf(QLatin1Char('.')));
    qsizetype digits = 0;
    while (digits < first.size() && digits < 9 && first.at(digits).isDigit() && first.at(digits).unicode() < 128)
        ++digits;
    return digits == 0 ? 0 : first.left(digits).toInt();
}

QString HlvInfo::getSMSProviderTestNumber(const EditionSettings& s)
{
    return is(s, "sorbel") ? s.smsCenterTestNumber : QString(QLatin1String(""));
}

QString HlvInfo::getSMSProviderProductionNumber(const EditionSettings& s)
{
    return is(s, "sorbel") ? s.smsCenterProductionNumber : QString(QLatin1String(""));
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
    if (!is(s, "sorbel"))
        return std::nullopt;
    return s.defaultAesKey;
}

QStringList HlvInfo::GetTrustedhosts(const EditionSettings& s)
{
    if (is(s, "sorbel"))
        return {s.webServiceTestHost, s.webServiceProductionHost};
    // welkarin trusts one host whose test and production forms are both the empty text; whatever its
    // deployment file holds, only sorbel has web-service hosts (as getCurrentWebServiceURL answers).
    if (is(s, "welkarin"))
        return {QString(QLatin1String(""))};
    return {};
}

int HlvInfo::GetMaxnumDigitAccountPass(const EditionSettings& s)
{
    return is(s, "welkarin") ? 8 : 4;
}

QByteArray HlvInfo::Get3Deskey(const EditionSettings& s)
{
    return s.tripleDesKey;
}

QString HlvInfo::getFullPathURL(const QString& host, const EditionSettings& s)
{
    if (s.urlScheme == QLatin1String("https")) {
        if (is(s, "sorbel") || is(s, "welkarin"))
            return QStringLiteral("https://%1/NotificationVt.asmx").arg(host);
        return QString();
    }
    return QStringLiteral("http://%1/Sms.Vt/NotificationVt.asmx").arg(host);
}

QString HlvInfo::getCurrentWebServiceURL(const EditionSettings& s)
{
    if (s.buildType == QLatin1String("localTest") || !is(s, "sorbel"))
        return QString(QLatin1String(""));
    return s.buildType == QLatin1String("test") ? s.webServiceTestHost : s.webServiceProductionHost;
}

QString HlvInfo::backGroundImageName(const EditionSettings& s)
{
    if (is(s, "tarvin"))
        return QStringLiteral("tarvinbgfinal.png");
    if (is(s, "welkarin"))
        return QStringLiteral("welkarinbg.png");
    return QStringLiteral("back-sorbel.png");
}

QString HlvInfo::tableBackGroundImageName(const EditionSettings& s)
{
    return backGroundImageName(s);
}

QString HlvInfo::getBankLogoAddress(const EditionSettings& s)
{
    if (is(s, "tarvin"))
        return QStringLiteral("57.png");
    if (is(s, "kestrin"))
        return QStringLiteral("mabout_kestrin");
    if (is(s, "welkarin"))
        return QStringLiteral("wkbank57white.png");
    return QStringLiteral("mabout_sorbel.png");
}

bool HlvInfo::CheckIsTransferLocal(const QString& cardNumber, const EditionSettings& s)
{
    if (is(s, "kestrin"))
        return true;
    if (cardNumber.size() < 6 || s.ownCardIssuerPrefix.isEmpty())
        return false;
    return cardNumber.left(6) == s.ownCardIssuerPrefix;
}
