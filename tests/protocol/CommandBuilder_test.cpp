#include "protocol/CommandBuilder.h"
#include "protocol/CommandMessage.h"
#include "tests/support/bank/BankCodec.h"
#include "util/Helper.h"

#include <gtest/gtest.h>

namespace
{

// This text is not used as the AES key directly; the key is its digest, see messageCipherKey
// below. The two hex texts are 16-byte keys for the 3DES form.
const QString aesKeyText = QStringLiteral("Test1Key2Abc345");
const QString encKeyHex = QStringLiteral("0123456789ABCDEFFEDCBA9876543210");
const QString macKeyHex = QStringLiteral("89ABCDEF0123456776543210FEDCBA98");
// Differs from encKeyHex, so with these settings a message under encKeyHex is marked as not using
// the default key.
const QByteArray otherDefaultKey = QByteArray::fromHex("00112233445566778899AABBCCDDEEFF");

// Pass the bytes of encKeyHex as defaultKey to make the builder see the message key as the default
// one.
EditionSettings settings(const char* cipher, const QByteArray& defaultKey = otherDefaultKey)
{
    EditionSettings s;
    s.edition = "sorbel";
    s.buildType = "product";
    // The bodies expected below carry just 7.2.1.32250, so the part from the semicolon on must be
    // dropped.
    s.version = "7.2.1.32250;extra";
    s.cipher = cipher;
    s.urlScheme = "https";
    s.tripleDesKey = defaultKey;
    return s;
}

// The cases fill this by position, so a changed field order would silently move their values.
struct RequestFields {
    quint8 command;
    quint8 type;
    const char* card;
    const char* account;
    const char* password;
    const char* cvv2;
    const char* expire;
    const char* parameters;
};

std::shared_ptr<CommandRequestInfo> makeRequest(const RequestFields& f)
{
    auto r = std::make_shared<CommandRequestInfo>();
    r->setCommand(f.command);
    r->setType(f.type);
    r->setCardNumber(f.card);
    r->setAccountNumber(f.account);
    r->setPassword(f.password);
    r->setCvv2(f.cvv2);
    r->setExpireDate(f.expire);
    r->setParameters(f.parameters);
    // A fixed code keeps the long bodies and the cipher texts the same from run to run.
    r->setTrackingCode("170000000012345");
    return r;
}

} // namespace

