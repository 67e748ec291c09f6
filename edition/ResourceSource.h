#pragma once

#include <QVariantMap>

// The four resource dictionaries of one edition: UI texts and command-and-reply texts, in
// English and Farsi. Values are QString, or QStringList for the keys the screens read as lists.
// A dictionary that could not be loaded is answered as nullptr.
class ResourceSource
{
public:
    virtual ~ResourceSource() = default;
    virtual const QVariantMap* englishUIResources() = 0;
    virtual const QVariantMap* farsiUIResources() = 0;
    virtual const QVariantMap* englishResources() = 0;
    virtual const QVariantMap* farsiResources() = 0;
};
