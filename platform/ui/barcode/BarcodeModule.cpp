/*
 * Fetches the barcode module through ModuleLoader, by its name and entry point.
 */
#include "platform/ui/barcode/BarcodeModule.h"

#include "platform/module/ModuleLoader.h"

BarcodeModule::Module* BarcodeModule::load(QString* error)
{
    return ModuleLoader::loadOnce<Module>(QStringLiteral("barcode"), entryName, error);
}
