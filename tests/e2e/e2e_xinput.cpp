/*
 * Sends made-up key, button and pointer events to the X server over a display connection of its
 * own. The constructor opens that connection and looks up the three calls; isOpen() has to be true
 * before any sending method runs, since these use the pointers unchecked. Every keyboard method
 * ends in tap(), while the pointer methods call the extension directly. Each action finishes with
 * settle(), so that the next one meets a window that has had time to react.
 */
#include "e2e_xinput.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <dlfcn.h>
#include <unistd.h>

// The extension's three calls, looked up at run time: Debian ships the
// library without its development headers.
struct XInput::Api
{
    // Null marks what was not obtained: isOpen() tests the display and the three calls, the
    // destructor the display and the library.
    Display *display = nullptr;
    void *library = nullptr;
    int (*key)(Display *, unsigned int, int, unsigned long) = nullptr;
    int (*button)(Display *, unsigned int, int, unsigned long) = nullptr;
    int (*motion)(Display *, int, int, int, unsigned long) = nullptr;
};

namespace {

// F comes from the field being filled, so cast and field cannot differ. A name that is not found
// gives null, which isOpen() reports.
template <typename F>
F symbol(void *library, const char *name)
{
    return reinterpret_cast<F>(dlsym(library, name));
}

void settle(Display *display)
{
    // XSync returns once the server has handled the requests, and False keeps queued events. It
    // does not wait for the application that receives the input, hence the pause.
    XSync(display, False);
    usleep(30'000);
}

} // namespace

XInput::XInput() : m_api(new Api)
{
    m_api->display = XOpenDisplay(nullptr);
    m_api->library = dlopen("libXtst.so.6", RTLD_NOW);
    // The three calls stay null here, so isOpen() is false even with a display.
    if (!m_api->library)
        return;
    m_api->key = symbol<decltype(m_api->key)>(m_api->library, "XTestFakeKeyEvent");
    m_api->button = symbol<decltype(m_api->button)>(m_api->library, "XTestFakeButtonEvent");
    m_api->motion = symbol<decltype(m_api->motion)>(m_api->library, "XTestFakeMotionEvent");
}

XInput::~XInput()
{
    if (m_api->display)
        XCloseDisplay(m_api->display);
    // Unloaded only after the display is closed: XCloseDisplay may run close hooks that an
    // extension library has registered.
    if (m_api->library)
        dlclose(m_api->library);
    delete m_api;
}

bool XInput::isOpen() const
{
    return m_api->display && m_api->key && m_api->button && m_api->motion;
}

void XInput::focusWindowAt(int x, int y)
{
    Display *d = m_api->display;
    // Screen -1 means the one the pointer is on; CurrentTime is 0 and stands for no delay.
    m_api->motion(d, -1, x, y, CurrentTime);
    settle(d);
    Window root = 0;
    Window child = 0;
    int rootX = 0, rootY = 0, winX = 0, winY = 0;
    unsigned int mask = 0;
    XQueryPointer(d, DefaultRootWindow(d), &root, &child, &rootX, &rootY, &winX, &winY, &mask);
    // The child is the root's direct child under the pointer, or 0 over the bare root; then the
    // focus stays where it was.
    if (child)
        XSetInputFocus(d, child, RevertToPointerRoot, CurrentTime);
    settle(d);
}

void XInput::tap(unsigned long keysym, std::initializer_list<unsigned long> modifiers)
{
    Display *d = m_api->display;
    // Modifiers go down before the key and up after it: Ctrl+A is Control down, A down, A up,
    // Control up. A key code carries no Shift state, so a capital needs Shift among the modifiers.
    for (unsigned long m : modifiers)
        m_api->key(d, XKeysymToKeycode(d, m), True, CurrentTime);
    const unsigned int code = XKeysymToKeycode(d, keysym);
    m_api->key(d, code, True, CurrentTime);
    m_api->key(d, code, False, CurrentTime);
    for (unsigned long m : modifiers)
        m_api->key(d, XKeysymToKeycode(d, m), False, CurrentTime);
    settle(d);
}

void XInput::type(const QString &text)
{
    // Latin-1 characters have key symbols of the same value.
    for (const QChar c : text)
        tap(c.unicode());
}

void XInput::enter()
{
    tap(XK_Return);
}

void XInput::tab()
{
    tap(XK_Tab);
}

void XInput::selectAll()
{
    tap(XK_a, {XK_Control_L});
}

void XInput::altLeft()
{
    tap(XK_Left, {XK_Alt_L});
}

void XInput::key(const char *name, bool control, bool shift)
{
    const unsigned long keysym = XStringToKeysym(name);
    if (control && shift)
        tap(keysym, {XK_Control_L, XK_Shift_L});
    else if (control)
        tap(keysym, {XK_Control_L});
    else if (shift)
        tap(keysym, {XK_Shift_L});
    else
        tap(keysym);
}

void XInput::click(int x, int y)
{
    Display *d = m_api->display;
    m_api->motion(d, -1, x, y, CurrentTime);
    settle(d);
    m_api->button(d, 1, True, CurrentTime);
    m_api->button(d, 1, False, CurrentTime);
    settle(d);
}

void XInput::backButton()
{
    Display *d = m_api->display;
    m_api->button(d, 8, True, CurrentTime);
    m_api->button(d, 8, False, CurrentTime);
    settle(d);
}

void XInput::escape()
{
    tap(XK_Escape);
}

void XInput::ctrl(char key)
{
    // Without the cast a negative char would become a huge key symbol.
    tap(static_cast<unsigned char>(key), {XK_Control_L});
}

void XInput::wheelDown(int x, int y, int steps)
{
    Display *d = m_api->display;
    m_api->motion(d, -1, x, y, CurrentTime);
    settle(d);
    for (int i = 0; i < steps; ++i) {
        // One press and release is one wheel step.
        m_api->button(d, 5, True, CurrentTime);
        m_api->button(d, 5, False, CurrentTime);
        settle(d);
    }
}
