#pragma once

#include "theme/RoundedShape.h"

#include <QColor>
#include <QGradientStops>
#include <QList>
#include <QPointF>
#include <QRectF>

#include <functional>

// Triangles for a rounded shape drawn by the scene graph itself: no painted
// image, no texture, exact at any size. Colours are premultiplied, as the
// vertex colour material takes them.
namespace FillGeometry {

struct Vertex
{
    float x;
    float y;
    unsigned char r;
    unsigned char g;
    unsigned char b;
    unsigned char a;
};

// The corners' points, clockwise from the top-left corner's start; a corner
// with a radius has `segments + 1` points on its arc, one without has one.
// Radii are clamped to half the shorter side.
QList<QPointF> outline(const QRectF &rect, CornerRadii radii, int segments);

// How many segments a corner arc of this radius (in device pixels) needs to
// look round.
int segmentsFor(qreal deviceRadius);

// The colour at a point: one colour, or a gradient from the top-left to the
// bottom-right corner of `box`.
using Paint = std::function<QColor(QPointF)>;
Paint solid(const QColor &color);
Paint diagonal(const QRectF &box, const QGradientStops &stops);

// The inside of the convex `shape`, cut along the gradient's stops so that
// every triangle's colours interpolate exactly; with `fringe` > 0 an edge
// that fades out over that width on each side of the outline.
void fill(QList<Vertex> &out, const QList<QPointF> &shape, const Paint &paint,
          const QGradientStops &stops, const QRectF &box, qreal fringe);

// The band between `outer` and `inner` (the same number of points), in one
// colour, with both edges faded over `fringe`.
void ring(QList<Vertex> &out, const QList<QPointF> &outer, const QList<QPointF> &inner,
          const QColor &color, qreal fringe);

} // namespace FillGeometry
