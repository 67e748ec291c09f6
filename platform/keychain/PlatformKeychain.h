#pragma once

#include <memory>

#include "platform/keychain/FileKeychain.h"
#include "platform/keychain/SecretServiceKeychain.h"

// The key file first, then the secret service (a secret in the file is had without loading the
// service's client or a D-Bus round trip); a new secret goes to the service when it takes it, else to
// the file, and a name has its secret in one of the two only. A secret known to be in the service
// reads as Unavailable (never Missing) while the service does not give it, so that no caller replaces
// it.
class PlatformKeychain : public Keychain
{
public:
    PlatformKeychain(std::unique_ptr<Keychain> service, std::unique_ptr<FileKeychain> file)
        : m_service(std::move(service)), m_file(std::move(file))
    {
    }

    ReadResult read(const QString& name) override;
    bool write(const QString& name, const QByteArray& secret) override;

private:
    std::unique_ptr<Keychain> m_service;
    std::unique_ptr<FileKeychain> m_file;
};
