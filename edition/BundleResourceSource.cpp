/*
 * Supplies an edition's English and Farsi dictionaries from property lists in the bundle. Each
 * accessor gives load its own slot and a name built by DictionaryNames, and load fills the slot or
 * answers from it.
 */
#include "edition/BundleResourceSource.h"

#include <QDebug>

#include "edition/DictionaryNames.h"
#include "platform/bundle/Bundle.h"
#include "platform/bundle/PropertyList.h"

using DictionaryNames::Kind;

BundleResourceSource::BundleResourceSource(QString edition, Bundle bundle)
    : edition_(std::move(edition)), bundle_(std::move(bundle))
{
}

const QVariantMap* BundleResourceSource::load(std::optional<QVariantMap>& slot, const QString& name)
{
    // A filled slot is never assigned again, so a pointer returned from it stays valid as long as
    // this object lives.
    if (slot)
        return &*slot;
    const QString path = bundle_.pathForResource(name, QStringLiteral("plist"));
    if (path.isNull()) {
        qWarning().noquote() << "error is" << QStringLiteral("no resource %1.plist").arg(name)
                             << bundle_.resourceRoot();
        return nullptr;
    }
    QString why;
    // An unreadable list leaves the slot empty, and the caller gets null, as for a missing file.
    slot = PropertyList::readDictionary(path, &why);
    if (!slot)
        qWarning().noquote() << "error is" << why << name;
    return slot ? &*slot : nullptr;
}

const QVariantMap* BundleResourceSource::englishUIResources()
{
    return load(englishUI_, DictionaryNames::name(edition_, Kind::UI, true));
}

const QVariantMap* BundleResourceSource::farsiUIResources()
{
    return load(farsiUI_, DictionaryNames::name(edition_, Kind::UI, false));
}

const QVariantMap* BundleResourceSource::englishResources()
{
    return load(english_, DictionaryNames::name(edition_, Kind::Resources, true));
}

const QVariantMap* BundleResourceSource::farsiResources()
{
    return load(farsi_, DictionaryNames::name(edition_, Kind::Resources, false));
}
