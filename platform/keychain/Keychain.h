#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// Where secrets rest outside the object store: the desktop's secret service, a private key file, or
// (in tests) memory. Names are plain words (letters, digits, ".", "_", "-").
class Keychain
{
public:
    enum class Status {
        Found,      // the secret is there
        Missing,    // the keychain answered: no such secret
        Unavailable // the keychain could not be asked or read
    };
    struct ReadResult {
        Status status = Status::Unavailable;
        QByteArray secret;
    };

    virtual ~Keychain() = default;
    virtual ReadResult read(const QString& name) = 0;
    virtual bool write(const QString& name, const QByteArray& secret) = 0;

    // The keychain the program uses: set by the application or a test; by default the platform's
    // (the secret service where one answers, else a key file in the private configuration directory).
    static std::shared_ptr<Keychain> shared();
    // An empty pointer goes back to the default.
    static void setShared(std::shared_ptr<Keychain> keychain);

    static bool isPlainName(const QString& name);
};
