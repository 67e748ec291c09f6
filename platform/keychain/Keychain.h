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

    // The platform's keychain, as the program uses it: the secret service where one answers, else a
    // key file in the private configuration directory. The application context holds the one in use.
    static std::unique_ptr<Keychain> forPlatform();

    static bool isPlainName(const QString& name);
};
