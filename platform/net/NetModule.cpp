#include "platform/net/NetModule.h"

#include "platform/module/ModuleLoader.h"

NetModule::Module* NetModule::load(QString* error)
{
    static Module* module = nullptr;
    if (!module)
        module = ModuleLoader::load<Module>(QStringLiteral("net"), entryName, error);
    return module;
}
