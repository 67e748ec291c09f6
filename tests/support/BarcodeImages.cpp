/*
 * Has zint encode the data as a child process and gives back the path of the PNG only after a
 * normal exit with code 0 and with the file really in place.
 */
#include "tests/support/BarcodeImages.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>

namespace BarcodeImages
{

QString makePng(const QString& folder, const QString& name, Symbology symbology, const QString& data)
{
    const char* type = symbology == Symbology::Code128           ? "20"
                       : symbology == Symbology::Interleaved2of5 ? "3"
                                                                 : "58";
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    QProcess zint;
    // A quiet zone around the bars and two pixels a module, as a bill printer leaves them.
    zint.start(QStringLiteral("zint"), {QStringLiteral("-b"), QLatin1String(type), QStringLiteral("--scale=2"),
                                        QStringLiteral("--whitesp=10"), QStringLiteral("--vwhitesp=10"),
                                        QStringLiteral("-o"), path, QStringLiteral("-d"), data});
    // The wait also fails when zint could not be started, so a missing program ends here just like
    // 30 seconds without an end, a crash or a refusal of the data.
    if (!zint.waitForFinished(30000) || zint.exitStatus() != QProcess::NormalExit || zint.exitCode() != 0) {
        std::fprintf(stderr, "zint could not encode %s: %s %s\n", qPrintable(data), qPrintable(zint.errorString()),
                     zint.readAllStandardError().constData());
        return QString();
    }
    return QFileInfo::exists(path) ? path : QString();
}

} // namespace BarcodeImages
