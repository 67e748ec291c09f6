/*
 * Looks up texts by key in one of the four dictionaries of a ResourceSource. Each lookup picks its
 * map through dictionary() and searches it without changing it. A null map and a missing key give
 * the same empty answer, so callers cannot tell them apart.
 */
#include "edition/ResourceManager.h"

namespace
{

const QVariantMap* dictionary(ResourceSource& source, bool ui, const QString& language)
{
    const bool english = ResourceManager::isEnglish(language);
    if (ui)
        return english ? source.englishUIResources() : source.farsiUIResources();
    return english ? source.englishResources() : source.farsiResources();
}

} // namespace

QString ResourceManager::getResourceName(ResourceSource& source, const QString& key, const QString& language)
{
    const QVariantMap* map = dictionary(source, false, language);
    if (!map)
        return QString();
    const auto it = map->constFind(key);
    return it == map->cend() ? QString() : it->toString();
}

QString ResourceManager::getUIResourceName(ResourceSource& source, const QString& key, const QString& language)
{
    const QVariantMap* map = dictionary(source, true, language);
    if (!map)
        return QString();
    const auto it = map->constFind(key);
    // A QStringList of several items converts to an empty text here; such keys need
    // getUIArrayResourceName.
    return it == map->cend() ? QString() : it->toString();
}

QStringList ResourceManager::getUIArrayResourceName(ResourceSource& source, const QString& key, const QString& language)
{
    const QVariantMap* map = dictionary(source, true, language);
    if (!map)
        return {};
    const auto it = map->constFind(key);
    if (it == map->cend())
        return {};
    // A single text comes back as a one-item list.
    return it->typeId() == QMetaType::QStringList ? it->toStringList() : QStringList{it->toString()};
}
