#pragma once

#include <QString>

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

// Where the bearer token is kept between runs: the operating system's
// credential store. Never a plain-text file.
class CredentialStore
{
public:
    struct ReadResult
    {
        std::optional<QString> secret; // nothing: absent or unreadable
        bool available = true;         // false: the store did not answer
    };

    virtual ~CredentialStore() = default;
    virtual QCoro::Task<ReadResult> read() = 0;
    // false when the store could not keep it.
    virtual QCoro::Task<bool> write(QString secret) = 0;
    virtual QCoro::Task<bool> remove() = 0;
};

// The platform's store through QtKeychain (Credential Manager, Secret Service).
class KeychainCredentialStore final : public CredentialStore
{
public:
    KeychainCredentialStore(QString service, QString key,
                            std::chrono::milliseconds timeout = std::chrono::seconds(5));

    QCoro::Task<ReadResult> read() override;
    QCoro::Task<bool> write(QString secret) override;
    QCoro::Task<bool> remove() override;

private:
    QString m_service;
    QString m_key;
    std::chrono::milliseconds m_timeout;
};
