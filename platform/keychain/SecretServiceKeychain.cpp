#include "platform/keychain/SecretServiceKeychain.h"

#ifdef HLV_HAVE_QTKEYCHAIN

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
} // namespace

bool SecretServiceKeychain::isBuiltIn()
{
    return true;
}

Keychain::ReadResult SecretServiceKeychain::read(const QString& name)
{
    if (!isPlainName(name))
        return {Status::Unavailable, {}};
    auto* job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(name);
    job->setAutoDelete(true);
    const auto outcome = runJob(job, m_timeoutMs, true);
    if (!outcome->finished)
        return {Status::Unavailable, {}};
    if (outcome->error == QKeychain::NoError)
        return {Status::Found, outcome->data};
    if (outcome->error == QKeychain::EntryNotFound)
        return {Status::Missing, {}};
    return {Status::Unavailable, {}};
}

bool SecretServiceKeychain::write(const QString& name, const QByteArray& secret)
{
    if (!isPlainName(name))
        return false;
    auto* job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(name);
    job->setBinaryData(secret);
    job->setAutoDelete(true);
    const auto outcome = runJob(job, m_timeoutMs, false);
    return outcome->finished && outcome->error == QKeychain::NoError;
}

#else

bool SecretServiceKeychain::isBuiltIn()
{
    return false;
}

Keychain::ReadResult SecretServiceKeychain::read(const QString&)
{
    return {Status::Unavailable, {}};
}

bool SecretServiceKeychain::write(const QString&, const QByteArray&)
{
    return false;
}

#endif
