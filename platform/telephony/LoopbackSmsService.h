#pragma once

#include <memory>

#include "platform/net/NetModule.h"
#include "platform/telephony/LoopbackFrame.h"
#include "platform/telephony/SmsService.h"

// The SMS service over a loopback gateway listening on a local socket (the test bank's, in tests and
// the trial run). A send is accepted when the whole frame was written to a connected gateway; a
// gateway that is not there refuses it. The socket is opened on first use and again after a loss; it
// comes from the network module, loaded then: without the module every send is refused, with the
// reason logged.
class LoopbackSmsService : public SmsService, private NetModule::StreamListener
{
    Q_OBJECT
public:
    explicit LoopbackSmsService(const QString& serverName, QObject* parent = nullptr);
    ~LoopbackSmsService() override;

    void sendSms(const QString& number, const QString& text, SendDone done) override;
    // Connects now, so that incoming messages are heard before the first send. True when connected.
    bool connectToGateway();
    // Connects one turn of the event loop later, unless a send has connected by then.
    void connectSoon();

private:
    void streamReadyRead() override;

    QString m_serverName;
    std::unique_ptr<NetModule::LocalStream> m_socket;
    LoopbackFrameReader m_reader;
};
