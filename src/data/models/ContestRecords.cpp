#include "data/models/ContestRecords.h"

#include "theme/Palette.h"

#include <QCoreApplication>

namespace {

// Copies the items in order into a list QML can walk. T must be a type QVariant can hold, such as
// the gadgets used here.
template <typename T>
QVariantList variants(const QList<T> &items)
{
    QVariantList out;
    out.reserve(items.size());
    for (const T &item : items)
        out.append(QVariant::fromValue(item));
    return out;
}

// Questions and options carry their text under "text", failing that "title".
QString textOrTitle(const Json::Object &o)
{
    // Tests whether a text was read, not whether it has content: an empty "text" that was read is
    // returned as it is, and "title" is not consulted.
    if (auto text = Json::text(o, "text"))
        return *text;
    return Json::text(o, "title", {});
}

// Not a read: a "type" that is not a text is simply not "oral".
bool equalsText(const Json::Object &o, std::string_view key, std::string_view expected)
{
    // Looks at the value directly instead of through the Json readers, so a missing key or a
    // number gives false and the answer is still accepted.
    const Json::Value *v = Json::find(o, key);
    return v != nullptr && v->is_string() && v->get_string() == expected;
}

// What reads as "no session" stands for an object holding only id 0.
const Json::Object &orEmptySession(const Json::Object *session)
{
    // Static, because the function returns a reference that must outlive the call. The id is there
    // since TestSession::fromJson requires one; callers can recognise the missing session by id 0.
    static const Json::Object empty{{"id", 0}};
    return session != nullptr ? *session : empty;
}

// Label and colour are chosen in one place, so the two public functions below cannot disagree
// about a status.
struct Pill
{
    QString label;
    QColor color;
};

// A status of "pending" gives the waiting label in the warning colour. "Pending" or no status
// falls through to the last line, the label for not having applied. Labels are translated on each
// call, so they follow the language in use.
Pill applicationPill(const std::optional<QString> &status)
{
    if (status) {
        if (*status == QStringView(u"approved"))
            return {QCoreApplication::translate("ContestRecords", "Ariza tasdiqlangan"), Palette::success};
        if (*status == QStringView(u"pending"))
            return {QCoreApplication::translate("ContestRecords", "Ariza kutilmoqda"), Palette::warning};
        if (*status == QStringView(u"rejected"))
            return {QCoreApplication::translate("ContestRecords", "Ariza rad etilgan"), Palette::danger};
    }
    return {QCoreApplication::translate("ContestRecords", "Ariza berilmagan"), Palette::slate400};
}

} // namespace

QString applicationStatusLabel(const std::optional<QString> &status)
{
    return applicationPill(status).label;
}

QColor applicationStatusColor(const std::optional<QString> &status)
{
    return applicationPill(status).color;
}

Contest Contest::fromJson(const Json::Object &o)
{
    Contest c;
    c.id = Json::requiredInteger(o, "id");
    c.title = Json::text(o, "title", {});
    c.description = Json::text(o, "description");
    c.status = Json::text(o, "status", {});
    c.status_label = Json::text(o, "status_label", {});
    c.start_at = Json::text(o, "start_at");
    // Checked but not kept: Contest has no end time.
    Json::expectText(o, "end_at");
    // The nested application wins over the top-level key.
    if (const Json::Value *application = Json::find(o, "application");
        application != nullptr && application->is_object())
        c.application_status = Json::text(application->get_object(), "status");
    else
        c.application_status = Json::text(o, "application_status");
    // Unset when no count could be read, so the list can leave it out instead of showing 0.
    c.question_count = Json::toInt(o, "question_count");
    c.accepts_applications = Json::toBool(o, "accepts_applications");
    c.is_running = Json::toBool(o, "is_running");
    c.completed_session_id = Json::toInt(o, "completed_session_id");
    return c;
}

TestSession TestSession::fromJson(const Json::Object &o)
{
    TestSession s;
    s.id = Json::requiredInteger(o, "id");
    // Falls back to 60 seconds, the same value as the member's initialiser; change both together.
    s.seconds_per_question = Json::integer(o, "seconds_per_question", 60);
    (void)Json::number(o, "contest_id");
    Json::expectText(o, "status");
    Json::expectText(o, "started_at");
    Json::expectText(o, "expires_at");
    return s;
}

QuestionOption QuestionOption::fromJson(const Json::Object &o)
{
    QuestionOption option;
    option.id = Json::requiredInteger(o, "id");
    // Shares the text-then-title rule with Question.
    option.text = textOrTitle(o);
    return option;
}

