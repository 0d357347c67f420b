#pragma once

#include "data/models/AttendanceRecords.h"

#include <QAbstractListModel>
#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The numbers behind the two attendance charts. QML only draws them.
namespace AttendanceChart {

inline constexpr double fullBarHeight = 118;
inline constexpr double minBarHeight = 4;
inline constexpr double segmentGap = 2;

double easeOutCubic(double t);
// A day without worked_hours counts as 0.
double hoursOf(const AttendanceDay &day);
// The sum of all hours over the days that have more than 0; 0 when none has.
double averageHours(const QList<AttendanceDay> &days);
// A bar's height for its hours at the eased progress: 4 for a day without
// hours, else its share of fullHours (at most all of it) of 118 × progress,
// never below 4 nor above 118.
double barHeight(double hours, double fullHours, double progress);
// "—" for a day without hours, else hours × progress with one decimal.
QString barValue(double hours, double progress);

struct MonthEntry
{
    AttendanceStatus status;
    qint64 count;
};
// The month's statuses in chart order, only those with days.
QList<MonthEntry> monthEntries(const MonthStats &stats);
// Widths of the stacked bar's segments: the counts as weights over the width
// left by a gap between neighbours.
QList<double> segmentWidths(const QList<qint64> &counts, double width, double gap = segmentGap);

} // namespace AttendanceChart

// The weekly chart's bars, the days oldest first, as a list model: a bar
// reads only its own row, and a step of the grow-in changes the two roles
// that move (height and value) in one notice over all rows, so a frame costs
// one pass over the days however many there are.
class WeeklyHoursGeometry : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    // The overview's history, newest first.
    Q_PROPERTY(QVariantList days READ days WRITE setDays NOTIFY daysChanged)
    Q_PROPERTY(double fullHours READ fullHours WRITE setFullHours NOTIFY fullHoursChanged)
    // The animation's linear value, 0 to 1; the bars follow it eased out.
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(int count READ count NOTIFY daysChanged)
    Q_PROPERTY(QString averageText READ averageText NOTIFY daysChanged)

public:
    enum Role {
        LabelRole = Qt::UserRole + 1,
        ToneRole,
        WorkedRole, // whether the day has hours above 0
        BarHeightRole,
        ValueRole,
    };
    Q_ENUM(Role)

    explicit WeeklyHoursGeometry(QObject *parent = nullptr);

    QVariantList days() const { return m_daysValue; }
    void setDays(const QVariantList &days);
    void setDays(const QList<AttendanceDay> &newestFirst);
    double fullHours() const { return m_fullHours; }
    void setFullHours(double hours);
    double progress() const { return m_progress; }
    void setProgress(double progress);

    int count() const { return int(m_days.size()); }
    double average() const { return AttendanceChart::averageHours(m_days); }
    QString averageText() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void daysChanged();
    void fullHoursChanged();
    void progressChanged();

private:
    void moveBars();

    QVariantList m_daysValue;
    QList<AttendanceDay> m_days; // oldest first
    double m_fullHours = 10;
    double m_progress = 0;
    double m_eased = 0;
};

// The month chart: the kept statuses, their legend texts and the stacked
// bar's segment widths.
class MonthDistributionGeometry : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // A MonthStats; anything else counts as an empty month.
    Q_PROPERTY(QVariant stats READ statsValue WRITE setStatsValue NOTIFY statsChanged)
    Q_PROPERTY(double barWidth READ barWidth WRITE setBarWidth NOTIFY barWidthChanged)
    Q_PROPERTY(qint64 total READ total NOTIFY statsChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY statsChanged)
    Q_PROPERTY(int count READ count NOTIFY statsChanged)
    Q_PROPERTY(QStringList legend READ legend NOTIFY statsChanged)
    Q_PROPERTY(QVariantList colors READ colors NOTIFY statsChanged)
    Q_PROPERTY(QVariantList widths READ widths NOTIFY geometryChanged)

public:
    explicit MonthDistributionGeometry(QObject *parent = nullptr);

    MonthStats stats() const { return m_stats; }
    void setStats(const MonthStats &stats);
    QVariant statsValue() const { return QVariant::fromValue(m_stats); }
    void setStatsValue(const QVariant &stats);
    double barWidth() const { return m_barWidth; }
    void setBarWidth(double width);

    qint64 total() const;
    QString totalText() const;
    int count() const { return int(m_entries.size()); }
    // "Keldi · 18" per kept status.
    QStringList legend() const;
    QVariantList colors() const;
    QVariantList widths() const;

Q_SIGNALS:
    void statsChanged();
    void barWidthChanged();
    void geometryChanged();

private:
    MonthStats m_stats;
    QList<AttendanceChart::MonthEntry> m_entries;
    double m_barWidth = 0;
};
