/*
 * Turns the JSON objects of the dashboard and notification answers into value records and converts
 * their lists to QVariantList for the Qt properties. DashboardData and NotificationFeed read their
 * own keys and hand nested objects to the fromJson of the element type. The strict readers throw
 * ReadError on a value of the wrong type and nothing here catches it, so one bad field discards
 * the whole answer being read.
 */
#include "data/models/DashboardRecords.h"

#include "data/models/CertificateRecords.h"

namespace {

// Copies each item into its own QVariant, so changing the returned list leaves the record
// untouched.
template <typename T>
QVariantList variants(const QList<T> &items)
{
    QVariantList out;
    out.reserve(items.size());
    for (const auto &item : items)
        out.append(QVariant::fromValue(item));
    return out;
}

} // namespace

DashboardStats DashboardStats::fromJson(const Json::Object &o)
{
    DashboardStats stats;
    stats.tests_count = Json::integer(o, "tests_count", 0);
    stats.avg_score = Json::number(o, "avg_score", 0.0);
    (void)Json::number(o, "best_score");
    stats.rank = Json::integer(o, "rank");
    return stats;
}

ActivityPoint ActivityPoint::fromJson(const Json::Object &o)
{
    ActivityPoint point;
    point.date = Json::text(o, "date", {});
    point.tests = Json::integer(o, "tests", 0);
    return point;
}

// A missing, null or non-numeric id throws although the id is not kept, while status may be absent
// or null but not of another type.
ContestSummary ContestSummary::fromJson(const Json::Object &o)
{
    (void)Json::requiredInteger(o, "id");
    ContestSummary contest;
    contest.title = Json::text(o, "title", {});
    Json::expectText(o, "status");
    contest.status_label = Json::text(o, "status_label", {});
    contest.start_at = Json::text(o, "start_at");
    contest.application_status = Json::text(o, "application_status");
    return contest;
}

DashboardData DashboardData::fromJson(const Json::Object &o)
{
    DashboardData data;
    data.profileStatus = profileStatusFrom(Json::text(o, "profileStatus"));
    // Absent or null stats keep the defaults: zero tests, zero average and no rank.
    if (const auto *stats = Json::object(o, "stats"))
        data.stats = DashboardStats::fromJson(*stats);
    // Json::list drops elements that are not objects and gives an empty list for a missing or
    // non-array key, yet a ReadError thrown inside an element still gets out.
    data.upcomingContests = Json::list(o, "upcomingContests", &ContestSummary::fromJson);
    data.recentSessions = Json::list(o, "recentSessions", &SessionSummary::fromJson);
    data.activity = Json::list(o, "activity", &ActivityPoint::fromJson);
    // Not shown on the dashboard, but a malformed one still rejects the answer.
    (void)Json::list(o, "certificates", &Certificate::fromJson);
    data.profileRejectionReason = Json::text(o, "profileRejectionReason");
    return data;
}

QVariantList DashboardData::upcomingContestsList() const { return variants(upcomingContests); }
QVariantList DashboardData::recentSessionsList() const { return variants(recentSessions); }
QVariantList DashboardData::activityList() const { return variants(activity); }

AppNotification AppNotification::fromJson(const Json::Object &o)
{
    AppNotification n;
    // An id may be of any JSON type: 7 becomes "7", and an explicit null gives "null", the same
    // text that an absent key leaves as the default.
    if (const auto *id = Json::find(o, "id"))
        n.id = Json::textForm(*id);
    n.type = Json::text(o, "type");
    n.title = Json::text(o, "title", {});
    n.body = Json::text(o, "body", {});
    n.read_at = Json::text(o, "read_at");
    n.created_at = Json::text(o, "created_at");
    return n;
}

NotificationFeed NotificationFeed::fromJson(const Json::Object &o)
{
    NotificationFeed feed;
    feed.data = Json::list(o, "data", &AppNotification::fromJson);
    return feed;
}

QVariantList NotificationFeed::dataList() const { return variants(data); }
