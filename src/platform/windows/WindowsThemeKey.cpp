/*
 * Reads the per-user light theme value and watches its registry key. A Watch opens the key,
 * creates an event and arms itself; the owner waits on the event and calls arm() again after each
 * signal.
 */
#include "platform/windows/WindowsThemeKey.h"

#include <windows.h>

namespace {

constexpr wchar_t personalizeKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr wchar_t lightValue[] = L"AppsUseLightTheme";

} // namespace

std::optional<bool> WindowsThemeKey::appsUseLightTheme()
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, personalizeKey, lightValue,
                                        RRF_RT_REG_DWORD, nullptr, &value, &size);
    if (status != ERROR_SUCCESS)
        return std::nullopt;
    return value != 0;
}

WindowsThemeKey::Watch::Watch()
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, personalizeKey, 0, KEY_NOTIFY, &key) != ERROR_SUCCESS)
        return;
    m_key = key;
    // An auto-reset event, initially unset: it clears itself once a wait has taken the signal.
    m_event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (!m_event || !arm()) {
        if (m_event)
            CloseHandle(m_event);
        // A null event is how callers learn that there is no watch; the key stays open until the
        // destructor.
        m_event = nullptr;
    }
}

WindowsThemeKey::Watch::~Watch()
{
    if (m_event)
        CloseHandle(m_event);
    if (m_key)
        RegCloseKey(static_cast<HKEY>(m_key));
}

bool WindowsThemeKey::Watch::arm()
{
    if (!m_key || !m_event)
        return false;
    // The last argument makes the call return at once and set the event later, instead of blocking
    // until a change.
    return RegNotifyChangeKeyValue(static_cast<HKEY>(m_key), FALSE, REG_NOTIFY_CHANGE_LAST_SET,
                                   m_event, TRUE)
        == ERROR_SUCCESS;
}

