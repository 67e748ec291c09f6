#pragma once

#include <QString>

#include <memory>

#include "edition/EditionSettings.h"
#include "edition/ResourceSource.h"
#include "model/ApplicationContext.h"
#include "model/InterbankSecrets.h"
#include "model/RecordStore.h"
#include "platform/bundle/Bundle.h"
#include "platform/device/DeviceIdentifier.h"
#include "platform/keychain/Keychain.h"
#include "platform/store/StoreFailure.h"
#include "util/Clock.h"

// Owns the one set of shared services and gives the application context over them. app/ builds it once
// from the program's parts; tests build it from parts of their own (a temporary folder, an in-memory
// keychain, a fixed device identifier, a clock they control), through the same constructor.
class ApplicationServices
{
public:
    struct Parts {
        Bundle bundle;
        EditionSettings settings;
        std::shared_ptr<ResourceSource> texts;
        std::shared_ptr<Keychain> keychain;
        Clock clock;
        DeviceIdentifier device;
        StoreFailure storeFailure;
        QString storeDirectory;
        // The screens' router; empty for a run without screens. Made by whoever shows the screens.
        std::shared_ptr<AppRouter> router;

        // The program's: the bundle's resources, the build's edition with its deployment file and
        // dictionaries, the platform's keychain, the system clock, the machine's identifier, a store
        // failure that ends the program, and the store in the application's data directory.
        static Parts forProgram();
    };

    // The store is not opened here: its first use opens it.
    explicit ApplicationServices(Parts parts);
    ApplicationServices(const ApplicationServices&) = delete;
    ApplicationServices& operator=(const ApplicationServices&) = delete;

    const ApplicationContext& context() const { return m_context; }
    RecordStore& store() { return m_store; }
    const Parts& parts() const { return m_parts; }

private:
    Parts m_parts;
    RecordStore m_store;
    InterbankSecrets m_interbankSecrets;
    ApplicationContext m_context;
};
