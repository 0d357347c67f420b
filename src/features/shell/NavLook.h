#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// How the navigation bar draws a button, selected or not.
class NavLook : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int pillAnimationDuration READ pillAnimationDuration CONSTANT)

public:
    static constexpr int pillAnimationMs = 220;

    using QObject::QObject;

    // Label and icon: Primary blue when selected; otherwise Slate 400 in dark
    // mode and Slate 500 in light mode.
    Q_INVOKABLE static QColor color(bool selected, bool dark);
    // 10.5 logical pixels, weight 700 when selected and 500 otherwise.
    Q_INVOKABLE static QFont labelFont(bool selected);
    // Primary blue at 12 % behind the selected icon; the same blue fully
    // transparent otherwise, so the change fades only its opacity.
    Q_INVOKABLE static QColor pillColor(bool selected);
    static int pillAnimationDuration() { return pillAnimationMs; }
};
