/*
 * Turns a text role into a font, colour and line height by looking it up in one constant table.
 * style() combines the three lookups, and the caller supplies both colours, so nothing here
 * depends on the theme.
 */
#include "theme/TextStyles.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {

struct RoleSpec
{
    qreal size;
    int weight;
    qreal letterSpacing;
    qreal lineHeightFactor; // 0: the font's default
    bool secondary;
};

// Indexed by Role, so the rows must keep the enum's order; roleCount is not a valid index.
constexpr RoleSpec specs[TextStyles::roleCount] = {
    {32, 800, -0.5, 0, false}, // displaySmall
    {26, 800, -0.4, 0, false}, // headlineMedium
    {22, 700, -0.3, 0, false}, // headlineSmall
    {18, 700, 0, 0, false},    // titleLarge
    {16, 600, 0, 0, false},    // titleMedium
    {14, 600, 0, 0, false},    // titleSmall
    {15, 500, 0, 1.4, false},  // bodyLarge
    {14, 400, 0, 1.45, true},  // bodyMedium
    {12.5, 400, 0, 1.4, true}, // bodySmall
    {14, 600, 0, 0, false},    // labelLarge
};

qreal logicalDpi()
{
    const QScreen *screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

} // namespace

QFont TextStyles::font(qreal pixelSize, int weight, qreal letterSpacing)
{
    QFont f(QString::fromLatin1(family));
    // At 96 dpi, 12.5 pixels become 9.375 points. The DPI is read on each call, so a font already
    // made does not follow a later change.
    if (pixelSize == std::floor(pixelSize))
        f.setPixelSize(int(pixelSize));
    else
        f.setPointSizeF(pixelSize * 72.0 / logicalDpi());
    f.setWeight(QFont::Weight(weight));
    if (letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return f;
}

QFont TextStyles::font(Role role)
{
    const RoleSpec &s = specs[role];
    return font(s.size, s.weight, s.letterSpacing);
}

// bodyLarge gives 1.4 × 15 = 21; a factor of 0 gives 0.
qreal TextStyles::lineHeight(Role role)
{
    const RoleSpec &s = specs[role];
    return s.lineHeightFactor * s.size;
}

bool TextStyles::isSecondary(Role role)
{
    return specs[role].secondary;
}

TextStyle TextStyles::style(Role role, const QColor &main, const QColor &secondary)
{
    return TextStyle{font(role), isSecondary(role) ? secondary : main, lineHeight(role)};
}
