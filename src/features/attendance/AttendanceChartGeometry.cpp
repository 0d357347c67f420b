#include "AttendanceChartGeometry.h"

#include "core/utils/DateText.h"
#include "core/utils/UiLanguage.h"

#include <QCoreApplication>
#include <QJSValue>

#include <algorithm>
#include <cmath>

namespace AttendanceChart {

QString shortDayName(const QString &name)
{
    return name.left(3);
}

double easeOutCubic(double t)
{
    const double u = 1.0 - std::clamp(t, 0.0, 1.0);
    return 1.0 - u * u * u;
}

double hoursOf(const AttendanceDay &day)
{
    return day.worked_hours.value_or(0.0);
}

double averageHours(const QList<AttendanceDay> &days)
{
    double sum = 0;
    int worked = 0;
    for (const AttendanceDay &day : days) {
        const double hours = hoursOf(day);
        if (hours > 0) {
            sum += hours;
            ++worked;
        }
    }
    return worked > 0 ? sum / worked : 0.0;
}

double barHeight(double hours, double fullHours, double progress)
{
    if (!(hours > 0))
        return minBarHeight;
    const double share = fullHours > 0 ? std::clamp(hours / fullHours, 0.0, 1.0) : 1.0;
    return std::clamp(share * fullBarHeight * progress, minBarHeight, fullBarHeight);
}

QString barValue(double hours, double progress)
{
    if (!(hours > 0))
        return QStringLiteral("—");
    return QString::number(hours * progress, 'f', 1);
}

QList<MonthEntry> monthEntries(const MonthStats &stats)
{
    QList<MonthEntry> entries;
    for (const auto &[status, count] : stats.distribution()) {
        if (count > 0)
            entries.append({status, count});
    }
    return entries;
}

QList<double> segmentWidths(const QList<qint64> &counts, double width, double gap)
{
    QList<double> widths;
    double total = 0;
    for (qint64 c : counts)
        total += double(std::max<qint64>(c, 0));
    if (counts.isEmpty() || total <= 0)
        return QList<double>(counts.size(), 0.0);
    const double free = std::max(0.0, width - gap * double(counts.size() - 1));
    for (qint64 c : counts)
        widths.append(free * double(std::max<qint64>(c, 0)) / total);
    return widths;
}

} // namespace AttendanceChart

// Day labels and texts are made again in a new language.
WeeklyHoursGeometry::WeeklyHoursGeometry(QObject *parent) : QObject(parent)
{
    connect(&UiLanguage::instance(), &UiLanguage::changed, this,
            &WeeklyHoursGeometry::daysChanged);
}

MonthDistributionGeometry::MonthDistributionGeometry(QObject *parent) : QObject(parent)
{
    connect(&UiLanguage::instance(), &UiLanguage::changed, this,
            &MonthDistributionGeometry::statsChanged);
}

void WeeklyHoursGeometry::setDays(const QVariantList &days)
{
    QList<AttendanceDay> list;
    list.reserve(days.size());
    for (const QVariant &v : days)
        list.append(v.value<AttendanceDay>());
    m_daysValue = days;
    std::reverse(list.begin(), list.end());
    m_days = std::move(list);
    Q_EMIT daysChanged();
    Q_EMIT progressChanged();
}

void WeeklyHoursGeometry::setDays(const QList<AttendanceDay> &newestFirst)
{
    QVariantList values;
    for (const AttendanceDay &day : newestFirst)
        values.append(QVariant::fromValue(day));
    setDays(values);
}

void WeeklyHoursGeometry::setFullHours(double hours)
{
    if (m_fullHours == hours)
        return;
    m_fullHours = hours;
    Q_EMIT daysChanged();
    Q_EMIT progressChanged();
}

void WeeklyHoursGeometry::setProgress(double progress)
{
    progress = std::clamp(progress, 0.0, 1.0);
    if (m_progress == progress)
        return;
    m_progress = progress;
    Q_EMIT progressChanged();
}

