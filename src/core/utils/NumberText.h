#pragma once

#include <QString>

// Every number the screens show, in the chosen language. Uzbek keeps the
// forms the screens were drawn with (a decimal point, no grouping: "7.5",
// "1200"); Russian and English follow their locale ("7,5" and "1 200";
// "7.5" and "1,200"). Plural words go through tr() with %n instead.
namespace NumberText {

// A quantity with `places` decimals (rounded half away from zero).
QString decimal(double value, int places);
// A whole quantity (a count, a score), grouped where the language groups.
QString whole(qint64 value);
// Digits only, the same in every language: years and values a field edits.
QString digits(qint64 value);

} // namespace NumberText
