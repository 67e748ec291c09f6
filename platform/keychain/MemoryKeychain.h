#pragma once

#include <QHash>

#include "platform/keychain/Keychain.h"

// A keychain that lives as long as the object: for tests.
class MemoryKeychain : public Keychain
{
public:
    ReadResult read(const QString& name) override
    {
        const auto it = m_secrets.constFind(name);
        return it == m_secrets.cend() ? ReadResult{Status::Missing, {}} : ReadResult{Status::Found, *it};
    }
    bool write(const QString& name, const QByteArray& secret) override
    {
        m_secrets.insert(name, secret);
        return true;
    }

private:
    QHash<QString, QByteArray> m_secrets;
};
