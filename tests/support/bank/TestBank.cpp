/*
 * Plays the bank's side of the message protocol: an encoded message goes in, an encoded reply or
 * nothing comes out. Each message is decoded under the install's own keys or the default ones,
 * split into fields, recorded, answered from a script or by built-in rules, and encoded again.
 * Keys and registered mobile numbers are kept per install and written to the state file whenever a
 * built-in activation or key exchange changes them. The usual order is activation (9), which
 * registers a mobile, then key exchange (100), which checks it and issues keys.
 */
#include "tests/support/bank/TestBank.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileDevice>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <openssl/rand.h>

#include "tests/support/bank/BankCodec.h"

namespace
{

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), size) != 1)
        qFatal("test bank: no random bytes");
    return bytes;
}

QString randomText(int size)
{
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    const QByteArray bytes = randomBytes(size);
    QString text;
    // The alphabet has 32 characters and 256 is a multiple of 32, so each is equally likely; a
    // byte of 33 gives index 1, "B". The cast keeps the index from going negative where char is
    // signed.
    for (char b : bytes)
        text.append(QLatin1Char(alphabet[static_cast<unsigned char>(b) % 32]));
    return text;
}

} // namespace

TestBank::TestBank(Settings settings) : m_settings(std::move(settings))
{
    loadState();
}

// No path or no file means an empty start without a warning; a file that is not a JSON object
// gives a warning and the same empty start.
void TestBank::loadState()
{
    if (m_settings.stateFile.isEmpty())
        return;
    QFile file(m_settings.stateFile);
    if (!file.exists())
        return;
    QJsonParseError error{};
    const QJsonDocument document =
        file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll(), &error) : QJsonDocument();
    if (!document.isObject()) {
        qWarning().noquote() << "test bank: state file" << m_settings.stateFile << "unreadable; starting afresh";
        return;
    }
    const QJsonObject installs = document.object().value(QLatin1String("installs")).toObject();
    for (auto it = installs.begin(); it != installs.end(); ++it) {
        const QJsonObject install = it.value().toObject();
        // An install that has activated but not yet exchanged keys has only a mobile. The test is
        // for presence, not content, because under AES encKey is saved as an empty string.
        if (install.contains(QLatin1String("encKey"))) {
            InstallKeys keys;
            keys.aesKeyText = install.value(QLatin1String("aesKeyText")).toString();
            keys.encKey = QByteArray::fromHex(install.value(QLatin1String("encKey")).toString().toLatin1());
            keys.macKey = QByteArray::fromHex(install.value(QLatin1String("macKey")).toString().toLatin1());
            m_keys.insert(it.key(), keys);
        }
        const QString mobile = install.value(QLatin1String("mobile")).toString();
        if (!mobile.isEmpty())
            m_mobiles.insert(it.key(), mobile);
    }
}

void TestBank::saveState() const
{
    if (m_settings.stateFile.isEmpty())
        return;
    QJsonObject installs;
    // Gives a copy of what is already gathered for the install, so both loops must insert it
    // again; this way keys and mobile end up in one entry.
    auto entry = [&installs](const QString& install) { return installs.value(install).toObject(); };
    for (auto it = m_keys.constBegin(); it != m_keys.constEnd(); ++it) {
        QJsonObject install = entry(it.key());
        install.insert(QLatin1String("aesKeyText"), it->aesKeyText);
        install.insert(QLatin1String("encKey"), QString::fromLatin1(it->encKey.toHex()));
        install.insert(QLatin1String("macKey"), QString::fromLatin1(it->macKey.toHex()));
        installs.insert(it.key(), install);
    }
    for (auto it = m_mobiles.constBegin(); it != m_mobiles.constEnd(); ++it) {
        QJsonObject install = entry(it.key());
        install.insert(QLatin1String("mobile"), it.value());
        installs.insert(it.key(), install);
    }
    // The installs' keys: readable by the owner alone, and never half written.
    QSaveFile file(m_settings.stateFile);
    // Permissions are narrowed before the first byte is written. Until commit() succeeds, an
    // earlier state file stays as it was.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(QJsonDocument(QJsonObject{{QLatin1String("installs"), installs}}).toJson()) < 0 || !file.commit())
        qWarning().noquote() << "test bank: state file" << m_settings.stateFile << "not written:" << file.errorString();
}

