/*
 * Turns attendance records into the numbers and texts that two charts draw: a bar per day and a
 * segmented bar for the month. The free functions hold the arithmetic, and the two classes keep
 * the input and expose results to QML. For the days, progress is eased once and then scales both
 * bar height and printed value. For the month, zero counts are dropped first, so legend, colors
 * and widths share one order. Signals are split so that a moving animation or a resize refreshes
 * just what depends on it.
 */
#include "AttendanceChartGeometry.h"

#include "core/utils/NumberText.h"
#include "core/utils/DateText.h"
#include "core/utils/UiLanguage.h"

#include <QCoreApplication>
#include <QJSValue>

#include <algorithm>
#include <cmath>

namespace AttendanceChart {

// Starts fast and slows towards the end: t = 0.5 gives 1 - 0.5³ = 0.875. Input outside 0 to 1 is
// clamped, so the result stays in that range too.
double easeOutCubic(double t)
{
    const double u = 1.0 - std::clamp(t, 0.0, 1.0);
    return 1.0 - u * u * u;
}

double hoursOf(const AttendanceDay &day)
{
    // A day without recorded hours counts as 0 and is then treated as not worked.
    return day.worked_hours.value_or(0.0);
}

// Averages over worked days, not calendar days: 8, 0 and 6 hours give 14 / 2 = 7. With no worked
// day the result is 0, which also avoids a division by zero.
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
    // Written as a negation so that NaN is caught along with zero and negative hours.
    if (!(hours > 0))
        return minBarHeight;
    // Hours beyond the full day do not make the bar taller. With fullHours = 8, 6 hours give a
    // share of 0.75, and at progress 0.5 the bar is 0.375 of fullBarHeight. A fullHours of zero or
    // less counts any worked day as full.
    const double share = fullHours > 0 ? std::clamp(hours / fullHours, 0.0, 1.0) : 1.0;
    return std::clamp(share * fullBarHeight * progress, minBarHeight, fullBarHeight);
}

QString barValue(double hours, double progress)
{
    if (!(hours > 0))
        return QStringLiteral("—");
    // The printed number grows with the bar: 8 hours at progress 0.875 show 7 hours, to one
    // decimal.
    return NumberText::decimal(hours * progress, 1);
}

QList<MonthEntry> monthEntries(const MonthStats &stats)
{
    QList<MonthEntry> entries;
    for (const auto &[status, count] : stats.distribution()) {
        // A status without days gets no entry; otherwise it would take up a gap in the bar and a
        // line in the legend.
        if (count > 0)
            entries.append({status, count});
    }
    return entries;
}

// Shares the width left after the gaps in proportion to the counts: 3 and 1 in a width of 102 with
// a gap of 2 leave 100, split into 75 and 25. The result has one width per count, in the same
// order, and negative counts are taken as 0.
QList<double> segmentWidths(const QList<qint64> &counts, double width, double gap)
{
    QList<double> widths;
    double total = 0;
    for (qint64 c : counts)
        total += double(std::max<qint64>(c, 0));
    // Nothing to share out: zero widths keep the result as long as the input and avoid dividing by
    // a total of 0.
    if (counts.isEmpty() || total <= 0)
        return QList<double>(counts.size(), 0.0);
    // There is one gap fewer than there are segments. When the gaps alone exceed the width, the
    // segments shrink to 0 instead of going negative.
    const double free = std::max(0.0, width - gap * double(counts.size() - 1));
    for (qint64 c : counts)
        widths.append(free * double(std::max<qint64>(c, 0)) / total);
    return widths;
}

} // namespace AttendanceChart

// Day labels and texts are made again in a new language.
WeeklyHoursGeometry::WeeklyHoursGeometry(QObject *parent) : QAbstractListModel(parent)
{
    // Only the label role is announced for the rows, so views keep their delegates and the bars do
    // not restart. An empty model has no last row to name, hence the check.
    connect(&UiLanguage::instance(), &UiLanguage::changed, this, [this] {
        Q_EMIT daysChanged();
        if (!m_days.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_days.size()) - 1), {LabelRole});
    });
}

MonthDistributionGeometry::MonthDistributionGeometry(QObject *parent) : QObject(parent)
{
    // The texts depend on the language but the segment widths do not, so geometryChanged is not
    // sent.
    connect(&UiLanguage::instance(), &UiLanguage::changed, this,
            &MonthDistributionGeometry::statsChanged);
}

void WeeklyHoursGeometry::setDays(const QVariantList &days)
{
    QList<AttendanceDay> list;
    list.reserve(days.size());
    for (const QVariant &v : days)
        list.append(v.value<AttendanceDay>());
    // Input arrives newest first; reversing puts the oldest day in row 0. m_daysValue keeps the
    // order the caller gave.
    std::reverse(list.begin(), list.end());
    // The new list is finished before the reset begins, so views are notified around nothing more
    // than the two assignments.
    beginResetModel();
    m_daysValue = days;
    m_days = std::move(list);
    endResetModel();
    Q_EMIT daysChanged();
}

