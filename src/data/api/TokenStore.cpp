#include "data/api/TokenStore.h"

#include <QDebug>

TokenStore::TokenStore(std::unique_ptr<CredentialStore> credentials,
                       std::unique_ptr<QSettings> settings, QObject *parent)
    : QObject(parent), m_credentials(std::move(credentials)), m_settings(std::move(settings))
{
}

TokenStore::~TokenStore() = default;

TokenStore &TokenStore::instance()
{
    static auto *store = new TokenStore(
        std::make_unique<KeychainCredentialStore>(QStringLiteral("Zelvaro"),
                                                  QString::fromLatin1(tokenKey)),
        std::make_unique<QSettings>());
    return *store;
}

void TokenStore::reportUnavailableOnce()
{
    if (m_reportedUnavailable)
        return;
    m_reportedUnavailable = true;
    qDebug("No credential store answered; the sign-in is kept for this run only.");
}

QCoro::Task<> TokenStore::load()
{
    const auto result = co_await m_credentials->read();
    if (!result.available)
        reportUnavailableOnce();
    // A sign-in during the wait wins over what was stored.
    if (!m_token && result.secret) {
        m_token = result.secret;
        Q_EMIT tokenChanged();
    }
}

QCoro::Task<> TokenStore::save(QString token, std::optional<QString> expiresAt)
{
    m_token = token;
    Q_EMIT tokenChanged();
    if (expiresAt)
        m_settings->setValue(QString::fromLatin1(expiresAtKey), *expiresAt);
    m_settings->sync();
    const bool kept = co_await m_credentials->write(std::move(token));
    if (!kept)
        reportUnavailableOnce();
}

QCoro::Task<> TokenStore::clear()
{
    m_token.reset();
    Q_EMIT tokenChanged();
    m_settings->remove(QString::fromLatin1(expiresAtKey));
    m_settings->sync();
    const bool removed = co_await m_credentials->remove();
    if (!removed)
        reportUnavailableOnce();
}
