/*
 * Shows a notification balloon through a tray icon owned by a hidden message-only window. The
 * constructor makes the window and stores the object's pointer in it; show() adds or updates the
 * icon, and the shell then posts events to the window, whose procedure passes them to
 * handleEvent(). A click or a timeout takes the icon away, and a click also runs the callback.
 */
#include "platform/windows/TrayBalloon.h"

#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <cwchar>

namespace {

constexpr wchar_t windowClass[] = L"ZelvaroTrayBalloon";
constexpr UINT iconId = 1;
// The header writes the number out so that it need not include windows.h; this stops the build if
// the two differ.
static_assert(TrayBalloon::eventMessage == WM_APP + 1);
// The program's icon group (src/host/win32/zelvaro.rc).
constexpr WORD programIcon = 101;

template <size_t N>
void copyCut(wchar_t (&target)[N], const std::wstring &text)
{
    // Leaves room for the terminator: a 64-character field takes at most 63 characters of text.
    const size_t length = std::min(text.size(), N - 1);
    std::wmemcpy(target, text.data(), length);
    target[length] = L'\0';
}

NOTIFYICONDATAW iconData(HWND window)
{
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = window;
    data.uID = iconId;
    return data;
}

LRESULT CALLBACK trayProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == TrayBalloon::eventMessage) {
        if (auto *balloon = reinterpret_cast<TrayBalloon *>(GetWindowLongPtrW(window, GWLP_USERDATA)))
            balloon->handleEvent(LOWORD(lParam)); // With version 4 the event is the low word.
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

TrayBalloon::TrayBalloon(std::function<void()> onClicked) : m_onClicked(std::move(onClicked))
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW cls{};
    cls.lpfnWndProc = trayProcedure;
    cls.hInstance = instance;
    cls.lpszClassName = windowClass;
    RegisterClassW(&cls); // Fails harmlessly when already registered.
    // A message-only window: it receives the icon's messages and never shows.
    const HWND window = CreateWindowExW(0, windowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                        instance, nullptr);
    if (window)
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    m_window = window;
}

TrayBalloon::~TrayBalloon()
{
    // The shell knows the icon by its window and id, so it is deleted while the window still
    // exists.
    removeIcon();
    if (m_window)
        DestroyWindow(static_cast<HWND>(m_window));
}

bool TrayBalloon::show(const std::wstring &title, const std::wstring &text)
{
    if (!m_window)
        return false;
    const auto window = static_cast<HWND>(m_window);
    NOTIFYICONDATAW data = iconData(window);
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_INFO;
    data.uCallbackMessage = TrayBalloon::eventMessage;
    data.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(programIcon));
    if (!data.hIcon)
        data.hIcon = LoadIconW(nullptr, MAKEINTRESOURCEW(32516)); // IDI_INFORMATION
    copyCut(data.szTip, L"Zelvaro");
    copyCut(data.szInfoTitle, title);
    // The shell takes an empty text as a request to remove the balloon, so a space stands in for
    // it.
    copyCut(data.szInfo, text.empty() ? std::wstring(L" ") : text);
    data.dwInfoFlags = NIIF_USER;
    if (!m_iconShown) {
        if (!Shell_NotifyIconW(NIM_ADD, &data))
            return false;
        m_iconShown = true;
        // The version applies to an icon that already exists, so it is set after each add; it
        // decides how the events are packed into lParam.
        data.uVersion = NOTIFYICON_VERSION_4;
        Shell_NotifyIconW(NIM_SETVERSION, &data);
        return true;
    }
    return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

void TrayBalloon::removeIcon()
{
    if (!m_iconShown || !m_window)
        return;
    NOTIFYICONDATAW data = iconData(static_cast<HWND>(m_window));
    Shell_NotifyIconW(NIM_DELETE, &data);
    m_iconShown = false;
}

void TrayBalloon::handleEvent(unsigned event)
{
    switch (event) {
    case NIN_BALLOONUSERCLICK:
    case NIN_SELECT:
    case NIN_KEYSELECT:
        // Removed before the callback runs, so a message the callback shows is not taken away
        // again.
        removeIcon();
        if (m_onClicked)
            m_onClicked();
        break;
    case NIN_BALLOONTIMEOUT:
        removeIcon();
        break;
    default:
        break;
    }
}
