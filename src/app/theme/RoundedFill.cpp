/*
 * Paints a rounded box in a solid colour or a diagonal gradient, with an optional border. The
 * setters share assign(), which emits shapeChanged() only when a value really differs. The
 * constructor ties that signal to update(), so a change schedules a repaint, and paint() builds
 * the path anew from the current fields.
 */
#include "app/theme/RoundedFill.h"

#include "app/theme/Gradients.h"
#include "app/theme/RoundedShape.h"

#include <QLinearGradient>
#include <QPainter>

RoundedFill::RoundedFill(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &RoundedFill::shapeChanged, this, [this] { update(); });
}

template<class T> void RoundedFill::assign(T &member, const T &value)
{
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

void RoundedFill::paint(QPainter *painter)
{
    const QRectF box(0, 0, width(), height());
    if (box.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    // A fully transparent border counts as none, so the fill then reaches the item's edge.
    const bool bordered = m_borderWidth > 0 && m_borderColor.alpha() > 0;
    // The border lies inside the shape, like a Rectangle's.
    const qreal inset = bordered ? m_borderWidth / 2 : 0;
    const auto radii = RoundedShape::radii(m_radius, m_topLeft, m_topRight, m_bottomRight, m_bottomLeft);
    // The pen is centred on the path, so corners shrink by half the border to keep the outer edge
    // as asked. A corner of 8 with a border of 2 has inset 1 and path radius 7; one smaller than
    // the inset stops at 0.
    auto inner = radii;
    for (qreal *r : {&inner.topLeft, &inner.topRight, &inner.bottomRight, &inner.bottomLeft})
        *r = std::max<qreal>(0, *r - inset);
    const QPainterPath path = RoundedShape::path(box.adjusted(inset, inset, -inset, -inset), inner);

    if (m_fill == Solid) {
        painter->setBrush(m_color);
    } else {
        // Spans the whole box rather than the inset path, so adding a border does not shift the
        // colours.
        QLinearGradient gradient(box.topLeft(), box.bottomRight());
        gradient.setStops(Gradients::stops(m_fill == Brand ? Gradients::Kind::brand : Gradients::Kind::soft));
        painter->setBrush(gradient);
    }
    painter->setPen(bordered ? QPen(m_borderColor, m_borderWidth) : QPen(Qt::NoPen));
    painter->drawPath(path);
}
