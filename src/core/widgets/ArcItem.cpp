/*
 * Paints an arc in the largest centred square that fits; a setter given the value already held
 * returns before it emits or schedules a repaint.
 */
#include "core/widgets/ArcItem.h"

#include <QPainter>

ArcItem::ArcItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ArcItem::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    Q_EMIT arcChanged();
    update();
}

void ArcItem::setLineWidth(qreal width)
{
    if (width == m_lineWidth)
        return;
    m_lineWidth = width;
    Q_EMIT arcChanged();
    update();
}

void ArcItem::setSpan(qreal span)
{
    if (span == m_span)
        return;
    m_span = span;
    Q_EMIT arcChanged();
    update();
}

void ArcItem::paint(QPainter *painter)
{
    // Half the pen's width falls outside the path, so the box shrinks by one line width: a 40 by
    // 60 item with width 4 gets a square of 36 at (2, 12).
    const qreal side = std::min(width(), height()) - m_lineWidth;
    if (side <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(m_color, m_lineWidth);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    const QRectF box((width() - side) / 2, (height() - side) / 2, side, side);
    // QPainter counts sixteenths of a degree, anticlockwise from three o'clock.
    painter->drawArc(box, 90 * 16, int(-m_span * 16));
}
