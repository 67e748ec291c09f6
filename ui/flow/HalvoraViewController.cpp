#include "ui/flow/HalvoraViewController.h"

#include "edition/EditionSettings.h"
#include "edition/ResourceManager.h"
#include "model/UserBC.h"
#include "ui/flow/UserSettings.h"

namespace
{
const EditionSettings* editionOverride = nullptr;
}

HalvoraViewController::HalvoraViewController(QObject* parent) : ViewController(parent) {}

// Defined here because unique_ptr needs the complete UserBC type to delete it.
HalvoraViewController::~HalvoraViewController() = default;

UserBC& HalvoraViewController::userBC()
{
    if (!m_userBC)
        m_userBC = UserSettings::makeUserBC();
    return *m_userBC;
}

QString HalvoraViewController::language()
{
    return UserSettings::language(userBC());
}

const EditionSettings& HalvoraViewController::edition()
{
    return editionOverride ? *editionOverride : EditionSettings::current();
}

void HalvoraViewController::setEditionOverride(const EditionSettings* settings)
{
    editionOverride = settings;
}

QString HalvoraViewController::uiText(const QString& key)
{
    return ResourceManager::getUIResourceName(key, language());
}
