#include "transport/DirectNotifyCall.h"

namespace
{
const QString openTag = QStringLiteral("<DirectNotifyResult>");
const QString closeTag = QStringLiteral("</DirectNotifyResult>");

// The longest entity worth looking at: "&#x10FFFF;" and "&quot;" both fit.
constexpr qsizetype maxEntityLength = 12;

// Takes the text between '&' and ';', without either. An empty result tells xmlUnescape to leave
// the source text as it is.
std::optional<char32_t> decodeEntity(QStringView name)
{
    if (name == u"amp")
        return U'&';
    if (name == u"lt")
        return U'<';
    if (name == u"gt")
        return U'>';
    if (name == u"quot")
        return U'"';
    if (name == u"apos")
        return U'\'';
    // The length test comes first because name[1] is read below; a lone "#" stops here.
    if (name.size() < 2 || name[0] != u'#')
        return std::nullopt;
    const bool hex = name[1] == u'x' || name[1] == u'X';
    const QStringView digits = name.mid(hex ? 2 : 1);
    if (digits.isEmpty())
        return std::nullopt;
    // Digits are added from the left: for "#x41" the value goes 4, then 4 * 16 + 1 = 65, which is
    // 'A'.
    char32_t value = 0;
    for (QChar c : digits) {
        const char16_t u = c.unicode();
        char32_t digit;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (hex && u >= u'a' && u <= u'f')
            digit = u - u'a' + 10;
        else if (hex && u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
        else
            return std::nullopt;
        value = value * (hex ? 16 : 10) + digit;
        // Checked after each digit, so the value is at most 0x10FFFF before the next
        // multiplication and can't wrap around 32 bits, however many digits follow.
        if (value > 0x10FFFF)
            return std::nullopt;
    }
    // XML allows no NUL, no surrogate halves and no U+FFFE/U+FFFF.
    if (value == 0 || (value >= 0xD800 && value <= 0xDFFF) || value == 0xFFFE || value == 0xFFFF)
        return std::nullopt;
    return value;
}
} // namespace

// Reads the source once and never looks at its own output, so the '&' of an inserted entity isn't
// escaped again. Text that already holds "&lt;" becomes "&amp;lt;", which xmlUnescape turns back
// into "&lt;".
QString DirectNotifyCall::xmlEscape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += QLatin1String("&amp;");
            break;
        case u'<':
            out += QLatin1String("&lt;");
            break;
        case u'>':
            out += QLatin1String("&gt;");
            break;
        case u'"':
            out += QLatin1String("&quot;");
            break;
        case u'\'':
            out += QLatin1String("&apos;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Decodes one level in a single pass: "&amp;lt;" becomes "&lt;" and not "<", because decoded
// characters are not scanned again.
QString DirectNotifyCall::xmlUnescape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == u'&') {
            // The ';' is looked for only as far as an entity can reach, so many '&' stay linear.
            const qsizetype found = QStringView(text).mid(i + 1, maxEntityLength).indexOf(u';');
            if (found >= 0) {
                // The offset found counts from the character after '&'. For "&lt;" at i = 0 it is
                // 2, so end is 3, the name is the 2 characters "lt", and reading goes on at 4.
                const qsizetype end = i + 1 + found;
                if (const auto decoded = decodeEntity(QStringView(text).mid(i + 1, end - i - 1))) {
                    const char32_t value = *decoded;
                    // QString holds UTF-16, so a character above U+FFFF takes two units:
                    // "&#x1F600;" becomes D83D DE00.
                    if (QChar::requiresSurrogates(value)) {
                        out += QChar(QChar::highSurrogate(value));
                        out += QChar(QChar::lowSurrogate(value));
                    } else {
                        out += QChar(char16_t(value));
                    }
                    i = end + 1;
                    continue;
                }
            }
        }
        // An '&' that starts no valid entity is copied alone and the scan resumes right after it,
        // so "&x&lt;" still yields "&x<".
        out += c;
        ++i;
    }
    return out;
}

DirectNotifyCall DirectNotifyCall::make(const QUrl& url, const QString& serviceNamespace, const QString& messageBody,
                                        const QString& senderNumber, const QString& receiverNumber)
{
    DirectNotifyCall call;
    call.url = url;
    const QString envelope = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                                            "<soap:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                                            "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                                            "<soap:Body><DirectNotify xmlns=\"%1\">"
                                            "<messageBody>%2</messageBody>"
                                            "<senderNumber>%3</senderNumber>"
                                            "<receiverNumber>%4</receiverNumber>"
                                            "</DirectNotify></soap:Body></soap:Envelope>")
                                 .arg(xmlEscape(serviceNamespace), xmlEscape(messageBody), xmlEscape(senderNumber),
                                      xmlEscape(receiverNumber));
    call.body = envelope.toUtf8();
    call.headers = {
        {"Content-Type", "text/xml; charset=utf-8"},
        {"SOAPAction", (serviceNamespace + QStringLiteral("DirectNotify")).toUtf8()},
        {"Content-Length", QByteArray::number(call.body.size())},
    };
    return call;
}

std::optional<QString> DirectNotifyCall::extractResult(const QByteArray& answer)
{
    const QString text = QString::fromUtf8(answer);
    const qsizetype open = text.indexOf(openTag);
    if (open < 0)
        return std::nullopt;
    const qsizetype start = open + openTag.size();
    // Searching from the end of the opening tag skips a closing tag that stands before it.
    const qsizetype close = text.indexOf(closeTag, start);
    if (close < 0)
        return std::nullopt;
    // Decoding comes after the cut, so an escaped closing tag inside the reply can't end it early.
    // Adjacent tags give an empty string, which still counts as a reply.
    return xmlUnescape(text.mid(start, close - start));
}
