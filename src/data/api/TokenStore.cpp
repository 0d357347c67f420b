#include "data/api/TokenStore.h"

#include <QDebug>
#include <QTimer>

#include <chrono>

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

bool TokenStore::signedOutPending() const
{
    return m_settings->value(QString::fromLatin1(signedOutKey)).toBool();
}

QCoro::Task<> TokenStore::removeSignedOutToken()
{
    const bool removed = co_await m_credentials->remove();
    if (!removed)
        co_return;
    // A sign-in during the wait wrote its own token and cleared the marker.
    if (!m_token) {
        m_settings->remove(QString::fromLatin1(signedOutKey));
        m_settings->sync();
    }
}

void TokenStore::retryRemovalLater(int attempt)
{
    // 10 s, 40 s, 160 s, 640 s; then the next start-up tries again.
    if (attempt >= 4)
        return;
    QTimer::singleShot(std::chrono::seconds(10) * (1 << (2 * attempt)), this, [this, attempt] {
        if (m_token || !signedOutPending())
            return;
        [](TokenStore *self, int attempt) -> QCoro::Task<> {
            co_await self->removeSignedOutToken();
            if (!self->m_token && self->signedOutPending())
                self->retryRemovalLater(attempt + 1);
        }(this, attempt);
    });
}

QCoro::Task<> TokenStore::load()
{
    if (signedOutPending()) {
        // The user signed out; what the store may still hold is not theirs to
        // use any more.
        co_await removeSignedOutToken();
        co_return;
    }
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
    if (!kept) {
        reportUnavailableOnce();
        co_return;
    }
    // The store now holds this sign-in's token, not the signed-out one.
    if (m_token && signedOutPending()) {
        m_settings->remove(QString::fromLatin1(signedOutKey));
        m_settings->sync();
    }
}

QCoro::Task<> TokenStore::clear()
{
    m_token.reset();
    Q_EMIT tokenChanged();
    m_settings->remove(QString::fromLatin1(expiresAtKey));
    // Written before the removal is tried, so a failed removal can never let
    // the next start sign in again.
    m_settings->setValue(QString::fromLatin1(signedOutKey), true);
    m_settings->sync();
    co_await removeSignedOutToken();
    if (!m_token && signedOutPending()) {
        reportUnavailableOnce();
        retryRemovalLater(0);
    }
}

bool TokenStore::dropRejected(const QString &token)
{
    if (!m_token || *m_token != token)
        return false;
    clear();
    return true;
}
