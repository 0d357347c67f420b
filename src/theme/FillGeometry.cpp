/*
 * Turns a rounded rectangle into coloured triangles, appended to the caller's list. outline()
 * walks the corners into a polygon; fill() and ring() take such polygons, move their edges with
 * offset() when a soft fringe is wanted, and join the outlines with strip(). For a gradient,
 * fill() also cuts the polygon with clip() where the colour slope changes. Nothing is kept between
 * calls. Points must run around the shape in order, and fill() needs it convex.
 */
#include "theme/FillGeometry.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using FillGeometry::Vertex;

Vertex vertex(QPointF p, const QColor &color)
{
    // Premultiplied, as the vertex colour material blends.
    const qreal a = color.alphaF();
    // The alpha byte goes through the same function with 1.0, giving just a. Pure red at half
    // opacity becomes about 128, 0, 0, 128.
    const auto channel = [a](qreal value) {
        return static_cast<unsigned char>(std::lround(std::clamp<qreal>(value * a, 0, 1) * 255));
    };
    return {float(p.x()), float(p.y()), channel(color.redF()), channel(color.greenF()),
            channel(color.blueF()), channel(1.0)};
}

qreal cross(QPointF a, QPointF b) { return a.x() * b.y() - a.y() * b.x(); }

// Twice the signed area: positive when the points run clockwise on screen.
qreal signedArea(const QList<QPointF> &points)
{
    qreal sum = 0;
    for (qsizetype i = 0; i < points.size(); ++i)
        sum += cross(points[i], points[(i + 1) % points.size()]);
    return sum;
}

QList<QPointF> distinct(const QList<QPointF> &points)
{
    QList<QPointF> out;
    for (const QPointF &p : points) {
        if (out.isEmpty() || QLineF(out.last(), p).length() > 1e-4)
            out.append(p);
    }
    while (out.size() > 1 && QLineF(out.first(), out.last()).length() <= 1e-4)
        out.removeLast();
    return out;
}

QPointF outwardNormal(QPointF from, QPointF to, qreal orientation)
{
    const QLineF edge(from, to);
    // A quarter turn of the unit edge direction. On a clockwise outline the top edge runs (1, 0)
    // and gives (0, -1), up and out of the shape. The ends must differ, as the edge length is a
    // divisor.
    const QPointF d = (to - from) / edge.length();
    return QPointF(d.y(), -d.x()) * orientation;
}

// Each point moved along its corner's bisector so that the edges beside it
// move by `distance` (outwards when positive). Repeated points move with
// the corner they stand on.
QList<QPointF> offset(const QList<QPointF> &points, qreal distance)
{
    const qsizetype n = points.size();
    // Orientation and the test for a real polygon use the corners without repeats, but the result
    // keeps one point for each input point, so strip() can still pair outlines by index.
    const QList<QPointF> corners = distinct(points);
    if (corners.size() < 3 || distance == 0)
        return points;
    const qreal orientation = signedArea(corners) >= 0 ? 1 : -1;
    QList<QPointF> out;
    out.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF p = points[i];
        qsizetype before = (i + n - 1) % n;
        // Skips repeats of this corner to reach its true neighbour; a repeat would give an edge of
        // no length.
        while (before != i && QLineF(points[before], p).length() <= 1e-4)
            before = (before + n - 1) % n;
        qsizetype after = (i + 1) % n;
        while (after != i && QLineF(points[after], p).length() <= 1e-4)
            after = (after + 1) % n;
        const QPointF n1 = outwardNormal(points[before], p, orientation);
        const QPointF n2 = outwardNormal(p, points[after], orientation);
        QPointF bisector = n1 + n2;
        const qreal length = std::hypot(bisector.x(), bisector.y());
        // Opposite normals cancel where the outline doubles back, leaving no bisector to scale, so
        // the point follows the first edge's normal.
        if (length < 1e-6) {
            out.append(p + n1 * distance);
            continue;
        }
        bisector /= length;
        // A mitre: the edges, not the corner, move by the distance.
        const qreal cosine = std::max<qreal>(0.25, QPointF::dotProduct(bisector, n1));
        // At a right angle the cosine is about 0.707, so a distance of 1 moves the corner about
        // 1.414 and each edge by 1. The floor of 0.25 caps the move at four times the distance on
        // sharp corners.
        out.append(p + bisector * (distance / cosine));
    }
    return out;
}

