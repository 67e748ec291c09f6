#include "platform/telephony/TelephonySettings.h"

#include <QDBusConnection>
#include <QDebug>

#include "platform/telephony/LoopbackSmsService.h"
#include "platform/telephony/ModemManagerSmsService.h"

TelephonySettings TelephonySettings::fromEnvironment()
{
    TelephonySettings settings;
    const QString backend = qEnvironmentVariable("HALVORA_SMS_BACKEND").trimmed().toLower();
    // Trimmed and lower-cased above, so " Loopback " selects the loopback too. An unknown name
    // only warns and leaves the ModemManager default in place.
    if (backend == QLatin1String("loopback"))
        settings.backend = Backend::loopback;
    else if (!backend.isEmpty() && backend != QLatin1String("modemmanager"))
        qWarning() << "unknown SMS backend" << backend << "- using ModemManager";
    settings.gatewayName = qEnvironmentVariable("HALVORA_SMS_GATEWAY");
    const QString bus = qEnvironmentVariable("HALVORA_SMS_BUS");
    if (!bus.isEmpty())
        settings.bus = bus;
    settings.modemPath = qEnvironmentVariable("HALVORA_SMS_MODEM");
    return settings;
}

std::unique_ptr<SmsService> TelephonySettings::createService() const
{
    if (backend == Backend::loopback) {
        auto service = std::make_unique<LoopbackSmsService>(gatewayName);
        service->connectSoon();
        return service;
    }
    QDBusConnection connection = bus == QLatin1String("system") ? QDBusConnection::systemBus()
                                 : bus == QLatin1String("session")
                                     ? QDBusConnection::sessionBus()
                                     : QDBusConnection::connectToBus(bus, QStringLiteral("halvora-sms"));
    auto service = std::make_unique<ModemManagerSmsService>(connection, modemPath);
    service->start();
    return service;
}
