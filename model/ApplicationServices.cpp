/*
 * Assembles the shared services: forProgram gathers the real parts, and the constructor takes them
 * over and points the context at them.
 */
#include "model/ApplicationServices.h"

#include "edition/BundleResourceSource.h"
#include "platform/store/StoreLocation.h"

ApplicationServices::Parts ApplicationServices::Parts::forProgram()
{
    Parts parts;
    // Set before texts, which are built from the edition.
    parts.settings = EditionSettings::forBuild(parts.bundle);
    parts.texts = std::make_shared<BundleResourceSource>(parts.settings.edition, parts.bundle);
    parts.keychain = Keychain::forPlatform();
    parts.storeDirectory = StoreLocation::dataDirectory();
    return parts;
}

// Members are built in declaration order, m_parts first: the store and the context are made from
// its contents, not from the moved-from argument.
ApplicationServices::ApplicationServices(Parts parts)
    : m_parts(std::move(parts)), m_store(m_parts.storeDirectory, *m_parts.keychain, m_parts.storeFailure),
      m_context{m_parts.settings,     *m_parts.texts,     m_store,        *m_parts.keychain,
                m_parts.clock,        m_parts.device,     m_parts.bundle, m_parts.storeFailure,
                m_parts.router.get(), &m_interbankSecrets}
{
}