// The band between two outlines of the same length, as triangles.
void strip(QList<Vertex> &out, const QList<QPointF> &a, const QList<QColor> &colorsA,
           const QList<QPointF> &b, const QList<QColor> &colorsB)
{
    const qsizetype n = a.size();
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype j = (i + 1) % n;
        // Two triangles per edge share the diagonal from a[i] to b[j]; j wraps to close the band.
        // The colour lists must be as long as the outlines.
        out << vertex(a[i], colorsA[i]) << vertex(a[j], colorsA[j]) << vertex(b[j], colorsB[j]);
        out << vertex(a[i], colorsA[i]) << vertex(b[j], colorsB[j]) << vertex(b[i], colorsB[i]);
    }
}

// The part of a convex polygon on one side of the line where `along` is
// `cut`: the side below it when `below`, else the side at or above it.
QList<QPointF> clip(const QList<QPointF> &polygon, QPointF origin, QPointF along, qreal cut,
                    bool below)
{
    const auto side = [&](QPointF p) {
        const qreal value = QPointF::dotProduct(p - origin, along) - cut;
        return below ? -value : value;
    };
    QList<QPointF> out;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF p = polygon[i];
        const QPointF q = polygon[(i + 1) % polygon.size()];
        const qreal sp = side(p);
        const qreal sq = side(q);
        if (sp >= 0)
            out.append(p);
        // The crossing point comes from the signed sides: sp = 2 and sq = -6 cross a quarter of
        // the way to q. The signs differ, so the divisor is not zero. Points on the line count as
        // inside for both halves, so the two parts meet without a gap.
        if ((sp >= 0) != (sq >= 0))
            out.append(p + (q - p) * (sp / (sp - sq)));
    }
    return distinct(out);
}

} // namespace

QList<QPointF> FillGeometry::outline(const QRectF &rect, CornerRadii r, int segments)
{
    r = RoundedShape::clamped(rect, r);
    const qreal radii[4] = {r.topLeft, r.topRight, r.bottomRight, r.bottomLeft};
    const QPointF corners[4] = {rect.topLeft(), rect.topRight(), rect.bottomRight(),
                                rect.bottomLeft()};
    // Where each corner's arc is centred, relative to the corner, per unit
    // of radius, and the angle its arc starts at (screen y points down).
    const QPointF toCentre[4] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    const qreal startAngle[4] = {180, 270, 0, 90};
    QList<QPointF> points;
    points.reserve(4 * (segments + 1));
    for (int c = 0; c < 4; ++c) {
        const QPointF centre = corners[c] + toCentre[c] * radii[c];
        // A corner of radius 0 still gets segments + 1 points, all at the corner itself, so two
        // outlines made with the same count match point for point, as ring() needs.
        for (int s = 0; s <= segments; ++s) {
            const qreal angle = (startAngle[c] + 90.0 * s / std::max(segments, 1)) *
                                std::numbers::pi / 180;
            points.append(centre + QPointF(std::cos(angle), std::sin(angle)) * radii[c]);
        }
    }
    return points;
}

int FillGeometry::segmentsFor(qreal deviceRadius)
{
    if (deviceRadius <= 0.5)
        return 1;
    // Each segment strays at most a quarter pixel from the true arc.
    const qreal step = 2 * std::acos(std::max<qreal>(-1, 1 - 0.25 / deviceRadius));
    // A radius of 10 gives a step of about 0.448 radians, so a quarter turn needs 3.5 segments,
    // rounded up to 4.
    return std::clamp(int(std::ceil(std::numbers::pi / 2 / step)), 1, 64);
}

FillGeometry::Paint FillGeometry::solid(const QColor &color)
{
    return [color](QPointF) { return color; };
}

