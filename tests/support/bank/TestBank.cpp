/*
 * Plays the bank for a test: handle() has read() decrypt and split a message, records it, lets
 * answer() choose the result and encodes that as the reply. Earlier calls steer later ones: a 9
 * stores the mobile number that a 100 is then checked against, and a 100 stores the keys used for
 * the install's later messages. A scripted answer for a command is taken before this logic runs.
 * Messages that cannot be read only raise the unreadable count.
 */
#include "tests/support/bank/TestBank.h"

#include <QDateTime>
#include <QDebug>

#include <openssl/rand.h>

#include "tests/support/bank/BankCodec.h"

namespace
{

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, '\0');
    // RAND_bytes returns 1 on success. qFatal ends the process, so a buffer still full of zeros is
    // never used as a key.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), size) != 1)
        qFatal("test bank: no random bytes");
    return bytes;
}

QString randomText(int size)
{
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    const QByteArray bytes = randomBytes(size);
    QString text;
    // The alphabet has 32 symbols and 256 is a multiple of 32, so each symbol is equally likely;
    // byte 33 gives index 1, "B". The cast keeps bytes above 127 from becoming a negative index
    // where char is signed.
    for (char b : bytes)
        text.append(QLatin1Char(alphabet[static_cast<unsigned char>(b) % 32]));
    return text;
}

} // namespace

TestBank::TestBank(Settings settings) : m_settings(std::move(settings)) {}

std::optional<TestBank::InstallKeys> TestBank::keysOf(const QString& install) const
{
    const auto it = m_keys.constFind(install);
    if (it == m_keys.constEnd())
        return std::nullopt;
    return *it;
}

void TestBank::scriptNext(quint8 command, Answer answer)
{
    m_scripts[command].push_back(std::move(answer));
}

std::optional<TestBank::Request> TestBank::read(const QString& install, const QString& message)
{
    Request request;
    request.install = install;
    std::optional<BankCodec::Command> decoded;
    QString error;
    const std::optional<InstallKeys> keys = keysOf(install);
    if (m_settings.aes) {
        // The text before the first "#" holds a two-character key mark and then the type in
        // decimal: "0312" means the default key and type 12.
        const QString prefix = message.section(QLatin1Char('#'), 0, 0);
        request.underDefaultKey = prefix.startsWith(QLatin1String("03"));
        request.type = static_cast<quint8>(prefix.mid(2).toUInt());
        const QString keyText = request.underDefaultKey ? m_settings.defaultAesKeyText
                                : keys                  ? keys->aesKeyText
                                                        : QString();
        // A message under an install's own key can be read only after its key exchange; before
        // that, decoded stays empty and the message counts as unreadable.
        if (request.underDefaultKey || keys)
            decoded = BankCodec::decodeAesCommand(message, keyText, &error);
    } else {
        // Here the first byte carries both facts: bit 2 marks the default key and the upper six
        // bits are the type, so 0x0E gives the default key and type 12, and 0x0C the install's own
        // keys and type 12.
        const QByteArray raw = BankCodec::base64Lenient(message);
        const quint8 header = raw.isEmpty() ? 0 : static_cast<quint8>(raw.at(0));
        request.underDefaultKey = (header & 2) != 0;
        request.type = header & 0xFC;
        if (request.underDefaultKey)
            decoded = BankCodec::decodeTripleDesCommand(message, m_settings.defaultTripleDesKey,
                                                        m_settings.defaultTripleDesKey, &error);
        else if (keys)
            decoded = BankCodec::decodeTripleDesCommand(message, keys->encKey, keys->macKey, &error);
    }
    if (!decoded) {
        ++m_unreadable;
        qInfo().noquote() << "test bank: unreadable message from" << install << error;
        return std::nullopt;
    }
    const QStringList fields = decoded->plain.split(QLatin1Char('|'));
    // Version, tracking code and command must be there, plus at least one field after them, even
    // if it is empty.
    if (fields.size() < 4) {
        ++m_unreadable;
        return std::nullopt;
    }
    request.version = fields.at(0);
    request.trackingCode = fields.at(1);
    bool hexOk = false;
    // The command is written in hexadecimal: "64" is command 100 and "65" is 101.
    request.command = static_cast<quint8>(fields.at(2).toUInt(&hexOk, 16));
    int next = 3;
    // Activation and key exchange have neither number nor PIN, so their parameters start at field
    // 3. For other commands the PIN is field 3, or field 4 when type 8 or 12 puts a number before
    // it. value() yields an empty string for a field that is absent.
    if (request.command != 9 && request.command != 100) {
        if (request.type == 8 || request.type == 12)
            request.number = fields.value(next++);
        request.password = fields.value(next++);
    }
    // Joined again first, so a "|" inside a parameter survives; only "#" separates parameters.
    // With nothing left the list holds one empty string.
    const QString parameters = fields.mid(next).join(QLatin1Char('|'));
    request.parameters = parameters.split(QLatin1Char('#'));
    return request;
}

