#pragma once

#include <QColor>
#include <QString>

#include <optional>

// A result's letter grade, declared best first.
enum class Grade { aPlus, a, b, c, d };

// Exact, case-sensitive: "a", "B+" and "" give no grade.
std::optional<Grade> gradeFrom(const std::optional<QString> &text);
// "A+" … "D"; "—" for no grade.
QString gradeLetter(std::optional<Grade> grade);
QColor gradeColor(std::optional<Grade> grade);
