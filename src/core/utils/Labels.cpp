/*
 * Turns a status number from QML into its look; numbers below draft or above rejected get draft's.
 */
#include "core/utils/Labels.h"

ProfileStatusLook Labels::profileStatus(int status)
{
    const bool known = status >= int(ProfileStatus::draft) && status <= int(ProfileStatus::rejected);
    return ProfileStatusLook::of(known ? ProfileStatus(status) : ProfileStatus::draft);
}
