/*
 * Holds one colour per role in an array, with a flag for dark, as a value that C++ copies and QML
 * reads. One macro list of role names, ZELVARO_SCHEME_ROLES, expands into both the enum and the
 * getters, so index and name cannot drift apart. generated() fills the array from a table,
 * withOverrides() replaces three entries in a copy, and mix() blends two schemes.
 */
#pragma once

#include "theme/GeneratedScheme.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <array>

// The Material colour scheme roles of one theme: generated from the seed,
// then primary, secondary and surface replaced by the brand's own colours.
class ColorScheme
{
    // The properties are CONSTANT because a scheme has no setters: a change has to reach QML as a
    // whole new value, not as a signal from this one. A role added to the macro list needs its own
    // line here too, since the macro does not write these.
    Q_GADGET
    QML_VALUE_TYPE(colorScheme)
    Q_PROPERTY(QColor primary READ primary CONSTANT)
    Q_PROPERTY(QColor onPrimary READ onPrimary CONSTANT)
    Q_PROPERTY(QColor primaryContainer READ primaryContainer CONSTANT)
    Q_PROPERTY(QColor onPrimaryContainer READ onPrimaryContainer CONSTANT)
    Q_PROPERTY(QColor inversePrimary READ inversePrimary CONSTANT)
    Q_PROPERTY(QColor secondary READ secondary CONSTANT)
    Q_PROPERTY(QColor onSecondary READ onSecondary CONSTANT)
    Q_PROPERTY(QColor secondaryContainer READ secondaryContainer CONSTANT)
    Q_PROPERTY(QColor onSecondaryContainer READ onSecondaryContainer CONSTANT)
    Q_PROPERTY(QColor tertiary READ tertiary CONSTANT)
    Q_PROPERTY(QColor onTertiary READ onTertiary CONSTANT)
    Q_PROPERTY(QColor tertiaryContainer READ tertiaryContainer CONSTANT)
    Q_PROPERTY(QColor onTertiaryContainer READ onTertiaryContainer CONSTANT)
    Q_PROPERTY(QColor error READ error CONSTANT)
    Q_PROPERTY(QColor onError READ onError CONSTANT)
    Q_PROPERTY(QColor errorContainer READ errorContainer CONSTANT)
    Q_PROPERTY(QColor onErrorContainer READ onErrorContainer CONSTANT)
    Q_PROPERTY(QColor background READ background CONSTANT)
    Q_PROPERTY(QColor onBackground READ onBackground CONSTANT)
    Q_PROPERTY(QColor surface READ surface CONSTANT)
    Q_PROPERTY(QColor onSurface READ onSurface CONSTANT)
    Q_PROPERTY(QColor surfaceVariant READ surfaceVariant CONSTANT)
    Q_PROPERTY(QColor onSurfaceVariant READ onSurfaceVariant CONSTANT)
    Q_PROPERTY(QColor surfaceDim READ surfaceDim CONSTANT)
    Q_PROPERTY(QColor surfaceBright READ surfaceBright CONSTANT)
    Q_PROPERTY(QColor surfaceContainerLowest READ surfaceContainerLowest CONSTANT)
    Q_PROPERTY(QColor surfaceContainerLow READ surfaceContainerLow CONSTANT)
    Q_PROPERTY(QColor surfaceContainer READ surfaceContainer CONSTANT)
    Q_PROPERTY(QColor surfaceContainerHigh READ surfaceContainerHigh CONSTANT)
    Q_PROPERTY(QColor surfaceContainerHighest READ surfaceContainerHighest CONSTANT)
    Q_PROPERTY(QColor inverseSurface READ inverseSurface CONSTANT)
    Q_PROPERTY(QColor inverseOnSurface READ inverseOnSurface CONSTANT)
    Q_PROPERTY(QColor outline READ outline CONSTANT)
    Q_PROPERTY(QColor outlineVariant READ outlineVariant CONSTANT)
    Q_PROPERTY(QColor shadow READ shadow CONSTANT)
    Q_PROPERTY(QColor scrim READ scrim CONSTANT)
    Q_PROPERTY(QColor surfaceTint READ surfaceTint CONSTANT)

public:
    enum Role {
// Each name gains the suffix Role, so primary becomes primaryRole, which keeps the constants apart
// from the getters of the same name. roleCount comes last and so equals the number of roles, which
// sizes the array.
#define ZELVARO_ROLE_ENUM(name) name##Role,
        ZELVARO_SCHEME_ROLES(ZELVARO_ROLE_ENUM)
#undef ZELVARO_ROLE_ENUM
        roleCount
    };

    ColorScheme() = default;

    // The tonal-spot scheme for the seed, unmodified.
    static ColorScheme generated(bool dark);
    // The generated scheme with the three overrides.
    ColorScheme withOverrides(const QColor &primary, const QColor &secondary,
                              const QColor &surface) const;
    static ColorScheme mix(const ColorScheme &from, const ColorScheme &to, qreal t);

    bool isDark() const { return m_dark; }
    // r must be below roleCount: the array is indexed without a bounds check.
    QColor role(Role r) const { return m_colors[r]; }
#define ZELVARO_ROLE_GETTER(name) \
    QColor name() const { return m_colors[name##Role]; }
    ZELVARO_SCHEME_ROLES(ZELVARO_ROLE_GETTER)
#undef ZELVARO_ROLE_GETTER

    bool operator==(const ColorScheme &) const = default;

private:
    bool m_dark = false;
    // In a default-constructed scheme these are invalid QColors; generated() is what fills them.
    std::array<QColor, roleCount> m_colors;
};
