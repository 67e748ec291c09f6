#pragma once

#include <QVariantMap>

#include "edition/ResourceSource.h"

// Dictionaries held in memory: fixtures for tests, and any caller that builds its own texts.
class MapResourceSource : public ResourceSource
{
public:
    MapResourceSource() = default;
    MapResourceSource(QVariantMap englishUI, QVariantMap farsiUI, QVariantMap english, QVariantMap farsi)
        : englishUI_(std::move(englishUI)), farsiUI_(std::move(farsiUI)), english_(std::move(english)),
          farsi_(std::move(farsi))
    {
    }

    // Every key maps to itself in all four dictionaries: lines can be checked key by key.
    static MapResourceSource identity(const QStringList& keys)
    {
        QVariantMap map;
        for (const QString& key : keys)
            map.insert(key, key);
        return MapResourceSource(map, map, map, map);
    }

    const QVariantMap* englishUIResources() override { return &englishUI_; }
    const QVariantMap* farsiUIResources() override { return &farsiUI_; }
    const QVariantMap* englishResources() override { return &english_; }
    const QVariantMap* farsiResources() override { return &farsi_; }

    QVariantMap& englishUI() { return englishUI_; }
    QVariantMap& farsiUI() { return farsiUI_; }
    QVariantMap& english() { return english_; }
    QVariantMap& farsi() { return farsi_; }

private:
    QVariantMap englishUI_, farsiUI_, english_, farsi_;
};
