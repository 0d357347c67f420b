/*
 * Builds a SessionSummary from one JSON object, asking for the id as required.
 */
#include "data/models/SessionSummary.h"

SessionSummary SessionSummary::fromJson(const Json::Object &o)
{
    SessionSummary s;
    s.id = Json::requiredInteger(o, "id");
    s.finished_at = Json::text(o, "finished_at");
    s.percentage = Json::toDouble(o, "percentage");
    s.grade = gradeFrom(Json::text(o, "grade"));
    s.grade_label = Json::text(o, "grade_label");
    s.answers_count = Json::toInt(o, "answers_count");
    s.correct_answers_count = Json::toInt(o, "correct_answers_count");
    s.interview_score = Json::toDouble(o, "interview_score");
    // A missing count becomes 0, so it cannot be told apart from a test without violations.
    s.camera_violations = Json::toInt(o, "camera_violations").value_or(0);
    return s;
}
