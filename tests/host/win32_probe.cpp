// Links every entry point of the Win32 layer the way the host uses them.
#include "Win32Host.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    Win32Host::prepareConsole();
    Win32Host::ComApartment com;
    const std::vector<std::string> arguments = Win32Host::commandLineArguments();
    const HWND window = nullptr;
    Win32Host::placeWindow(window, HostDecisions::windowLogical);
    Win32Host::applyTitleBarTheme(window);
    MSG message{};
    Win32Host::onWindowMessage(message);
    return int(arguments.size());
}
