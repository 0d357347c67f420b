/*
 * Dashboard and notification calls of ApiRepository. The reads decode one answer each; the two
 * marking calls drop theirs, so a caller that needs the new count or feed has to ask for it again.
 */
#include "data/api/Api.h"
#include "data/repositories/ApiRepository.h"

QCoro::Task<DashboardData> ApiRepository::dashboard()
{
    const auto answer = co_await m_client.getJson(QStringLiteral("/dashboard"));
    co_return DashboardData::fromJson(answer);
}

QCoro::Task<qint64> ApiRepository::unreadCount()
{
    const auto answer = co_await m_client.getJson(QStringLiteral("/notifications/unread-count"));
    // An answer without the counter reads as 0, so the caller sees no unread notifications instead
    // of an error.
    co_return Json::integer(answer, "unread_count", 0);
}

QCoro::Task<NotificationFeed> ApiRepository::notifications()
{
    const auto answer = co_await m_client.getJson(QStringLiteral("/notifications"));
    co_return NotificationFeed::fromJson(answer);
}

QCoro::Task<> ApiRepository::markNotificationRead(QString id)
{
    co_await m_client.postJson(Api::notificationRead(id));
}

QCoro::Task<> ApiRepository::markAllNotificationsRead()
{
    co_await m_client.postJson(QStringLiteral("/notifications/read-all"));
}
