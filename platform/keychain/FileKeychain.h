#pragma once

#include "platform/keychain/Keychain.h"

// Secrets as owner-only files "<name>.key" (mode 0600) in an owner-only folder (mode 0700).
class FileKeychain : public Keychain
{
public:
    explicit FileKeychain(QString directory) : m_directory(std::move(directory)) {}

    ReadResult read(const QString& name) override;
    bool write(const QString& name, const QByteArray& secret) override;
    // True when the name has no file afterwards (also when it had none).
    bool remove(const QString& name);

    QString filePath(const QString& name) const;

private:
    QString m_directory;
};