TEST(CommandBuilder, BodyLayouts)
{
    struct Case {
        RequestFields request;
        const char* shortBody; // "AES" and "RSA"
        const char* longBody;  // any other cipher word
    };
    // The command goes out as two upper-case hex digits: 101 is 65 and 9 is 09. Type 8 sends the
    // card number and type 12 the account number, whichever others are filled. The long body is
    // the short one with version and tracking code in front.
    const Case cases[] = {
        // A card balance: four fields.
        {{101, 8, "6037991234567890", "", "1234", "", "", ""},
         "65|6037991234567890|1234|",
         "7.2.1.32250|170000000012345|65|6037991234567890|1234|"},
        // An account command takes the account number.
        {{91, 12, "6037991234567890", "0101-12", "99", "", "", "5"},
         "5B|0101-12|99|5",
         "7.2.1.32250|170000000012345|5B|0101-12|99|5"},
        // The key exchange: no number, no password.
        {{100, 4, "6037", "", "1234", "", "", "a#b"}, "64|a#b", "7.2.1.32250|170000000012345|64|a#b"},
        {{9, 4, "", "", "", "", "", "09121234567"}, "09|09121234567", "7.2.1.32250|170000000012345|09|09121234567"},
        // A general request other than 9 and 100: the password but no number.
        {{123, 4, "6037", "0101", "pw", "", "", "7.2"}, "7B|pw|7.2", "7.2.1.32250|170000000012345|7B|pw|7.2"},
        // An empty password leaves a trailing separator.
        {{101, 8, "6037991234567890", "", "", "", "", ""},
         "65|6037991234567890||",
         "7.2.1.32250|170000000012345|65|6037991234567890||"},
        // Registration: CVV2 and expiry before the parameters; empty ones vanish at the front.
        {{105, 8, "6037991234567890", "", "1234", "123", "0312", "title"},
         "69|6037991234567890|1234|123#0312#title",
         "7.2.1.32250|170000000012345|69|6037991234567890|1234|123#0312#title"},
        {{105, 12, "", "0101-12", "1234", "", "", "title"},
         "69|0101-12|1234|title",
         "7.2.1.32250|170000000012345|69|0101-12|1234|title"},
        {{105, 8, "6037", "", "1", "", "0312", "t"},
         "69|6037|1|0312#t",
         "7.2.1.32250|170000000012345|69|6037|1|0312#t"},
        // CVV2 only: the empty expiry still takes its separator.
        {{105, 8, "6037", "", "1", "123", "", "t"}, "69|6037|1|123##t", "7.2.1.32250|170000000012345|69|6037|1|123##t"},
        // CVV2 and expiry go out only with 105.
        {{101, 8, "6037", "", "1", "123", "0312", ""}, "65|6037|1|", "7.2.1.32250|170000000012345|65|6037|1|"},
        {{126, 8, "6037", "", "1", "", "", "x"}, "7E|6037|1|x", "7.2.1.32250|170000000012345|7E|6037|1|x"},
    };
    for (const Case& c : cases) {
        for (const char* word : {"AES", "RSA"}) {
            CommandBuilder builder(makeRequest(c.request), settings(word));
            EXPECT_EQ(builder.getCommandBody(), c.shortBody) << word << " " << int(c.request.command);
        }
        // "3DES" stands for the words that are neither AES nor RSA.
        CommandBuilder builder(makeRequest(c.request), settings("3DES"));
        EXPECT_EQ(builder.getCommandBody(), c.longBody) << int(c.request.command);
    }
}

TEST(CommandBuilder, BodyIsRebuiltFromScratch)
{
    CommandBuilder builder(makeRequest({101, 8, "6037", "", "1", "", "", "p"}), settings("AES"));
    EXPECT_EQ(builder.getCommandBody(), "65|6037|1|p");
    // A second call must give the same text; a builder that appended to its earlier strings would
    // repeat the fields.
    EXPECT_EQ(builder.getCommandBody(), "65|6037|1|p");
    // The two halves stay readable after the build; the body is these two joined with the command
    // separator.
    EXPECT_EQ(builder.commandString(), "65|6037|1");
    EXPECT_EQ(builder.parameterString(), "p");
}

// The expected texts come from outside the program, so a mistake shared by the builder and
// BankCodec would still show here.
TEST(CommandBuilder, MessagesMatchTheOpenSslVectors)
{
    const auto request = makeRequest({101, 8, "6037991234567890", "", "1234", "", "", ""});
    // openssl enc -aes-128-cbc -K $(md5 of the key text) -iv 0 | openssl base64
    CommandBuilder aes(request, settings("AES"));
    // The AES message carries the long layout although getCommandBody gives the short one for this
    // word. Its 53 bytes are padded to 64, which makes one full line of 64 characters and one of
    // 24. The blank stands in the place of the MAC key.
    EXPECT_EQ(aes.getCommandByEncKey(aesKeyText, " "),
              "138#xspJCUxOi4AGkiCz8FF4y4xmtTVdtJLpbggOdoaxtdvCHAA3IFNEujr3KZnSOfOg\r\nj9IGmiDKqoScz7Tdlfz9sg==");
    // Header 0x09 (type 8 | 1, not the default key), MAC, openssl enc -des-ede-cbc.
    CommandBuilder des(request, settings("3DES"));
    EXPECT_EQ(des.getCommandByEncKey(encKeyHex, macKeyHex),
              "CWvtNh0JB6UNTMO8Ie0r8IusgXeN20+Q9XCAU5ILp3r8/tjd8ciu/rT9Wi8nAuFp\r\n4dAo2gpk/ZmyOOfPlA==");
    // "RSA": the short body in the 3DES form; header 0x0A because the key is the default key.
    CommandBuilder rsa(request, settings("RSA", QByteArray::fromHex(encKeyHex.toLatin1())));
    EXPECT_EQ(rsa.getCommandByEncKey(encKeyHex, macKeyHex), "Cj05guE6NLp9hsrLwDMKtdHupDf9QpZ7bZoWySbgf6+1IvKXng==");
}

