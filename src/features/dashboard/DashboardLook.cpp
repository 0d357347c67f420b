#include "DashboardLook.h"

#include "core/utils/DateText.h"
#include "theme/Palette.h"
#include "data/models/ContestRecords.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

namespace DashboardLook {

QString badgeText(qint64 count)
{
    if (count <= 0)
        return {};
    if (count >= 10)
        return QStringLiteral("9+");
    return QString::number(count);
}

QString wholeNumber(double value)
{
    return QString::number(std::llround(value));
}

QString rankText(std::optional<qint64> rank)
{
    return rank ? QStringLiteral("#") + QString::number(*rank) : QStringLiteral("—");
}

QList<DashboardBar> bars(const QList<ActivityPoint> &points)
{
    qint64 max = 1;
    for (const ActivityPoint &p : points)
        max = std::max(max, p.tests);
    QList<DashboardBar> out;
    out.reserve(points.size());
    for (const ActivityPoint &p : points) {
        const double height = std::clamp(double(p.tests) * barMax / double(max), barMin, barMax);
        out.append({DateText::shortDayLabel(p.date, p.iso), height, p.tests >= 1});
    }
    return out;
}

DashboardContestTile contestTile(const ContestSummary &contest)
{
    return {contest.title, contest.start_at ? DateText::dateTime(*contest.start_at) : contest.status_label,
            applicationStatusLabel(contest.application_status),
            applicationStatusColor(contest.application_status)};
}

DashboardResultTile resultTile(const SessionSummary &session)
{
    DashboardResultTile tile;
    tile.id = session.id;
    tile.letter = gradeLetter(session.grade);
    tile.color = session.grade ? gradeColor(session.grade) : Palette::slate400;
    tile.title = session.grade_label.value_or(QCoreApplication::translate("DashboardLook", "Natija"));
    tile.subtitle = DateText::dateTime(session.finished_at.value_or(QString()));
    tile.percentText = session.percentage ? wholeNumber(*session.percentage) + QLatin1Char('%')
                                          : QString();
    tile.percentColor = session.grade ? gradeColor(session.grade) : Palette::primary;
    return tile;
}

} // namespace DashboardLook

QString DashboardView::avgScoreText() const
{
    return DashboardLook::wholeNumber(data.stats.avg_score);
}

QString DashboardView::rankText() const
{
    return DashboardLook::rankText(data.stats.rank);
}

QVariantList DashboardView::bars() const
{
    QVariantList out;
    for (const DashboardBar &bar : DashboardLook::bars(data.activity))
        out.append(QVariant::fromValue(bar));
    return out;
}

QVariantList DashboardView::contests() const
{
    QVariantList out;
    for (const ContestSummary &c : data.upcomingContests)
        out.append(QVariant::fromValue(DashboardLook::contestTile(c)));
    return out;
}

QVariantList DashboardView::results() const
{
    QVariantList out;
    for (const SessionSummary &s : data.recentSessions)
        out.append(QVariant::fromValue(DashboardLook::resultTile(s)));
    return out;
}
