/*
 * Sends synthetic mouse and keyboard input through XTest functions looked up at run time. open()
 * fills the shared display and function pointers that click() and ctrlDigit() use unchecked, so it
 * must have returned true first.
 */
#include "e2e_results_pointer.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <dlfcn.h>
#include <unistd.h>

namespace ResultsPointer {

namespace {

Display *g_display = nullptr;
void *g_library = nullptr;
int (*g_key)(Display *, unsigned int, int, unsigned long) = nullptr;
int (*g_button)(Display *, unsigned int, int, unsigned long) = nullptr;
int (*g_motion)(Display *, int, int, int, unsigned long) = nullptr;

void settle()
{
    // Flushes the requests and waits until the X server has handled them; the pause then gives the
    // receiving program, which XSync does not wait for, time to react.
    XSync(g_display, False);
    usleep(40'000);
}

} // namespace

bool open()
{
    if (!g_display)
        g_display = XOpenDisplay(nullptr);
    if (!g_library)
        g_library = dlopen("libXtst.so.6", RTLD_NOW);
    // What did open stays held for close() to release.
    if (!g_display || !g_library)
        return false;
    g_key = reinterpret_cast<decltype(g_key)>(dlsym(g_library, "XTestFakeKeyEvent"));
    g_button = reinterpret_cast<decltype(g_button)>(dlsym(g_library, "XTestFakeButtonEvent"));
    g_motion = reinterpret_cast<decltype(g_motion)>(dlsym(g_library, "XTestFakeMotionEvent"));
    return g_key && g_button && g_motion;
}

void close()
{
    if (g_display)
        XCloseDisplay(g_display);
    if (g_library)
        dlclose(g_library);
    g_display = nullptr;
    g_library = nullptr;
}

void click(int x, int y)
{
    // Screen -1 means the one the pointer is on.
    g_motion(g_display, -1, x, y, CurrentTime);
    settle();
    g_button(g_display, 1, True, CurrentTime);
    settle();
    g_button(g_display, 1, False, CurrentTime);
    settle();
}

void ctrlDigit(int digit)
{
    const unsigned int ctrl = XKeysymToKeycode(g_display, XK_Control_L);
    // Digit keysyms are consecutive: 4 gives XK_4.
    const unsigned int key = XKeysymToKeycode(g_display, XK_0 + digit);
    g_key(g_display, ctrl, True, CurrentTime);
    g_key(g_display, key, True, CurrentTime);
    g_key(g_display, key, False, CurrentTime);
    g_key(g_display, ctrl, False, CurrentTime);
    settle();
}

} // namespace ResultsPointer
