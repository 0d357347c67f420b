/*
 * Value types for the dashboard and the notification feed, filled by their static fromJson and
 * readable from QML as gadgets. Plain fields are exposed directly as MEMBER properties. Optional
 * fields and lists go through getters instead, which turn a missing value into an invalid QVariant
 * and a typed list into a QVariantList. The property names are what QML looks up at run time, so
 * renaming one needs the same change in every binding that uses it.
 */
#pragma once

#include "data/models/AccountRecords.h"
#include "data/models/JsonRead.h"
#include "data/models/SessionSummary.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

// The dashboard's three statistics.
struct DashboardStats
{
    // A gadget has properties but no signals, so a binding is not told when a field changes; the
    // holder has to replace or announce the whole value.
    Q_GADGET
    Q_PROPERTY(qint64 tests_count MEMBER tests_count)
    Q_PROPERTY(double avg_score MEMBER avg_score)
    Q_PROPERTY(QVariant rank READ rankValue)
public:
    // Also the value read from an absent or null key.
    qint64 tests_count = 0;
    double avg_score = 0.0;
    // None for an absent or null rank, which keeps "not ranked" apart from a rank of 0.
    std::optional<qint64> rank;

    static DashboardStats fromJson(const Json::Object &o);
    QVariant rankValue() const { return Json::toVariant(rank); }
    // Compares each member, so a newly added field takes part without a change here; avg_score has
    // to match exactly.
    bool operator==(const DashboardStats &) const = default;
};

// One day of the activity chart.
struct ActivityPoint
{
    Q_GADGET
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(qint64 tests MEMBER tests)
public:
    // Kept as the text that arrived, neither parsed nor checked; empty when the key is absent or
    // null.
    QString date;
    qint64 tests = 0;

    static ActivityPoint fromJson(const Json::Object &o);
    bool operator==(const ActivityPoint &) const = default;
};

// One upcoming contest on the dashboard.
struct ContestSummary
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString status_label MEMBER status_label)
    Q_PROPERTY(QVariant start_at READ startAtValue)
    Q_PROPERTY(QVariant application_status READ applicationStatusValue)
public:
    QString title;
    QString status_label;
    // Not parsed as a time: any text is accepted, and none means absent or null.
    std::optional<QString> start_at;
    // "approved", "pending", "rejected"; none when the user has not applied.
    std::optional<QString> application_status;

    static ContestSummary fromJson(const Json::Object &o);
    QVariant startAtValue() const { return Json::toVariant(start_at); }
    QVariant applicationStatusValue() const { return Json::toVariant(application_status); }
    bool operator==(const ContestSummary &) const = default;
};

// The dashboard answer. Its own keys are camel case, unlike the objects inside.
struct DashboardData
{
    Q_GADGET
    Q_PROPERTY(ProfileStatusNs::ProfileStatus profileStatus MEMBER profileStatus)
    Q_PROPERTY(DashboardStats stats MEMBER stats)
    Q_PROPERTY(QVariantList upcomingContests READ upcomingContestsList)
    Q_PROPERTY(QVariantList recentSessions READ recentSessionsList)
    Q_PROPERTY(QVariantList activity READ activityList)
    Q_PROPERTY(QVariant profileRejectionReason READ profileRejectionReasonValue)
public:
    // Stands only for a default-constructed record, since fromJson overwrites it with the result
    // of profileStatusFrom even when the key is absent.
    ProfileStatus profileStatus = ProfileStatus::draft;
    DashboardStats stats;
    QList<ContestSummary> upcomingContests;
    QList<SessionSummary> recentSessions;
    QList<ActivityPoint> activity;
    std::optional<QString> profileRejectionReason;

    static DashboardData fromJson(const Json::Object &o);

    // Each call builds a new list, so code that reads the property inside a loop copies all the
    // items again on every pass; take it once into a variable.
    QVariantList upcomingContestsList() const;
    QVariantList recentSessionsList() const;
    QVariantList activityList() const;
    QVariant profileRejectionReasonValue() const { return Json::toVariant(profileRejectionReason); }
    bool operator==(const DashboardData &) const = default;
};

// One notification of the feed.
struct AppNotification
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QVariant type READ typeValue)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString body MEMBER body)
    Q_PROPERTY(QVariant read_at READ readAtValue)
    Q_PROPERTY(bool isRead READ isRead)
    Q_PROPERTY(QVariant created_at READ createdAtValue)
public:
    // Matches Json::textForm of a JSON null, so an absent id and a null id compare equal.
    QString id = QStringLiteral("null");
    std::optional<QString> type;
    QString title;
    QString body;
    // Decides isRead, so it has to stay optional: replacing none with an empty text would mark the
    // notification as read.
    std::optional<QString> read_at;
    std::optional<QString> created_at;

    static AppNotification fromJson(const Json::Object &o);

    QVariant typeValue() const { return Json::toVariant(type); }
    QVariant readAtValue() const { return Json::toVariant(read_at); }
    // Any read_at, even an empty text, means read.
    bool isRead() const { return read_at.has_value(); }
    QVariant createdAtValue() const { return Json::toVariant(created_at); }
    bool operator==(const AppNotification &) const = default;
};

// The notification list, newest first as the server orders it.
struct NotificationFeed
{
    Q_GADGET
    Q_PROPERTY(QVariantList data READ dataList)
public:
    // Keeps the order of the JSON array; nothing here sorts it.
    QList<AppNotification> data;

    static NotificationFeed fromJson(const Json::Object &o);
    QVariantList dataList() const;
    bool operator==(const NotificationFeed &) const = default;
};
