#pragma once

#include <QColor>

namespace ColorMix {

// Straight per-channel interpolation in sRGB, as the theme change animates.
inline QColor lerp(const QColor &from, const QColor &to, qreal t)
{
    if (t <= 0)
        return from;
    if (t >= 1)
        return to;
    const auto mixChannel = [t](float a, float b) { return a + (b - a) * float(t); };
    return QColor::fromRgbF(mixChannel(from.redF(), to.redF()),
                            mixChannel(from.greenF(), to.greenF()),
                            mixChannel(from.blueF(), to.blueF()),
                            mixChannel(from.alphaF(), to.alphaF()));
}

// A palette colour at a fixed opacity: how every tint is made.
inline QColor withAlpha(QColor color, qreal opacity)
{
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

} // namespace ColorMix
