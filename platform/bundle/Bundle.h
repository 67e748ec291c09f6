#pragma once

#include <QString>

// The application bundle: where the program's own resources (dictionaries, layouts, images,
// certificates, deployment settings) are found at run time.
class Bundle
{
public:
    // HALVORA_RESOURCES in the environment, else the folder the build wrote them to.
    static QString resourceRoot();
    // Tests point the bundle elsewhere; an empty text goes back to the default.
    static void setResourceRootOverride(const QString& root);

    // The file "<name>.<kind>" below the root (searched in the root and its direct sub-folders),
    // or a null text when there is none. Names with path separators or ".." are refused.
    static QString pathForResource(const QString& name, const QString& kind);
};
