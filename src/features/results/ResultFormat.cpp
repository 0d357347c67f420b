/*
 * Turns result records into the texts, colours and maps that the result screens draw. Small
 * helpers format one value each; card(), detail() and analysis() collect their output under string
 * keys, together with translated captions. No state is kept between calls. Absent optionals become
 * a dash, an empty text or a fallback, depending on the field, and detail() adds flags that tell
 * the view whether certain parts have content.
 */
#include "ResultFormat.h"

#include "core/utils/NumberText.h"
#include "theme/Palette.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace ResultFormat {

namespace {

// One figure with its caption and colour; detail() builds the benchmark and answers rows from
// these.
QVariantMap metric(const QString &value, const QString &caption, const QColor &color)
{
    return {{QStringLiteral("value"), value},
            {QStringLiteral("caption"), caption},
            {QStringLiteral("color"), color}};
}

QVariantMap section(const QString &title, const QString &icon, const QColor &color,
                    const QStringList &bullets)
{
    return {{QStringLiteral("title"), title},
            {QStringLiteral("icon"), icon},
            {QStringLiteral("color"), color},
            {QStringLiteral("bullets"), bullets}};
}

} // namespace

// NaN and infinity get the same dash as an absent value, so they never reach the rounding.
QString whole(std::optional<double> value)
{
    if (!value || !std::isfinite(*value))
        return QStringLiteral("—");
    const double rounded = std::round(*value);
    // -0.4 rounds to a negative zero.
    return NumberText::decimal(rounded, 0);
}

// Recognises the missing value by comparing with the dash that whole() returns, so that no "%"
// follows it. The two literals must stay the same.
QString percent(std::optional<double> value)
{
    const QString text = whole(value);
    return text == u"—" ? text : text + QLatin1Char('%');
}

// Only an absent total gives the dash; a total of 0 is present and is written out.
QString correctOfTotal(const SessionSummary &s)
{
    if (!s.answers_count)
        return QStringLiteral("—");
    return NumberText::whole(s.correct_answers_count.value_or(0)) + QLatin1Char('/') +
           NumberText::whole(*s.answers_count);
}

// Joining a list puts the separator only between parts that exist: one part stands alone, and no
// parts give an empty string.
QString cardSubtitle(const SessionSummary &s)
{
    QStringList parts;
    if (s.finished_at)
        parts.append(*s.finished_at);
    if (s.answers_count)
        parts.append(QCoreApplication::translate("ResultFormat", "%1 to'g'ri").arg(correctOfTotal(s)));
    return parts.join(QStringLiteral(" · "));
}

// The separator is written even when a side is empty. The grade is tested first so that a missing
// one gives no letter at all.
QString headerPill(const SessionSummary &s)
{
    const QString letter = s.grade ? gradeLetter(s.grade) : QString();
    return letter + QStringLiteral(" · ") + s.grade_label.value_or(QString());
}

QColor percentColor(const SessionSummary &s)
{
    return s.grade ? gradeColor(s.grade) : Palette::primary;
}

// Compares the unrounded value, while percent() rounds: 84.6 is written "85%" but is still below
// 85 and gets the blue tone. NaN fails both comparisons and ends up amber.
QColor indicatorTone(double percentage)
{
    if (percentage >= 85)
        return Palette::success;
    if (percentage >= 65)
        return Palette::primary;
    return Palette::warning;
}

// 45 gives 0.45, 120 gives 1 and -5 gives 0. The finite check comes first because std::clamp would
// let NaN through; infinity also gives an empty bar.
double barFill(double percentage)
{
    if (!std::isfinite(percentage))
        return 0;
    return std::clamp(percentage / 100.0, 0.0, 1.0);
}

QColor cameraColor(qint64 violations)
{
    return violations < 1 ? Palette::slate500 : Palette::danger;
}

QString oralScore(const OralAnswer &a)
{
    if (!a.score || !a.max_score)
        return QString();
    return whole(a.score) + QLatin1Char('/') + NumberText::whole(*a.max_score);
}

QString objectionBadge(const QString &status)
{
    return QCoreApplication::translate("ResultFormat", "E'tiroz yuborilgan — holat: %1").arg(status);
}

// The map for one row of the results list. The accessible name joins the three visible texts, so a
// screen reader gets the row as one phrase.
QVariantMap card(const SessionSummary &s)
{
    const QString title = s.grade_label.value_or(QCoreApplication::translate("ResultFormat", "Natija"));
    const QString value = percent(s.percentage);
    return {{QStringLiteral("id"), s.id},
            {QStringLiteral("letter"), gradeLetter(s.grade)},
            {QStringLiteral("gradeColor"), gradeColor(s.grade)},
            {QStringLiteral("title"), title},
            {QStringLiteral("subtitle"), cardSubtitle(s)},
            {QStringLiteral("percent"), value},
            {QStringLiteral("percentColor"), percentColor(s)},
            {QStringLiteral("accessibleName"),
             QStringList{title, cardSubtitle(s), value}.join(QStringLiteral(", "))}};
}

