/*
 * Builds a new stop list on each call, with positions rising from 0 to 1, from Palette colours.
 */
#include "theme/Gradients.h"

#include "theme/Palette.h"

QGradientStops Gradients::stops(Kind kind)
{
    switch (kind) {
    case Kind::soft:
        return {{0.0, Palette::softBlue}, {1.0, Palette::primary}};
    case Kind::brand:
        break;
    }
    return {{0.0, Palette::brightBlue}, {0.55, Palette::primary}, {1.0, Palette::teal}};
}
