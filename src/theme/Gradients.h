#pragma once

#include <QGradientStops>

// The two brand gradients; both run from the top-left corner to the
// bottom-right corner of the shape they fill.
namespace Gradients {

enum class Kind { brand, soft };

QGradientStops stops(Kind kind);

} // namespace Gradients
