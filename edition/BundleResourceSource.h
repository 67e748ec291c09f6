#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

#include "edition/ResourceSource.h"
#include "platform/bundle/Bundle.h"

// The dictionaries of an edition as the program ships them, read from the bundle on first use
// and kept for the run. A dictionary that is missing or unreadable is tried again at its next use.
class BundleResourceSource : public ResourceSource
{
public:
    BundleResourceSource(QString edition, Bundle bundle);

    const QVariantMap* englishUIResources() override;
    const QVariantMap* farsiUIResources() override;
    const QVariantMap* englishResources() override;
    const QVariantMap* farsiResources() override;

    const QString& edition() const { return edition_; }

private:
    const QVariantMap* load(std::optional<QVariantMap>& slot, const QString& name);

    QString edition_;
    Bundle bundle_;
    std::optional<QVariantMap> englishUI_, farsiUI_, english_, farsi_;
};
