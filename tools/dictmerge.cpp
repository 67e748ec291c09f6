// Assembles the sixteen resource dictionaries (four editions, two languages, two kinds) from the
// fragments under resources/strings. Each area of the code keeps its own fragment folder:
//   <area>/<stem>.<lang>.plist            texts every edition shares
//   <area>/<edition>/<stem>.<lang>.plist  texts of one edition (added, or replacing a shared text)
// A key that two areas both define at the same level is an error, so no area silently
// overwrites another's text.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QTextStream>

#include <cstdio>

#include "edition/DictionaryNames.h"
#include "platform/bundle/PropertyList.h"

namespace
{

int failWith(const QString& message)
{
    std::fprintf(stderr, "dictmerge: %s\n", qPrintable(message));
    return 1;
}

// Adds the fragment's keys to merged; a key already taken at this level by another area fails.
bool addFragment(const QString& path, const QString& area, QVariantMap& merged, QMap<QString, QString>& owner,
                 QString* error)
{
    if (!QFileInfo::exists(path))
        return true;
    QString why;
    const auto fragment = PropertyList::readDictionary(path, &why);
    if (!fragment) {
        *error = why;
        return false;
    }
    for (auto it = fragment->cbegin(); it != fragment->cend(); ++it) {
        if (owner.contains(it.key())) {
            *error = QStringLiteral("key '%1' is defined by both '%2' and '%3' (%4)")
                         .arg(it.key(), owner.value(it.key()), area, path);
            return false;
        }
        owner.insert(it.key(), area);
        merged.insert(it.key(), it.value());
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return failWith(QStringLiteral("usage: dictmerge <fragments folder> <output folder>"));
    const QDir source(args.at(1));
    const QDir output(args.at(2));
    if (!QDir().mkpath(output.path()))
        return failWith(QStringLiteral("cannot create %1").arg(output.path()));

    const QStringList areas = source.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const EditionTraits& traits : editionTable) {
        const char* edition = traits.name;
        for (const auto kind : {DictionaryNames::Kind::UI, DictionaryNames::Kind::Resources}) {
            for (const char* language : DictionaryNames::languages) {
                const QString file = QStringLiteral("%1.%2.plist").arg(DictionaryNames::fragmentStem(kind), language);
                QVariantMap shared, own;
                QMap<QString, QString> sharedOwner, ownOwner;
                QString error;
                for (const QString& area : areas) {
                    const QDir areaDir(source.filePath(area));
                    if (!addFragment(areaDir.filePath(file), area, shared, sharedOwner, &error) ||
                        !addFragment(QDir(areaDir.filePath(QString::fromLatin1(edition))).filePath(file), area, own,
                                     ownOwner, &error))
                        return failWith(error);
                }
                for (auto it = own.cbegin(); it != own.cend(); ++it)
                    shared.insert(it.key(), it.value());
                const QString name = DictionaryNames::name(QString::fromLatin1(edition), kind,
                                                           QLatin1String(language) == QLatin1String("en_US"));
                if (!PropertyList::writeDictionary(output.filePath(name + QStringLiteral(".plist")), shared, &error))
                    return failWith(error);
            }
        }
    }
    return 0;
}
