/*
 * Reads the attendance answer and maps day statuses to their labels and colours.
 * AttendanceData::fromJson is the entry point: it reads today and each history entry through
 * AttendanceDay, then the month counts, the settings and the face state. The status table serves
 * parsing by search and labelling by index, while colours come from a switch. Parts that are
 * missing keep the defaults of their records.
 */
#include "data/models/AttendanceRecords.h"

#include "theme/Palette.h"

#include <QCoreApplication>

#include <array>

namespace {

// One status with its text in two encodings, one for each overload of attendanceStatusFrom. Both
// must be changed together, or the overloads would disagree.
struct StatusEntry
{
    AttendanceStatus status;
    const char16_t *text;
    const char *raw; // the same text, as it stands in the answer
    // The untranslated source text: QT_TRANSLATE_NOOP only marks it for the translation tools, and
    // attendanceStatusLabel translates it later.
    const char *label;
};

// In declaration order, so an entry is found by its value's index.
constexpr std::array<StatusEntry, 5> kStatuses{{
    {AttendanceStatus::present, u"present", "present", QT_TRANSLATE_NOOP("AttendanceStatus", "Keldi")},
    {AttendanceStatus::late, u"late", "late", QT_TRANSLATE_NOOP("AttendanceStatus", "Kechikdi")},
    {AttendanceStatus::absent, u"absent", "absent", QT_TRANSLATE_NOOP("AttendanceStatus", "Kelmadi")},
    {AttendanceStatus::halfDay, u"half_day", "half_day", QT_TRANSLATE_NOOP("AttendanceStatus", "Yarim kun")},
    {AttendanceStatus::excused, u"excused", "excused", QT_TRANSLATE_NOOP("AttendanceStatus", "Sababli")},
}};

} // namespace

AttendanceStatus attendanceStatusFrom(const std::optional<QString> &text)
{
    if (text) {
        for (const auto &entry : kStatuses) {
            if (*text == QStringView(entry.text))
                return entry.status;
        }
    }
    return AttendanceStatus::absent;
}

// Compares the raw bytes of the answer, so reading a long history needs no QString per status.
// "half_day" gives halfDay, while "Late" matches no row and gives absent.
AttendanceStatus attendanceStatusFrom(std::optional<std::string_view> text)
{
    if (text) {
        for (const auto &entry : kStatuses) {
            if (*text == entry.raw)
                return entry.status;
        }
    }
    return AttendanceStatus::absent;
}

QString attendanceStatusLabel(AttendanceStatus status)
{
    // Translated on each call, so the label follows a language change. The status must be a
    // declared value, since it indexes the table unchecked, and the context string must match the
    // one in the table's markers.
    return QCoreApplication::translate("AttendanceStatus", kStatuses[size_t(status)].label);
}

QColor attendanceStatusColor(AttendanceStatus status)
{
    // There is no default case, which lets compilers warn when a new status is added without a
    // colour.
    switch (status) {
    case AttendanceStatus::present:
        return Palette::success;
    case AttendanceStatus::late:
        return Palette::warning;
    case AttendanceStatus::absent:
        return Palette::danger;
    case AttendanceStatus::halfDay:
        return Palette::teal;
    case AttendanceStatus::excused:
        return Palette::brightBlue;
    }
    // Reached only by a value outside the enum, which gets the colour of absent.
    return Palette::danger;
}

AttendanceDay AttendanceDay::fromJson(const Json::Object &o)
{
    (void)Json::number(o, "id");

    AttendanceDay day;
    day.iso = Json::text(o, "iso", {});
    day.date = Json::text(o, "date", {});
    day.day_name = Json::text(o, "day_name", {});
    day.check_in_at = Json::text(o, "check_in_at");
    day.check_out_at = Json::text(o, "check_out_at");
    // Takes the string_view overload; a day without a known status therefore counts as absent.
    day.status = attendanceStatusFrom(Json::textView(o, "status"));
    day.status_label = Json::text(o, "status_label", {});
    // Stays unset when the answer gives no hours, which keeps "not known" apart from 0 hours.
    day.worked_hours = Json::number(o, "worked_hours");
    (void)Json::flag(o, "face_verified");
    return day;
}

AttendanceSettings AttendanceSettings::fromJson(const Json::Object &o)
{
    AttendanceSettings settings;
    settings.require_face_verification = Json::flag(o, "require_face_verification", false);
    // The working times are checked but not kept, as AttendanceSettings has no field for them.
    Json::expectText(o, "work_start_time");
    Json::expectText(o, "work_end_time");
    (void)Json::flag(o, "require_location");
    return settings;
}

MonthStats MonthStats::fromJson(const Json::Object &o)
{
    MonthStats stats;
    // A count missing from the answer becomes 0, so distribution can use the numbers without
    // further checks.
    stats.present = Json::integer(o, "present", 0);
    stats.late = Json::integer(o, "late", 0);
    stats.absent = Json::integer(o, "absent", 0);
    stats.half_day = Json::integer(o, "half_day", 0);
    stats.excused = Json::integer(o, "excused", 0);
    (void)Json::number(o, "total_days");
    (void)Json::number(o, "worked_hours");
    return stats;
}

// Pairs each count with its status, so a caller can fetch label and colour from the same entry.
// Zero counts are kept: the list has five entries even for an empty month.
QList<std::pair<AttendanceStatus, qint64>> MonthStats::distribution() const
{
    // Absent last: the month chart's segment and legend order.
    return {
        {AttendanceStatus::present, present},
        {AttendanceStatus::late, late},
        {AttendanceStatus::halfDay, half_day},
        {AttendanceStatus::excused, excused},
        {AttendanceStatus::absent, absent},
    };
}

AttendanceData AttendanceData::fromJson(const Json::Object &o)
{
    AttendanceData data;
    // Unlike the other objects, a today of the wrong type means no record.
    if (const auto *today = Json::find(o, "today"); today && today->is_object())
        data.today = AttendanceDay::fromJson(today->get_object());
    data.history = Json::list(o, "history", &AttendanceDay::fromJson);
    // Without this object the counts stay 0; without settings below, face verification stays not
    // required.
    if (const auto *month = Json::object(o, "month_stats"))
        data.month_stats = MonthStats::fromJson(*month);
    if (const auto *settings = Json::object(o, "settings"))
        data.settings = AttendanceSettings::fromJson(*settings);
    // The pointer may be null here; FaceId::fromJson then returns an unregistered state.
    data.face_id = FaceId::fromJson(Json::object(o, "face_id"));
    return data;
}

// Wraps a copy of each day in a QVariant so that QML can walk the list. The list is built anew on
// each call, so callers that read it repeatedly should hold on to the result.
QVariantList AttendanceData::historyList() const
{
    QVariantList out;
    out.reserve(history.size());
    for (const auto &day : history)
        out.append(QVariant::fromValue(day));
    return out;
}
