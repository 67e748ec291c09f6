#include "edition/DeploymentCheck.h"

#include "edition/HlvInfo.h"

#include <QUrl>

namespace
{

bool asciiDigits(const QString& text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return !text.isEmpty();
}

// A dotted IPv4 address: four numbers 0-255, no leading zeros (some readers take those as octal).
bool ipv4Address(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString& part : parts) {
        if (!asciiDigits(part) || part.size() > 3 || (part.size() > 1 && part.front() == u'0') || part.toInt() > 255)
            return false;
    }
    return true;
}

// A host name: dot-separated labels of letters, digits and inner hyphens, each 1-63 long, at most
// 253 in all, the last not all digits (that would be a malformed address).
bool hostName(const QString& text)
{
    if (text.isEmpty() || text.size() > 253)
        return false;
    const QStringList labels = text.split(QLatin1Char('.'));
    for (const QString& label : labels) {
        if (label.isEmpty() || label.size() > 63 || label.front() == u'-' || label.back() == u'-')
            return false;
        for (const QChar c : label) {
            if (!(c.unicode() < 128 && (c.isLetterOrNumber() || c == u'-')))
                return false;
        }
    }
    return !asciiDigits(labels.last());
}

bool lettersAndDigits(const QString& text)
{
    for (const QChar c : text) {
        if (!(c.unicode() < 128 && c.isLetterOrNumber()))
            return false;
    }
    return true;
}

// Checks one deployment value for its form; an empty value is refused unless it may be empty.
class FormCheck
{
public:
    explicit FormCheck(QStringList& out) : m_out(out) {}

    // Exactly `length` ASCII digits (any length from 1 when 0).
    void digits(const char* key, const QString& value, int length, bool mayBeEmpty = false)
    {
        if (value.isEmpty()) {
            if (!mayBeEmpty)
                m_out << QLatin1String(key) + QStringLiteral(": missing");
        } else if (!asciiDigits(value) || (length && value.size() != length)) {
            m_out << QLatin1String(key) + (length ? QStringLiteral(": must be %1 digits").arg(length)
                                                  : QStringLiteral(": must be digits"));
        }
    }
    // A telephone number as the telephony service takes it: digits only, at most 15 (the longest
    // international number).
    void phoneNumber(const char* key, const QString& value, bool mayBeEmpty)
    {
        if (value.isEmpty()) {
            if (!mayBeEmpty)
                m_out << QLatin1String(key) + QStringLiteral(": missing");
        } else if (!asciiDigits(value) || value.size() > 15) {
            m_out << QLatin1String(key) + QStringLiteral(": must be a number of at most 15 digits");
        }
    }
    // A host name or dotted IPv4 address, without scheme, port or path.
    void host(const char* key, const QString& value, bool mayBeEmpty)
    {
        if (value.isEmpty()) {
            if (!mayBeEmpty)
                m_out << QLatin1String(key) + QStringLiteral(": missing");
        } else if (!ipv4Address(value) && !hostName(value)) {
            m_out << QLatin1String(key) + QStringLiteral(": must be a host name or an IPv4 address");
        }
    }

private:
    QStringList& m_out;
};

// The service namespace goes into the request's envelope and header as it stands, so it must be a
// plain absolute http(s) URI ending in "/" with nothing that XML or a header line would read.
bool serviceNamespace(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7F || c == u'"' || c == u'\'' || c == u'<' || c == u'>' ||
            c == u'&')
            return false;
    }
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
           !url.host().isEmpty() && text.endsWith(QLatin1Char('/'));
}

} // namespace

QStringList DeploymentCheck::problems(const EditionSettings& s)
{
    QStringList out;
    if (!s.deploymentFileProblem.isEmpty()) {
        // Nothing in a file that is missing or cannot be read is worth checking one by one.
        out << s.deploymentFileProblem;
        return out;
    }
    // Whether the edition has a default AES key at all is the edition table's answer.
    EditionSettings probe = s;
    probe.defaultAesKey = QStringLiteral("probe");
    const bool editionHasAesKey = HlvInfo::GetDefaultAESkey(probe).has_value();
    if (editionHasAesKey) {
        if (!s.defaultAesKey || s.defaultAesKey->isEmpty())
            out << QStringLiteral("defaultAesKey: missing");
        else if (s.defaultAesKey->size() != 15 || !lettersAndDigits(*s.defaultAesKey))
            out << QStringLiteral("defaultAesKey: must be 15 letters and digits");
    } else if (HlvInfo::GetEncriptionType(s) == aesType) {
        out << QStringLiteral(
                   "defaultAesKey: the %1 edition has none, so an AES build has no key for its first message")
                   .arg(s.edition);
    }
    if (s.tripleDesKey.size() != 16)
        out << QStringLiteral("tripleDesKey: must be 32 hexadecimal digits");
    else if (s.tripleDesKey.left(8) == s.tripleDesKey.mid(8))
        out << QStringLiteral("tripleDesKey: its two halves are equal (single-DES strength)");
    FormCheck check(out);
    check.digits("defaultApplicationPassword", s.defaultApplicationPassword, 0);
    // Only sorbel has SMS-centre numbers and web-service hosts; the other editions' files leave them empty.
    const bool roadsMayBeEmpty = !s.is(Edition::sorbel);
    check.phoneNumber("smsCenterTestNumber", s.smsCenterTestNumber, roadsMayBeEmpty);
    check.phoneNumber("smsCenterProductionNumber", s.smsCenterProductionNumber, roadsMayBeEmpty);
    // Only a localTest build reads it, and only the trial's files give it.
    check.phoneNumber("localTestSmsCenterNumber", s.localTestSmsCenterNumber, true);
    check.host("webServiceTestHost", s.webServiceTestHost, roadsMayBeEmpty);
    check.host("webServiceProductionHost", s.webServiceProductionHost, roadsMayBeEmpty);
    check.digits("ownCardIssuerPrefix", s.ownCardIssuerPrefix, 6);
    check.digits("kestrinOwnIssuerPrefix", s.kestrinOwnIssuerPrefix, 6);
    check.digits("ibanBankCode", s.ibanBankCode, 3);
    // Empty: the transfer forms refuse no card.
    check.digits("excludedTransferCardPrefix", s.excludedTransferCardPrefix, 8, true);
    check.digits("clientCertificatePassphrase", s.clientCertificatePassphrase, 6);
    if (s.webServiceNamespace.isEmpty())
        out << QStringLiteral("webServiceNamespace: missing");
    else if (!serviceNamespace(s.webServiceNamespace))
        out << QStringLiteral("webServiceNamespace: must be an absolute http or https address ending in \"/\"");
    return out;
}

QString DeploymentCheck::refusal(const QStringList& problems)
{
    // Printed before any dictionary is in use: a fixed text in both languages.
    return QStringLiteral(
               "Halvora cannot start: its deployment settings are missing or invalid.\n"
               "هالورا اجرا نمی‌شود: تنظیمات استقرار آن ناقص یا نادرست "
               "است.\n "
               " ") +
           problems.join(QStringLiteral("\n  "));
}