Question Question::fromJson(const Json::Object &o)
{
    Question q;
    q.id = Json::requiredInteger(o, "id");
    q.text = textOrTitle(o);
    // Either key can mark a question as oral: type "choice" with kind "oral" gives oral. Anything
    // else, including both keys missing, gives single.
    q.kind = equalsText(o, "type", "oral") || equalsText(o, "kind", "oral") ? QuestionKind::oral
                                                                           : QuestionKind::single;
    // Each option needs its own id, as QuestionOption::fromJson requires one.
    q.options = Json::list(o, "options", &QuestionOption::fromJson);
    q.indicator = Json::text(o, "indicator");
    return q;
}

QVariantList Question::optionsValue() const
{
    return variants(options);
}

SessionQuestions SessionQuestions::fromJson(const Json::Object &o)
{
    SessionQuestions sq;
    // An answer without a session gives id 0 and 60 seconds per question, and its questions are
    // still read.
    sq.session = TestSession::fromJson(orEmptySession(Json::object(o, "session")));
    sq.questions = Json::list(o, "questions", &Question::fromJson);
    return sq;
}

QVariantList SessionQuestions::questionsValue() const
{
    return variants(questions);
}

// Takes a pointer, unlike most readers here, so that ResultDetail can pass on the lookup result
// without testing it.
Benchmark Benchmark::fromJson(const Json::Object *o)
{
    Benchmark b;
    if (o == nullptr)
        return b;
    b.participants = Json::integer(*o, "participants", 0);
    // Percentile and average have no fallback: they stay unset when missing, so "no comparison" is
    // not shown as 0, whereas participants becomes 0.
    b.percentile = Json::integer(*o, "percentile");
    b.average = Json::number(*o, "average");
    return b;
}

IndicatorScore IndicatorScore::fromJson(const Json::Object &o)
{
    IndicatorScore s;
    s.indicator = Json::text(o, "indicator", {});
    // A missing percentage becomes 0. The raw score and its maximum are read below but not kept.
    s.percentage = Json::number(o, "percentage", 0);
    (void)Json::number(o, "score");
    (void)Json::number(o, "max_score");
    return s;
}

OralAnswer OralAnswer::fromJson(const Json::Object &o)
{
    OralAnswer a;
    a.question_text = Json::text(o, "question_text", {});
    a.indicator = Json::text(o, "indicator");
    // Score and max_score are read separately, so one may be set without the other; check both
    // before showing a ratio.
    a.score = Json::toDouble(o, "score");
    a.max_score = Json::toInt(o, "max_score");
    a.content_feedback = Json::text(o, "content_feedback");
    (void)Json::number(o, "id");
    Json::expectText(o, "status");
    return a;
}

ResultDetail ResultDetail::fromJson(const Json::Object &o)
{
    ResultDetail d;
    // Uses the same id 0 object as SessionQuestions when the result carries no session.
    d.session = SessionSummary::fromJson(orEmptySession(Json::object(o, "session")));
    d.indicatorScores = Json::list(o, "indicatorScores", &IndicatorScore::fromJson);
    d.oralAnswers = Json::list(o, "oralAnswers", &OralAnswer::fromJson);
    d.benchmark = Benchmark::fromJson(Json::object(o, "benchmark"));
    // An objection of another type than object counts as none filed, and objectionStatus stays
    // unset.
    if (const Json::Value *objection = Json::find(o, "objection");
        objection != nullptr && objection->is_object())
        d.objectionStatus = Json::text(objection->get_object(), "status");
    return d;
}

QVariantList ResultDetail::indicatorScoresValue() const
{
    return variants(indicatorScores);
}

QVariantList ResultDetail::oralAnswersValue() const
{
    return variants(oralAnswers);
}

AiAnalysis AiAnalysis::fromJson(const Json::Object &o)
{
    AiAnalysis a;
    a.strategy = Json::text(o, "strategy", {});
    a.strengths = Json::textList(o, "strengths");
    // Walked by hand so that elements which are not objects can be skipped: a list of one text and
    // one object gives one focus area. Without the array, focus_areas stays empty.
    if (const Json::Array *areas = Json::array(o, "focus_areas")) {
        for (const Json::Value &element : *areas) {
            if (!element.is_object())
                continue;
            const Json::Object &area = element.get_object();
            FocusArea pair;
            // An area lacking either text is still added, with an empty string in its place, so
            // the number of areas matches the number of objects in the array.
            pair.action = Json::text(area, "action", {});
            pair.indicator = Json::text(area, "indicator", {});
            a.focus_areas.append(pair);
        }
    }
    a.monthly_plan = Json::textList(o, "monthly_plan");
    a.resources = Json::textList(o, "resources");
    return a;
}

QVariantList AiAnalysis::focusAreasValue() const
{
    return variants(focus_areas);
}
