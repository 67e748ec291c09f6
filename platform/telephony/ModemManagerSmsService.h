#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QSet>

#include "platform/telephony/SmsService.h"

// The SMS service through ModemManager's D-Bus interfaces: a send creates a message on the modem's
// Messaging interface with the number and the text, then asks the message to send itself; an incoming
// message is announced by Messaging's Added signal and read from the message object once it has been
// received whole. All calls are asynchronous, so a slow modem never stops the event loop.
class ModemManagerSmsService : public SmsService
{
    Q_OBJECT
public:
    static constexpr const char* service = "org.freedesktop.ModemManager1";
    static constexpr const char* messagingInterface = "org.freedesktop.ModemManager1.Modem.Messaging";
    static constexpr const char* smsInterface = "org.freedesktop.ModemManager1.Sms";
    static constexpr const char* modemFolder = "/org/freedesktop/ModemManager1/Modem";
    // The message's State once all its parts are in (MM_SMS_STATE_RECEIVED).
    static constexpr uint receivedState = 3;

    // The connection is the bus ModemManager is on (the system bus on a phone). An empty modem path
    // takes the first modem that ModemManager lists.
    ModemManagerSmsService(const QDBusConnection& bus, const QString& modemPath, QObject* parent = nullptr);
    ~ModemManagerSmsService() override;

    void sendSms(const QString& number, const QString& text, SendDone done) override;
    // Finds the modem (when none was named) and listens for incoming messages; `ready` is told
    // whether a modem was found.
    void start(std::function<void(bool found)> ready = {});

    QString modemPath() const { return m_modemPath; }

private slots:
    void onAdded(const QDBusObjectPath& path, bool received);
    void onPropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

private:
    void withModem(std::function<void(bool found)> next);
    void listen();
    void readMessage(const QString& path);
    void deliver(const QString& path, const QVariantMap& properties);

    QDBusConnection m_bus;
    QString m_modemPath;
    bool m_listening = false;
    // Messages announced while still arriving, waited on until their State says received.
    QSet<QString> m_pending;
    QSet<QString> m_delivered;
};
