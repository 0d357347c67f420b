#pragma once

#include "data/models/JsonRead.h"
#include "data/models/SessionSummary.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <optional>

// The pill of a contest application: exact, case-sensitive comparison; any
// other text or none reads as "not applied".
QString applicationStatusLabel(const std::optional<QString> &status);
QColor applicationStatusColor(const std::optional<QString> &status);

// One contest as the list shows it, with the user's application state.
struct Contest
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QVariant description READ descriptionValue)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString status_label MEMBER status_label)
    Q_PROPERTY(QVariant start_at READ startAtValue)
    Q_PROPERTY(QVariant application_status READ applicationStatusValue)
    Q_PROPERTY(QString applicationLabel READ applicationLabel)
    Q_PROPERTY(QColor applicationColor READ applicationColor)
    Q_PROPERTY(QVariant question_count READ questionCountValue)
    Q_PROPERTY(bool accepts_applications MEMBER accepts_applications)
    Q_PROPERTY(bool is_running MEMBER is_running)
    Q_PROPERTY(QVariant completed_session_id READ completedSessionIdValue)
public:
    qint64 id = 0;
    QString title;
    std::optional<QString> description;
    QString status;
    QString status_label;
    std::optional<QString> start_at;
    // "approved", "pending", "rejected" or any other server text; none when
    // the user has not applied.
    std::optional<QString> application_status;
    std::optional<qint64> question_count;
    bool accepts_applications = false;
    bool is_running = false;
    // The user's finished session here, which is also its result's id.
    std::optional<qint64> completed_session_id;

    static Contest fromJson(const Json::Object &o);

    QVariant descriptionValue() const { return Json::toVariant(description); }
    QVariant startAtValue() const { return Json::toVariant(start_at); }
    QVariant applicationStatusValue() const { return Json::toVariant(application_status); }
    QString applicationLabel() const { return applicationStatusLabel(application_status); }
    QColor applicationColor() const { return applicationStatusColor(application_status); }
    QVariant questionCountValue() const { return Json::toVariant(question_count); }
    QVariant completedSessionIdValue() const { return Json::toVariant(completed_session_id); }
    bool operator==(const Contest &) const = default;
};

// A started or finished test.
struct TestSession
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(qint64 seconds_per_question MEMBER seconds_per_question)
public:
    qint64 id = 0;
    qint64 seconds_per_question = 60;

    static TestSession fromJson(const Json::Object &o);
    bool operator==(const TestSession &) const = default;
};

namespace QuestionKindNs {
Q_NAMESPACE
// Oral questions are answered by a video this client does not record.
enum class QuestionKind { single, oral };
Q_ENUM_NS(QuestionKind)
} // namespace QuestionKindNs
using QuestionKindNs::QuestionKind;

struct QuestionOption
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString text MEMBER text)
public:
    qint64 id = 0;
    QString text;

    static QuestionOption fromJson(const Json::Object &o);
    bool operator==(const QuestionOption &) const = default;
};

struct Question
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QuestionKindNs::QuestionKind kind MEMBER kind)
    Q_PROPERTY(bool oral READ isOral)
    Q_PROPERTY(QVariantList options READ optionsValue)
    Q_PROPERTY(QVariant indicator READ indicatorValue)
public:
    qint64 id = 0;
    QString text;
    QuestionKind kind = QuestionKind::single;
    QList<QuestionOption> options;
    // The competence the question measures.
    std::optional<QString> indicator;

    static Question fromJson(const Json::Object &o);

    bool isOral() const { return kind == QuestionKind::oral; }
    QVariantList optionsValue() const;
    QVariant indicatorValue() const { return Json::toVariant(indicator); }
    bool operator==(const Question &) const = default;
};

// The answer of the questions request.
struct SessionQuestions
{
    Q_GADGET
    Q_PROPERTY(TestSession session MEMBER session)
    Q_PROPERTY(QVariantList questions READ questionsValue)
public:
    TestSession session;
    QList<Question> questions;

    static SessionQuestions fromJson(const Json::Object &o);

    QVariantList questionsValue() const;
    bool operator==(const SessionQuestions &) const = default;
};

