/*
 * Fills, copies and blends a fixed array of colours indexed by role; each function returns a new
 * scheme and leaves its inputs unchanged.
 */
#include "theme/ColorScheme.h"

#include "theme/ColorMix.h"

ColorScheme ColorScheme::generated(bool dark)
{
    ColorScheme scheme;
    scheme.m_dark = dark;
    const auto &table = dark ? GeneratedScheme::dark : GeneratedScheme::light;
    static_assert(std::size(GeneratedScheme::light) == roleCount);
    static_assert(std::size(GeneratedScheme::dark) == roleCount);
    for (int i = 0; i < roleCount; ++i)
        scheme.m_colors[i] = QColor::fromRgba(table[i]);
    return scheme;
}

ColorScheme ColorScheme::withOverrides(const QColor &primary, const QColor &secondary,
                                       const QColor &surface) const
{
    ColorScheme scheme = *this;
    scheme.m_colors[primaryRole] = primary;
    scheme.m_colors[secondaryRole] = secondary;
    scheme.m_colors[surfaceRole] = surface;
    return scheme;
}

ColorScheme ColorScheme::mix(const ColorScheme &from, const ColorScheme &to, qreal t)
{
    // The starting copy supplies only the dark flag, which flips at the midpoint: t = 0.4 keeps
    // from's, 0.5 takes to's. The loop then overwrites the colours.
    ColorScheme scheme = t < 0.5 ? from : to;
    for (int i = 0; i < roleCount; ++i)
        scheme.m_colors[i] = ColorMix::lerp(from.m_colors[i], to.m_colors[i], t);
    return scheme;
}
