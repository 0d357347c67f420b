#pragma once

#include "data/api/CredentialStore.h"

#include <QObject>
#include <QSettings>
#include <QString>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

// The bearer token: held in memory for every request, kept in the
// credential store between runs. Its expiry is kept in the settings store for
// the record only. The token never reaches any log.
class TokenStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasToken READ hasToken NOTIFY tokenChanged)

public:
    static constexpr auto tokenKey = "zv_token";
    static constexpr auto expiresAtKey = "zv_token_expires_at";
    // Set while a signed-out token may still be in the credential store (its
    // removal failed): start-up then reads no token, and removal is retried.
    static constexpr auto signedOutKey = "zv_signed_out";

    TokenStore(std::unique_ptr<CredentialStore> credentials, std::unique_ptr<QSettings> settings,
               QObject *parent = nullptr);
    ~TokenStore() override;

    static TokenStore &instance();

    QString token() const { return m_token.value_or(QString()); }
    bool hasToken() const { return m_token && !m_token->isEmpty(); }

    QCoro::Task<> load();
    // Memory first, then the stores.
    QCoro::Task<> save(QString token, std::optional<QString> expiresAt);
    QCoro::Task<> clear();
    // The server refused a request that carried token: it is dropped as at
    // sign-out, unless a sign-in has replaced it since. True when dropped, so
    // of several refused requests only the first one counts.
    bool dropRejected(const QString &token);

Q_SIGNALS:
    void tokenChanged();

private:
    void reportUnavailableOnce();
    bool signedOutPending() const;
    QCoro::Task<> removeSignedOutToken();
    void retryRemovalLater(int attempt);

    std::unique_ptr<CredentialStore> m_credentials;
    std::unique_ptr<QSettings> m_settings;
    std::optional<QString> m_token;
    bool m_reportedUnavailable = false;
};
