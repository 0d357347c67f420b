/*
 * Turns loaded dashboard records into the texts, colours and bar heights that QML draws. The
 * DashboardLook functions keep no state and work only on their arguments. The DashboardView
 * methods feed them the view's own data at each property read, so the bar and row lists are built
 * anew every time. Lists leave here as QVariants, which is how QML receives the gadget types.
 */
#include "DashboardLook.h"

#include "core/utils/NumberText.h"
#include "theme/Palette.h"
#include "data/models/ContestRecords.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace DashboardLook {

QString badgeText(qint64 count)
{
    if (count <= 0)
        return {};
    if (count >= 10)
        return NumberText::whole(9) + QLatin1Char('+');
    return NumberText::whole(count);
}

QString wholeNumber(double value)
{
    return NumberText::whole(std::llround(value));
}

QString rankText(std::optional<qint64> rank)
{
    return rank ? QStringLiteral("#") + NumberText::whole(*rank) : QStringLiteral("—");
}

QList<DashboardBar> bars(const QList<ActivityPoint> &points)
{
    // Starts at 1, not 0, so that a list of days without tests does not divide by zero below.
    qint64 max = 1;
    for (const ActivityPoint &p : points)
        max = std::max(max, p.tests);
    QList<DashboardBar> out;
    out.reserve(points.size());
    for (const ActivityPoint &p : points) {
        // With a busiest day of 31 tests, 31 gives 62, and 1 gives 2, which is raised to 4, the
        // same height as a day with 0. Only the active flag tells those two apart.
        const double height = std::clamp(double(p.tests) * barMax / double(max), barMin, barMax);
        out.append({p.date, height, p.tests >= 1});
    }
    return out;
}

DashboardContestTile contestTile(const ContestSummary &contest)
{
    // The values follow the member order of DashboardContestTile; title, subtitle and label are
    // all strings, so a swap would still compile.
    return {contest.title, contest.start_at.value_or(contest.status_label),
            applicationStatusLabel(contest.application_status),
            applicationStatusColor(contest.application_status)};
}

DashboardResultTile resultTile(const SessionSummary &session)
{
    DashboardResultTile tile;
    tile.id = session.id;
    tile.letter = gradeLetter(session.grade);
    // Without a grade the letter falls back to slate, while the percentage below falls back to the
    // primary colour.
    tile.color = session.grade ? gradeColor(session.grade) : Palette::slate400;
    tile.title = session.grade_label.value_or(QCoreApplication::translate("DashboardLook", "Natija"));
    tile.subtitle = session.finished_at.value_or(QString());
    // Tests whether a percentage is present, not its value: a result of 0 still shows its figure,
    // and a missing one leaves the text empty.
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

QVariantList DashboardView::rows() const
{
    // Each tile is followed by 8; the contests end with 8 more.
    const auto row = [](const char *kind, QVariant tile, double gapAfter) {
        return QVariant::fromValue(DashboardRow{QString::fromLatin1(kind), std::move(tile), gapAfter});
    };
    QVariantList out;
    // Room for the tiles plus the head and two headings; an empty section adds no heading and
    // leaves its place unused.
    out.reserve(data.upcomingContests.size() + data.recentSessions.size() + 3);
    out.append(row("head", {}, 0));
    if (!data.upcomingContests.isEmpty()) {
        out.append(row("contestsHeader", {}, 0));
        const qsizetype count = data.upcomingContests.size();
        for (qsizetype i = 0; i < count; ++i)
            out.append(row("contest",
                           QVariant::fromValue(DashboardLook::contestTile(data.upcomingContests[i])),
                           i + 1 < count ? 8 : 16));
    }
    if (!data.recentSessions.isEmpty()) {
        out.append(row("resultsHeader", {}, 0));
        for (const SessionSummary &s : data.recentSessions)
            out.append(row("result", QVariant::fromValue(DashboardLook::resultTile(s)), 8));
    }
    return out;
}
