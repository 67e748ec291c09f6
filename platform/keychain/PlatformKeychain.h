#pragma once

#include <memory>

#include "platform/keychain/FileKeychain.h"
#include "platform/keychain/SecretServiceKeychain.h"

// The secret service first, the key file when the service does not answer or does not hold the
// secret; a new secret goes to the service when it takes it, else to the file. A secret known to be
// in the service reads as Unavailable (never Missing) while the service does not give it, so that no
// caller replaces it.
class PlatformKeychain : public Keychain
{
public:
    PlatformKeychain(std::unique_ptr<Keychain> service, std::unique_ptr<Keychain> file)
        : m_service(std::move(service)), m_file(std::move(file))
    {
    }

    ReadResult read(const QString& name) override;
    bool write(const QString& name, const QByteArray& secret) override;

private:
    std::unique_ptr<Keychain> m_service;
    std::unique_ptr<Keychain> m_file;
};
