#pragma once

#include <QString>

#include <memory>

class QObject;
class SmsService;

// Which SMS backend a run uses, read once at start-up from the environment:
//   HALVORA_SMS_BACKEND  "modemmanager" (the default) or "loopback"
//   HALVORA_SMS_GATEWAY  the loopback gateway's local socket name
//   HALVORA_SMS_BUS      "system" (the default), "session", or a D-Bus address
//   HALVORA_SMS_MODEM    a ModemManager modem object path; empty: the first modem listed
struct TelephonySettings {
    enum class Backend { modemManager, loopback };

    Backend backend = Backend::modemManager;
    QString gatewayName;
    QString bus = QStringLiteral("system");
    QString modemPath;

    static TelephonySettings fromEnvironment();

    // The service these settings name, owned by the parent; its start-up is under way when it
    // returns: the modem look-up has begun, and the loopback gateway is connected one turn of the
    // event loop later (or by an earlier send), so that making the service loads no network code yet.
    std::unique_ptr<SmsService> createService() const;
};
