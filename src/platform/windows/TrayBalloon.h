#pragma once

#include <functional>
#include <string>

// A message from the notification area (Shell_NotifyIcon), in plain Win32
// so the Qt side stays small. The icon is there only while a message shows:
// it goes when the message is clicked, dismissed or times out.
class TrayBalloon
{
public:
    explicit TrayBalloon(std::function<void()> onClicked);
    ~TrayBalloon();
    TrayBalloon(const TrayBalloon &) = delete;
    TrayBalloon &operator=(const TrayBalloon &) = delete;

    // Shows the message in place of the one shown; false when the shell
    // refused it (no notification area).
    bool show(const std::wstring &title, const std::wstring &text);

    // The icon's event (NIN_*), from the window procedure.
    void handleEvent(unsigned event);

    // The message the shell sends the icon's window (WM_APP + 1).
    static constexpr unsigned eventMessage = 0x8000 + 1;

private:
    void removeIcon();

    std::function<void()> m_onClicked;
    void *m_window = nullptr;
    bool m_iconShown = false;
};
