#pragma once

#include <QWindow>

// Brings a shown window before the user: out of the taskbar if minimised
// (maximised again if it was), raised and active.
inline void bringToFront(QWindow *window)
{
    if (window->windowStates().testFlag(Qt::WindowMinimized))
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->raise();
    window->requestActivate();
}