// How a result compares with the other candidates.
struct Benchmark
{
    Q_GADGET
    Q_PROPERTY(qint64 participants MEMBER participants)
    Q_PROPERTY(QVariant percentile READ percentileValue)
    Q_PROPERTY(QVariant average READ averageValue)
public:
    qint64 participants = 0;
    // Share of candidates, in percent, whose result is below the user's.
    std::optional<qint64> percentile;
    std::optional<double> average;

    // nullptr (absent or null object) gives the defaults.
    static Benchmark fromJson(const Json::Object *o);

    QVariant percentileValue() const { return Json::toVariant(percentile); }
    QVariant averageValue() const { return Json::toVariant(average); }
    bool operator==(const Benchmark &) const = default;
};

// One competence score.
struct IndicatorScore
{
    Q_GADGET
    Q_PROPERTY(QString indicator MEMBER indicator)
    Q_PROPERTY(double percentage MEMBER percentage)
public:
    QString indicator;
    double percentage = 0;

    static IndicatorScore fromJson(const Json::Object &o);
    bool operator==(const IndicatorScore &) const = default;
};

// One assessed oral answer.
struct OralAnswer
{
    Q_GADGET
    Q_PROPERTY(QString question_text MEMBER question_text)
    Q_PROPERTY(QVariant indicator READ indicatorValue)
    Q_PROPERTY(QVariant score READ scoreValue)
    Q_PROPERTY(QVariant max_score READ maxScoreValue)
    Q_PROPERTY(QVariant content_feedback READ contentFeedbackValue)
public:
    QString question_text;
    std::optional<QString> indicator;
    std::optional<double> score;
    std::optional<qint64> max_score;
    std::optional<QString> content_feedback;

    static OralAnswer fromJson(const Json::Object &o);

    QVariant indicatorValue() const { return Json::toVariant(indicator); }
    QVariant scoreValue() const { return Json::toVariant(score); }
    QVariant maxScoreValue() const { return Json::toVariant(max_score); }
    QVariant contentFeedbackValue() const { return Json::toVariant(content_feedback); }
    bool operator==(const OralAnswer &) const = default;
};

// One result in full.
struct ResultDetail
{
    Q_GADGET
    Q_PROPERTY(SessionSummary session MEMBER session)
    Q_PROPERTY(QVariantList indicatorScores READ indicatorScoresValue)
    Q_PROPERTY(QVariantList oralAnswers READ oralAnswersValue)
    Q_PROPERTY(Benchmark benchmark MEMBER benchmark)
    Q_PROPERTY(QVariant objectionStatus READ objectionStatusValue)
public:
    SessionSummary session;
    QList<IndicatorScore> indicatorScores;
    QList<OralAnswer> oralAnswers;
    Benchmark benchmark;
    // The server's word for the filed objection's state; none: not filed.
    std::optional<QString> objectionStatus;

    static ResultDetail fromJson(const Json::Object &o);

    QVariantList indicatorScoresValue() const;
    QVariantList oralAnswersValue() const;
    QVariant objectionStatusValue() const { return Json::toVariant(objectionStatus); }
    bool operator==(const ResultDetail &) const = default;
};

// One area to work on, from the AI analysis.
struct FocusArea
{
    Q_GADGET
    Q_PROPERTY(QString action MEMBER action)
    Q_PROPERTY(QString indicator MEMBER indicator)
    Q_PROPERTY(QString line READ line)
public:
    QString action;
    QString indicator;

    // "indicator: action", also when either is empty.
    QString line() const { return indicator + QStringLiteral(": ") + action; }
    bool operator==(const FocusArea &) const = default;
};

// The AI-written development advice for one result.
struct AiAnalysis
{
    Q_GADGET
    Q_PROPERTY(QString strategy MEMBER strategy)
    Q_PROPERTY(QStringList strengths MEMBER strengths)
    Q_PROPERTY(QVariantList focus_areas READ focusAreasValue)
    Q_PROPERTY(QStringList monthly_plan MEMBER monthly_plan)
    Q_PROPERTY(QStringList resources MEMBER resources)
public:
    QString strategy;
    QStringList strengths;
    QList<FocusArea> focus_areas;
    QStringList monthly_plan;
    QStringList resources;

    // The whole analysis answer.
    static AiAnalysis fromJson(const Json::Object &o);

    QVariantList focusAreasValue() const;
    bool operator==(const AiAnalysis &) const = default;
};
