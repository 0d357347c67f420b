#pragma once

#include "theme/FillGeometry.h"

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QPainter;

// A rounded shape filled with a colour or one of the brand gradients, with a
// radius per corner. Drawn as the scene graph's own triangles: no painted
// image or texture, however large (the splash fills the window). The software
// scene graph, which draws no custom geometry, gets the same shape painted.
class RoundedFill : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Fill fill READ fill WRITE setFill NOTIFY shapeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY shapeChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY shapeChanged)
    // A negative corner radius takes `radius`.
    Q_PROPERTY(qreal topLeftRadius MEMBER m_topLeft WRITE setTopLeftRadius NOTIFY shapeChanged)
    Q_PROPERTY(qreal topRightRadius MEMBER m_topRight WRITE setTopRightRadius NOTIFY shapeChanged)
    Q_PROPERTY(qreal bottomRightRadius MEMBER m_bottomRight WRITE setBottomRightRadius NOTIFY shapeChanged)
    Q_PROPERTY(qreal bottomLeftRadius MEMBER m_bottomLeft WRITE setBottomLeftRadius NOTIFY shapeChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY shapeChanged)
    Q_PROPERTY(qreal borderWidth READ borderWidth WRITE setBorderWidth NOTIFY shapeChanged)

public:
    enum Fill { Solid, Brand, Soft };
    Q_ENUM(Fill)

    explicit RoundedFill(QQuickItem *parent = nullptr);

    Fill fill() const { return m_fill; }
    void setFill(Fill fill);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    void setTopLeftRadius(qreal r);
    void setTopRightRadius(qreal r);
    void setBottomRightRadius(qreal r);
    void setBottomLeftRadius(qreal r);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &color);
    qreal borderWidth() const { return m_borderWidth; }
    void setBorderWidth(qreal width);

    // The shape's triangles in item coordinates; `pixelRatio` sets how
    // round the corners are and how wide the antialiased edge is.
    QList<FillGeometry::Vertex> triangles(qreal pixelRatio) const;
    // The same shape painted, for the software scene graph.
    void paint(QPainter *painter) const;

Q_SIGNALS:
    void shapeChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    template<class T> void assign(T &member, const T &value);
    bool bordered() const { return m_borderWidth > 0 && m_borderColor.alpha() > 0; }

    Fill m_fill = Solid;
    QColor m_color = Qt::transparent;
    qreal m_radius = 0;
    qreal m_topLeft = -1;
    qreal m_topRight = -1;
    qreal m_bottomRight = -1;
    qreal m_bottomLeft = -1;
    QColor m_borderColor = Qt::transparent;
    qreal m_borderWidth = 0;
};
