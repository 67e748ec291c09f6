#pragma once

#include <QHash>
#include <QList>
#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

#include "platform/telephony/LoopbackFrame.h"

// The network end of the loopback SMS gateway: each client that connects is one phone with a number of
// its own; a message it sends to the bank's centre number goes to the bank hook, whose reply comes back
// to that phone from the bank's sender number. Messages to any other number are kept, not delivered.
// A phone that connects again (a client started anew) gets back the number of one that left, so the
// bank still knows it by its number. Tests can hold the bank's replies back and deliver any message
// from any sender.
class SmsGatewayServer : public QObject
{
    Q_OBJECT
public:
    // The bank: (phone number, message text) -> reply text, or nothing.
    using BankHook = std::function<std::optional<QString>(const QString& phone, const QString& text)>;

    struct Sent {
        QString phone;
        QString to;
        QString text;
    };

    SmsGatewayServer(const QString& centreNumber, const QString& bankSender, BankHook bank, QObject* parent = nullptr);
    ~SmsGatewayServer() override;

    // Keeps the numbers handed out in this file, so that they outlive the gateway (a missing file: none
    // yet). Before listen.
    void setStateFile(const QString& path);

    // Listens on a local socket of that name (a stale socket file of the same name is removed).
    bool listen(const QString& name);
    // Stops listening and removes the socket file.
    void close();
    QString serverName() const { return m_server.fullServerName(); }

    // The number of each connected phone, in order of connection.
    QStringList phones() const;
    // Delivers a message to a phone (the only one, when the number is empty).
    bool deliver(const QString& phone, const QString& sender, const QString& text);

    // While held, the bank's replies wait; release sends them in order.
    void setHoldReplies(bool hold) { m_hold = hold; }
    void releaseReplies();
    int heldReplies() const { return static_cast<int>(m_held.size()); }

    const QList<Sent>& sent() const { return m_sent; }

signals:
    void messageSent(const QString& phone, const QString& to);

private:
    struct Peer {
        QString phone;
        LoopbackFrameReader reader;
    };
    void accept();
    void read(QLocalSocket* socket);
    QLocalSocket* socketOf(const QString& phone) const;
    QString numberForNewPhone();

    QLocalServer m_server;
    QString m_centreNumber;
    QString m_bankSender;
    BankHook m_bank;
    QHash<QLocalSocket*, Peer> m_peers;
    QList<QLocalSocket*> m_order;
    QList<Sent> m_sent;
    bool m_hold = false;
    QList<std::pair<QString, QString>> m_held; // phone, reply
    int m_nextPhone = 1;
    QStringList m_known; // every number handed out, in order
    QString m_stateFile;
};
