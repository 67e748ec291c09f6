/*
 * Gives screens their settings store and texts in the user's language: uiText() goes through
 * language() to userBC(), which makes the store once and keeps it.
 */
#include "ui/common/HalvoraViewController.h"

#include "edition/ResourceManager.h"
#include "model/UserBC.h"
#include "ui/common/UserSettings.h"

HalvoraViewController::HalvoraViewController(const ApplicationContext& app, QObject* parent)
    : ViewController(parent), m_app(app)
{
}

// Defined here because destroying the unique_ptr member needs the complete UserBC type.
HalvoraViewController::~HalvoraViewController() = default;

UserBC& HalvoraViewController::userBC()
{
    if (!m_userBC)
        m_userBC = UserSettings::makeUserBC(m_app);
    return *m_userBC;
}

QString HalvoraViewController::language()
{
    return UserSettings::language(userBC());
}

QString HalvoraViewController::uiText(const QString& key)
{
    return ResourceManager::getUIResourceName(m_app.texts, key, language());
}
