/*
 * Finds module libraries on disk, loads them and looks up their entry functions. resolve() does
 * the work under one lock: locate() builds the path from folder(), a table by path supplies or
 * gains the library, and the entry is then looked up in it. Failures go through fail(), which logs
 * the reason and hands it to the caller.
 */
#include "platform/module/ModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QLoggingCategory>
#include <QMutex>

#include <memory>

namespace
{
Q_LOGGING_CATEGORY(lcModule, "halvora.module")

QString programFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // applicationDirPath() needs an application object; without one, /opt/x/bin/app is cut to
    // /opt/x/bin here.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

// Loaded libraries by file, kept for the run: never destroyed, since a module's code may still run
// while the program's statics go (a module's own statics, objects it made).
QHash<QString, QLibrary*>& loaded()
{
    static auto* libraries = new QHash<QString, QLibrary*>;
    return *libraries;
}

void fail(QString* error, const QString& reason)
{
    qCWarning(lcModule).noquote() << reason;
    if (error)
        *error = reason;
}
} // namespace

QString ModuleLoader::folder()
{
    const QString fromEnvironment = qEnvironmentVariable("HALVORA_MODULES");
    if (!fromEnvironment.isEmpty())
        return QDir::cleanPath(fromEnvironment);
    return QDir::cleanPath(QDir(programFolder()).filePath(QStringLiteral("../lib/halvora")));
}

QString ModuleLoader::locate(const QString& name, QString* error)
{
    const QString path = QDir(folder()).filePath(QStringLiteral("libhalvora_%1.so").arg(name));
    if (!QFileInfo(path).isFile()) {
        fail(error, QStringLiteral("module %1 not found: no %2").arg(name, path));
        return QString();
    }
    return path;
}

void* ModuleLoader::resolve(const QString& name, const char* entry, QString* error)
{
    // Not recursive: code that runs while a library loads must not call resolve() itself.
    static QMutex mutex;
    const QMutexLocker lock(&mutex);
    const QString path = locate(name, error);
    if (path.isEmpty())
        return nullptr;
    // Inserts a null entry for a new path; the reference lets the success branch fill it in place.
    QLibrary*& library = loaded()[path];
    if (!library) {
        auto candidate = std::make_unique<QLibrary>(path);
        if (!candidate->load()) {
            // Drops the null entry and ends the reference's life, so library must not be touched
            // after this.
            loaded().remove(path);
            fail(error, QStringLiteral("module %1 not loaded: %2").arg(name, candidate->errorString()));
            return nullptr;
        }
        library = candidate.release();
        qCInfo(lcModule).noquote() << "loaded" << path;
    }
    void* function = reinterpret_cast<void*>(library->resolve(entry));
    if (!function)
        fail(error, QStringLiteral("module %1 has no %2: %3").arg(name, QLatin1String(entry), path));
    return function;
}
