// What a reply means and how it is kept, through the message handler on a real store file with real
// ciphers: numbers stored once however often a reply repeats them, a short bill inquiry that is a
// failure everywhere, replies whose fields could pass for other numbers, replies under the key every
// installation ships with, and the bank's secrets in the log sealed at rest.
#include <QUuid>

#include "edition/HlvInfo.h"
#include "model/KeyBC.h"
#include "model/SmsCenterPhoneBC.h"
#include "platform/telephony/LoopbackSmsService.h"
#include "protocol/CommandResponseTranslator.h"
#include "protocol/TranslatorContext.h"
#include "tests/support/bank/BankCodec.h"
#include "tests/transport/TransportFixture.h"

namespace
{

class ReplyMeaningTest : public TransportFixture
{
protected:
    void SetUp() override
    {
        TransportFixture::SetUp();
        sms = std::make_unique<LoopbackSmsService>(QStringLiteral("halvora-none-") +
                                                   QUuid::createUuid().toString(QUuid::Id128));
        handler = std::make_unique<MessageHandler>(app(), navigator, sms.get(), nullptr);
    }
    void TearDown() override
    {
        handler.reset();
        sms.reset();
        TransportFixture::TearDown();
    }

    // The reply fields enciphered under the key every installation ships with.
    QString underDefaultKey(const QString& fields)
    {
        const TestBank::Settings keys = bankSettings();
        return keys.aes
                   ? BankCodec::encodeAesReply(fields, keys.defaultAesKeyText)
                   : BankCodec::encodeTripleDesReply(fields, 0x00, keys.defaultTripleDesKey, keys.defaultTripleDesKey);
    }
    // The reply fields enciphered under the bank's keys of a key exchange reply.
    QString underExchangedKeys(const QString& fields, const QString& aesKeyText, const QByteArray& enc,
                               const QByteArray& mac)
    {
        return aesBuild() ? BankCodec::encodeAesReply(fields, aesKeyText)
                          : BankCodec::encodeTripleDesReply(fields, 0x01, enc, mac);
    }
    QString fields(const CommandRequestInfo& r, const QString& result, const QString& response)
    {
        return r.trackingCode() + QLatin1Char('|') + result + QLatin1Char('|') + response +
               QStringLiteral("|20261219101500");
    }
    void send(const CommandRequestInfo& r, const QString& result, const QString& response)
    {
        handler->processMsg(underDefaultKey(fields(r, result, response)), QString(), 0);
    }
    void logRequest(const CommandRequestInfo& r) { ASSERT_TRUE(LogBC(app()).logRequest(r)); }
    QStringList storedNumbers()
    {
        QStringList numbers;
        for (const SmsCenterPhoneInfoPtr& record : SmsCenterPhoneBC(app()).smsCenterList())
            numbers.append(record->centerNumber());
        return numbers;
    }
    quint8 loggedResult(const CommandRequestInfo& r)
    {
        return LogBC(app()).getCommandResponseInfoByLogInfo(logged(r.trackingCode()))->result();
    }

