#pragma once

#include <QString>

// The application bundle: where the program's own resources (dictionaries, layouts, images,
// certificates, deployment settings) are found at run time. The application context holds the one
// in use; tests make one over a folder of their own.
class Bundle
{
public:
    // The program's bundle: HALVORA_RESOURCES in the environment, else the folder beside the
    // program: ../share/halvora when installed, ../resources in the build folder.
    Bundle();
    explicit Bundle(QString root) : m_root(std::move(root)) {}

    const QString& resourceRoot() const { return m_root; }

    // The file "<name>.<kind>" below the root (searched in the root and its direct sub-folders),
    // or a null text when there is none. Names with path separators or ".." are refused.
    QString pathForResource(const QString& name, const QString& kind) const;

    // The program's resource folder, as the default bundle finds it.
    static QString programResourceRoot();

private:
    QString m_root;
};
