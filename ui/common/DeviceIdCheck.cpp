/*
 * Decides whether a request may be sent from this device: passes() asks applies() first, and
 * compares the two identifiers only when the rule covers the request.
 */
#include "ui/common/DeviceIdCheck.h"

#include "edition/HlvInfo.h"
#include "model/KeyBC.h"
#include "protocol/CommandCode.h"

bool DeviceIdCheck::applies(const EditionSettings& settings, const QString& sendType, quint8 command)
{
    return settings.is(Edition::sorbel) && sendType == QLatin1String("webService") &&
           command != CommandCode::ActivationKeyExchange && command != CommandCode::KeyExchange;
}

bool DeviceIdCheck::passes(const ApplicationContext& app, const QString& sendType, quint8 command)
{
    // A request outside the rule passes without the key record being read.
    if (!applies(app.settings, sendType, command))
        return true;
    KeyBC keys(app);
    const QString stored = keys.getDeviceId();
    const QString device = keys.createDeviceId(QString());
    return device == stored;
}
