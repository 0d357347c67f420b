/*
 * Describes one finished test as a value that QML can show directly. Values that may be missing
 * are optionals and reach QML as QVariant. The grade takes another way: QML gets its letter, its
 * colour and a flag, not the enum itself.
 */
#pragma once

#include "data/models/Grade.h"
#include "data/models/JsonRead.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

// One finished test (a result): dashboard rows, the results list, the head
// of a result's detail.
struct SessionSummary
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QVariant finished_at READ finishedAtValue)
    Q_PROPERTY(QVariant percentage READ percentageValue)
    Q_PROPERTY(QString gradeLetter READ gradeLetterText)
    Q_PROPERTY(QColor gradeColor READ gradeColorValue)
    Q_PROPERTY(bool hasGrade READ hasGrade)
    Q_PROPERTY(QVariant grade_label READ gradeLabelValue)
    Q_PROPERTY(QVariant answers_count READ answersCountValue)
    Q_PROPERTY(QVariant correct_answers_count READ correctAnswersCountValue)
    Q_PROPERTY(QVariant interview_score READ interviewScoreValue)
    Q_PROPERTY(qint64 camera_violations MEMBER camera_violations)

public:
    // The only way to address the result later, for example in the repository's result call.
    qint64 id = 0;
    std::optional<QString> finished_at;
    std::optional<double> percentage;
    // Empty when there is no grade; the letter and colour helpers take the optional itself, so
    // they need no test before the call.
    std::optional<Grade> grade;
    std::optional<QString> grade_label;
    std::optional<qint64> answers_count;
    std::optional<qint64> correct_answers_count;
    std::optional<double> interview_score;
    // Not optional, unlike the other counts: it always holds a number.
    qint64 camera_violations = 0;

    static SessionSummary fromJson(const Json::Object &o);

    QVariant finishedAtValue() const { return Json::toVariant(finished_at); }
    QVariant percentageValue() const { return Json::toVariant(percentage); }
    QString gradeLetterText() const { return gradeLetter(grade); }
    QColor gradeColorValue() const { return gradeColor(grade); }
    bool hasGrade() const { return grade.has_value(); }
    QVariant gradeLabelValue() const { return Json::toVariant(grade_label); }
    QVariant answersCountValue() const { return Json::toVariant(answers_count); }
    QVariant correctAnswersCountValue() const { return Json::toVariant(correct_answers_count); }
    QVariant interviewScoreValue() const { return Json::toVariant(interview_score); }

    // Compares the doubles exactly, without a tolerance.
    bool operator==(const SessionSummary &) const = default;
};
