#pragma once

// The Windows-only part of the host: console, COM, the window's physical
// place, its title bar theme and the command line. Plain Win32, no Qt.

#if defined(_WIN32)

#include "HostDecisions.h"

#include <string>
#include <vector>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace Win32Host {

// Output goes to the console of the program that started us (a command
// prompt); under a debugger without one, to a new console. Otherwise none.
void prepareConsole();

// COM for the main thread, single-threaded apartment, for the process's
// life.
class ComApartment
{
public:
    ComApartment();
    ~ComApartment();
    ComApartment(const ComApartment &) = delete;
    ComApartment &operator=(const ComApartment &) = delete;

private:
    bool m_initialised = false;
};

// Every argument after the program name, UTF-8.
std::vector<std::string> commandLineArguments();

// Moves the (still hidden) window to its logical place scaled by the DPI of
// the monitor nearest to the logical origin.
void placeWindow(HWND window, HostDecisions::Rect logical);

// Lets the running instance this start hands over to take the foreground,
// which Windows otherwise keeps with the program the user started last.
void letRunningInstanceComeForward();

// Dark title bar when the user's apps use the dark mode; left alone when the
// setting cannot be read.
void applyTitleBarTheme(HWND window);

// Follows a change of the desktop's colourisation; never consumes the message.
void onWindowMessage(const MSG &message);

// Why the program could not start (UTF-8): on standard error when it has
// one (started from a prompt or a script), otherwise in a message box, since
// a program started from the Start menu has nowhere else to say it.
void reportStartFailure(const std::string &text);

} // namespace Win32Host

#endif
