/*
 * Picks the navigation bar's colours and label font from the theme's constants, holding no state,
 * so each result depends on the arguments alone.
 */
#include "NavLook.h"

#include "theme/Palette.h"
#include "theme/TextStyles.h"

QColor NavLook::color(bool selected, bool dark)
{
    if (selected)
        return Palette::primary;
    return dark ? Palette::slate400 : Palette::slate500;
}

QFont NavLook::labelFont(bool selected)
{
    return TextStyles::font(10.5, selected ? 700 : 500);
}

QColor NavLook::pillColor(bool selected)
{
    QColor color = Palette::primary;
    color.setAlphaF(selected ? 0.12f : 0.0f);
    return color;
}
