#include "core/utils/ProfileStatusLook.h"

#include "theme/Palette.h"

ProfileStatusLook ProfileStatusLook::of(ProfileStatus status)
{
    switch (status) {
    case ProfileStatus::pending:
        return {QStringLiteral("Tekshiruvda"), Palette::warning, QStringLiteral("hourglass_top")};
    case ProfileStatus::approved:
        return {QStringLiteral("Tasdiqlangan"), Palette::success, QStringLiteral("verified")};
    case ProfileStatus::rejected:
        return {QStringLiteral("Rad etilgan"), Palette::danger, QStringLiteral("error_outline")};
    case ProfileStatus::draft:
        break;
    }
    return {QStringLiteral("Qoralama"), Palette::slate500, QStringLiteral("edit_note")};
}
