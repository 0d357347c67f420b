#include "theme/AppShadows.h"

#include "theme/ColorMix.h"
#include "theme/Palette.h"

#include <cmath>

qreal BoxShadow::sigma() const
{
    // The usual conversion from a blur radius to a standard deviation.
    return blurRadius > 0 ? blurRadius * 0.57735 + 0.5 : 0;
}

qreal BoxShadow::reach() const
{
    return std::ceil(3 * sigma()) + std::max<qreal>(0, spread);
}

const QList<BoxShadow> &AppShadows::brand()
{
    static const QList<BoxShadow> shadows{
        BoxShadow{ColorMix::withAlpha(Palette::primary, 0.28), 0, 12, 24, 0},
    };
    return shadows;
}
