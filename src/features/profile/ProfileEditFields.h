#pragma once

#include "data/models/ProfileRecords.h"

#include <QString>

#include <optional>

// What the files of ProfileEditFormState share about its fields.
namespace ProfileEditFields {

// A text field and the profile member it fills, on its tab.
struct TextField
{
    const char *key;
    std::optional<QString> CvProfile::*member;
    int tab;
};

// The typed date field (day.month.year, stored as "yyyy-MM-dd") of the key,
// or nullptr.
const TextField *dateField(const QString &key);

// The trimmed text; nothing when that is empty.
std::optional<QString> trimmedOrNothing(const QString &text);

} // namespace ProfileEditFields