QString WeeklyHoursGeometry::averageText() const
{
    return QCoreApplication::translate("WeeklyHoursGeometry", "O'rtacha %1 s")
        .arg(QString::number(average(), 'f', 1));
}

QStringList WeeklyHoursGeometry::labels() const
{
    QStringList out;
    for (const AttendanceDay &day : m_days)
        out.append(DateText::shortDayName(day.day_name, day.iso));
    return out;
}

QVariantList WeeklyHoursGeometry::colors() const
{
    QVariantList out;
    for (const AttendanceDay &day : m_days)
        out.append(attendanceStatusColor(day.status));
    return out;
}

QVariantList WeeklyHoursGeometry::worked() const
{
    QVariantList out;
    for (const AttendanceDay &day : m_days)
        out.append(AttendanceChart::hoursOf(day) > 0);
    return out;
}

QVariantList WeeklyHoursGeometry::heights() const
{
    const double eased = AttendanceChart::easeOutCubic(m_progress);
    QVariantList out;
    for (const AttendanceDay &day : m_days)
        out.append(AttendanceChart::barHeight(AttendanceChart::hoursOf(day), m_fullHours, eased));
    return out;
}

QStringList WeeklyHoursGeometry::values() const
{
    const double eased = AttendanceChart::easeOutCubic(m_progress);
    QStringList out;
    for (const AttendanceDay &day : m_days)
        out.append(AttendanceChart::barValue(AttendanceChart::hoursOf(day), eased));
    return out;
}

void MonthDistributionGeometry::setStats(const MonthStats &stats)
{
    m_stats = stats;
    m_entries = AttendanceChart::monthEntries(stats);
    Q_EMIT statsChanged();
    Q_EMIT geometryChanged();
}

void MonthDistributionGeometry::setStatsValue(const QVariant &stats)
{
    QVariant value = stats;
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    if (value.metaType() == QMetaType::fromType<MonthStats>()) {
        setStats(value.value<MonthStats>());
        return;
    }
    // QML may hand the record over as a plain map of its fields.
    const QVariantMap map = value.toMap();
    MonthStats read;
    read.present = map.value(QStringLiteral("present")).toLongLong();
    read.late = map.value(QStringLiteral("late")).toLongLong();
    read.absent = map.value(QStringLiteral("absent")).toLongLong();
    read.half_day = map.value(QStringLiteral("half_day")).toLongLong();
    read.excused = map.value(QStringLiteral("excused")).toLongLong();
    setStats(read);
}

void MonthDistributionGeometry::setBarWidth(double width)
{
    if (m_barWidth == width)
        return;
    m_barWidth = width;
    Q_EMIT barWidthChanged();
    Q_EMIT geometryChanged();
}

qint64 MonthDistributionGeometry::total() const
{
    qint64 sum = 0;
    for (const auto &entry : m_entries)
        sum += entry.count;
    return sum;
}

QString MonthDistributionGeometry::totalText() const
{
    return QCoreApplication::translate("MonthDistributionGeometry", "%n kun", nullptr, int(total()));
}

QStringList MonthDistributionGeometry::legend() const
{
    QStringList out;
    for (const auto &entry : m_entries)
        out.append(attendanceStatusLabel(entry.status) + QStringLiteral(" · ") +
                   QString::number(entry.count));
    return out;
}

QVariantList MonthDistributionGeometry::colors() const
{
    QVariantList out;
    for (const auto &entry : m_entries)
        out.append(attendanceStatusColor(entry.status));
    return out;
}

QVariantList MonthDistributionGeometry::widths() const
{
    QList<qint64> counts;
    for (const auto &entry : m_entries)
        counts.append(entry.count);
    QVariantList out;
    for (double w : AttendanceChart::segmentWidths(counts, m_barWidth))
        out.append(w);
    return out;
}
