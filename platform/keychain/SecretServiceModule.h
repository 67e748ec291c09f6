#pragma once

#include <QByteArray>
#include <QString>

#include "platform/keychain/Keychain.h"

// What the secret-service module (libhalvora_secretservice.so, on QtKeychain) gives the keychain: the
// desktop's secret service behind an interface that names no QtKeychain type. The client loads
// QtKeychain only when a secret is not in its key file, which an ordinary start never needs.
namespace SecretServiceModule
{

class Module
{
public:
    // Each call waits at most `timeoutMs` on a local event loop of the calling (main) thread; a service
    // that does not answer in time is Unavailable (read) or a failed write.
    virtual Keychain::ReadResult read(const QString& service, const QString& name, int timeoutMs) = 0;
    virtual bool write(const QString& service, const QString& name, const QByteArray& secret, int timeoutMs) = 0;

protected:
    ~Module() = default;
};

inline constexpr const char* entryName = "halvora_secretservice_module_v1";

// The module, loaded on the first call; null, with the reason in *error, when it cannot be loaded.
Module* load(QString* error = nullptr);

} // namespace SecretServiceModule
