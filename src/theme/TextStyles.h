#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// One role of the typographic scale, resolved for a brightness.
class TextStyle
{
    Q_GADGET
    QML_VALUE_TYPE(textStyle)
    Q_PROPERTY(QFont font MEMBER font CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    // Distance between baselines in logical pixels; 0 keeps the font's own.
    Q_PROPERTY(qreal lineHeight MEMBER lineHeight CONSTANT)
public:
    QFont font;
    QColor color;
    qreal lineHeight = 0;

    bool operator==(const TextStyle &) const = default;
};

namespace TextStyles {

// The roles of the scale; the order is the one QML uses (AppTheme.TextRole).
enum Role {
    displaySmall,
    headlineMedium,
    headlineSmall,
    titleLarge,
    titleMedium,
    titleSmall,
    bodyLarge,
    bodyMedium,
    bodySmall,
    labelLarge,
    roleCount
};

inline constexpr auto family = "Roboto";

// A Roboto font of a size in logical pixels. Sizes with a fraction go
// through the point size, since a pixel size is whole.
QFont font(qreal pixelSize, int weight, qreal letterSpacing = 0);

QFont font(Role role);
qreal lineHeight(Role role);
// The secondary text colour instead of the main one.
bool isSecondary(Role role);

TextStyle style(Role role, const QColor &main, const QColor &secondary);

} // namespace TextStyles