TEST(CommandBuilder, AesPrefixes)
{
    struct Case {
        quint8 command;
        quint8 type;
        const char* prefix;
    };
    // The prefix is two digits followed by the type: 03 for commands 9 and 100, 13 for the others
    // here. Type 12 after 13 therefore gives 1312, and the general command 123 gives 134.
    const Case cases[] = {{100, 4, "034#"}, {9, 4, "034#"}, {101, 8, "138#"}, {101, 12, "1312#"}, {123, 4, "134#"}};
    for (const Case& c : cases) {
        CommandBuilder builder(makeRequest({c.command, c.type, "6037", "0101", "1", "", "", "x"}), settings("AES"));
        const QString message = builder.getCommandByEncKey(aesKeyText, " ");
        EXPECT_TRUE(message.startsWith(c.prefix)) << int(c.command) << " " << message.toStdString();
        const auto decoded = BankCodec::decodeAesCommand(message, aesKeyText);
        ASSERT_TRUE(decoded.has_value());
        // The decoder returns the prefix without its separator, so it is put back for the
        // comparison.
        EXPECT_EQ(decoded->prefix + "#", c.prefix);
        EXPECT_TRUE(decoded->plain.startsWith("7.2.1.32250|170000000012345|"));
    }
}

// The prefix of every request type: "03" for the key commands, else "13", then the type in decimal.
TEST(CommandBuilder, AesPrefixOfEveryType)
{
    for (int type = 0; type <= 255; ++type) {
        for (const int command : {9, 100, 101, 0, 255}) {
            const QString expected =
                QLatin1String(command == 9 || command == 100 ? "03" : "13") + QString::number(type);
            EXPECT_EQ(CommandMessage::prefix(quint8(command), quint8(type)), expected) << command << " " << type;
        }
    }
}

TEST(CommandBuilder, TripleDesHeaderAndMacAsTheBankReadsThem)
{
    struct Case {
        quint8 type;
        bool defaultKey;
        quint8 header;
    };
    // The header is the type with one low bit added: 1 for a key of its own, 2 for the default
    // key. So 8 gives 0x09 or 0x0A, 12 gives 0x0D or 0x0E, and 4 with the default key gives 0x06.
    const Case cases[] = {{8, false, 0x09}, {8, true, 0x0A}, {12, false, 0x0D}, {12, true, 0x0E}, {4, true, 0x06}};
    const QByteArray enc = QByteArray::fromHex(encKeyHex.toLatin1());
    const QByteArray mac = QByteArray::fromHex(macKeyHex.toLatin1());
    for (const Case& c : cases) {
        const auto request = makeRequest({101, c.type, "6037991234567890", "0101", "1234", "", "", "1000#2"});
        // The message key stays the same in all cases; what changes is whether the settings name
        // it as the default.
        CommandBuilder builder(request, settings("3DES", c.defaultKey ? enc : otherDefaultKey));
        QString error;
        const auto decoded =
            BankCodec::decodeTripleDesCommand(builder.getCommandByEncKey(encKeyHex, macKeyHex), enc, mac, &error);
        ASSERT_TRUE(decoded.has_value()) << error.toStdString();
        EXPECT_EQ(decoded->header, c.header);
        // The body does not depend on the default key, so a builder with other settings can supply
        // the expected text.
        EXPECT_EQ(decoded->plain, CommandBuilder(request, settings("3DES")).getCommandBody());
    }
}

