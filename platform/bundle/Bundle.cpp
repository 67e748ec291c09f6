#include "platform/bundle/Bundle.h"

#include <QDir>
#include <QFileInfo>

#include "HalvoraBuildConfig.h"

namespace
{
QString& rootOverride()
{
    static QString root;
    return root;
}
} // namespace

QString Bundle::resourceRoot()
{
    if (!rootOverride().isEmpty())
        return rootOverride();
    const QString fromEnvironment = qEnvironmentVariable("HALVORA_RESOURCES");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QString::fromUtf8(HalvoraBuildConfig::resourceDir);
}

void Bundle::setResourceRootOverride(const QString& root)
{
    rootOverride() = root;
}

QString Bundle::pathForResource(const QString& name, const QString& kind)
{
    const QString file = kind.isEmpty() ? name : name + QLatin1Char('.') + kind;
    if (name.isEmpty() || file.contains(QLatin1Char('/')) || file.contains(QLatin1Char('\\')) ||
        file.contains(QStringLiteral("..")))
        return QString();
    const QDir root(resourceRoot());
    if (QFileInfo(root.filePath(file)).isFile())
        return root.filePath(file);
    for (const QFileInfo& sub : root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString candidate = QDir(sub.filePath()).filePath(file);
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return QString();
}
