#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>

// The bank's side of the protocol for tests and the trial run: reads the client's command messages,
// keeps each install's keys once a key exchange (100) has given it its own, and answers like the bank:
// activation (9), key exchange (100), balance (101), card or account registration (105) and, for any
// other command, a plain success. Each answer can be scripted per call. An install is who the message
// came from: the sender's number over SMS, the sender number of the web-service call.
//
// Nothing secret (PIN, keys, activation key) reaches its log lines: they carry command, tracking code
// and install only.
class TestBank
{
public:
    struct Settings {
        bool aes = true;                // AES-128 messages; otherwise two-key 3DES with MACs
        QString defaultAesKeyText;      // the edition's default AES key text ("" hashes to MD5 of nothing)
        QByteArray defaultTripleDesKey; // 16 bytes
        QString activationKey;          // what a 100 after a 9 must carry as its third parameter
        QString balance = QStringLiteral("1250000");
        // Where the bank keeps what it must remember across its own restarts (each install's keys and
        // registered mobile number); empty: memory only.
        QString stateFile;
    };

    // One command message as the bank read it.
    struct Request {
        QString install;
        quint8 command = 0;
        quint8 type = 0;
        QString version;
        QString trackingCode;
        bool underDefaultKey = false;
        QString number;   // card or account number, when the type carries one
        QString password; // the PIN; tests may look, logs never print it
        QStringList parameters;
    };

    // What the bank answers to one call.
    struct Answer {
        int result = 10;
        QString response;
        std::optional<QString> dateTime; // default: the bank's clock, yyyyMMddHHmmss
        bool silent = false;             // no reply at all
        std::optional<QString> rawReply; // sent as it stands instead of an encoded reply
        std::optional<QString> tracking; // another tracking code than the request's
    };

    // An install's keys after its key exchange.
    struct InstallKeys {
        QString aesKeyText;
        QByteArray encKey;
        QByteArray macKey;
    };

    // With a state file, starts from what the file holds (a missing file is a fresh bank; an unreadable
    // one too, with a log line).
    explicit TestBank(Settings settings);

    // The reply message to one command message, or nothing when the bank stays silent or cannot read it.
    std::optional<QString> handle(const QString& install, const QString& message);

    // The answer to the next call of the command replaces the bank's own (one call each, in order).
    void scriptNext(quint8 command, Answer answer);

    // A message the bank pushes to an install: its command as the fifth field, under the install's keys.
    QString pushMessage(const QString& install, quint8 command, const QString& trackingCode, const QString& response);
    // A reply encoded as the bank would for the install (its keys once it has them, else the default).
    QString encodeReply(const QString& install, const QString& fields);

    const QList<Request>& requests() const { return m_requests; }
    int unreadable() const { return m_unreadable; }
    std::optional<InstallKeys> keysOf(const QString& install) const;
    // The mobile number an activation (9) registered for the install.
    QString mobileOf(const QString& install) const { return m_mobiles.value(install); }

private:
    std::optional<Request> read(const QString& install, const QString& message);
    Answer answer(const Request& request);
    Answer keyExchange(const Request& request);
    QString encodeReply(const QString& fields, const std::optional<InstallKeys>& keys);
    void loadState();
    void saveState() const;

    Settings m_settings;
    QHash<QString, InstallKeys> m_keys;
    QHash<QString, QString> m_mobiles;
    QMap<quint8, std::deque<Answer>> m_scripts;
    QList<Request> m_requests;
    int m_unreadable = 0;
};
