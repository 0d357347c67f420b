#pragma once

#include "win32/HostDecisions.h"

#include <QObject>
#include <QPointer>
#include <QRect>

#include <optional>

class QSettings;
class QWindow;

// Where the window opens and what is kept of it for the next start: its
// normal (not maximised) place and whether it was maximised, in the same
// per-user settings as the language.
class WindowPlace : public QObject
{
    Q_OBJECT

public:
    // The kept place when it is still on a screen, otherwise nothing (the
    // first start's place is then the caller's: it differs per platform).
    static std::optional<QRect> restored(QSettings &settings);
    static bool restoredMaximized(QSettings &settings);
    // The first start's place on the primary screen's work area.
    static HostDecisions::Rect first();

    // Follows window's normal place from now on.
    explicit WindowPlace(QWindow *window);
    // Writes the last normal place and the maximised state.
    void keep(QSettings &settings) const;

private:
    void follow();

    QPointer<QWindow> m_window;
    QRect m_normal;
    bool m_maximized = false;
};
