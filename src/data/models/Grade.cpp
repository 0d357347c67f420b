/*
 * Maps between the letters of the JSON answers, the Grade enum and the colours that show them. No
 * grade is an ordinary input, with its own dash and grey.
 */
#include "data/models/Grade.h"

#include "theme/Palette.h"

#include <array>
#include <utility>

namespace {

// Must follow the order of the enumerators, because gradeLetter uses the enum value as index:
// Grade::b is 2 and finds "B".
constexpr std::array<std::pair<Grade, const char16_t *>, 5> kLetters{{
    {Grade::aPlus, u"A+"},
    {Grade::a, u"A"},
    {Grade::b, u"B"},
    {Grade::c, u"C"},
    {Grade::d, u"D"},
}};

} // namespace

std::optional<Grade> gradeFrom(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    for (const auto &[grade, letter] : kLetters) {
        if (*text == QStringView(letter))
            return grade;
    }
    return std::nullopt;
}

QString gradeLetter(std::optional<Grade> grade)
{
    if (!grade)
        return QStringLiteral("—");
    return QString::fromUtf16(kLetters[size_t(*grade)].second);
}

QColor gradeColor(std::optional<Grade> grade)
{
    if (!grade)
        return Palette::slate400;
    switch (*grade) {
    case Grade::aPlus:
    case Grade::a:
        return Palette::success;
    case Grade::b:
        return Palette::primary;
    case Grade::c:
        return Palette::warning;
    case Grade::d:
        return Palette::danger;
    }
    // Reached only by a value outside the enumerators; without a default case the compiler can
    // warn about an unhandled new grade.
    return Palette::slate400;
}
