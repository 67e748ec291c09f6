#pragma once

#include <QString>

#include "model/ApplicationContext.h"

struct EditionSettings;

// The bank's device binding: in the sorbel edition, a web-service send of any command but 9 and 100
// must come from the device whose identifier the key record holds (exact text). The device's
// identifier is the provider's, or the settings record's password digest when the device gives none,
// formed as the key store forms the stored one.
struct DeviceIdCheck {
    static bool applies(const EditionSettings& settings, const QString& sendType, quint8 command);
    // True when the request may be sent under the application's edition.
    static bool passes(const ApplicationContext& app, const QString& sendType, quint8 command);
};
