/*
 * Sends and receives messages as frames over a local socket. Both connectSoon() and sendSms() go
 * through connectToGateway(), which makes the socket once and reconnects the same one after a
 * loss; incoming bytes pass from streamReadyRead() through the frame reader and leave as
 * messageReceived signals.
 */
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
    if (m_socket && m_socket->isConnected())
        return true;
    // A new connection needs a new reader: half a line from the old one would spoil the first
    // frame, and a broken reader would refuse all further bytes.
    m_reader = LoopbackFrameReader();
    QString reason;
    if (!m_socket) {
        NetModule::Module* module = NetModule::load(&reason);
        if (!module) {
            qWarning().noquote() << "SMS gateway not reachable: no network module:" << reason;
            return false;
        }
        m_socket = module->makeLocalStream(*this);
    }
    if (!m_socket->connectTo(m_serverName, &reason)) {
        qWarning() << "SMS gateway not reachable:" << reason;
        return false;
    }
    return true;
}

void LoopbackSmsService::connectSoon()
{
    QTimer::singleShot(0, this, [this] { connectToGateway(); });
}

void LoopbackSmsService::sendSms(const QString& number, const QString& text, SendDone done)
{
    bool accepted = false;
    if (!number.isEmpty() && !text.isEmpty() && connectToGateway()) {
        const QByteArray frame = LoopbackFrame{number, text}.encode();
        // A partial write counts as refused.
        accepted = m_socket->write(frame) == frame.size();
    }
    // The answer waits for the event loop, so `done` never runs inside sendSms(). If the service
    // is destroyed first, `done` is not called.
    QTimer::singleShot(0, this, [done = std::move(done), accepted]() {
        if (done)
            done(accepted);
    });
}

void LoopbackSmsService::streamReadyRead()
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
