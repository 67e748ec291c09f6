#pragma once

#include <QString>

// Where the application keeps its private files: the object store in the data directory, key files
// in the configuration directory. Both folders are created owner-only (0700).
class StoreLocation
{
public:
    static constexpr const char* storeFileName = "Halvora.sqlite";

    // The application's data directory (QStandardPaths::AppDataLocation).
    static QString dataDirectory();
    // The application's configuration directory (QStandardPaths::AppConfigLocation).
    static QString configDirectory();
    // Creates the folder when missing and makes it owner-only; false when that fails.
    static bool makePrivateDirectory(const QString& path);
};