TestBank::Answer TestBank::keyExchange(const Request& request)
{
    // After an activation (9) the key exchange carries "mobile#national code#activation key": the
    // mobile number the activation registered and the key the bank issued for it. On the web road the
    // client, once activated, sends as that mobile number.
    QString mobile = m_mobiles.value(request.install);
    if (mobile.isEmpty() && !request.install.isEmpty() && m_mobiles.values().contains(request.install))
        mobile = request.install;
    const bool activating = !mobile.isEmpty();
    // A mismatch returns result 8 before any key is made, so keys the install already had stay in
    // force. Without an earlier activation the parameters are not checked.
    if (activating &&
        (request.parameters.value(0) != mobile || request.parameters.value(2) != m_settings.activationKey))
        return Answer{8, QString(), {}, false, {}, {}};
    InstallKeys keys;
    QString material;
    if (m_settings.aes) {
        // Only this text is kept for AES; the two hex values go out in the material, while encKey
        // and macKey stay empty.
        keys.aesKeyText = randomText(15);
        const QString enc = QString::fromLatin1(randomBytes(16).toHex().toUpper());
        const QString mac = QString::fromLatin1(randomBytes(16).toHex().toUpper());
        material = keys.aesKeyText + QLatin1Char('&') + enc + QLatin1Char('#') + mac;
    } else {
        keys.encKey = randomBytes(16);
        keys.macKey = randomBytes(16);
        material = QString::fromLatin1(keys.encKey.toBase64()) + QLatin1Char('&') +
                   QString::fromLatin1(keys.macKey.toBase64());
    }
    if (activating)
        material += QLatin1Char('&') + mobile;
    m_keys.insert(request.install, keys);
    return Answer{10, material, {}, false, {}, {}};
}

TestBank::Answer TestBank::answer(const Request& request)
{
    auto scripted = m_scripts.find(request.command);
    // A used-up queue stays in the map, hence the check for empty. A scripted answer skips the
    // switch below, so a scripted 9 registers no mobile number.
    if (scripted != m_scripts.end() && !scripted->empty()) {
        Answer next = scripted->front();
        scripted->pop_front();
        // A scripted key exchange still installs keys when it succeeds with the bank's own material.
        return next;
    }
    switch (request.command) {
    case 9: {
        const QString mobile = request.parameters.value(0);
        if (mobile.isEmpty())
            return Answer{12, QString(), {}, false, {}, {}};
        // A repeated activation replaces the number, and the next key exchange must carry the new
        // one.
        m_mobiles.insert(request.install, mobile);
        return Answer{10, QStringLiteral("1~") + mobile, {}, false, {}, {}};
    }
    case 100:
        return keyExchange(request);
    case 101:
        return Answer{10, m_settings.balance, {}, false, {}, {}};
    case 105:
        return Answer{10, QStringLiteral("1~1"), {}, false, {}, {}};
    case 123:
        // The version check: the latest version, a spare field, and the bank's word on it.
        return Answer{10, QStringLiteral("7.3.0.1~0~A newer version is available"), {}, false, {}, {}};
    default:
        return Answer{10, QString(), {}, false, {}, {}};
    }
}

std::optional<QString> TestBank::handle(const QString& install, const QString& message)
{
    const std::optional<Request> request = read(install, message);
    if (!request)
        return std::nullopt;
    // Recorded before answering, so requests() also shows calls that get a silent or raw reply.
    m_requests.append(*request);
    qInfo().noquote() << "test bank: command" << request->command << "tracking" << request->trackingCode << "from"
                      << install;
    const Answer reply = answer(*request);
    if (reply.silent)
        return std::nullopt;
    if (reply.rawReply)
        return *reply.rawReply;
    const QString dateTime =
        reply.dateTime.value_or(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")));
    const QString fields =
        BankCodec::replyFields(reply.tracking.value_or(request->trackingCode), reply.result, reply.response, dateTime);
    // The reply to a key exchange travels under the keys the request came under: the client installs
    // the new ones only after reading it.
    return encodeReply(install, fields, request->underDefaultKey);
}

QString TestBank::encodeReply(const QString& install, const QString& fields)
{
    // Default keys serve until a key exchange has stored the install's own.
    return encodeReply(install, fields, !m_keys.contains(install));
}

QString TestBank::encodeReply(const QString& install, const QString& fields, bool underDefaultKey)
{
    const std::optional<InstallKeys> keys = keysOf(install);
    // An install without keys falls back to the default ones, which also keeps the dereferences of
    // keys below valid.
    const bool useDefault = underDefaultKey || !keys;
    if (m_settings.aes)
        return BankCodec::encodeAesReply(fields, useDefault ? m_settings.defaultAesKeyText : keys->aesKeyText);
    if (useDefault)
        return BankCodec::encodeTripleDesReply(fields, 0x04, m_settings.defaultTripleDesKey,
                                               m_settings.defaultTripleDesKey);
    return BankCodec::encodeTripleDesReply(fields, 0x05, keys->encKey, keys->macKey);
}

QString TestBank::pushMessage(const QString& install, quint8 command, const QString& trackingCode,
                              const QString& response)
{
    // A push answers no request: the caller supplies the tracking code, the result is fixed at 10
    // and nothing is added to requests().
    const QString fields = BankCodec::replyFields(
        trackingCode, 10, response, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")), command);
    return encodeReply(install, fields);
}
