#pragma once

#include "theme/AppShadows.h"

#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The shadows of a rounded shape, drawn from a blurred mask so that it looks
// the same on every scene graph backend. The item is larger than the shape
// by the extents on each side; GradientSurface places it. The picture lives
// only in its texture, made again when its shape, scale or shadows change.
class ShadowBox : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // Defaults to the brand shadow.
    Q_PROPERTY(QList<BoxShadow> shadows READ shadows WRITE setShadows NOTIFY shadowsChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(qreal extentLeft READ extentLeft NOTIFY shadowsChanged)
    Q_PROPERTY(qreal extentTop READ extentTop NOTIFY shadowsChanged)
    Q_PROPERTY(qreal extentRight READ extentRight NOTIFY shadowsChanged)
    Q_PROPERTY(qreal extentBottom READ extentBottom NOTIFY shadowsChanged)

public:
    explicit ShadowBox(QQuickItem *parent = nullptr);

    QList<BoxShadow> shadows() const { return m_shadows; }
    void setShadows(const QList<BoxShadow> &shadows);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    qreal extentLeft() const;
    qreal extentTop() const;
    qreal extentRight() const;
    qreal extentBottom() const;

    // All the shadows for the item's current size, at the given scale.
    QImage picture(qreal scale) const;

    // One shadow of a w×h shape with the given corner radius, as an image of
    // (w + 2·reach) × (h + 2·reach) logical pixels at the given scale.
    static QImage render(const BoxShadow &shadow, QSizeF shape, qreal radius, qreal scale);

Q_SIGNALS:
    void shadowsChanged();
    void radiusChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QSizeF shape() const;

    // What the texture shows; a new one is made when any of it changes.
    struct Drawn
    {
        QSizeF shape;
        qreal radius = 0;
        qreal scale = 1;
        QList<BoxShadow> shadows;
        bool operator==(const Drawn &) const = default;
    };

    QList<BoxShadow> m_shadows;
    qreal m_radius = 0;
    std::optional<Drawn> m_drawn;
};
