#pragma once

#include "data/api/CredentialStore.h"

// A credential store in memory, for tests; it can play one that never answers.
class MemoryCredentialStore final : public CredentialStore
{
public:
    std::optional<QString> secret;
    bool available = true;
    // A store that reads but refuses to delete (locked, failing).
    bool removeFails = false;
    int writes = 0;

    QCoro::Task<ReadResult> read() override
    {
        co_return ReadResult{available ? secret : std::nullopt, available};
    }
    QCoro::Task<bool> write(QString value) override
    {
        ++writes;
        if (available)
            secret = std::move(value);
        co_return available;
    }
    QCoro::Task<bool> remove() override
    {
        if (!available || removeFails)
            co_return false;
        secret.reset();
        co_return true;
    }
};
