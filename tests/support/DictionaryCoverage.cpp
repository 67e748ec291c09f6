/*
 * Looks up each key in the shipped dictionaries of the wanted editions and collects one line for
 * each problem, so an empty list means full coverage. The overload for typed editions turns them
 * into names and hands them to the one that reads the files.
 */
#include "tests/support/DictionaryCoverage.h"

#include "platform/bundle/Bundle.h"
#include "platform/bundle/PropertyList.h"

QStringList DictionaryCoverage::allEditions()
{
    QStringList editions;
    for (const EditionTraits& traits : editionTable)
        editions << QString::fromLatin1(traits.name);
    return editions;
}

QStringList missingDictionaryKeys(const QStringList& keys, DictionaryNames::Kind kind, const QStringList& editions)
{
    QStringList missing;
    for (const QString& edition : editions) {
        for (const bool english : {false, true}) {
            const QString name = DictionaryNames::name(edition, kind, english);
            const QString path = Bundle().pathForResource(name, QStringLiteral("plist"));
            QString why;
            const auto dictionary = path.isNull() ? std::nullopt : PropertyList::readDictionary(path, &why);
            if (!dictionary) {
                // An absent or unreadable dictionary gives one line in all, and its keys are not
                // looked up.
                missing << QStringLiteral("%1: cannot be read (%2)")
                               .arg(name, path.isNull() ? QStringLiteral("absent") : why);
                continue;
            }
            for (const QString& key : keys) {
                const QVariant value = dictionary->value(key);
                // An absent key gives an invalid QVariant, whose text is empty, so it is reported
                // like an empty one; a list counts as empty only without entries.
                const bool empty = value.typeId() == QMetaType::QStringList ? value.toStringList().isEmpty()
                                                                            : value.toString().isEmpty();
                if (empty)
                    missing << QStringLiteral("%1: %2").arg(name, key);
            }
        }
    }
    return missing;
}

QStringList missingDictionaryKeys(const QStringList& keys, DictionaryNames::Kind kind, const QList<Edition>& editions)
{
    QStringList names;
    for (const Edition edition : editions)
        names << editionName(edition);
    return missingDictionaryKeys(keys, kind, names);
}
