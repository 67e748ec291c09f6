/*
 * Runs a local-socket server that takes messages in as frames and sends replies back the same way.
 * A new connection is given a phone number and entered in both m_peers and m_order, which change
 * together: one is looked up by socket, the other walked in connection order. Incoming bytes are
 * cut into frames and recorded, and those for the centre number go to the bank hook, whose reply
 * is delivered at once or queued until released. Qt signals drive this work, so the owning thread
 * needs a running event loop.
 */
#include "tests/support/bank/SmsGatewayServer.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>

SmsGatewayServer::SmsGatewayServer(const QString& centreNumber, const QString& bankSender, BankHook bank,
                                   QObject* parent)
    : QObject(parent), m_centreNumber(centreNumber), m_bankSender(bankSender), m_bank(std::move(bank))
{
    connect(&m_server, &QLocalServer::newConnection, this, &SmsGatewayServer::accept);
}

SmsGatewayServer::~SmsGatewayServer()
{
    // Sockets are cut off from this object first: abort() can emit disconnected, whose handler
    // would remove entries from m_order during this loop.
    for (QLocalSocket* socket : std::as_const(m_order)) {
        socket->disconnect(this);
        socket->abort();
    }
}

void SmsGatewayServer::setStateFile(const QString& path)
{
    m_stateFile = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QString number = QString::fromLatin1(line.trimmed());
        if (!number.isEmpty() && !m_known.contains(number))
            m_known.append(number);
    }
    // Numbering goes on after the loaded ones: with two numbers in the file, the next new number
    // tried is 09120000003.
    m_nextPhone += static_cast<int>(m_known.size());
}

void SmsGatewayServer::close()
{
    m_server.close();
}

QString SmsGatewayServer::numberForNewPhone()
{
    const QStringList connected = phones();
    // The oldest free number wins. The caller enters the new socket only afterwards, so it does
    // not count as connected here.
    for (const QString& number : std::as_const(m_known)) {
        if (!connected.contains(number))
            return number;
    }
    QString number;
    do
        number = QStringLiteral("0912%1").arg(m_nextPhone++, 7, 10, QLatin1Char('0'));
    while (m_known.contains(number));
    m_known.append(number);
    if (!m_stateFile.isEmpty()) {
        QSaveFile file(m_stateFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(m_known.join(QLatin1Char('\n')).toLatin1() + '\n') < 0 ||
            !file.commit())
            qWarning().noquote() << "SMS gateway: numbers not kept in" << m_stateFile << file.errorString();
    }
    return number;
}

bool SmsGatewayServer::listen(const QString& name)
{
    QLocalServer::removeServer(name);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(name)) {
        qWarning().noquote() << "SMS gateway: cannot listen on" << name << m_server.errorString();
        return false;
    }
    return true;
}

QStringList SmsGatewayServer::phones() const
{
    QStringList numbers;
    for (QLocalSocket* socket : m_order)
        numbers.append(m_peers.value(socket).phone);
    return numbers;
}

void SmsGatewayServer::accept()
{
    // One newConnection signal may stand for several waiting clients, so the queue is emptied.
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        Peer peer;
        peer.phone = numberForNewPhone();
        m_peers.insert(socket, peer);
        m_order.append(socket);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket]() { read(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket]() {
            m_peers.remove(socket);
            m_order.removeAll(socket);
            // The socket is still emitting its signal here, so it must not be deleted at once.
            socket->deleteLater();
        });
        // Bytes that came before readyRead was connected would raise no signal of their own.
        if (socket->bytesAvailable() > 0)
            read(socket);
    }
}

QLocalSocket* SmsGatewayServer::socketOf(const QString& phone) const
{
    for (QLocalSocket* socket : m_order) {
        if (phone.isEmpty() || m_peers.value(socket).phone == phone)
            return socket;
    }
    return nullptr;
}

bool SmsGatewayServer::deliver(const QString& phone, const QString& sender, const QString& text)
{
    QLocalSocket* socket = socketOf(phone);
    if (!socket)
        return false;
    const QByteArray frame = LoopbackFrame{sender, text}.encode();
    const bool written = socket->write(frame) == frame.size();
    socket->flush();
    return written;
}

void SmsGatewayServer::releaseReplies()
{
    // The queue is emptied before delivery, so a reply held meanwhile waits for the next release.
    // A reply whose phone has gone is dropped.
    const auto held = std::exchange(m_held, {});
    for (const auto& [phone, reply] : held)
        deliver(phone, m_bankSender, reply);
}

void SmsGatewayServer::read(QLocalSocket* socket)
{
    auto it = m_peers.find(socket);
    if (it == m_peers.end())
        return;
    if (!it->reader.append(socket->readAll())) {
        qWarning() << "SMS gateway: overlong line; phone dropped";
        socket->abort();
        return;
    }
    // Copied, because the iterator may not outlive the signal and the hook called below.
    const QString phone = it->phone;
    while (std::optional<LoopbackFrame> frame = m_peers[socket].reader.next()) {
        m_sent.append(Sent{phone, frame->number, frame->text});
        emit messageSent(phone, frame->number);
        if (frame->number != m_centreNumber || !m_bank)
            continue;
        const std::optional<QString> reply = m_bank(phone, frame->text);
        if (!reply)
            continue;
        if (m_hold)
            m_held.append({phone, *reply});
        else
            deliver(phone, m_bankSender, *reply);
        // The hook or the delivery may have ended the connection; looking the socket up with []
        // again would then create an empty peer.
        if (!m_peers.contains(socket))
            return;
    }
}