// Returns a copy, which handle() relies on: it keeps the old keys while a key exchange replaces
// the stored ones.
std::optional<TestBank::InstallKeys> TestBank::keysOf(const QString& install) const
{
    const auto it = m_keys.constFind(install);
    if (it == m_keys.constEnd())
        return std::nullopt;
    return *it;
}

void TestBank::scriptNext(quint8 command, Answer answer)
{
    // Each command code has its own queue, so answers scripted for one command are not used up by
    // another.
    m_scripts[command].push_back(std::move(answer));
}

// Picks the key from the message's unencrypted start, decodes it and splits the plain text.
// Nothing is returned, and m_unreadable goes up, when no key fits or fewer than four fields come
// out.
std::optional<TestBank::Request> TestBank::read(const QString& install, const QString& message)
{
    Request request;
    request.install = install;
    std::optional<BankCodec::Command> decoded;
    QString error;
    const std::optional<InstallKeys> keys = keysOf(install);
    if (m_settings.aes) {
        // The text before the first "#" holds the key choice and the type: "0312" means the
        // default key and type 12.
        const QString prefix = message.section(QLatin1Char('#'), 0, 0);
        request.underDefaultKey = prefix.startsWith(QLatin1String("03"));
        request.type = static_cast<quint8>(prefix.mid(2).toUInt());
        // The prefix of a key command (9, 100) says "default key" whatever key it came under: a client
        // that has keys sends a second key exchange under them. Its plain text tells which key fitted.
        auto isKeyCommand = [](const std::optional<BankCodec::Command>& command) {
            if (!command)
                return false;
            const QStringList fields = command->plain.split(QLatin1Char('|'));
            // The command code is written in hex, so "64" is 100.
            const uint code = fields.value(2).toUInt(nullptr, 16);
            return fields.size() >= 4 && (code == 9 || code == 100);
        };
        // The install's own keys are tried first, and the result stands only if it reads as a key
        // command. Otherwise it is discarded and the default key gets its turn below.
        if (request.underDefaultKey && keys) {
            decoded = BankCodec::decodeAesCommand(message, keys->aesKeyText, &error);
            if (isKeyCommand(decoded))
                request.underDefaultKey = false;
            else
                decoded.reset();
        }
        // An install without keys that does not claim the default key cannot be decoded and falls
        // through as unreadable.
        if (!decoded && (request.underDefaultKey || keys))
            decoded = BankCodec::decodeAesCommand(
                message, request.underDefaultKey ? m_settings.defaultAesKeyText : keys->aesKeyText, &error);
    } else {
        const QByteArray raw = BankCodec::base64Lenient(message);
        const quint8 header = raw.isEmpty() ? 0 : static_cast<quint8>(raw.at(0));
        // Bit 2 of the first byte selects the default key, and clearing the two lowest bits leaves
        // the type: 0x0A gives the default key and type 8, 0x0D the install's keys and type 12.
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
    if (fields.size() < 4) {
        ++m_unreadable;
        return std::nullopt;
    }
    request.version = fields.at(0);
    request.trackingCode = fields.at(1);
    bool hexOk = false;
    request.command = static_cast<quint8>(fields.at(2).toUInt(&hexOk, 16));
    // Index of the first field not yet read. For type 8, "v|t|65|n|p|a#b" gives command 101,
    // number "n", password "p" and parameters "a" and "b"; for types other than 8 and 12 the
    // password is field 3. Commands 9 and 100 carry neither, so their parameters start at field 3.
    int next = 3;
    if (request.command != 9 && request.command != 100) {
        if (request.type == 8 || request.type == 12)
            request.number = fields.value(next++);
        request.password = fields.value(next++);
    }
    // Joined again with "|" so that a parameter containing that character survives the split
    // above.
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
    // With no mobile registered this is a plain exchange, and keys are issued whatever the
    // parameters say. Otherwise a wrong mobile or activation key is refused before the stored keys
    // are touched.
    const bool activating = !mobile.isEmpty();
    if (activating &&
        (request.parameters.value(0) != mobile || request.parameters.value(2) != m_settings.activationKey))
        return Answer{8, QString(), {}, false, {}, {}};
    InstallKeys keys;
    QString material;
    // Under AES only aesKeyText is kept, since reading and replying use nothing else; the two hex
    // values are just sent along. Under triple DES both keys are kept and sent as base64.
    if (m_settings.aes) {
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
    saveState();
    return Answer{10, material, {}, false, {}, {}};
}

TestBank::Answer TestBank::answer(const Request& request)
{
    // A scripted answer is used once and replaces the switch below, so the registering and key
    // issuing done there do not happen.
    auto scripted = m_scripts.find(request.command);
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
        // Stored under the sending install, where keyExchange() looks it up; activating again
        // replaces the number.
        m_mobiles.insert(request.install, mobile);
        saveState();
        return Answer{10, QStringLiteral("1~") + mobile, {}, false, {}, {}};
    }
    case 100:
        return keyExchange(request);
    case 101:
        return Answer{10, m_settings.balance, {}, false, {}, {}};
    case 105:
        // The kinds of account and card, then the services the bank offers on it (tarvin lists only
        // these; the other editions read no further than the kinds).
        return Answer{10, QStringLiteral("1~1~BL;FC;FU;SA;PI;IN;BP;EV;DT;PU;PY;LT;EM;BK"), {}, false, {}, {}};
    case 123:
        // The version check: the latest version, a spare field, and the bank's word on it.
        return Answer{10, QStringLiteral("7.3.0.1~0~A newer version is available"), {}, false, {}, {}};
    default:
        return Answer{10, QString(), {}, false, {}, {}};
    }
}

