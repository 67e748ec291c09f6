#include "platform/keychain/SecretServiceKeychain.h"

#include <QLoggingCategory>

#include "platform/keychain/SecretServiceModule.h"

namespace
{
Q_LOGGING_CATEGORY(lcSecretService, "halvora.keychain")

// The module, or null (with a warning) when it cannot be loaded: the service is then Unavailable, as
// one that does not answer.
SecretServiceModule::Module* module()
{
    QString error;
    SecretServiceModule::Module* loaded = SecretServiceModule::load(&error);
    if (!loaded)
        qCWarning(lcSecretService, "no secret-service module: %s", qUtf8Printable(error));
    return loaded;
}
} // namespace

bool SecretServiceKeychain::isBuiltIn()
{
#ifdef HLV_HAVE_QTKEYCHAIN
    return true;
#else
    return false;
#endif
}

Keychain::ReadResult SecretServiceKeychain::read(const QString& name)
{
    if (!isBuiltIn() || !isPlainName(name))
        return {Status::Unavailable, {}};
    SecretServiceModule::Module* service = module();
    return service ? service->read(m_service, name, m_timeoutMs) : ReadResult{Status::Unavailable, {}};
}

bool SecretServiceKeychain::write(const QString& name, const QByteArray& secret)
{
    if (!isBuiltIn() || !isPlainName(name))
        return false;
    SecretServiceModule::Module* service = module();
    return service && service->write(m_service, name, secret, m_timeoutMs);
}
