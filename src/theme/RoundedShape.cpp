/*
 * Works out corner radii and the path drawn with them: radii() settles defaults, clamped() fits
 * radii to a rectangle, and path() does that fitting for itself.
 */
#include "theme/RoundedShape.h"

#include <algorithm>

CornerRadii RoundedShape::radii(qreal radius, qreal topLeft, qreal topRight, qreal bottomRight,
                                qreal bottomLeft)
{
    // With a radius of 8, an own value of -1 gives 8 and 0 gives a square corner; a negative
    // radius ends as 0.
    const auto pick = [radius](qreal own) { return std::max<qreal>(0, own >= 0 ? own : radius); };
    return {pick(topLeft), pick(topRight), pick(bottomRight), pick(bottomLeft)};
}

CornerRadii RoundedShape::clamped(const QRectF &rect, CornerRadii r)
{
    // A 40 by 10 rectangle allows at most 5, so two corners on one side cannot overlap.
    const qreal limit = std::max<qreal>(0, std::min(rect.width(), rect.height()) / 2);
    r.topLeft = std::min(r.topLeft, limit);
    r.topRight = std::min(r.topRight, limit);
    r.bottomRight = std::min(r.bottomRight, limit);
    r.bottomLeft = std::min(r.bottomLeft, limit);
    return r;
}

QPainterPath RoundedShape::path(const QRectF &rect, CornerRadii r)
{
    r = clamped(rect, r);

    QPainterPath p;
    const qreal l = rect.left(), t = rect.top(), rr = rect.right(), b = rect.bottom();
    p.moveTo(l + r.topLeft, t);
    p.lineTo(rr - r.topRight, t);
    // Qt measures arc angles counter-clockwise, so the sweep of -90 runs clockwise, here from the
    // top to the right.
    if (r.topRight > 0)
        p.arcTo(rr - 2 * r.topRight, t, 2 * r.topRight, 2 * r.topRight, 90, -90);
    p.lineTo(rr, b - r.bottomRight);
    if (r.bottomRight > 0)
        p.arcTo(rr - 2 * r.bottomRight, b - 2 * r.bottomRight, 2 * r.bottomRight, 2 * r.bottomRight, 0, -90);
    p.lineTo(l + r.bottomLeft, b);
    if (r.bottomLeft > 0)
        p.arcTo(l, b - 2 * r.bottomLeft, 2 * r.bottomLeft, 2 * r.bottomLeft, 270, -90);
    p.lineTo(l, t + r.topLeft);
    if (r.topLeft > 0)
        p.arcTo(l, t, 2 * r.topLeft, 2 * r.topLeft, 180, -90);
    p.closeSubpath();
    return p;
}
