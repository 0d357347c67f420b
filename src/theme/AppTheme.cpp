/*
 * Blends the application's colours from one theme to another when the controller changes mode. A
 * change arrives in follow(), which fixes the two ends of the blend and starts the animation; each
 * animation step mixes them into m_current and emits colorsChanged(), so bound QML reads the new
 * colours. The palette for Qt's own controls is not blended but replaced at once.
 */
#include "theme/AppTheme.h"

#include "theme/AppFonts.h"
#include "theme/ColorMix.h"
#include "theme/ThemeController.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QStyleHints>
#include <QVariantAnimation>

namespace {

// QML passes plain integers, so a number outside the enum is answered as bodyMedium instead of
// being cast.
TextStyles::Role toRole(int role)
{
    return role >= 0 && role < TextStyles::roleCount ? TextStyles::Role(role)
                                                     : TextStyles::bodyMedium;
}

} // namespace

// toRole() casts by number, so both enums must keep the same order; an entry added to just one of
// them shifts its last value and stops the build.
static_assert(int(AppTheme::LabelLarge) == int(TextStyles::labelLarge));

AppTheme::AppTheme(ThemeController &controller, QObject *parent)
    : QObject(parent), m_controller(&controller), m_animation(new QVariantAnimation(this)),
      m_dark(controller.isDark()), m_target(m_dark ? darkTheme() : lightTheme()), m_current(m_target)
{
    m_animation->setDuration(switchDurationMs);
    m_animation->setEasingCurve(QEasingCurve::Linear);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    // The animated value is the share of the way to the target: 50 ms into a 200 ms switch it is
    // 0.25.
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_current = ThemeData::mix(m_from, m_target, value.toReal());
        Q_EMIT colorsChanged();
    });
    // Ends on the target itself, not on a mixed copy of it.
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        m_current = m_target;
        Q_EMIT colorsChanged();
    });
    connect(&controller, &ThemeController::darkChanged, this,
            [this] { follow(m_controller->isDark()); });
    // Fonts and palette need a GUI application, so a theme made without one skips both.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        AppFonts::load();
        QGuiApplication::setPalette(controlsPalette(m_target));
    }
}

AppTheme::~AppTheme() = default;

AppTheme *AppTheme::create(QQmlEngine *engine, QJSEngine *)
{
    // One per engine, following the one theme holder.
    return new AppTheme(ThemeController::instance(), engine);
}

ThemeData AppTheme::lightTheme()
{
    static const ThemeData theme = ThemeData::light();
    return theme;
}

ThemeData AppTheme::darkTheme()
{
    static const ThemeData theme = ThemeData::dark();
    return theme;
}

QFont AppTheme::font(int role)
{
    return TextStyles::font(toRole(role));
}

qreal AppTheme::lineHeight(int role)
{
    return TextStyles::lineHeight(toRole(role));
}

bool AppTheme::isSecondaryRole(int role)
{
    return TextStyles::isSecondary(toRole(role));
}

QColor AppTheme::tint(const QColor &color, qreal opacity)
{
    return ColorMix::withAlpha(color, opacity);
}

void AppTheme::follow(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    m_animation->stop();
    // Starts from the colours on screen, not from the old theme. A switch reversed after 100 ms
    // sets out from the half-blended colours, without a jump, and takes the full 200 ms back.
    m_from = m_current;
    m_target = dark ? darkTheme() : lightTheme();
    // Listeners find isDark() already switched here, while the colours are still the old ones.
    Q_EMIT darkChanged();
    m_animation->start();
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setPalette(controlsPalette(m_target));
}

QPalette AppTheme::controlsPalette(const ThemeData &theme)
{
    QPalette p;
    const auto set = [&p](QPalette::ColorRole role, const QColor &color) {
        p.setColor(QPalette::All, role, color);
    };
    set(QPalette::Window, theme.card());
    set(QPalette::WindowText, theme.text());
    set(QPalette::Base, theme.fieldFill());
    set(QPalette::AlternateBase, theme.background());
    set(QPalette::Text, theme.text());
    set(QPalette::PlaceholderText, theme.hint());
    set(QPalette::Button, theme.fieldFill());
    set(QPalette::ButtonText, theme.text());
    set(QPalette::BrightText, Palette::white);
    set(QPalette::Highlight, Palette::primary);
    set(QPalette::HighlightedText, Palette::white);
    set(QPalette::Link, Palette::primary);
    set(QPalette::LinkVisited, Palette::primary);
    set(QPalette::ToolTipBase, theme.message());
    set(QPalette::ToolTipText, theme.onMessage());
    set(QPalette::Light, theme.card());
    set(QPalette::Midlight, theme.divider());
    set(QPalette::Mid, theme.divider());
    set(QPalette::Dark, theme.textSecondary());
    set(QPalette::Shadow, Palette::ink);
    // Must come after the calls above, which set every colour group and would overwrite the
    // disabled one.
    const QColor disabledText = ColorMix::withAlpha(theme.text(), 0.38);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabledText);
    return p;
}

int AppTheme::toolTipDelay()
{
    // Windows derives its tooltip wait from the double-click time; so do we.
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}
