/*
 * Maps a review state to a label, a palette colour and an icon name, translating the label on each
 * call so that it comes out in the language then installed.
 */
#include "core/utils/ProfileStatusLook.h"

#include "theme/Palette.h"

#include <QCoreApplication>

ProfileStatusLook ProfileStatusLook::of(ProfileStatus status)
{
    switch (status) {
    case ProfileStatus::pending:
        return {QCoreApplication::translate("ProfileStatusLook", "Tekshiruvda"), Palette::warning, QStringLiteral("hourglass_top")};
    case ProfileStatus::approved:
        return {QCoreApplication::translate("ProfileStatusLook", "Tasdiqlangan"), Palette::success, QStringLiteral("verified")};
    case ProfileStatus::rejected:
        return {QCoreApplication::translate("ProfileStatusLook", "Rad etilgan"), Palette::danger, QStringLiteral("error_outline")};
    case ProfileStatus::draft:
        break;
    }
    // Draft lands here, as does any value without a case above.
    return {QCoreApplication::translate("ProfileStatusLook", "Qoralama"), Palette::slate500, QStringLiteral("edit_note")};
}
