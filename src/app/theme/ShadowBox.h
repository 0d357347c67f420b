#pragma once

#include "app/theme/AppShadows.h"

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The shadows of a rounded shape, painted from a blurred mask so that it
// looks the same on every scene graph backend. The item is larger than the
// shape by the extents on each side; GradientSurface places it.
class ShadowBox : public QQuickPaintedItem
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

    void paint(QPainter *painter) override;

    // One shadow of a w×h shape with the given corner radius, as an image of
    // (w + 2·reach) × (h + 2·reach) logical pixels at the given scale.
    static QImage render(const BoxShadow &shadow, QSizeF shape, qreal radius, qreal scale);

Q_SIGNALS:
    void shadowsChanged();
    void radiusChanged();

private:
    QList<BoxShadow> m_shadows;
    qreal m_radius = 0;
    QImage m_cache;
    QString m_cacheKey;
};
