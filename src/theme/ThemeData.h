#pragma once

#include "theme/ColorScheme.h"
#include "theme/TextStyles.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <array>

#define ZELVARO_THEME_COLORS(X) \
    X(background) \
    X(card) \
    X(text) \
    X(textSecondary) \
    X(hint) \
    X(divider) \
    X(cardBorder) \
    X(fieldFill) \
    X(chipFill) \
    X(chipLabel) \
    X(topBar) \
    X(topBarForeground) \
    X(filledButton) \
    X(onFilledButton) \
    X(outlinedButtonText) \
    X(outlinedButtonBorder) \
    X(textButton) \
    X(sheet) \
    X(message) \
    X(onMessage) \
    X(fieldError) \
    X(fieldFocus) \
    X(focusRing)

// One complete theme: the colour scheme, the page background and the colours
// of the text roles and control styles. Light and dark come from build().
class ThemeData
{
    Q_GADGET
    QML_VALUE_TYPE(themeData)
    Q_PROPERTY(bool dark READ isDark CONSTANT)
    Q_PROPERTY(ColorScheme scheme READ scheme CONSTANT)
    Q_PROPERTY(QColor background READ background CONSTANT) // page background; the top bar shares it
    Q_PROPERTY(QColor card READ card CONSTANT) // cards, bottom sheets and dialogs
    Q_PROPERTY(QColor text READ text CONSTANT) // main text and icons
    Q_PROPERTY(QColor textSecondary READ textSecondary CONSTANT) // secondary body text
    Q_PROPERTY(QColor hint READ hint CONSTANT) // hints and field prefix icons
    Q_PROPERTY(QColor divider READ divider CONSTANT) // dividers and separators
    Q_PROPERTY(QColor cardBorder READ cardBorder CONSTANT) // the common card's border line
    Q_PROPERTY(QColor fieldFill READ fieldFill CONSTANT) // text field fill
    Q_PROPERTY(QColor chipFill READ chipFill CONSTANT) // chip background
    Q_PROPERTY(QColor chipLabel READ chipLabel CONSTANT) // chip label
    Q_PROPERTY(QColor topBar READ topBar CONSTANT) // top bar background
    Q_PROPERTY(QColor topBarForeground READ topBarForeground CONSTANT) // top bar title and icons
    Q_PROPERTY(QColor filledButton READ filledButton CONSTANT) // filled button background
    Q_PROPERTY(QColor onFilledButton READ onFilledButton CONSTANT) // filled button text and icon
    Q_PROPERTY(QColor outlinedButtonText READ outlinedButtonText CONSTANT) // outlined button text and icon
    Q_PROPERTY(QColor outlinedButtonBorder READ outlinedButtonBorder CONSTANT) // outlined button border
    Q_PROPERTY(QColor textButton READ textButton CONSTANT) // text button text
    Q_PROPERTY(QColor sheet READ sheet CONSTANT) // bottom sheet background
    Q_PROPERTY(QColor message READ message CONSTANT) // short message background
    Q_PROPERTY(QColor onMessage READ onMessage CONSTANT) // short message text
    Q_PROPERTY(QColor fieldError READ fieldError CONSTANT) // field error border
    Q_PROPERTY(QColor fieldFocus READ fieldFocus CONSTANT) // focused field border
    Q_PROPERTY(QColor focusRing READ focusRing CONSTANT) // keyboard focus ring around a control

public:
    enum Color {
#define ZELVARO_THEME_ENUM(name) name##Color,
        ZELVARO_THEME_COLORS(ZELVARO_THEME_ENUM)
#undef ZELVARO_THEME_ENUM
        colorCount
    };

    ThemeData() = default;

    static ThemeData light();
    static ThemeData dark();
    // The one routine both themes come from.
    static ThemeData build(const ColorScheme &scheme, const QColor &background, const QColor &card);
    // In between two themes, for the animated switch.
    static ThemeData mix(const ThemeData &from, const ThemeData &to, qreal t);

    bool isDark() const { return m_scheme.isDark(); }
    const ColorScheme &scheme() const { return m_scheme; }
    QColor color(Color c) const { return m_colors[c]; }
#define ZELVARO_THEME_GETTER(name) \
    QColor name() const { return m_colors[name##Color]; }
    ZELVARO_THEME_COLORS(ZELVARO_THEME_GETTER)
#undef ZELVARO_THEME_GETTER

    TextStyle textStyle(TextStyles::Role role) const;

    bool operator==(const ThemeData &) const = default;

private:
    ColorScheme m_scheme;
    std::array<QColor, colorCount> m_colors;
};
