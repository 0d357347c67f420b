#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// An open circular arc with round caps, centred in the item: the spinner's
// stroke.
class ArcItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY arcChanged)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY arcChanged)
    // Degrees, clockwise from twelve o'clock.
    Q_PROPERTY(qreal span READ span WRITE setSpan NOTIFY arcChanged)

public:
    explicit ArcItem(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal width);
    qreal span() const { return m_span; }
    void setSpan(qreal span);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void arcChanged();

private:
    QColor m_color = Qt::black;
    qreal m_lineWidth = 4;
    qreal m_span = 270;
};
