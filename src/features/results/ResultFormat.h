#pragma once

#include "data/models/ContestRecords.h"
#include "data/models/SessionSummary.h"

#include <QColor>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// How results are written and coloured. Grades, percentages and scores come
// from the server; here they are only rounded, joined and toned.
namespace ResultFormat {

// Rounded half away from zero, with no decimals: 87.4 → "87", 87.5 → "88";
// "—" when absent.
QString whole(std::optional<double> value);
// whole() followed by "%", or "—".
QString percent(std::optional<double> value);
// "8/10" (the correct count is 0 when absent), or "—" without answers_count.
QString correctOfTotal(const SessionSummary &s);
// The result card's second line: finished_at and "8/10 to'g'ri", joined by
// " · ", each only when present.
QString cardSubtitle(const SessionSummary &s);
// The score header's pill: grade letter, " · ", grade label; a missing part
// stays empty.
QString headerPill(const SessionSummary &s);
// The percentage colour of a card and header: the grade's colour, Primary
// blue without a grade.
QColor percentColor(const SessionSummary &s);
// Competence bars: green from 85, blue from 65, amber below.
QColor indicatorTone(double percentage);
// The share of the bar that is filled, clamped to 0..1.
double barFill(double percentage);
// Grey while there is no violation, red from the first.
QColor cameraColor(qint64 violations);
// "7/10" only when both the score and its maximum are there.
QString oralScore(const OralAnswer &a);
QString objectionBadge(const QString &status);

// What QML draws, as plain maps.
QVariantMap card(const SessionSummary &s);
QVariantMap detail(const ResultDetail &d);
QVariantMap analysis(const AiAnalysis &a);

} // namespace ResultFormat
