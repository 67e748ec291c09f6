#pragma once

#include <QString>

// Where the application keeps its private files: the object store in the data directory, key files
// in the configuration directory. Both folders are created owner-only (0700).
class StoreLocation
{
public:
    static constexpr const char* storeFileName = "Halvora.sqlite";
    // A new store is written under its name with this added, then renamed to its own name.
    static constexpr const char* creationSuffix = "-new";

    // The application's data directory (QStandardPaths::AppDataLocation).
    static QString dataDirectory();
    // The application's configuration directory (QStandardPaths::AppConfigLocation).
    static QString configDirectory();
    // Creates the folder when missing and makes it owner-only. Null when that worked, else the cause
    // (one of StoreErrors' folder texts). A folder without write permission for its owner is left as
    // it is: someone made it read-only on purpose.
    static const char* preparePrivateDirectory(const QString& path);
    // The same as a yes or no.
    static bool makePrivateDirectory(const QString& path) { return preparePrivateDirectory(path) == nullptr; }
};
