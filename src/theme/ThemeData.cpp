#include "theme/ThemeData.h"

#include "theme/ColorMix.h"
#include "theme/Palette.h"

ThemeData ThemeData::light()
{
    const auto scheme = ColorScheme::generated(false).withOverrides(Palette::primary, Palette::teal,
                                                                    Palette::white);
    return build(scheme, Palette::backgroundLight, Palette::white);
}

ThemeData ThemeData::dark()
{
    const auto scheme = ColorScheme::generated(true).withOverrides(Palette::softBlue, Palette::teal,
                                                                   Palette::surfaceDark);
    return build(scheme, Palette::backgroundDark, Palette::surfaceDark);
}

ThemeData ThemeData::build(const ColorScheme &scheme, const QColor &background, const QColor &card)
{
    const bool dark = scheme.isDark();
    ThemeData t;
    t.m_scheme = scheme;
    auto &c = t.m_colors;
    c[backgroundColor] = background;
    c[cardColor] = card;
    c[textColor] = dark ? Palette::white : Palette::ink;
    c[textSecondaryColor] = dark ? Palette::slate400 : Palette::slate600;
    c[hintColor] = dark ? Palette::slate400 : Palette::slate500;
    c[dividerColor] = dark ? Palette::borderDark : Palette::borderLight;
    c[cardBorderColor] = dark ? ColorMix::withAlpha(Palette::borderDark, 0.5) : Palette::borderLight;
    c[fieldFillColor] = dark ? Palette::fillDark : Palette::fillLight;
    c[chipFillColor] = dark ? Palette::fillDark : Palette::fillLight;
    c[chipLabelColor] = c[textColor];
    // The bar is flush with the page: no seam, no tint.
    c[topBarColor] = background;
    c[topBarForegroundColor] = c[textColor];
    // Buttons and the focused field name Primary blue directly, so they stay
    // Primary blue in dark mode where the scheme's primary is Soft blue.
    c[filledButtonColor] = Palette::primary;
    c[onFilledButtonColor] = Palette::white;
    c[outlinedButtonTextColor] = c[textColor];
    c[outlinedButtonBorderColor] = dark ? Palette::slate600 : Palette::slate300;
    c[textButtonColor] = Palette::primary;
    c[sheetColor] = card;
    c[messageColor] = Palette::ink;
    c[onMessageColor] = Palette::white;
    c[fieldErrorColor] = Palette::danger;
    c[fieldFocusColor] = Palette::primary;
    // At least 3:1 against the page and the cards: Primary blue is too dark
    // for that on the dark page.
    c[focusRingColor] = dark ? Palette::softBlue : Palette::primary;
    return t;
}

ThemeData ThemeData::mix(const ThemeData &from, const ThemeData &to, qreal t)
{
    ThemeData result = t < 0.5 ? from : to;
    result.m_scheme = ColorScheme::mix(from.m_scheme, to.m_scheme, t);
    for (int i = 0; i < colorCount; ++i)
        result.m_colors[i] = ColorMix::lerp(from.m_colors[i], to.m_colors[i], t);
    return result;
}

TextStyle ThemeData::textStyle(TextStyles::Role role) const
{
    return TextStyles::style(role, text(), textSecondary());
}
