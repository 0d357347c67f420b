#pragma once

#include <QPainterPath>
#include <QRectF>

// A rectangle with its own radius per corner, clamped so that opposite
// corners never overlap (a radius of half the side gives a pill or circle).
struct CornerRadii
{
    qreal topLeft = 0;
    qreal topRight = 0;
    qreal bottomRight = 0;
    qreal bottomLeft = 0;
};

namespace RoundedShape {

// Each corner takes its own value when it is 0 or more, else the common one.
CornerRadii radii(qreal radius, qreal topLeft, qreal topRight, qreal bottomRight, qreal bottomLeft);
// The radii shrunk to at most half of rect's shorter side.
CornerRadii clamped(const QRectF &rect, CornerRadii radii);
QPainterPath path(const QRectF &rect, CornerRadii radii);

} // namespace RoundedShape