FillGeometry::Paint FillGeometry::diagonal(const QRectF &box, const QGradientStops &stops)
{
    const QPointF along = box.bottomRight() - box.topLeft();
    const qreal length2 = QPointF::dotProduct(along, along);
    // Captures by value, so the paint stays usable after the box and stops are gone. t is the
    // point's projection on the diagonal: 0 at the top left, 0.5 at the centre, 1 at the bottom
    // right.
    return [origin = box.topLeft(), along, length2, stops](QPointF p) {
        if (stops.isEmpty())
            return QColor(Qt::transparent);
        const qreal t = length2 > 0 ? QPointF::dotProduct(p - origin, along) / length2 : 0;
        if (t <= stops.first().first)
            return stops.first().second;
        for (qsizetype i = 1; i < stops.size(); ++i) {
            const auto &[end, to] = stops[i];
            if (t <= end) {
                const auto &[start, from] = stops[i - 1];
                const qreal f = end > start ? (t - start) / (end - start) : 1;
                return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * f),
                                        float(from.greenF() + (to.greenF() - from.greenF()) * f),
                                        float(from.blueF() + (to.blueF() - from.blueF()) * f),
                                        float(from.alphaF() + (to.alphaF() - from.alphaF()) * f));
            }
        }
        return stops.last().second;
    };
}

void FillGeometry::fill(QList<Vertex> &out, const QList<QPointF> &shape, const Paint &paint,
                        const QGradientStops &stops, const QRectF &box, qreal fringe)
{
    const QList<QPointF> outline = distinct(shape);
    if (outline.size() < 3)
        return;
    QList<QPointF> inside = outline;
    if (fringe > 0) {
        // The solid part shrinks by the fringe, so the fade is centred on the true edge.
        inside = offset(outline, -fringe);
        const QList<QPointF> outside = offset(outline, fringe);
        QList<QColor> colors;
        for (const QPointF &p : inside)
            colors.append(paint(p));
        strip(out, inside, colors, outside, QList<QColor>(outside.size(), Qt::transparent));
    }

    // The inside, cut at each inner stop: a triangle within one stop's span
    // interpolates its colours exactly.
    QList<QList<QPointF>> pieces{inside};
    const QPointF along = box.bottomRight() - box.topLeft();
    const qreal length2 = QPointF::dotProduct(along, along);
    for (const QGradientStop &stop : stops) {
        const qreal position = stop.first;
        // Stops at the ends cut nothing off, and a box without size has no diagonal to cut across.
        if (position <= 0 || position >= 1 || length2 <= 0)
            continue;
        const qreal cut = position * length2;
        QList<QList<QPointF>> next;
        for (const QList<QPointF> &piece : pieces) {
            for (const bool below : {true, false}) {
                QList<QPointF> part = clip(piece, box.topLeft(), along, cut, below);
                if (part.size() >= 3)
                    next.append(std::move(part));
            }
        }
        pieces = std::move(next);
    }
    for (const QList<QPointF> &piece : pieces) {
        // A fan from the first point covers a convex piece of n points with n - 2 triangles.
        const Vertex first = vertex(piece[0], paint(piece[0]));
        for (qsizetype i = 1; i + 1 < piece.size(); ++i)
            out << first << vertex(piece[i], paint(piece[i]))
                << vertex(piece[i + 1], paint(piece[i + 1]));
    }
}

void FillGeometry::ring(QList<Vertex> &out, const QList<QPointF> &outer,
                        const QList<QPointF> &inner, const QColor &color, qreal fringe)
{
    if (outer.size() != inner.size() || outer.size() < 3)
        return;
    const QList<QColor> full(outer.size(), color);
    if (fringe <= 0) {
        strip(out, outer, full, inner, full);
        return;
    }
    const QList<QColor> none(outer.size(), Qt::transparent);
    const QList<QPointF> outerIn = offset(outer, -fringe);
    const QList<QPointF> innerOut = offset(inner, fringe);
    // Fades in across the outer edge, stays full between, then fades out across the inner edge.
    // The fringe must be at most half the band's width, or outerIn and innerOut would cross.
    strip(out, offset(outer, fringe), none, outerIn, full);
    strip(out, outerIn, full, innerOut, full);
    strip(out, innerOut, full, offset(inner, -fringe), none);
}
