#include "ui/flow/DeviceIdCheck.h"

#include "edition/HlvInfo.h"
#include "model/KeyBC.h"
#include "protocol/CommandCode.h"

bool DeviceIdCheck::applies(const EditionSettings& settings, const QString& sendType, quint8 command)
{
    return HlvInfo::getBankName(settings) == QLatin1String("sorbel") && sendType == QLatin1String("webService") &&
           command != CommandCode::ActivationKeyExchange && command != CommandCode::KeyExchange;
}

bool DeviceIdCheck::passes(const EditionSettings& settings, const QString& sendType, quint8 command)
{
    if (!applies(settings, sendType, command))
        return true;
    KeyBC keys;
    const QString stored = keys.getDeviceId();
    const QString device = keys.createDeviceId(QString());
    return device == stored;
}
