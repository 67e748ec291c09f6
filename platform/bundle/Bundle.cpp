#include "platform/bundle/Bundle.h"

#include <QDir>
#include <QFileInfo>

#include "HalvoraBuildConfig.h"

Bundle::Bundle() : m_root(programResourceRoot()) {}

QString Bundle::programResourceRoot()
{
    const QString fromEnvironment = qEnvironmentVariable("HALVORA_RESOURCES");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QString::fromUtf8(HalvoraBuildConfig::resourceDir);
}

QString Bundle::pathForResource(const QString& name, const QString& kind) const
{
    const QString file = kind.isEmpty() ? name : name + QLatin1Char('.') + kind;
    if (name.isEmpty() || file.contains(QLatin1Char('/')) || file.contains(QLatin1Char('\\')) ||
        file.contains(QStringLiteral("..")))
        return QString();
    const QDir root(m_root);
    if (QFileInfo(root.filePath(file)).isFile())
        return root.filePath(file);
    for (const QFileInfo& sub : root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString candidate = QDir(sub.filePath()).filePath(file);
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return QString();
}
