/*
 * Holds one contest certificate as a value that QML can read. Certificate::fromJson fills the
 * fields, and the getters turn the optional ones into QVariants. The grade itself is not a
 * property: QML sees whether there is one, plus a letter and a colour worked out from it on each
 * read.
 */
#pragma once

#include "data/models/Grade.h"
#include "data/models/JsonRead.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

// One certificate the user earned in a contest.
struct Certificate
{
    // A gadget has properties but no signals, and unlike a QObject it can be copied, as fromJson's
    // return by value needs.
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString certificate_number MEMBER certificate_number)
    Q_PROPERTY(QString issued_at MEMBER issued_at)
    Q_PROPERTY(QVariant user_name READ userNameValue)
    Q_PROPERTY(QVariant position READ positionValue)
    Q_PROPERTY(QVariant organization READ organizationValue)
    Q_PROPERTY(bool hasGrade READ hasGrade)
    Q_PROPERTY(QString gradeLetter READ gradeLetterText)
    Q_PROPERTY(QColor gradeColor READ gradeColorValue)
    Q_PROPERTY(QVariant grade_label READ gradeLabelValue)
    Q_PROPERTY(QVariant percentage READ percentageValue)
    Q_PROPERTY(QVariant contest_title READ contestTitleValue)
    Q_PROPERTY(QVariant verify_url READ verifyUrlValue)
public:
    qint64 id = 0;
    // Plain text with an empty fallback, as is issued_at: a missing value cannot be told from an
    // empty one, unlike in the optional fields below.
    QString certificate_number;
    QString issued_at;
    std::optional<QString> user_name;
    std::optional<QString> position;
    std::optional<QString> organization; // a name here, not an object
    // Unset when gradeFrom yields no grade for the text.
    std::optional<Grade> grade;
    std::optional<QString> grade_label;
    std::optional<double> percentage;
    std::optional<QString> contest_title;
    std::optional<QString> verify_url;

    static Certificate fromJson(const Json::Object &o);

    QVariant userNameValue() const { return Json::toVariant(user_name); }
    QVariant positionValue() const { return Json::toVariant(position); }
    QVariant organizationValue() const { return Json::toVariant(organization); }
    bool hasGrade() const { return grade.has_value(); }
    // Passes the optional on as it is, so the case of no grade is settled in gradeLetter, and for
    // the colour in gradeColor.
    QString gradeLetterText() const { return gradeLetter(grade); }
    QColor gradeColorValue() const { return gradeColor(grade); }
    QVariant gradeLabelValue() const { return Json::toVariant(grade_label); }
    QVariant percentageValue() const { return Json::toVariant(percentage); }
    QVariant contestTitleValue() const { return Json::toVariant(contest_title); }
    QVariant verifyUrlValue() const { return Json::toVariant(verify_url); }
    bool operator==(const Certificate &) const = default;
};
