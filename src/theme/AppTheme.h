/*
 * Declares the object through which QML reads colours, fonts and measures. Values fall in two
 * groups: those read from m_current, which move during a switch and are announced by
 * colorsChanged(), and fixed ones, which are static and declared CONSTANT. Inside, m_dark holds
 * the mode last asked for, m_from and m_target the two ends of a blend, and m_current what is
 * shown now. A new getter has to be put in the right group, since a CONSTANT property gives QML no
 * signal to read it again.
 */
#pragma once

#include "theme/Palette.h"
#include "theme/ThemeData.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// These types are named here only through pointers and references, so declarations are enough.
class QQmlEngine;
class QJSEngine;
class QVariantAnimation;
class ThemeController;

// The installed theme as QML sees it: the palette, the current theme's
// colours and text styles, and the measures of the control styles. A switch
// between light and dark blends every current colour over 200 ms, linearly,
// so whatever binds to these properties animates with it.
class AppTheme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool dark READ isDark NOTIFY darkChanged)
    Q_PROPERTY(ThemeData theme READ theme NOTIFY colorsChanged)
    Q_PROPERTY(ThemeData lightTheme READ lightTheme CONSTANT)
    Q_PROPERTY(ThemeData darkTheme READ darkTheme CONSTANT)
    Q_PROPERTY(ColorScheme scheme READ scheme NOTIFY colorsChanged)
    // The scheme's primary, secondary and surface (Soft blue as primary in dark).
    Q_PROPERTY(QColor primary READ primary NOTIFY colorsChanged)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY colorsChanged)
    Q_PROPERTY(QColor surface READ surface NOTIFY colorsChanged)

    // Palette: fixed in both modes.
    Q_PROPERTY(QColor primaryBlue READ primaryBlue CONSTANT)
    Q_PROPERTY(QColor brightBlue READ brightBlue CONSTANT)
    Q_PROPERTY(QColor softBlue READ softBlue CONSTANT)
    Q_PROPERTY(QColor teal READ teal CONSTANT)
    Q_PROPERTY(QColor success READ success CONSTANT)
    Q_PROPERTY(QColor warning READ warning CONSTANT)
    Q_PROPERTY(QColor danger READ danger CONSTANT)
    Q_PROPERTY(QColor ink READ ink CONSTANT)
    Q_PROPERTY(QColor slate600 READ slate600 CONSTANT)
    Q_PROPERTY(QColor slate500 READ slate500 CONSTANT)
    Q_PROPERTY(QColor slate400 READ slate400 CONSTANT)
    Q_PROPERTY(QColor slate300 READ slate300 CONSTANT)
    Q_PROPERTY(QColor borderLight READ borderLight CONSTANT)
    Q_PROPERTY(QColor fillLight READ fillLight CONSTANT)
    Q_PROPERTY(QColor fillLighter READ fillLighter CONSTANT)
    Q_PROPERTY(QColor mint READ mint CONSTANT)
    Q_PROPERTY(QColor backgroundLight READ backgroundLight CONSTANT)
    Q_PROPERTY(QColor white READ white CONSTANT)
    Q_PROPERTY(QColor borderDark READ borderDark CONSTANT)
    Q_PROPERTY(QColor fillDark READ fillDark CONSTANT)
    Q_PROPERTY(QColor surfaceDark READ surfaceDark CONSTANT)
    Q_PROPERTY(QColor backgroundDark READ backgroundDark CONSTANT)

    // Colours of the current theme.
    Q_PROPERTY(QColor background READ background NOTIFY colorsChanged)
    Q_PROPERTY(QColor card READ card NOTIFY colorsChanged)
    Q_PROPERTY(QColor text READ text NOTIFY colorsChanged)
    Q_PROPERTY(QColor textSecondary READ textSecondary NOTIFY colorsChanged)
    Q_PROPERTY(QColor hint READ hint NOTIFY colorsChanged)
    Q_PROPERTY(QColor divider READ divider NOTIFY colorsChanged)
    Q_PROPERTY(QColor cardBorder READ cardBorder NOTIFY colorsChanged)
    Q_PROPERTY(QColor fieldFill READ fieldFill NOTIFY colorsChanged)
    Q_PROPERTY(QColor chipFill READ chipFill NOTIFY colorsChanged)
    Q_PROPERTY(QColor chipLabel READ chipLabel NOTIFY colorsChanged)
    Q_PROPERTY(QColor topBar READ topBar NOTIFY colorsChanged)
    Q_PROPERTY(QColor topBarForeground READ topBarForeground NOTIFY colorsChanged)
    Q_PROPERTY(QColor filledButton READ filledButton NOTIFY colorsChanged)
    Q_PROPERTY(QColor onFilledButton READ onFilledButton NOTIFY colorsChanged)
    Q_PROPERTY(QColor outlinedButtonText READ outlinedButtonText NOTIFY colorsChanged)
    Q_PROPERTY(QColor outlinedButtonBorder READ outlinedButtonBorder NOTIFY colorsChanged)
    Q_PROPERTY(QColor textButton READ textButton NOTIFY colorsChanged)
    Q_PROPERTY(QColor sheet READ sheet NOTIFY colorsChanged)
    Q_PROPERTY(QColor message READ message NOTIFY colorsChanged)
    Q_PROPERTY(QColor onMessage READ onMessage NOTIFY colorsChanged)
    Q_PROPERTY(QColor fieldError READ fieldError NOTIFY colorsChanged)
    Q_PROPERTY(QColor fieldFocus READ fieldFocus NOTIFY colorsChanged)
    Q_PROPERTY(QColor focusRing READ focusRing NOTIFY colorsChanged)

    // Text styles of the current theme.
    Q_PROPERTY(TextStyle displaySmall READ displaySmall NOTIFY colorsChanged)
    Q_PROPERTY(TextStyle headlineMedium READ headlineMedium NOTIFY colorsChanged)
    Q_PROPERTY(TextStyle headlineSmall READ headlineSmall NOTIFY colorsChanged)
    Q_PROPERTY(TextStyle titleLarge READ titleLarge NOTIFY colorsChanged)
    Q_PROPERTY(TextStyle titleMedium READ titleMedium NOTIFY colorsChanged)
    Q_PROPERTY(TextStyle titleSmall READ titleSmall NOTIFY colorsChanged)
    Q_PROPERTY(TextStyle bodyLarge READ bodyLarge NOTIFY colorsChanged)
    Q_PROPERTY(TextStyle bodyMedium READ bodyMedium NOTIFY colorsChanged)
    Q_PROPERTY(TextStyle bodySmall READ bodySmall NOTIFY colorsChanged)
    Q_PROPERTY(TextStyle labelLarge READ labelLarge NOTIFY colorsChanged)

    // Control styles.
    Q_PROPERTY(int animationDuration READ animationDuration CONSTANT)
    // How long the pointer rests on a control before its tooltip shows.
    Q_PROPERTY(int toolTipDelay READ toolTipDelay CONSTANT)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(QString iconFontFamily READ iconFontFamily CONSTANT)
    Q_PROPERTY(qreal cardRadius READ cardRadius CONSTANT)
    Q_PROPERTY(qreal controlRadius READ controlRadius CONSTANT)
    Q_PROPERTY(qreal sheetRadius READ sheetRadius CONSTANT)
    Q_PROPERTY(qreal messageRadius READ messageRadius CONSTANT)
    Q_PROPERTY(qreal buttonHeight READ buttonHeight CONSTANT)
    Q_PROPERTY(qreal fieldPadding READ fieldPadding CONSTANT)
    Q_PROPERTY(qreal focusBorderWidth READ focusBorderWidth CONSTANT)
    Q_PROPERTY(qreal errorBorderWidth READ errorBorderWidth CONSTANT)
    Q_PROPERTY(qreal chipPaddingX READ chipPaddingX CONSTANT)
    Q_PROPERTY(qreal chipPaddingY READ chipPaddingY CONSTANT)
    Q_PROPERTY(QFont topBarTitleFont READ topBarTitleFont CONSTANT)
    Q_PROPERTY(QFont filledButtonFont READ filledButtonFont CONSTANT)
    Q_PROPERTY(QFont outlinedButtonFont READ outlinedButtonFont CONSTANT)
    Q_PROPERTY(QFont textButtonFont READ textButtonFont CONSTANT)
    Q_PROPERTY(QFont chipFont READ chipFont CONSTANT)
    Q_PROPERTY(QFont hintFont READ hintFont CONSTANT)
    Q_PROPERTY(QFont fieldFont READ fieldFont CONSTANT)
    Q_PROPERTY(QFont messageFont READ messageFont CONSTANT)

