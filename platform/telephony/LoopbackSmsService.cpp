#include "platform/telephony/LoopbackSmsService.h"

#include <QDebug>
#include <QTimer>

LoopbackSmsService::LoopbackSmsService(const QString& serverName, QObject* parent)
    : SmsService(parent), m_serverName(serverName)
{
}

LoopbackSmsService::~LoopbackSmsService() = default;

bool LoopbackSmsService::connectToGateway()
{
    if (m_socket && m_socket->state() == QLocalSocket::ConnectedState)
        return true;
    if (m_socket)
        m_socket->deleteLater();
    m_reader = LoopbackFrameReader();
    m_socket = new QLocalSocket(this);
    connect(m_socket, &QLocalSocket::readyRead, this, &LoopbackSmsService::readFrames);
    m_socket->connectToServer(m_serverName);
    // A local socket connects in the kernel as soon as the gateway listens; this does not wait on a peer.
    if (!m_socket->waitForConnected(0) && m_socket->state() != QLocalSocket::ConnectedState) {
        qWarning() << "SMS gateway not reachable:" << m_socket->errorString();
        return false;
    }
    return true;
}

void LoopbackSmsService::sendSms(const QString& number, const QString& text, SendDone done)
{
    bool accepted = false;
    if (!number.isEmpty() && !text.isEmpty() && connectToGateway()) {
        const QByteArray frame = LoopbackFrame{number, text}.encode();
        accepted = m_socket->write(frame) == frame.size();
        m_socket->flush();
    }
    QTimer::singleShot(0, this, [done = std::move(done), accepted]() {
        if (done)
            done(accepted);
    });
}

void LoopbackSmsService::readFrames()
{
    if (!m_socket)
        return;
    if (!m_reader.append(m_socket->readAll())) {
        qWarning() << "SMS gateway sent an overlong line; connection dropped";
        m_socket->abort();
        return;
    }
    while (std::optional<LoopbackFrame> frame = m_reader.next())
        emit messageReceived(frame->number, frame->text);
}