TEST(CommandBuilder, LineBreaksOnlyInLongMessages)
{
    // 22 bytes of plain text give 32 bytes of AES ciphertext: one Base64 line.
    CommandBuilder shortOne(makeRequest({100, 4, "", "", "", "", "", ""}), settings("AES"));
    EXPECT_FALSE(shortOne.getCommandByEncKey(aesKeyText, " ").contains("\r\n"));
    CommandBuilder longOne(
        makeRequest({102, 8, "6037991234567890", "", "1234", "", "", "10000000#6037990000000000#2#x"}),
        settings("AES"));
    const QString message = longOne.getCommandByEncKey(aesKeyText, " ");
    // Line length counts from after the prefix. Base64 has no '#', so the first one ends the
    // prefix.
    const QString base64 = message.mid(message.indexOf('#') + 1);
    ASSERT_TRUE(base64.contains("\r\n"));
    EXPECT_EQ(base64.indexOf("\r\n"), 64);
    // The 82 bytes of plain text become 96 of ciphertext, exactly two lines of 64 characters. That
    // is the case where a break after a full line would leave one at the end.
    EXPECT_FALSE(base64.endsWith("\r\n"));
}

// Failure is reported by the empty text alone, for a key that is not hex, a MAC key of two bytes,
// two empty keys and a missing request. Callers have to test for it before sending.
TEST(CommandBuilder, UnusableKeysGiveTheEmptyText)
{
    const auto request = makeRequest({101, 8, "6037", "", "1", "", "", ""});
    CommandBuilder des(request, settings("3DES"));
    EXPECT_EQ(des.getCommandByEncKey("not hex", macKeyHex), "");
    EXPECT_EQ(des.getCommandByEncKey(encKeyHex, "0123"), "");
    EXPECT_EQ(des.getCommandByEncKey("", ""), "");
    CommandBuilder none(nullptr, settings("AES"));
    EXPECT_EQ(none.getCommandByEncKey(aesKeyText, " "), "");
}

TEST(CommandBuilder, MessageKeyIsTheDigestOfTheKeyText)
{
    EXPECT_EQ(CommandMessage::messageCipherKey(aesKeyText).toHex(), "bce3fef3cc5f50840b8d2e7ecd6cddad");
    EXPECT_EQ(CommandMessage::messageCipherKey("").toHex(), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(CommandBuilder, Base64LinesAsTheBankReadsThem)
{
    // A line of 64 characters holds 48 bytes, so the sizes sit just below, on and above one and
    // two full lines; 1, 2 and 3 go through the padding forms.
    for (int size : {0, 1, 2, 3, 47, 48, 49, 95, 96, 97, 200}) {
        QByteArray bytes(size, '\0');
        // The factor 37 is odd, so the pattern does not repeat within 256 bytes and a swapped or
        // lost byte shows.
        for (int i = 0; i < size; ++i)
            bytes[i] = char(i * 37 + 11);
        EXPECT_EQ(Helper::encodeToBase64(bytes), BankCodec::base64Lines(bytes)) << size;
    }
}

TEST(CommandBuilder, MessageKeyFollowsTheKeyText)
{
    EXPECT_EQ(CommandMessage::messageCipherKey("a").toHex(), "0cc175b9c0f1b6a831c399e269772661");
    // The same text twice and then another one would expose a digest wrongly kept from an earlier
    // call.
    EXPECT_EQ(CommandMessage::messageCipherKey("a").toHex(), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(CommandMessage::messageCipherKey("b").toHex(), "92eb5ffee6ae2fec3ad71c777531578f");
    EXPECT_EQ(CommandMessage::messageCipherKey(QString()).toHex(), "d41d8cd98f00b204e9800998ecf8427e");
}
