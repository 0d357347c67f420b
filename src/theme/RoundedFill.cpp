/*
 * Draws a rounded, optionally bordered shape from the item's current properties. Setters go
 * through assign(), whose shapeChanged signal schedules an update; that leads to
 * updatePaintNode(), which either copies triangles() into a geometry node or, on the software
 * renderer, has paint() draw into an image. Both paths work from the same members, so a change to
 * how one draws the shape usually belongs in the other as well.
 */
#include "theme/RoundedFill.h"

#include "theme/Gradients.h"
#include "theme/RoundedShape.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <QSGVertexColorMaterial>

#include <algorithm>
#include <cstring>

// updatePaintNode() copies the vertices as raw bytes, so the two structs must match in size; their
// fields must also stay in the same order.
static_assert(sizeof(FillGeometry::Vertex) == sizeof(QSGGeometry::ColoredPoint2D));

RoundedFill::RoundedFill(QQuickItem *parent) : QQuickItem(parent)
{
    // Without this flag the scene graph does not call updatePaintNode().
    setFlag(ItemHasContents);
    setAntialiasing(true);
    connect(this, &RoundedFill::shapeChanged, this, [this] { update(); });
    connect(this, &QQuickItem::antialiasingChanged, this, [this] { update(); });
}

template<class T> void RoundedFill::assign(T &member, const T &value)
{
    // Setting an equal value neither notifies bindings nor redraws.
    if (member == value)
        return;
    member = value;
    Q_EMIT shapeChanged();
}

void RoundedFill::setFill(Fill fill) { assign(m_fill, fill); }
void RoundedFill::setColor(const QColor &color) { assign(m_color, color); }
void RoundedFill::setRadius(qreal radius) { assign(m_radius, radius); }
void RoundedFill::setTopLeftRadius(qreal r) { assign(m_topLeft, r); }
void RoundedFill::setTopRightRadius(qreal r) { assign(m_topRight, r); }
void RoundedFill::setBottomRightRadius(qreal r) { assign(m_bottomRight, r); }
void RoundedFill::setBottomLeftRadius(qreal r) { assign(m_bottomLeft, r); }
void RoundedFill::setBorderColor(const QColor &color) { assign(m_borderColor, color); }
void RoundedFill::setBorderWidth(qreal width) { assign(m_borderWidth, width); }

void RoundedFill::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QList<FillGeometry::Vertex> RoundedFill::triangles(qreal pixelRatio) const
{
    QList<FillGeometry::Vertex> out;
    const QRectF box(0, 0, width(), height());
    if (box.isEmpty() || pixelRatio <= 0)
        return out;
    const auto radii = RoundedShape::radii(m_radius, m_topLeft, m_topRight, m_bottomRight, m_bottomLeft);
    const qreal largest = std::max({radii.topLeft, radii.topRight, radii.bottomRight, radii.bottomLeft});
    // One count, set by the largest corner, serves all four corners and each outline below, so the
    // two given to ring() match in length.
    const int segments = FillGeometry::segmentsFor(largest * pixelRatio);
    // Half a device pixel each side of the edge, as Qt Quick's own shapes;
    // none on a shape too thin to fade both ways.
    qreal fringe = antialiasing() ? 0.5 / pixelRatio : 0;
    // At a pixel ratio of 2 the fringe is 0.25, so a shape under 1 unit on its shorter side gets
    // hard edges.
    if (std::min(box.width(), box.height()) < 4 * fringe)
        fringe = 0;

    const QGradientStops stops =
        m_fill == Solid ? QGradientStops{}
                        : Gradients::stops(m_fill == Brand ? Gradients::Kind::brand : Gradients::Kind::soft);
    const FillGeometry::Paint paint =
        m_fill == Solid ? FillGeometry::solid(m_color) : FillGeometry::diagonal(box, stops);
    if (!bordered()) {
        if (m_fill != Solid || m_color.alpha() > 0)
            FillGeometry::fill(out, FillGeometry::outline(box, radii, segments), paint, stops, box, fringe);
        return out;
    }
    // The border lies inside the shape, like a Rectangle's; the fill goes
    // under its inner half so no seam shows between them.
    const qreal width = std::min(m_borderWidth, std::min(box.width(), box.height()) / 2);
    const auto inset = [&radii](qreal by) {
        CornerRadii r = radii;
        for (qreal *c : {&r.topLeft, &r.topRight, &r.bottomRight, &r.bottomLeft})
            *c = std::max<qreal>(0, *c - by);
        return r;
    };
    const QRectF inner = box.adjusted(width, width, -width, -width);
    const QRectF middle = box.adjusted(width / 2, width / 2, -width / 2, -width / 2);
    // The border covers this edge, so the fill needs no fringe of its own. The gradient still
    // spans the whole box, not the smaller outline.
    if (m_fill != Solid || m_color.alpha() > 0)
        FillGeometry::fill(out, FillGeometry::outline(middle, inset(width / 2), segments), paint, stops, box, 0);
    // Half the border width limits the fringe, so the fades from the band's two edges do not
    // overlap.
    FillGeometry::ring(out, FillGeometry::outline(box, radii, segments),
                       FillGeometry::outline(inner, inset(width), segments), m_borderColor,
                       std::min(fringe, width / 2));
    return out;
}