// Puts every key in the map whatever the record lacks, so ResultDetailPageState::blankDetail() can
// pass an empty record and views can bind without checking for keys.
QVariantMap detail(const ResultDetail &d)
{
    const SessionSummary &s = d.session;
    const Benchmark &b = d.benchmark;

    QVariantList indicators;
    // One percentage feeds the text, tone and fill: 72.5 becomes "73%", the blue tone and a bar
    // filled to 0.725.
    for (const IndicatorScore &i : d.indicatorScores) {
        indicators.append(QVariantMap{{QStringLiteral("name"), i.indicator},
                                      {QStringLiteral("percent"), percent(i.percentage)},
                                      {QStringLiteral("tone"), indicatorTone(i.percentage)},
                                      {QStringLiteral("fill"), barFill(i.percentage)}});
    }
    QVariantList orals;
    for (const OralAnswer &a : d.oralAnswers) {
        // Absent and empty feedback are treated alike: hasFeedback is false for both.
        const QString feedback = a.content_feedback.value_or(QString());
        orals.append(QVariantMap{{QStringLiteral("title"),
                                  a.indicator.value_or(QCoreApplication::translate("ResultFormat", "Og'zaki savol"))},
                                 {QStringLiteral("score"), oralScore(a)},
                                 {QStringLiteral("question"), a.question_text},
                                 {QStringLiteral("feedback"), feedback},
                                 {QStringLiteral("hasFeedback"), !feedback.isEmpty()}});
    }

    // Without an objection the badge text is still built, around an empty status; hasObjection
    // tells the view whether one exists, and it is true even for a status that is present but
    // empty.
    const QString objection = d.objectionStatus.value_or(QString());
    return {
        {QStringLiteral("sessionId"), s.id},
        {QStringLiteral("percent"), percent(s.percentage)},
        {QStringLiteral("pill"), headerPill(s)},
        {QStringLiteral("finishedAt"), s.finished_at.value_or(QString())},
        {QStringLiteral("hasFinishedAt"), s.finished_at.has_value()},
        {QStringLiteral("showBenchmark"), b.participants >= 1},
        {QStringLiteral("benchmark"),
         QVariantList{
             metric(b.percentile ? NumberText::whole(*b.percentile) + QLatin1Char('%')
                                 : QStringLiteral("—"),
                    QCoreApplication::translate("ResultFormat", "Nomzodlardan yuqori"), Palette::success),
             metric(whole(b.average), QCoreApplication::translate("ResultFormat", "O'rtacha ball"), Palette::primary),
             metric(NumberText::whole(b.participants), QCoreApplication::translate("ResultFormat", "Ishtirokchi"),
                    Palette::teal)}},
        {QStringLiteral("answers"),
         QVariantList{
             metric(correctOfTotal(s), QCoreApplication::translate("ResultFormat", "To'g'ri javob"), Palette::success),
             metric(whole(s.interview_score), QCoreApplication::translate("ResultFormat", "Suhbat bali"), Palette::primary),
             metric(NumberText::whole(s.camera_violations), QCoreApplication::translate("ResultFormat", "Kamera buzilishi"),
                    cameraColor(s.camera_violations))}},
        {QStringLiteral("indicators"), indicators},
        {QStringLiteral("orals"), orals},
        {QStringLiteral("hasObjection"), d.objectionStatus.has_value()},
        {QStringLiteral("objectionBadge"), objectionBadge(objection)},
    };
}

// Sections appear in a fixed order, and an empty list adds none, so the view gets no heading
// without bullets. The strategy text is passed on even when empty.
QVariantMap analysis(const AiAnalysis &a)
{
    QVariantList sections;
    if (!a.strengths.isEmpty())
        sections.append(section(QCoreApplication::translate("ResultFormat", "Kuchli tomonlar"), QStringLiteral("thumb_up"),
                                Palette::success, a.strengths));
    if (!a.focus_areas.isEmpty()) {
        // Focus areas are records, not strings, so each is first turned into one bullet by its
        // line().
        QStringList lines;
        for (const FocusArea &f : a.focus_areas)
            lines.append(f.line());
        sections.append(section(QCoreApplication::translate("ResultFormat", "E'tibor qaratish kerak"),
                                QStringLiteral("center_focus_strong"), Palette::warning, lines));
    }
    if (!a.monthly_plan.isEmpty())
        sections.append(section(QCoreApplication::translate("ResultFormat", "Oylik reja"), QStringLiteral("calendar_month"),
                                Palette::primary, a.monthly_plan));
    if (!a.resources.isEmpty())
        sections.append(section(QCoreApplication::translate("ResultFormat", "Manbalar"), QStringLiteral("menu_book"),
                                Palette::teal, a.resources));
    return {{QStringLiteral("strategy"), a.strategy}, {QStringLiteral("sections"), sections}};
}

} // namespace ResultFormat
