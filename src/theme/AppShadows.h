#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// One shadow under a shape: the shape moved by the offset, grown by the
// spread and blurred.
class BoxShadow
{
    Q_GADGET
    QML_VALUE_TYPE(boxShadow)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(qreal offsetX MEMBER offsetX CONSTANT)
    Q_PROPERTY(qreal offsetY MEMBER offsetY CONSTANT)
    Q_PROPERTY(qreal blurRadius MEMBER blurRadius CONSTANT)
    Q_PROPERTY(qreal spread MEMBER spread CONSTANT)
public:
    QColor color;
    qreal offsetX = 0;
    qreal offsetY = 0;
    qreal blurRadius = 0;
    qreal spread = 0;

    // The Gaussian's standard deviation for a blur radius.
    qreal sigma() const;
    // How far the shadow reaches past the shape on each side before the offset.
    qreal reach() const;

    bool operator==(const BoxShadow &) const = default;
};

namespace AppShadows {

// Primary blue at 28 %, 12 down, blur 24: under the hero cards. Made once.
const QList<BoxShadow> &brand();

} // namespace AppShadows
