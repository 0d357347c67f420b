/*
 * Loads the notification list into a Pending and picks the colour and icon for a notification's
 * type. Opening an unread notification and marking all read share one coroutine, which sends the
 * mark first and reloads only when that succeeds, so the read look comes from a new answer and not
 * from a local change.
 */
#include "NotificationsPageState.h"

#include "app/RepositoryScope.h"
#include "theme/Palette.h"
#include "data/repositories/ZelvaroRepository.h"

NotificationKindLook NotificationKindLook::of(const std::optional<QString> &type)
{
    if (type) {
        if (*type == u"contest")
            return {Palette::primary, QStringLiteral("emoji_events")};
        if (*type == u"result")
            return {Palette::teal, QStringLiteral("assessment")};
        if (*type == u"certificate")
            return {Palette::warning, QStringLiteral("workspace_premium")};
        if (*type == u"attendance")
            return {Palette::warning, QStringLiteral("fingerprint")};
        if (*type == u"support")
            return {Palette::brightBlue, QStringLiteral("support_agent")};
    }
    return {Palette::slate500, QStringLiteral("notifications")};
}

NotificationKindLook NotificationsPageState::kindLook(const QVariant &type)
{
    // Both undefined and null from QML count as no type; other values are compared as text.
    if (type.isNull() || !type.isValid())
        return NotificationKindLook::of(std::nullopt);
    return NotificationKindLook::of(type.toString());
}

void NotificationsPageState::setRepository(RepositoryHandle *repository)
{
    if (m_repository == repository)
        return;
    m_repository = repository;
    Q_EMIT repositoryChanged();
    // With a null repository this returns at once, and the last list stays in place.
    reload();
}

void NotificationsPageState::reload()
{
    if (!m_repository)
        return;
    Pending *next = Pending::reload(m_pending.data(), m_repository->get()->notifications(), this);
    // The same Pending means nothing was replaced, so no change is announced.
    if (next == m_pending)
        return;
    m_pending = next;
    Q_EMIT pendingChanged();
}

void NotificationsPageState::open(const AppNotification &notification)
{
    if (notification.isRead() || !m_repository)
        return;
    markThenReload(false, notification.id);
}

void NotificationsPageState::open(const QVariant &notification)
{
    // A value that holds no notification is ignored.
    if (notification.canConvert<AppNotification>())
        open(notification.value<AppNotification>());
}

void NotificationsPageState::markAll()
{
    if (!m_repository)
        return;
    markThenReload(true, {});
}

// The id is taken by value so that it lives in the coroutine, independent of the caller's
// notification.
QCoro::Task<> NotificationsPageState::markThenReload(bool all, QString id)
{
    QPointer<NotificationsPageState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    try {
        if (all)
            co_await repository->markAllNotificationsRead();
        else
            co_await repository->markNotificationRead(std::move(id));
    } catch (...) {
        // Nothing is shown; the list keeps its unread look and the user may
        // try again.
        co_return;
    }
    // The page may have been destroyed during the wait.
    if (self)
        self->reload();
}