QSGNode *RoundedFill::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    QQuickWindow *win = window();
    if (!win || width() <= 0 || height() <= 0) {
        // Returning null leaves the item without a node, so the old one has to be deleted here.
        delete old;
        return nullptr;
    }
    const qreal ratio = win->effectiveDevicePixelRatio();
    if (win->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        // old is what this branch returned last time, or null on the first call, so the cast holds
        // only while the renderer type stays the same for the node's life.
        auto *node = static_cast<QSGImageNode *>(old);
        if (!node) {
            node = win->createImageNode();
            // The node then deletes the previous texture when a redraw sets a new one.
            node->setOwnsTexture(true);
        }
        // The image is in device pixels with the ratio set on it, so paint() can work in item
        // units: 100 by 40 at ratio 2 makes 200 by 80.
        QImage image((QSizeF(width(), height()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint(&painter);
        painter.end();
        node->setTexture(win->createTextureFromImage(image));
        node->setRect(0, 0, width(), height());
        return node;
    }

    auto *node = static_cast<QSGGeometryNode *>(old);
    if (!node) {
        node = new QSGGeometryNode;
        auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        // With the two ownership flags, deleting the node also frees its geometry and material.
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    const QList<FillGeometry::Vertex> vertices = triangles(ratio);
    QSGGeometry *geometry = node->geometry();
    geometry->allocate(int(vertices.size()));
    if (!vertices.isEmpty())
        std::memcpy(geometry->vertexData(), vertices.constData(), vertices.size() * sizeof(FillGeometry::Vertex));
    // The geometry is rewritten in place, so the renderer must be told to take up the new data.
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

void RoundedFill::paint(QPainter *painter) const
{
    const QRectF box(0, 0, width(), height());
    if (box.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    const bool bordered = this->bordered();
    // The border lies inside the shape, like a Rectangle's.
    const qreal inset = bordered ? m_borderWidth / 2 : 0;
    const auto radii = RoundedShape::radii(m_radius, m_topLeft, m_topRight, m_bottomRight, m_bottomLeft);
    auto inner = radii;
    for (qreal *r : {&inner.topLeft, &inner.topRight, &inner.bottomRight, &inner.bottomLeft})
        *r = std::max<qreal>(0, *r - inset);
    // A pen is centred on its path, so moving the path in by half the border width keeps the
    // stroke inside the item.
    const QPainterPath path = RoundedShape::path(box.adjusted(inset, inset, -inset, -inset), inner);

    if (m_fill == Solid) {
        painter->setBrush(m_color);
    } else {
        QLinearGradient gradient(box.topLeft(), box.bottomRight());
        gradient.setStops(Gradients::stops(m_fill == Brand ? Gradients::Kind::brand : Gradients::Kind::soft));
        painter->setBrush(gradient);
    }
    painter->setPen(bordered ? QPen(m_borderColor, m_borderWidth) : QPen(Qt::NoPen));
    painter->drawPath(path);
}
