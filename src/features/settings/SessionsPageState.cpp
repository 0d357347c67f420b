/*
 * Lists the devices the user is signed in on and signs one out on request. A new repository starts
 * reload(), whose Pending keeps the DeviceSession records themselves; loadedTiles() formats them
 * each time it is called. revoke() starts the runRevoke() coroutine, which holds the revoking flag
 * while the server works and reloads the list after a success.
 */
#include "SessionsPageState.h"

#include "app/RepositoryScope.h"
#include "core/utils/DateText.h"
#include "core/utils/UiLanguage.h"
#include "data/repositories/ZelvaroRepository.h"

#include <QCoreApplication>
#include <QVariantMap>

SessionsPageState::SessionsPageState(QObject *parent) : QObject(parent)
{
    // The tiles' times are written in the language.
    connect(&UiLanguage::instance(), &UiLanguage::changed, this, &SessionsPageState::sessionsChanged);
}

void SessionsPageState::setRepository(RepositoryHandle *repository)
{
    if (m_repository == repository)
        return;
    m_repository = repository;
    Q_EMIT repositoryChanged();
    if (m_repository)
        reload();
}

QString SessionsPageState::revokeQuestion(const QString &deviceName)
{
    return QCoreApplication::translate("SessionsPageState", "\"%1\" qurilmasidan chiqasizmi?")
        .arg(deviceName);
}

// Carries the ready confirmation question with each tile, so the dialog needs no further lookup.
QVariantList SessionsPageState::tilesOf(const QList<DeviceSession> &sessions)
{
    QVariantList tiles;
    for (const DeviceSession &s : sessions) {
        tiles.append(QVariantMap{
            {QStringLiteral("id"), s.id},
            {QStringLiteral("name"), s.device_name},
            {QStringLiteral("current"), s.current},
            {QStringLiteral("lastUsed"), DateText::moment(s.last_used_at.value_or(QString()))},
            {QStringLiteral("question"), revokeQuestion(s.device_name)},
        });
    }
    return tiles;
}

QVariantList SessionsPageState::tiles(const QVariant &sessions)
{
    return tilesOf(sessions.value<QList<DeviceSession>>());
}

// Formats on every call, so after a language change the signal is enough to get new time texts
// without another request.
QVariantList SessionsPageState::loadedTiles() const
{
    return m_sessions && m_sessions->isDone() ? tiles(m_sessions->value()) : QVariantList();
}

void SessionsPageState::reload()
{
    if (!m_repository)
        return;
    Pending *next = Pending::reload(m_sessions.data(), (*m_repository)->sessions(), this);
    if (next == m_sessions)
        return;
    m_sessions = next;
    Q_EMIT sessionsChanged();
}

void SessionsPageState::revoke(const QString &id)
{
    if (m_revoking || !m_repository)
        return;
    runRevoke(id);
}

// Signals only on a real change; the flag makes revoke() ignore further calls while a request
// runs.
void SessionsPageState::setRevoking(bool revoking)
{
    if (m_revoking == revoking)
        return;
    m_revoking = revoking;
    Q_EMIT revokingChanged();
}

// The id is the coroutine's own copy, so it can be moved into the request.
QCoro::Task<> SessionsPageState::runRevoke(QString id)
{
    QPointer<SessionsPageState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    setRevoking(true);
    bool revoked = true;
    try {
        co_await repository->revokeSession(std::move(id));
    } catch (...) {
        // Signing another device out reports nothing when it fails.
        revoked = false;
    }
    // The page may have gone during the wait, so nothing of it is touched before this check.
    if (!self)
        co_return;
    self->setRevoking(false);
    if (revoked)
        self->reload();
}
