/*
 * Checks the text handling around a DirectNotify call with no network involved. A table of raw
 * answers goes through the result extraction, escaping is checked against its own inverse, and one
 * complete call is compared with the envelope and headers it must produce. The tests share no
 * state and can run in any order.
 */
#include "transport/DirectNotifyCall.h"

#include <gtest/gtest.h>

namespace
{

struct ExtractCase {
    // Becomes the test's name suffix, so it has to be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    QByteArray answer;
    // No value means that no complete result element was found; an element with nothing in it
    // gives an empty text instead.
    std::optional<QString> result;
};

class ExtractResult : public ::testing::TestWithParam<ExtractCase>
{
};

TEST_P(ExtractResult, ReadsTheFirstResultElementDecoded)
{
    EXPECT_EQ(DirectNotifyCall::extractResult(GetParam().answer), GetParam().result);
}

// Decoding is a single pass: "&amp;lt;" becomes "&lt;" and stops there. References that name no
// character stay as written: 0, the surrogate D800, and 1114112, which is one past the last code
// point 10FFFF. In longestEntity, "#x000000041" has eleven characters and decodes to A, while one
// more zero makes twelve and leaves the text alone.
INSTANTIATE_TEST_SUITE_P(
    Answers, ExtractResult,
    ::testing::Values(
        ExtractCase{"plain", "<a><DirectNotifyResult>1|10|x</DirectNotifyResult></a>", QStringLiteral("1|10|x")},
        ExtractCase{"empty", "<DirectNotifyResult></DirectNotifyResult>", QString()},
        ExtractCase{"firstOfTwo",
                    "<DirectNotifyResult>1</DirectNotifyResult><DirectNotifyResult>2</DirectNotifyResult>",
                    QStringLiteral("1")},
        ExtractCase{"entities", "<DirectNotifyResult>a&lt;b&gt;&amp;&quot;&apos;&#65;&#x42;</DirectNotifyResult>",
                    QStringLiteral("a<b>&\"'AB")},
        ExtractCase{"ampersandOnceOnly", "<DirectNotifyResult>&amp;lt;</DirectNotifyResult>", QStringLiteral("&lt;")},
        ExtractCase{"unknownEntitiesKept", "<DirectNotifyResult>&nbsp;&#0;&#xD800;&#1114112;& x;&</DirectNotifyResult>",
                    QStringLiteral("&nbsp;&#0;&#xD800;&#1114112;& x;&")},
        ExtractCase{"astralEntity", "<DirectNotifyResult>&#x1F600;&#128512;</DirectNotifyResult>",
                    QString::fromUtf8("\xf0\x9f\x98\x80\xf0\x9f\x98\x80")},
        // The name between '&' and ';' is at most eleven characters; a ';' further on ends no entity.
        ExtractCase{"longestEntity", "<DirectNotifyResult>&#x000000041;&#x0000000041;&amp x;</DirectNotifyResult>",
                    QStringLiteral("A&#x0000000041;&amp x;")},
        ExtractCase{"utf8", "<DirectNotifyResult>\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85</DirectNotifyResult>",
                    QString::fromUtf8("\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85")},
        ExtractCase{"noOpenTag", "<DirectNotifyResponse/>", std::nullopt},
        ExtractCase{"selfClosed", "<DirectNotifyResult/>", std::nullopt},
        ExtractCase{"noCloseTag", "<DirectNotifyResult>cut", std::nullopt},
        ExtractCase{"closeBeforeOpen", "</DirectNotifyResult><DirectNotifyResult>x", std::nullopt},
        ExtractCase{"nothing", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DirectNotifyCall, EscapingLeavesBase64AndDigitsAloneAndRoundTrips)
{
    // Has '+', '/', '=', '#' and a line break, all of which must go out unchanged.
    const QString base64 = QStringLiteral("13#QUJDRGVmZ2hpams+/=\r\n0123456789");
    EXPECT_EQ(DirectNotifyCall::xmlEscape(base64), base64);
    for (const QString& text : {QStringLiteral("<a href=\"x\">&amp;'</a>"), QStringLiteral("&#65;"), QString()}) {
        EXPECT_FALSE(DirectNotifyCall::xmlEscape(text).contains(u'<'));
        // "&#65;" shows why '&' itself has to be escaped: left bare, it would come back as "A".
        EXPECT_EQ(DirectNotifyCall::xmlUnescape(DirectNotifyCall::xmlEscape(text)), text);
    }
}

TEST(DirectNotifyCall, BuildsTheSoapEnvelopeAndItsHeaders)
{
    const auto call = DirectNotifyCall::make(QUrl(QStringLiteral("https://h/NotificationVt.asmx")),
                                             QStringLiteral("http://ns.example/"), QStringLiteral("13#QUI="),
                                             QStringLiteral("0912"), QStringLiteral("3000"));
    // Compared byte for byte, so a change in spacing, attribute order or element order fails here.
    EXPECT_EQ(call.body,
              "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
              "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
              "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><DirectNotify "
              "xmlns=\"http://ns.example/\"><messageBody>13#QUI=</messageBody><senderNumber>0912</senderNumber>"
              "<receiverNumber>3000</receiverNumber></DirectNotify></soap:Body></soap:Envelope>");
    // Stops the test here when the count differs, because the lines below index into the list.
    ASSERT_EQ(call.headers.size(), 3);
    EXPECT_EQ(call.headers[0], qMakePair(QByteArray("Content-Type"), QByteArray("text/xml; charset=utf-8")));
    // The action is the namespace with the method name appended directly, so the namespace has to
    // bring its own closing slash.
    EXPECT_EQ(call.headers[1], qMakePair(QByteArray("SOAPAction"), QByteArray("http://ns.example/DirectNotify")));
    EXPECT_EQ(call.headers[2], qMakePair(QByteArray("Content-Length"), QByteArray::number(call.body.size())));
}

} // namespace
