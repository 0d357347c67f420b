#pragma once

// The one thing that crosses between the host and the application library:
// the start. Both sides are built from this header.

class QQuickView;

extern "C" {

struct ZelvaroAppStart
{
    // sizeof(ZelvaroAppStart) as the host knew it.
    int size;
    // The engine view, created hidden; the host shows it once the
    // application's root is in it, and owns it.
    QQuickView *view;
    // The command-line arguments after the program name, as UTF-8.
    int argc;
    const char *const *argv;
};

// Begins the start-up and returns at once: 0 when it has begun. The UI
// appears later, in view; a start that cannot finish ends the event loop
// with exit code 1.
typedef int (*ZelvaroAppEntry)(const ZelvaroAppStart *start);
}

inline constexpr char zelvaroAppEntryName[] = "zelvaro_app_main";
