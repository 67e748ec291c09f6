#pragma once

#include "platform/keychain/Keychain.h"

// The desktop's secret service through QtKeychain (when the build has it), in a module loaded on the
// first call (SecretServiceModule.h). Each call waits at most `timeoutMs` on the event loop; a service
// that does not answer in time, or a module that cannot be loaded, is Unavailable.
class SecretServiceKeychain : public Keychain
{
public:
    explicit SecretServiceKeychain(QString service, int timeoutMs = 3000)
        : m_service(std::move(service)), m_timeoutMs(timeoutMs)
    {
    }

    // Whether this build can speak to a secret service at all.
    static bool isBuiltIn();

    ReadResult read(const QString& name) override;
    bool write(const QString& name, const QByteArray& secret) override;

private:
    QString m_service;
    int m_timeoutMs;
};
