/*
 * Gets the network module's interface through the shared module loader.
 */
#include "platform/net/NetModule.h"

#include "platform/module/ModuleLoader.h"

NetModule::Module* NetModule::load(QString* error)
{
    return ModuleLoader::loadOnce<Module>(QStringLiteral("net"), entryName, error);
}
