/*
 * Finds the resource folder once, when a default Bundle is made, and then looks files up in it by
 * name and kind. Each lookup goes to the file system again, so files added later are found.
 */
#include "platform/bundle/Bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace
{
// Found beside the program wherever it was built or installed: an installed client keeps them in
// <prefix>/share/halvora beside <prefix>/bin, a build in <build>/resources beside <build>/<folder>.
QString besideTheProgram()
{
    // The fallback works before the application object exists; dropping the last path part turns
    // /opt/app/bin/client into /opt/app/bin.
    const QString programDir =
        QCoreApplication::instance()
            ? QCoreApplication::applicationDirPath()
            : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
    const QDir dir(programDir);
    for (const QString& candidate : {QStringLiteral("../share/halvora"), QStringLiteral("../resources")}) {
        if (QFileInfo(dir.filePath(candidate)).isDir())
            return QDir::cleanPath(dir.filePath(candidate));
    }
    // With neither folder present the installed path is still returned, and lookups in it give a
    // null text.
    return QDir::cleanPath(dir.filePath(QStringLiteral("../share/halvora")));
}
} // namespace

Bundle::Bundle() : m_root(programResourceRoot()) {}

QString Bundle::programResourceRoot()
{
    const QString fromEnvironment = qEnvironmentVariable("HALVORA_RESOURCES");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return besideTheProgram();
}

QString Bundle::pathForResource(const QString& name, const QString& kind) const
{
    const QString file = kind.isEmpty() ? name : name + QLatin1Char('.') + kind;
    // The joined text is tested, so a separator in the kind is refused as well.
    if (name.isEmpty() || file.contains(QLatin1Char('/')) || file.contains(QLatin1Char('\\')) ||
        file.contains(QStringLiteral("..")))
        return QString();
    const QDir root(m_root);
    if (QFileInfo(root.filePath(file)).isFile())
        return root.filePath(file);
    // A file in the root wins over these; among sub-folders the first in name order wins, and
    // deeper levels are not searched.
    for (const QFileInfo& sub : root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString candidate = QDir(sub.filePath()).filePath(file);
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return QString();
}
