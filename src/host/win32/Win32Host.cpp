/*
 * Carries out the host's Windows calls and leaves the choices to HostDecisions: each function
 * reads system state, asks for a decision where there is one, and applies it. prepareConsole comes
 * first in main, because text printed for --help or --version needs its streams in place. The
 * theme is applied once at start and again from onWindowMessage, which main's native event filter
 * feeds.
 */
#if defined(_WIN32)

#include "Win32Host.h"

#include <dwmapi.h>
#include <objbase.h>
#include <shellapi.h>
#include <shellscalingapi.h>

#include <cstdio>
#include <iostream>

namespace Win32Host {

namespace {

bool hasUsableHandle(DWORD which)
{
    const HANDLE handle = ::GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

void reopenOnConsole()
{
    FILE *unused = nullptr;
    // Output already sent to a file or a pipe stays there.
    if (!hasUsableHandle(STD_OUTPUT_HANDLE) || _fileno(stdout) < 0)
        freopen_s(&unused, "CONOUT$", "w", stdout);
    if (!hasUsableHandle(STD_ERROR_HANDLE) || _fileno(stderr) < 0)
        freopen_s(&unused, "CONOUT$", "w", stderr);
    std::ios::sync_with_stdio();
}

std::optional<std::uint32_t> appsUseLightTheme()
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    // The type filter makes a value that is not a DWORD fail, so it counts as unreadable, just
    // like a missing one.
    const LSTATUS status = ::RegGetValueW(
        HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
        L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &size);
    if (status != ERROR_SUCCESS)
        return std::nullopt;
    return std::uint32_t(value);
}

unsigned monitorDpi(POINT origin)
{
    const HMONITOR monitor = ::MonitorFromPoint(origin, MONITOR_DEFAULTTONEAREST);
    UINT dpiX = HostDecisions::baseDpi;
    UINT dpiY = HostDecisions::baseDpi;
    // On failure the base DPI gives a scale of 1, so the logical place is used unchanged.
    if (FAILED(::GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)))
        return HostDecisions::baseDpi;
    return dpiX;
}

} // namespace

void prepareConsole()
{
    if (::AttachConsole(ATTACH_PARENT_PROCESS)) {
        reopenOnConsole();
        return;
    }
    // Reached when the parent has no console to attach to. Without a debugger none is created, so
    // a normal start opens no console window.
    if (::IsDebuggerPresent() && ::AllocConsole())
        reopenOnConsole();
}

ComApartment::ComApartment()
{
    // S_FALSE, for a thread already initialised, is a success too and must be balanced by
    // CoUninitialize; a failed call must not be.
    m_initialised = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

ComApartment::~ComApartment()
{
    if (m_initialised)
        ::CoUninitialize();
}

std::vector<std::string> commandLineArguments()
{
    int count = 0;
    LPWSTR *raw = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (raw == nullptr)
        return {};
    std::vector<std::u16string_view> argv;
    for (int i = 0; i < count; ++i) {
        // wchar_t is 16 bits wide on Windows, so the units can be viewed as char16_t without
        // copying.
        const auto *text = reinterpret_cast<const char16_t *>(raw[i]);
        argv.emplace_back(text, ::wcsnlen(raw[i], HostDecisions::maxArgumentUnits));
    }
    // The views point into raw, so the conversion has to finish before LocalFree.
    std::vector<std::string> arguments = HostDecisions::argumentsUtf8(argv);
    ::LocalFree(raw);
    return arguments;
}

void placeWindow(HWND window, HostDecisions::Rect logical)
{
    const unsigned dpi = monitorDpi(POINT{logical.x, logical.y});
    // At 144 DPI the first place 10,10 with 1280x720 becomes 15,15 with 1920x1080.
    const HostDecisions::Rect physical = HostDecisions::toPhysical(logical, dpi);
    ::SetWindowPos(window, nullptr, physical.x, physical.y, physical.width, physical.height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
}

void letRunningInstanceComeForward()
{
    ::AllowSetForegroundWindow(ASFW_ANY);
}

void applyTitleBarTheme(HWND window)
{
    const std::optional<bool> dark = HostDecisions::darkTitleBar(appsUseLightTheme());
    if (!dark)
        return;
    const BOOL value = *dark ? TRUE : FALSE;
    ::DwmSetWindowAttribute(window, DWORD(HostDecisions::immersiveDarkModeAttribute), &value,
                            sizeof(value));
}

void onWindowMessage(const MSG &message)
{
    if (message.message == WM_DWMCOLORIZATIONCOLORCHANGED)
        applyTitleBarTheme(message.hwnd);
}

void reportStartFailure(const std::string &text)
{
    if (hasUsableHandle(STD_ERROR_HANDLE)) {
        std::fprintf(stderr, "zelvaro: %s\n", text.c_str());
        std::fflush(stderr);
        return;
    }
    // The first call only measures. The explicit length leaves the terminator out of the count;
    // wstring supplies its own for the message box.
    const int units = ::MultiByteToWideChar(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0);
    std::wstring wide(std::size_t(units), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.c_str(), int(text.size()), wide.data(), units);
    ::MessageBoxW(nullptr, wide.c_str(), L"Zelvaro", MB_OK | MB_ICONERROR);
}

} // namespace Win32Host

#endif
