#include "platform/ui/barcode/BarcodeModule.h"

#include "platform/module/ModuleLoader.h"

BarcodeModule::Module* BarcodeModule::load(QString* error)
{
    static Module* module = nullptr;
    if (!module)
        module = ModuleLoader::load<Module>(QStringLiteral("barcode"), entryName, error);
    return module;
}
