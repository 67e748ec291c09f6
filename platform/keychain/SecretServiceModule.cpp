/*
 * Gets the secret-service module's interface through the shared module loader, under its library
 * name.
 */
#include "platform/keychain/SecretServiceModule.h"

#include "platform/module/ModuleLoader.h"

SecretServiceModule::Module* SecretServiceModule::load(QString* error)
{
    return ModuleLoader::loadOnce<Module>(QStringLiteral("secretservice"), entryName, error);
}
