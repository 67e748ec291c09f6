#pragma once

#include <QString>

// Parts of the platform that the first screen does not need (the network, the barcode reader, the
// desktop's secret service) are built as modules of their own and loaded on first use, so the client
// neither maps nor relocates their libraries at start-up. A module is libhalvora_<name>.so in the
// modules folder and exports one C function, its entry, which returns the module's interface; the
// entry's name carries the interface's version, so a module from another build is refused instead of
// called.
//
// Modules are loaded once and never unloaded; everything runs on the main thread.
namespace ModuleLoader
{
// HALVORA_MODULES in the environment, else lib/halvora beside the program's folder: <prefix>/lib/halvora
// when installed, <build>/lib/halvora in the build folder.
QString folder();

// The module's file; a null text, with the reason in *error, when it is not there.
QString locate(const QString& name, QString* error = nullptr);

// The module's entry function, or null with the reason in *error (not found, not loadable, no such
// entry). A failed load is tried again on the next call.
void* resolve(const QString& name, const char* entry, QString* error = nullptr);

// The interface the module's entry returns: `Interface* entry()`.
template <class Interface> Interface* load(const QString& name, const char* entry, QString* error = nullptr)
{
    using Entry = Interface* (*)();
    const auto function = reinterpret_cast<Entry>(resolve(name, entry, error));
    Interface* module = function ? function() : nullptr;
    if (function && !module && error)
        *error = QStringLiteral("module %1 gave no interface").arg(name);
    return module;
}

// load<Interface>, kept from its first success for the run (one module per interface); a failure is
// tried again on the next call.
template <class Interface> Interface* loadOnce(const QString& name, const char* entry, QString* error = nullptr)
{
    static Interface* module = nullptr;
    if (!module)
        module = load<Interface>(name, entry, error);
    return module;
}
} // namespace ModuleLoader
