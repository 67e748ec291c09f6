#pragma once

#include <QObject>
#include <QString>

#include <functional>

// The phone's SMS service: hands a text to the network for a number and tells of incoming messages.
// One backend per run (ModemManager on a Linux phone, the loopback gateway on a desktop and in tests),
// chosen once by the telephony settings. Everything runs on the thread that owns the service.
class SmsService : public QObject
{
    Q_OBJECT
public:
    // Told once whether the service took the message for delivery; never inside sendSms itself.
    using SendDone = std::function<void(bool accepted)>;

    explicit SmsService(QObject* parent = nullptr) : QObject(parent) {}
    ~SmsService() override = default;

    // Sends the text to the number without a service-centre number of its own. An empty number or
    // text is refused.
    virtual void sendSms(const QString& number, const QString& text, SendDone done) = 0;

signals:
    // One complete incoming message: the sender's number as the network gives it, and the text.
    void messageReceived(const QString& sender, const QString& text);
};