    std::unique_ptr<LoopbackSmsService> sms;
    std::unique_ptr<MessageHandler> handler;
};

TEST_F(ReplyMeaningTest, SmsCentreNumbersAreStoredOnceInEitherFormWhateverTimesTheReplyComes)
{
    struct Row {
        const char* label;
        QStringList stored; // before the reply
        QString reply;
        QStringList after; // added to what was stored
    };
    const Row rows[] = {
        {"stored with the country code", {"98300000077"}, "300000077", {}},
        {"stored as the reply gives it", {"300000077"}, "300000077", {}},
        {"new numbers, one given twice", {}, "300000088#300000088#300000099", {"300000088", "300000099"}},
        {"a mix", {"98300000077", "300000066"}, "300000066#300000077#300000055", {"300000055"}},
        // Only digits become a number: not a line break after them, nor a sign or a Persian digit.
        {"not only digits", {}, "300000044\n#+300000033#۳۰۰۰۰۰۰۲۲#300000011", {"300000011"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        clearCentres();
        addCentre(centreNumber(), true);
        for (const QString& number : row.stored)
            addCentre(number, false);
        const CommandRequestInfo sent = request(CommandCode::updatephonessuccess);
        logRequest(sent);
        // The same reply twice, as the bank may send it again.
        for (int time = 0; time < 2; ++time)
            send(sent, QStringLiteral("10"), row.reply);
        const QStringList expected = QStringList{centreNumber()} + row.stored + row.after;
        EXPECT_EQ(storedNumbers(), expected);
        // And again after a restart: what is stored is read back from the file.
        reopen();
        send(sent, QStringLiteral("11"), row.reply);
        EXPECT_EQ(storedNumbers(), expected);
    }
}

TEST_F(ReplyMeaningTest, ASorbelBillInquiryWithoutItsFourFieldsIsAFailureInTheLogOnTheScreenAndInTheFlow)
{
    if (!settings().is(Edition::sorbel))
        GTEST_SKIP() << "the four-field bill inquiry is sorbel's";
    for (const QString& response : {QStringLiteral("J1"), QStringLiteral("J1~2000"), QStringLiteral("J1~2000~3")}) {
        SCOPED_TRACE(response.toStdString());
        navigator.moves.clear();
        const CommandRequestInfo inquiry = request(CommandCode::BillPaymentVerify, 8, QStringLiteral("1234#5678#"));
        logRequest(inquiry);
        send(inquiry, QStringLiteral("10"), response);
        // The flow: the result screen, no payment step.
        ASSERT_EQ(navigator.moveList(), QStringList{QStringLiteral("present:ResponseViewController")});
        EXPECT_NE(navigator.moves.constLast().request->command(), CommandCode::billrequest);
        EXPECT_NE(handler->getCommandRequestInfo().command(), CommandCode::billrequest);
        // The log: a failure, after a restart too.
        reopen();
        const LogInfoPtr entry = logged(inquiry.trackingCode());
        ASSERT_TRUE(entry);
        EXPECT_NE(loggedResult(inquiry), 10);
        EXPECT_NE(loggedResult(inquiry), 0) << "a failure, not an entry still waiting";
        // The screen: the result line says the transaction was not completed, nothing says success.
        NameValueList lines;
        const auto reply = LogBC(app()).getCommandResponseInfoByLogInfo(entry);
        CommandResponseTranslator(TranslatorContext::of(app(), QStringLiteral("en_US")), reply)
            .fetchMessage(lines, LogBC(app()).getCommandRequestInfoByLogInfo(entry).get());
        QStringList values;
        for (const NameValueInfo& line : lines.valuesArray())
            values << line.value();
        EXPECT_TRUE(values.contains(text("transerror", QStringLiteral("en_US")))) << values.join('|').toStdString();
        EXPECT_FALSE(values.contains(text("success", QStringLiteral("en_US")))) << values.join('|').toStdString();
    }
    // Four fields still lead on to the payment.
    navigator.moves.clear();
    const CommandRequestInfo full = request(CommandCode::BillPaymentVerify, 8, QStringLiteral("1234#5678#"));
    logRequest(full);
    send(full, QStringLiteral("10"), QStringLiteral("J1~2000~3~T9"));
    EXPECT_EQ(navigator.moveList(), QStringList{QStringLiteral("push:ConfirmSendViewController")});
    EXPECT_EQ(loggedResult(full), 10);
}

TEST_F(ReplyMeaningTest, AResultFieldThatIsNoWholeNumberFrom0To255IsAMalformedReply)
{
    const char* results[] = {"266", "10abc", "-246", "1.0", "", "abc", "0010 "};
    for (const char* result : results) {
        SCOPED_TRACE(result);
        navigator.moves.clear();
        navigator.alerts.clear();
        const CommandRequestInfo balance = request(CommandCode::balance, 8);
        logRequest(balance);
        send(balance, QString::fromLatin1(result), QStringLiteral("5000"));
        ASSERT_EQ(navigator.alerts.size(), 1);
        EXPECT_EQ(navigator.alerts.constFirst().message, text("CONNECTION_DATA_INVALID"));
        EXPECT_TRUE(navigator.moves.isEmpty()) << "no result screen";
        EXPECT_TRUE(waiting(balance.trackingCode())) << "the log does not say successful";
    }
    // A whole number in range is read as it stands.
    navigator.alerts.clear();
    const CommandRequestInfo balance = request(CommandCode::balance, 8);
    logRequest(balance);
    send(balance, QStringLiteral("010"), QStringLiteral("5000"));
    EXPECT_TRUE(navigator.alerts.isEmpty());
    EXPECT_EQ(loggedResult(balance), 10);
}

TEST_F(ReplyMeaningTest, AReplyUnderTheDefaultKeyIsReadOnlyWhileTheKeyRecordHoldsTheDefaultKey)
{
    // The key exchange itself is answered under the default key, which the store still holds.
    const QString aesKeyText = QStringLiteral("NEWKEYTEXT12345");
    const QByteArray enc = QByteArray::fromHex("00112233445566778899AABBCCDDEE01");
    const QByteArray mac = QByteArray::fromHex("FFEEDDCCBBAA99887766554433221102");
    const QString keys = aesBuild() ? aesKeyText + QLatin1Char('&') + QString::fromLatin1(enc.toHex().toUpper()) +
                                          QLatin1Char('#') + QString::fromLatin1(mac.toHex().toUpper())
                                    : QString::fromLatin1(enc.toBase64() + '&' + mac.toBase64());
    const CommandRequestInfo exchange = request(CommandCode::KeyExchange);
    logRequest(exchange);
    send(exchange, QStringLiteral("10"), keys);
    ASSERT_TRUE(navigator.alerts.isEmpty());
    ASSERT_EQ(loggedResult(exchange), 10);
    ASSERT_NE(KeyBC(app()).getEncKey(), QString::fromLatin1(bankSettings().defaultTripleDesKey.toHex().toUpper()));

    // From now on a reply under the default key is refused, as one nobody else could have sent.
    navigator.moves.clear();
    const CommandRequestInfo forged = request(CommandCode::balance, 8);
    logRequest(forged);
    send(forged, QStringLiteral("10"), QStringLiteral("777"));
    ASSERT_EQ(navigator.alerts.size(), 1);
    EXPECT_EQ(navigator.alerts.constFirst().message, text("CONNECTION_DATA_INVALID"));
    EXPECT_TRUE(navigator.moves.isEmpty());
    EXPECT_TRUE(waiting(forged.trackingCode()));

    // The bank's own keys read it.
    navigator.alerts.clear();
    handler->processMsg(
        underExchangedKeys(fields(forged, QStringLiteral("10"), QStringLiteral("777")), aesKeyText, enc, mac),
        QString(), 0);
    EXPECT_TRUE(navigator.alerts.isEmpty());
    EXPECT_EQ(loggedResult(forged), 10);
}

TEST_F(ReplyMeaningTest, TheBanksKeysAndATransferPasswordInTheLogAreSealedAtRestAndReadBack)
{
    const QString keyText = QStringLiteral("KEYTEXTSECRET77");
    const QString encHex = QStringLiteral("5A5A5A5A0123456789ABCDEF5A5A5A5A");
    const QString keys =
        aesBuild() ? keyText + QStringLiteral("&") + encHex + QStringLiteral("#A5A5A5A5FEDCBA9876543210A5A5A5A5")
                   : QString::fromLatin1(QByteArray::fromHex(encHex.toLatin1()).toBase64() + '&' +
                                         QByteArray::fromHex("A5A5A5A5FEDCBA9876543210A5A5A5A5").toBase64());
    const CommandRequestInfo exchange = request(CommandCode::KeyExchange);
    logRequest(exchange);
    send(exchange, QStringLiteral("10"), keys);
    ASSERT_EQ(loggedResult(exchange), 10);

    // A transfer inquiry whose reply carries the transfer's password (read again under the bank's keys).
    const QString password = QStringLiteral("TRPASS5519");
    CommandRequestInfo inquiry =
        cardRequest(CommandCode::fundrequestverify, QStringLiteral("6037991234567890"), QStringLiteral("1234"));
    inquiry.setParameters(app().settings.ownCardIssuerPrefix + QStringLiteral("0000000001#1500000#"));
    logRequest(inquiry);
    const QByteArray enc = QByteArray::fromHex(encHex.toLatin1());
    const QByteArray mac = QByteArray::fromHex("A5A5A5A5FEDCBA9876543210A5A5A5A5");
    handler->processMsg(
        underExchangedKeys(fields(inquiry, QStringLiteral("10"), QStringLiteral("ALI REZAEI~") + password), keyText,
                           enc, mac),
        QString(), 0);
    ASSERT_EQ(logged(inquiry.trackingCode())->password(), password);

    reopen();
    const QByteArray file = fileBytes();
    ASSERT_FALSE(file.isEmpty());
    for (const QString& secret : {keys, keyText, encHex, QString::fromLatin1(enc.toBase64()), password}) {
        EXPECT_FALSE(file.contains(secret.toUtf8())) << secret.toStdString();
        EXPECT_FALSE(file.contains(secret.toUtf8().toLower())) << secret.toStdString();
    }
    // What the log keeps is read back as it was stored.
    EXPECT_EQ(logged(exchange.trackingCode())->response(), keys);
    EXPECT_EQ(logged(inquiry.trackingCode())->password(), password);
    EXPECT_EQ(logged(inquiry.trackingCode())->response(), QStringLiteral("ALI REZAEI"));
}

} // namespace
