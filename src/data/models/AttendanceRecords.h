#pragma once

#include "data/models/AccountRecords.h"
#include "data/models/JsonRead.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>

namespace AttendanceStatusNs {
Q_NAMESPACE
// How the server counted a day, in this order.
enum class AttendanceStatus { present, late, absent, halfDay, excused };
Q_ENUM_NS(AttendanceStatus)
} // namespace AttendanceStatusNs
using AttendanceStatusNs::AttendanceStatus;

// Exact comparison; anything else, absent or null gives absent.
AttendanceStatus attendanceStatusFrom(const std::optional<QString> &text);
AttendanceStatus attendanceStatusFrom(std::optional<std::string_view> text);
// The legend label of the month chart ("Keldi" …).
QString attendanceStatusLabel(AttendanceStatus status);
QColor attendanceStatusColor(AttendanceStatus status);

// One calendar day of the user. Dates and times are the server's display
// texts, already in the chosen language.
struct AttendanceDay
{
    Q_GADGET
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString day_name MEMBER day_name)
    Q_PROPERTY(QVariant check_in_at READ checkInAtValue)
    Q_PROPERTY(QVariant check_out_at READ checkOutAtValue)
    Q_PROPERTY(AttendanceStatusNs::AttendanceStatus status MEMBER status)
    Q_PROPERTY(QColor statusColor READ statusColor)
    Q_PROPERTY(QString status_label MEMBER status_label)
    Q_PROPERTY(QVariant worked_hours READ workedHoursValue)
public:
    QString date;
    QString day_name;
    QString iso; // the same day as an ISO date, for the short weekday label
    std::optional<QString> check_in_at;
    std::optional<QString> check_out_at;
    AttendanceStatus status = AttendanceStatus::absent;
    QString status_label;
    std::optional<double> worked_hours;

    static AttendanceDay fromJson(const Json::Object &o);

    QVariant checkInAtValue() const { return Json::toVariant(check_in_at); }
    QVariant checkOutAtValue() const { return Json::toVariant(check_out_at); }
    QColor statusColor() const { return attendanceStatusColor(status); }
    QVariant workedHoursValue() const { return Json::toVariant(worked_hours); }
    bool operator==(const AttendanceDay &) const = default;
};

// The organisation's attendance rules as they concern this user.
struct AttendanceSettings
{
    Q_GADGET
    Q_PROPERTY(bool require_face_verification MEMBER require_face_verification)
public:
    bool require_face_verification = false;

    static AttendanceSettings fromJson(const Json::Object &o);
    bool operator==(const AttendanceSettings &) const = default;
};

// The current month's day counts.
struct MonthStats
{
    Q_GADGET
    Q_PROPERTY(qint64 present MEMBER present)
    Q_PROPERTY(qint64 late MEMBER late)
    Q_PROPERTY(qint64 absent MEMBER absent)
    Q_PROPERTY(qint64 half_day MEMBER half_day)
    Q_PROPERTY(qint64 excused MEMBER excused)
public:
    qint64 present = 0;
    qint64 late = 0;
    qint64 absent = 0;
    qint64 half_day = 0;
    qint64 excused = 0;

    static MonthStats fromJson(const Json::Object &o);

    // All five statuses in chart order: present, late, halfDay, excused, absent.
    QList<std::pair<AttendanceStatus, qint64>> distribution() const;
    bool operator==(const MonthStats &) const = default;
};

// The attendance overview.
struct AttendanceData
{
    Q_GADGET
    Q_PROPERTY(bool hasToday READ hasToday)
    Q_PROPERTY(QVariant today READ todayValue)
    Q_PROPERTY(QVariantList history READ historyList)
    Q_PROPERTY(MonthStats month_stats MEMBER month_stats)
    Q_PROPERTY(AttendanceSettings settings MEMBER settings)
    Q_PROPERTY(FaceId face_id MEMBER face_id)
public:
    std::optional<AttendanceDay> today;
    QList<AttendanceDay> history; // newest first, as the server sends it
    MonthStats month_stats;
    AttendanceSettings settings;
    FaceId face_id;

    static AttendanceData fromJson(const Json::Object &o);

    bool hasToday() const { return today.has_value(); }
    QVariant todayValue() const { return Json::toVariant(today); }
    QVariantList historyList() const;
    bool operator==(const AttendanceData &) const = default;
};