public:
    // The numbers have to match TextStyles::Role, because the source file casts one to the other.
    // They run from 0 for DisplaySmall to 9 for LabelLarge, so a new role goes at the same place
    // in both enums.
    enum TextRole {
        DisplaySmall,
        HeadlineMedium,
        HeadlineSmall,
        TitleLarge,
        TitleMedium,
        TitleSmall,
        BodyLarge,
        // Also the answer for a role number that is out of range.
        BodyMedium,
        BodySmall,
        // Has to stay last: a static_assert compares this value with its counterpart to notice a
        // shift in either enum.
        LabelLarge
    };
    // Lets QML write the roles by name, as in AppTheme.BodyMedium.
    Q_ENUM(TextRole)

    static constexpr int switchDurationMs = 200;

    // Starts directly in the controller's current mode, with no animation, and follows it from
    // then on.
    explicit AppTheme(ThemeController &controller, QObject *parent = nullptr);
    // Frees nothing by hand, as the animation is a child object.
    ~AppTheme() override;

    // The QML engine calls this to get the singleton, as the constructor needs a controller that
    // QML cannot supply. The engine becomes the parent and so deletes the theme with itself.
    static AppTheme *create(QQmlEngine *, QJSEngine *);

    // The mode being switched to: it is already true at the start of a switch to dark, when
    // theme() still holds the light colours.
    bool isDark() const { return m_dark; }
    // Refers to the live member, which each animation step overwrites; take a copy to keep one
    // state.
    const ThemeData &theme() const { return m_current; }
    // The finished light theme whatever the current mode, untouched by a switch. It is built once
    // and returned by value.
    static ThemeData lightTheme();
    static ThemeData darkTheme();
    // Comes from the blended theme, so the scheme moves through a switch as the single colours do.
    ColorScheme scheme() const { return m_current.scheme(); }
    // Follows the mode, unlike primaryBlue(), which stays the same in both. The two are not
    // interchangeable.
    QColor primary() const { return m_current.scheme().primary(); }
    QColor secondary() const { return m_current.scheme().secondary(); }
    QColor surface() const { return m_current.scheme().surface(); }

    // The palette getters down to backgroundDark() depend on no object state, which is what allows
    // their properties to be CONSTANT.
    static QColor primaryBlue() { return Palette::primary; }
    static QColor brightBlue() { return Palette::brightBlue; }
    static QColor softBlue() { return Palette::softBlue; }
    static QColor teal() { return Palette::teal; }
    static QColor success() { return Palette::success; }
    static QColor warning() { return Palette::warning; }
    static QColor danger() { return Palette::danger; }
    static QColor ink() { return Palette::ink; }
    static QColor slate600() { return Palette::slate600; }
    static QColor slate500() { return Palette::slate500; }
    static QColor slate400() { return Palette::slate400; }
    static QColor slate300() { return Palette::slate300; }
    // The word light or dark in a palette name does not follow the mode: borderLight() is the same
    // colour in a dark theme. For a border that adapts there is cardBorder().
    static QColor borderLight() { return Palette::borderLight; }
    static QColor fillLight() { return Palette::fillLight; }
    static QColor fillLighter() { return Palette::fillLighter; }
    static QColor mint() { return Palette::mint; }
    static QColor backgroundLight() { return Palette::backgroundLight; }
    static QColor white() { return Palette::white; }
    static QColor borderDark() { return Palette::borderDark; }
    static QColor fillDark() { return Palette::fillDark; }
    static QColor surfaceDark() { return Palette::surfaceDark; }
    static QColor backgroundDark() { return Palette::backgroundDark; }

    // From here to focusRing() each call reads m_current afresh, so during a switch it gives a
    // colour between the two themes. A binding sees the next step only because its property names
    // colorsChanged() as its signal.
    QColor background() const { return m_current.background(); }
    // Also the window colour in controlsPalette(), so a change here reaches menus and other plain
    // controls.
    QColor card() const { return m_current.card(); }
    // controlsPalette() uses it for disabled text too, at an opacity of 0.38.
    QColor text() const { return m_current.text(); }
    QColor textSecondary() const { return m_current.textSecondary(); }
    // Doubles as the placeholder text colour of the plain controls.
    QColor hint() const { return m_current.hint(); }
    QColor divider() const { return m_current.divider(); }
    QColor cardBorder() const { return m_current.cardBorder(); }
    // Fills both the entry fields and the buttons of the plain controls through controlsPalette().
    QColor fieldFill() const { return m_current.fieldFill(); }
    QColor chipFill() const { return m_current.chipFill(); }
    QColor chipLabel() const { return m_current.chipLabel(); }
    QColor topBar() const { return m_current.topBar(); }
    QColor topBarForeground() const { return m_current.topBarForeground(); }
    QColor filledButton() const { return m_current.filledButton(); }
    QColor onFilledButton() const { return m_current.onFilledButton(); }
    QColor outlinedButtonText() const { return m_current.outlinedButtonText(); }
    QColor outlinedButtonBorder() const { return m_current.outlinedButtonBorder(); }
    QColor textButton() const { return m_current.textButton(); }
    QColor sheet() const { return m_current.sheet(); }
    // With onMessage() it also colours the tool tips, as their background and text.
    QColor message() const { return m_current.message(); }
    QColor onMessage() const { return m_current.onMessage(); }
    QColor fieldError() const { return m_current.fieldError(); }
    QColor fieldFocus() const { return m_current.fieldFocus(); }
    QColor focusRing() const { return m_current.focusRing(); }

    // The styles are read from the current theme and announced with the colours, whereas font()
    // takes only a role and knows no theme.
    TextStyle displaySmall() const { return m_current.textStyle(TextStyles::displaySmall); }
    TextStyle headlineMedium() const { return m_current.textStyle(TextStyles::headlineMedium); }
    TextStyle headlineSmall() const { return m_current.textStyle(TextStyles::headlineSmall); }
    TextStyle titleLarge() const { return m_current.textStyle(TextStyles::titleLarge); }
    TextStyle titleMedium() const { return m_current.textStyle(TextStyles::titleMedium); }
    TextStyle titleSmall() const { return m_current.textStyle(TextStyles::titleSmall); }
    TextStyle bodyLarge() const { return m_current.textStyle(TextStyles::bodyLarge); }
    TextStyle bodyMedium() const { return m_current.textStyle(TextStyles::bodyMedium); }
    TextStyle bodySmall() const { return m_current.textStyle(TextStyles::bodySmall); }
    TextStyle labelLarge() const { return m_current.textStyle(TextStyles::labelLarge); }

    // The same constant drives the theme switch, so a control animated with it takes just as long,
    // 200 ms.
    static int animationDuration() { return switchDurationMs; }
    // In milliseconds, taken from the platform's double-click interval. The property is CONSTANT,
    // so a binding does not follow a later change of that setting.
    static int toolTipDelay();
    static QString fontFamily() { return QString::fromLatin1(TextStyles::family); }
    // Has to equal the family name stored inside the icon font, since Qt looks a font up by that
    // name and not by its file name.
    static QString iconFontFamily() { return QStringLiteral("Material Icons"); }
    // The measures from here to chipPaddingY() are in Qt's device-independent pixels and the same
    // in both modes.
    static qreal cardRadius() { return 18; }
    static qreal controlRadius() { return 14; }
    static qreal sheetRadius() { return 24; }
    static qreal messageRadius() { return 14; }
    static qreal buttonHeight() { return 54; }
    static qreal fieldPadding() { return 16; }
    // Wider than the error border, 1.6 against 1.2, so focus and error differ in more than colour.
    static qreal focusBorderWidth() { return 1.6; }
    static qreal errorBorderWidth() { return 1.2; }
    static qreal chipPaddingX() { return 12; }
    static qreal chipPaddingY() { return 6; }
    // These fonts are given by size and weight instead of by role. On Qt's weight scale 400 is
    // normal, 600 demi-bold and 700 bold.
    static QFont topBarTitleFont() { return TextStyles::font(20, 700); }
    static QFont filledButtonFont() { return TextStyles::font(16, 700); }
    static QFont outlinedButtonFont() { return TextStyles::font(16, 600); }
    static QFont textButtonFont() { return TextStyles::font(14, 600); }
    static QFont chipFont() { return TextStyles::font(13, 600); }
    // Same size and weight as fieldFont(); keep them equal, so that typed text takes the hint's
    // place without a jump.
    static QFont hintFont() { return TextStyles::font(15, 400); }
    static QFont fieldFont() { return TextStyles::font(15, 400); }
    static QFont messageFont() { return TextStyles::font(14, 400); }

    // The role's font, line height (0: the font's own) and whether it takes
    // the secondary text colour.
    Q_INVOKABLE static QFont font(int role);
    // Takes a plain integer as QML passes it; a number out of range gives BodyMedium's line
    // height, in step with font().
    Q_INVOKABLE static qreal lineHeight(int role);
    // Tells only which text colour the role takes; the colour itself comes from text() or
    // textSecondary(), which follow the mode.
    Q_INVOKABLE static bool isSecondaryRole(int role);
    // A palette colour at a fixed opacity: how every tint is written.
    Q_INVOKABLE static QColor tint(const QColor &color, qreal opacity);

    // The application palette for a theme, which the plain control style
    // draws its remaining controls (menus, scroll bars, tool tips …) with.
    static QPalette controlsPalette(const ThemeData &theme);

Q_SIGNALS:
    // Emitted once for each switch, before the blend starts.
    void darkChanged();
    // Emitted at each animation step and once more at the end, so whatever is connected to it runs
    // many times in one switch and should stay cheap.
    void colorsChanged();

private:
    // Starts a blend towards the given mode. A call with the mode already held does nothing, so a
    // repeated signal does not restart the animation.
    void follow(bool dark);

    // Becomes null if the controller is destroyed first. The connection ends with the controller
    // too, so the handler that reads this pointer is not called afterwards.
    QPointer<ThemeController> m_controller;
    // Owned through the QObject parent, and reused for every switch.
    QVariantAnimation *m_animation = nullptr;
    // Has to stay declared above m_target and m_current: members are initialised in declaration
    // order, m_target is chosen by this flag, and m_current is copied from m_target.
    bool m_dark = false;
    // Where the running blend began. It holds a default value until the first switch sets it.
    ThemeData m_from;
    // The pure light or dark theme that the blend ends on.
    ThemeData m_target;
    // What the getters read: equal to m_target at rest, a mixture of m_from and m_target during a
    // switch.
    ThemeData m_current;
};
