#pragma once

#include <optional>

// The per-user "AppsUseLightTheme" setting and a watch on its key, in plain
// Win32 so the Qt side stays small.
namespace WindowsThemeKey {

// Nothing when the key or the value is missing.
std::optional<bool> appsUseLightTheme();

class Watch
{
public:
    Watch();
    ~Watch();
    Watch(const Watch &) = delete;
    Watch &operator=(const Watch &) = delete;

    // The event that is set once the key changes; nullptr when the key
    // cannot be watched.
    void *event() const { return m_event; }
    // A notification fires once; call again after each one.
    bool arm();

private:
    void *m_key = nullptr;
    void *m_event = nullptr;
};

} // namespace WindowsThemeKey