// Nothing is returned for an unreadable message or a silent answer. A silent one has still been
// recorded in m_requests.
std::optional<QString> TestBank::handle(const QString& install, const QString& message)
{
    const std::optional<Request> request = read(install, message);
    if (!request)
        return std::nullopt;
    m_requests.append(*request);
    // The reply travels under the keys the request came under: the client installs new ones from a key
    // exchange only after reading its reply, so a second exchange is answered under the keys it replaces.
    const std::optional<InstallKeys> keysOfTheRequest = request->underDefaultKey ? std::nullopt : keysOf(install);
    qInfo().noquote() << "test bank: command" << request->command << "tracking" << request->trackingCode << "from"
                      << install;
    const Answer reply = answer(*request);
    if (reply.silent)
        return std::nullopt;
    // A raw reply goes out exactly as given, without fields or encryption.
    if (reply.rawReply)
        return *reply.rawReply;
    const QString dateTime =
        reply.dateTime.value_or(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")));
    // Unless the answer sets its own tracking code, the request's is echoed.
    const QString fields =
        BankCodec::replyFields(reply.tracking.value_or(request->trackingCode), reply.result, reply.response, dateTime);
    return encodeReply(fields, keysOfTheRequest);
}

// Uses the keys stored now, so after a key exchange this encodes under the new ones, unlike the
// reply handle() gives to that exchange.
QString TestBank::encodeReply(const QString& install, const QString& fields)
{
    return encodeReply(fields, keysOf(install));
}

// No keys means the default ones. Under triple DES the leading value differs too, 0x04 for default
// and 0x05 for own keys, and the default key serves as both encryption and MAC key.
QString TestBank::encodeReply(const QString& fields, const std::optional<InstallKeys>& keys)
{
    const bool useDefault = !keys;
    if (m_settings.aes)
        return BankCodec::encodeAesReply(fields, useDefault ? m_settings.defaultAesKeyText : keys->aesKeyText);
    if (useDefault)
        return BankCodec::encodeTripleDesReply(fields, 0x04, m_settings.defaultTripleDesKey,
                                               m_settings.defaultTripleDesKey);
    return BankCodec::encodeTripleDesReply(fields, 0x05, keys->encKey, keys->macKey);
}

// Builds a message that answers no request, so the caller supplies the command and tracking code.
// It only returns the encoded text; sending it is up to the caller.
QString TestBank::pushMessage(const QString& install, quint8 command, const QString& trackingCode,
                              const QString& response)
{
    const QString fields = BankCodec::replyFields(
        trackingCode, 10, response, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")), command);
    return encodeReply(install, fields);
}
