// The secret-service module: QtKeychain behind the interface of platform/keychain/SecretServiceModule.h.
// Built as libhalvora_secretservice.so and loaded by the client on first use; nothing else links
// QtKeychain.
#include "platform/keychain/SecretServiceModule.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <memory>

#include <qt6keychain/keychain.h>

namespace
{
struct Outcome {
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    QByteArray data;
};

// Runs the job on a local event loop for at most the time-out. A job that outlives the wait deletes
// itself when it ends (auto-delete) and its answer is dropped.
std::shared_ptr<Outcome> runJob(QKeychain::Job* job, int timeoutMs, bool readsData)
{
    auto outcome = std::make_shared<Outcome>();
    if (!QCoreApplication::instance()) {
        delete job;
        return outcome;
    }
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [outcome, readsData, &loop](QKeychain::Job* j) {
        outcome->finished = true;
        outcome->error = j->error();
        if (readsData && j->error() == QKeychain::NoError)
            outcome->data = static_cast<QKeychain::ReadPasswordJob*>(j)->binaryData();
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    loop.exec();
    return outcome;
}

class QtKeychainModule final : public SecretServiceModule::Module
{
public:
    Keychain::ReadResult read(const QString& service, const QString& name, int timeoutMs) override
    {
        auto* job = new QKeychain::ReadPasswordJob(service);
        job->setKey(name);
        job->setAutoDelete(true);
        const auto outcome = runJob(job, timeoutMs, true);
        if (!outcome->finished)
            return {Keychain::Status::Unavailable, {}};
        if (outcome->error == QKeychain::NoError)
            return {Keychain::Status::Found, outcome->data};
        if (outcome->error == QKeychain::EntryNotFound)
            return {Keychain::Status::Missing, {}};
        return {Keychain::Status::Unavailable, {}};
    }

    bool write(const QString& service, const QString& name, const QByteArray& secret, int timeoutMs) override
    {
        auto* job = new QKeychain::WritePasswordJob(service);
        job->setKey(name);
        job->setBinaryData(secret);
        job->setAutoDelete(true);
        const auto outcome = runJob(job, timeoutMs, false);
        return outcome->finished && outcome->error == QKeychain::NoError;
    }
};
} // namespace

extern "C" Q_DECL_EXPORT SecretServiceModule::Module* halvora_secretservice_module_v1()
{
    static QtKeychainModule module;
    return &module;
}
