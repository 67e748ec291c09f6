#pragma once

#include <QString>

#include <cstdint>

// What a transport (the incoming-SMS observer, the web-service proxy) hands its results to: the message
// handler. Both calls arrive on the main thread.
class ReceivedMessageHandlerProtocol
{
public:
    // The code of a failed send: one of these, or an HTTP status outside 200-299.
    enum SendErrorCode : int {
        connectionFailed = 0, // no connection, the call failed, or (with the time-out flag) no answer in time
        dataInvalid = -1,     // a reply matched no logged request
        smsRefused = -2,      // the telephony service refused the SMS
    };

    virtual ~ReceivedMessageHandlerProtocol() = default;

    // One reply or pushed message. The address is the web service's receiver number, or empty for an SMS;
    // the command code (0 for an SMS) only titles the alert of a reply that matches no logged request.
    virtual void processMsg(const QString& message, const QString& address, std::uint8_t command) = 0;
    // A send failed: code as above; the time-out flag selects the time-out message.
    virtual void errorSendingMessage(std::uint8_t command, int httpErrorCode, bool isTimeout) = 0;
};
