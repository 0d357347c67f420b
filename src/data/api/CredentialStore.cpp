#include "data/api/CredentialStore.h"

#include <QTimer>

#include <QCoro/QCoroSignal>
#include <qt6keychain/keychain.h>

#include <memory>

namespace {

// A job still waiting for the store when we stop waiting deletes itself when
// its late answer comes: deleting it earlier leaves the store's answer to call
// into a deleted object.
struct DeleteLater
{
    void operator()(QKeychain::Job *job) const
    {
        if (!job->autoDelete())
            job->deleteLater();
    }
};

// Runs a keychain job; false when it did not finish in time. A store that
// never answers must not hold the application up.
QCoro::Task<bool> finished(QKeychain::Job *job, std::chrono::milliseconds timeout)
{
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->start();
    const auto done = co_await qCoro(job, &QKeychain::Job::finished, timeout);
    if (!done)
        job->setAutoDelete(true);
    co_return done.has_value();
}

} // namespace

KeychainCredentialStore::KeychainCredentialStore(QString service, QString key,
                                                 std::chrono::milliseconds timeout)
    : m_service(std::move(service)), m_key(std::move(key)), m_timeout(timeout)
{
}

QCoro::Task<CredentialStore::ReadResult> KeychainCredentialStore::read()
{
    std::unique_ptr<QKeychain::ReadPasswordJob, DeleteLater> job(
        new QKeychain::ReadPasswordJob(m_service));
    job->setKey(m_key);
    const bool done = co_await finished(job.get(), m_timeout);
    if (!done)
        co_return ReadResult{std::nullopt, false};
    switch (job->error()) {
    case QKeychain::NoError:
        co_return ReadResult{job->textData(), true};
    case QKeychain::EntryNotFound:
        co_return ReadResult{std::nullopt, true};
    default:
        co_return ReadResult{std::nullopt, false};
    }
}

QCoro::Task<bool> KeychainCredentialStore::write(QString secret)
{
    std::unique_ptr<QKeychain::WritePasswordJob, DeleteLater> job(
        new QKeychain::WritePasswordJob(m_service));
    job->setKey(m_key);
    job->setTextData(secret);
    const bool done = co_await finished(job.get(), m_timeout);
    co_return done && job->error() == QKeychain::NoError;
}

QCoro::Task<bool> KeychainCredentialStore::remove()
{
    std::unique_ptr<QKeychain::DeletePasswordJob, DeleteLater> job(
        new QKeychain::DeletePasswordJob(m_service));
    job->setKey(m_key);
    const bool done = co_await finished(job.get(), m_timeout);
    if (!done)
        co_return false;
    co_return job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
}
