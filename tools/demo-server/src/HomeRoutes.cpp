// Dashboard and notifications.
#include "Http.h"
#include "Server.h"
#include "Views.h"
#include "Language.h"

#include <algorithm>

namespace zv {
namespace {

// A result without a percentage counts towards tests_count but stays out of the average and the
// best score. With results of 80, none and 91, tests_count is 3, the average is taken from 171 / 2
// = 85.5 and best_score is 91.
bj::object stats(const User &user)
{
    double sum = 0, best = 0;
    std::int64_t scored = 0;
    for (const auto &r : user.results) {
        if (!r.percentage)
            continue;
        sum += *r.percentage;
        best = std::max(best, *r.percentage);
        ++scored;
    }
    bj::object s;
    s["tests_count"] = static_cast<std::int64_t>(user.results.size());
    // A user may have results and still no scored one, so the divisor is checked here rather than
    // the size of the list.
    s["avg_score"] = scored > 0 ? round1(sum / static_cast<double>(scored)) : 0.0;
    s["best_score"] = best;
    // Without results the rank is sent as null, even if the user record holds one.
    s["rank"] = user.results.empty() ? bj::value(nullptr) : nullable(user.rank);
    return s;
}

// Builds seven points, oldest day first and today last. Days without tests are included with a
// zero count, so the series has no gaps.
bj::array activity(const Store &store, const User &user)
{
    const std::int64_t today = localDay(store.clock.now());
    bj::array points;
    for (std::int64_t back = 6; back >= 0; --back) {
        const std::int64_t day = today - back;
        std::int64_t tests = 0;
        for (const auto &r : user.results)
            tests += localDay(r.finishedAt) == day ? 1 : 0;
        // practiceActivity runs in the same direction as the points: index 0 is six days ago (back
        // = 6) and index 6 is today (back = 0). A shorter list adds nothing for the days beyond
        // its end.
        const auto index = static_cast<std::size_t>(6 - back);
        if (index < user.practiceActivity.size())
            tests += user.practiceActivity[index];
        bj::object point;
        // Midday keeps the formatted moment well away from midnight on either side of the day.
        point["date"] = shortDayText(epochAt(day, 12 * 60));
        point["iso"] = isoDate(epochAt(day, 12 * 60));
        point["tests"] = tests;
        points.push_back(std::move(point));
    }
    return points;
}

void dashboard(Ctx &ctx)
{
    // Stays an empty array for a user who may not see contests, so the key is present in the
    // answer either way.
    bj::array upcoming;
    if (ctx.user.seesContests)
        for (const auto &c : ctx.store.contests)
            if (c.status != "finished")
                upcoming.push_back(contestSummaryJson(ctx.user, c));

    // Takes the first three in stored order without sorting, so which results count as recent
    // depends on how user.results is ordered.
    bj::array recent;
    for (std::size_t i = 0; i < ctx.user.results.size() && i < 3; ++i)
        recent.push_back(summaryJson(ctx.store, ctx.user, ctx.user.results[i]));

    bj::array certificates;
    for (const auto &c : ctx.user.certificates)
        certificates.push_back(certificateJson(ctx.store, c));

    bj::object answer;
    answer["profileStatus"] = ctx.user.profileStatus;
    answer["stats"] = stats(ctx.user);
    answer["upcomingContests"] = std::move(upcoming);
    answer["recentSessions"] = std::move(recent);
    answer["activity"] = activity(ctx.store, ctx.user);
    answer["certificates"] = std::move(certificates);
    answer["profileRejectionReason"] = nullable(ctx.user.rejectionReason);
    sendJson(ctx.res, 200, answer);
}

void unreadCount(Ctx &ctx)
{
    bj::object answer;
    answer["unread_count"] = ctx.user.unreadCount();
    sendJson(ctx.res, 200, answer);
}

void notifications(Ctx &ctx)
{
    bj::array list;
    for (const auto &n : ctx.user.notifications)
        list.push_back(notificationJson(n));
    bj::object answer;
    answer["data"] = std::move(list);
    answer["unread_count"] = ctx.user.unreadCount();
    sendJson(ctx.res, 200, answer);
}

// Searches only the current user's own notifications, so an id belonging to someone else gets the
// same 404 as an unknown one.
void markRead(Ctx &ctx)
{
    const std::string id = ctx.req.matches.size() > 1 ? ctx.req.matches[1].str() : std::string();
    for (auto &n : ctx.user.notifications) {
        if (n.id != id)
            continue;
        // Marking a second time keeps the first read time and still answers 200, so a client may
        // repeat the request.
        if (!n.readAt)
            n.readAt = ctx.now;
        bj::object answer;
        answer["message"] = say("Bildirishnoma o'qildi.", "Уведомление прочитано.", "Notification marked as read.");
        answer["notification"] = notificationJson(n);
        answer["unread_count"] = ctx.user.unreadCount();
        return sendJson(ctx.res, 200, answer);
    }
    sendGeneral(ctx.res, 404, say("Bildirishnoma topilmadi.", "Уведомление не найдено.", "Notification not found."));
}

void markAllRead(Ctx &ctx)
{
    // Counts only the notifications this call changed; calling it again straight away reports 0.
    std::int64_t changed = 0;
    for (auto &n : ctx.user.notifications) {
        if (!n.readAt) {
            n.readAt = ctx.now;
            ++changed;
        }
    }
    bj::object answer;
    answer["message"] = say("Barcha bildirishnomalar o'qildi.", "Все уведомления прочитаны.", "All notifications marked as read.");
    answer["updated"] = changed;
    // The loop above has left no notification without a read time, so nothing needs counting
    // again.
    answer["unread_count"] = 0;
    sendJson(ctx.res, 200, answer);
}

} // namespace

void registerHomeRoutes(Routes &routes)
{
    routes.add(Method::Get, "/dashboard", dashboard);
    routes.add(Method::Get, "/notifications/unread-count", unreadCount);
    routes.add(Method::Get, "/notifications", notifications);
    routes.add(Method::Post, "/notifications/read-all", markAllRead);
    // The group takes one path segment and reaches markRead as matches[1].
    // "/notifications/read-all" has no further "/read" segment, so it cannot match this pattern.
    routes.add(Method::Post, R"(/notifications/([^/]+)/read)", markRead);
}

} // namespace zv