void WeeklyHoursGeometry::setDays(const QList<AttendanceDay> &newestFirst)
{
    QVariantList values;
    values.reserve(newestFirst.size());
    for (const AttendanceDay &day : newestFirst)
        values.append(QVariant::fromValue(day));
    // Goes through the QVariantList overload, so that both stored forms are set in one place.
    setDays(values);
}

void WeeklyHoursGeometry::setFullHours(double hours)
{
    if (m_fullHours == hours)
        return;
    m_fullHours = hours;
    Q_EMIT fullHoursChanged();
    moveBars();
}

void WeeklyHoursGeometry::setProgress(double progress)
{
    // Clamped before the comparison, so a value such as 1.2 arriving after 1.0 counts as no change
    // and sends no signal.
    progress = std::clamp(progress, 0.0, 1.0);
    if (m_progress == progress)
        return;
    m_progress = progress;
    // Computed once per step, because data() reads it for the height and the value of each bar.
    m_eased = AttendanceChart::easeOutCubic(progress);
    Q_EMIT progressChanged();
    moveBars();
}

void WeeklyHoursGeometry::moveBars()
{
    if (m_days.isEmpty())
        return;
    // Label, tone and worked do not depend on progress or full hours, so they are left out of an
    // update that runs on each animation step.
    Q_EMIT dataChanged(index(0), index(int(m_days.size()) - 1), {BarHeightRole, ValueRole});
}

QString WeeklyHoursGeometry::averageText() const
{
    return QCoreApplication::translate("WeeklyHoursGeometry", "O'rtacha %1 s")
        .arg(NumberText::decimal(average(), 1));
}

int WeeklyHoursGeometry::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent means a row is being asked for children, and it has none.
    return parent.isValid() ? 0 : int(m_days.size());
}

QVariant WeeklyHoursGeometry::data(const QModelIndex &index, int role) const
{
    // Rejects an index that is invalid, out of range, from another model or with a parent, so the
    // at() below stays within the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const AttendanceDay &day = m_days.at(index.row());
    const double hours = AttendanceChart::hoursOf(day);
    switch (role) {
    case LabelRole:
        return DateText::shortDayName(day.day_name, day.iso);
    case ToneRole:
        return attendanceStatusColor(day.status);
    case WorkedRole:
        return hours > 0;
    case BarHeightRole:
        return AttendanceChart::barHeight(hours, m_fullHours, m_eased);
    case ValueRole:
        return AttendanceChart::barValue(hours, m_eased);
    default:
        return {};
    }
}

QHash<int, QByteArray> WeeklyHoursGeometry::roleNames() const
{
    return {{LabelRole, "label"},
            {ToneRole, "tone"},
            {WorkedRole, "worked"},
            {BarHeightRole, "barHeight"},
            {ValueRole, "value"}};
}

void MonthDistributionGeometry::setStats(const MonthStats &stats)
{
    m_stats = stats;
    // The entries must be rebuilt before the signals go out, since legend(), colors(), widths()
    // and total() read them and not m_stats.
    m_entries = AttendanceChart::monthEntries(stats);
    Q_EMIT statsChanged();
    Q_EMIT geometryChanged();
}

void MonthDistributionGeometry::setStatsValue(const QVariant &stats)
{
    // QML may wrap the value in a QJSValue. It has to be unwrapped first, or the type check below
    // would not recognise a MonthStats inside it.
    QVariant value = stats;
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    if (value.metaType() == QMetaType::fromType<MonthStats>()) {
        setStats(value.value<MonthStats>());
        return;
    }
    // QML may hand the record over as a plain map of its fields.
    const QVariantMap map = value.toMap();
    // A missing key reads as 0, so an empty or unrelated value ends as a month with no entries.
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
    // The width affects the segments alone, so the entries and statsChanged are left out.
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
    // %n lets the translation choose the plural form for the count; translate() takes it as an
    // int, hence the cast.
    return QCoreApplication::translate("MonthDistributionGeometry", "%n kun", nullptr, int(total()));
}

// Entry i here belongs to color i and width i, because the three lists walk m_entries in the same
// order.
QStringList MonthDistributionGeometry::legend() const
{
    QStringList out;
    for (const auto &entry : m_entries)
        out.append(attendanceStatusLabel(entry.status) + QStringLiteral(" · ") +
                   NumberText::whole(entry.count));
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
    // Recomputed from the current bar width on each read; nothing is cached, so there is no stale
    // geometry to clear.
    for (double w : AttendanceChart::segmentWidths(counts, m_barWidth))
        out.append(w);
    return out;
}
