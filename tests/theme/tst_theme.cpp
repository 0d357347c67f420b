/*
 * Pins the look of the application to exact values: colour roles, generated schemes, text styles,
 * gradients, shadows and fonts. Most cases compare a static table or builder with Palette
 * constants or literal numbers, so a deliberate design change has to be made here too. The
 * controller cases feed a fake system preference into ThemeController and count its signals. The
 * last link is AppTheme, which takes its darkness from a controller and blends its colours over
 * time, so that case has to let the event loop run.
 */
#include "theme/AppFonts.h"
#include "theme/AppShadows.h"
#include "theme/AppTheme.h"
#include "theme/Gradients.h"
#include "theme/Palette.h"
#include "theme/ShadowBox.h"
#include "theme/ThemeController.h"
#include "theme/ThemeData.h"

#include "FakeSystemScheme.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QFontInfo>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

// The two themes built by one routine, the typographic scale, and the theme
// that follows the mode and the system.
class ThemeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void themeColours_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QColor>("light");
        QTest::addColumn<QColor>("dark");
        // Roles travel through the table as int, a type QtTest can store without registration, and
        // are cast back in the test.
        const auto row = [](const char *name, ThemeData::Color role, QColor light, QColor dark) {
            QTest::newRow(name) << int(role) << light << dark;
        };
        // The dark card border is the divider colour at half opacity, while the light one is
        // opaque. The comparison includes alpha, so the plain divider colour would fail that row.
        QColor halfBorderDark = Palette::borderDark;
        halfBorderDark.setAlphaF(0.5);
        row("background", ThemeData::backgroundColor, Palette::backgroundLight, Palette::backgroundDark);
        row("card", ThemeData::cardColor, Palette::white, Palette::surfaceDark);
        row("main text", ThemeData::textColor, Palette::ink, Palette::white);
        row("secondary text", ThemeData::textSecondaryColor, Palette::slate600, Palette::slate400);
        row("hint", ThemeData::hintColor, Palette::slate500, Palette::slate400);
        row("divider", ThemeData::dividerColor, Palette::borderLight, Palette::borderDark);
        row("card border", ThemeData::cardBorderColor, Palette::borderLight, halfBorderDark);
        row("field fill", ThemeData::fieldFillColor, Palette::fillLight, Palette::fillDark);
        row("chip fill", ThemeData::chipFillColor, Palette::fillLight, Palette::fillDark);
        row("top bar flush with the page", ThemeData::topBarColor, Palette::backgroundLight, Palette::backgroundDark);
        row("top bar icons", ThemeData::topBarForegroundColor, Palette::ink, Palette::white);
        row("filled button stays Primary blue", ThemeData::filledButtonColor, Palette::primary, Palette::primary);
        row("filled button text", ThemeData::onFilledButtonColor, Palette::white, Palette::white);
        row("outlined button text", ThemeData::outlinedButtonTextColor, Palette::ink, Palette::white);
        row("outlined button border", ThemeData::outlinedButtonBorderColor, Palette::slate300, Palette::slate600);
        row("text button stays Primary blue", ThemeData::textButtonColor, Palette::primary, Palette::primary);
        row("focused field stays Primary blue", ThemeData::fieldFocusColor, Palette::primary, Palette::primary);
        row("field error", ThemeData::fieldErrorColor, Palette::danger, Palette::danger);
        row("sheet", ThemeData::sheetColor, Palette::white, Palette::surfaceDark);
        row("message is Ink in both", ThemeData::messageColor, Palette::ink, Palette::ink);
        row("message text", ThemeData::onMessageColor, Palette::white, Palette::white);
    }

    void themeColours()
    {
        QFETCH(int, role);
        QFETCH(QColor, light);
        QFETCH(QColor, dark);
        // Both themes are checked in each row, so a role that takes its colour from the wrong
        // brightness shows up even where the other one matches.
        QCOMPARE(ThemeData::light().color(ThemeData::Color(role)), light);
        QCOMPARE(ThemeData::dark().color(ThemeData::Color(role)), dark);
    }

    // A keyboard focus ring must stand out from what it is drawn on by at
    // least 3:1 (the contrast ratio of the web's accessibility rules).
    void focusRingStandsOut_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("under");
        QTest::newRow("light page") << false << int(ThemeData::backgroundColor);
        QTest::newRow("light card") << false << int(ThemeData::cardColor);
        QTest::newRow("light field") << false << int(ThemeData::fieldFillColor);
        QTest::newRow("dark page") << true << int(ThemeData::backgroundColor);
        QTest::newRow("dark card") << true << int(ThemeData::cardColor);
        QTest::newRow("dark field") << true << int(ThemeData::fieldFillColor);
    }

    // Computes the ratio from relative luminance. The lighter colour goes on top whichever it is,
    // so the result is at least 1: equal colours give 1, white on black gives 1.05 / 0.05 = 21.
    // Alpha plays no part, so both colours are judged as if opaque.
    void focusRingStandsOut()
    {
        QFETCH(bool, dark);
        QFETCH(int, under);
        const ThemeData theme = dark ? ThemeData::dark() : ThemeData::light();
        const auto luminance = [](QColor c) {
            // Undoes the sRGB curve, since the channel weights below apply to linear light: a
            // channel at 0.5 becomes about 0.214. Very dark values use the straight part of the
            // curve.
            const auto linear = [](qreal v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
        };
        const qreal ring = luminance(theme.focusRing());
        const qreal ground = luminance(theme.color(ThemeData::Color(under)));
        const qreal ratio = (std::max(ring, ground) + 0.05) / (std::min(ring, ground) + 0.05);
        QVERIFY2(ratio >= 3.0, qPrintable(QString::number(ratio)));
    }

    // Only primary, secondary and surface may differ from the generated scheme, and primary is the
    // one accent that changes with brightness.
    void schemeTakesTheThreeOverrides()
    {
        const auto light = ThemeData::light().scheme();
        const auto dark = ThemeData::dark().scheme();
        QVERIFY(!light.isDark());
        QVERIFY(dark.isDark());
        QCOMPARE(light.primary(), Palette::primary);
        QCOMPARE(dark.primary(), Palette::softBlue);
        QCOMPARE(light.secondary(), Palette::teal);
        QCOMPARE(dark.secondary(), Palette::teal);
        QCOMPARE(light.surface(), Palette::white);
        QCOMPARE(dark.surface(), Palette::surfaceDark);
        // Every other role keeps the generated value.
        const auto generatedLight = ColorScheme::generated(false);
        const auto generatedDark = ColorScheme::generated(true);
        // Walks the roles by number, which needs the enum to run from 0 to roleCount without gaps.
        // A newly added role is then covered without touching this test.
        for (int r = 0; r < ColorScheme::roleCount; ++r) {
            const auto role = ColorScheme::Role(r);
            if (role == ColorScheme::primaryRole || role == ColorScheme::secondaryRole
                || role == ColorScheme::surfaceRole)
                continue;
            QCOMPARE(light.role(role), generatedLight.role(role));
            QCOMPARE(dark.role(role), generatedDark.role(role));
        }
        // The seed's tonal palettes: containers are light in light mode, dark in dark mode.
        QVERIFY(generatedLight.primaryContainer().lightness() > generatedDark.primaryContainer().lightness());
    }

    void buildUsesItsInputs()
    {
        const auto scheme = ColorScheme::generated(true);
        // Two colours that occur nowhere else in the checks, so swapped arguments cannot pass: the
        // first has to reach page and top bar, the second card and sheet. Darkness must come from
        // the scheme, not from the colours.
        const ThemeData custom = ThemeData::build(scheme, Qt::red, Qt::green);
        QVERIFY(custom.isDark());
        QCOMPARE(custom.background(), QColor(Qt::red));
        QCOMPARE(custom.topBar(), QColor(Qt::red));
        QCOMPARE(custom.card(), QColor(Qt::green));
        QCOMPARE(custom.sheet(), QColor(Qt::green));
        QCOMPARE(custom.scheme(), scheme);
    }

    // Line heights are in pixels: body large is 15 × 1.4 = 21, body medium 14 × 1.45 = 20.3, body
    // small 12.5 × 1.4 = 17.5. The other roles are expected to report 0. The last column says
    // whether the role takes the secondary text colour.
    void textScale_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<qreal>("size");
        QTest::addColumn<int>("weight");
        QTest::addColumn<qreal>("spacing");
        QTest::addColumn<qreal>("lineHeight");
        QTest::addColumn<bool>("secondary");
        QTest::newRow("display small") << int(AppTheme::DisplaySmall) << 32.0 << 800 << -0.5 << 0.0 << false;
        QTest::newRow("headline medium") << int(AppTheme::HeadlineMedium) << 26.0 << 800 << -0.4 << 0.0 << false;
        QTest::newRow("headline small") << int(AppTheme::HeadlineSmall) << 22.0 << 700 << -0.3 << 0.0 << false;
        QTest::newRow("title large") << int(AppTheme::TitleLarge) << 18.0 << 700 << 0.0 << 0.0 << false;
        QTest::newRow("title medium") << int(AppTheme::TitleMedium) << 16.0 << 600 << 0.0 << 0.0 << false;
        QTest::newRow("title small") << int(AppTheme::TitleSmall) << 14.0 << 600 << 0.0 << 0.0 << false;
        QTest::newRow("body large") << int(AppTheme::BodyLarge) << 15.0 << 500 << 0.0 << 21.0 << false;
        QTest::newRow("body medium") << int(AppTheme::BodyMedium) << 14.0 << 400 << 0.0 << 20.3 << true;
        QTest::newRow("body small") << int(AppTheme::BodySmall) << 12.5 << 400 << 0.0 << 17.5 << true;
        QTest::newRow("label large") << int(AppTheme::LabelLarge) << 14.0 << 600 << 0.0 << 0.0 << false;
    }

    // Letter spacing needs the tolerance below because of its storage: -0.3 is held as -19/64 =
    // -0.296875, about 0.003 off and well within 1/64.
    void textScale()
    {
        QFETCH(int, role);
        QFETCH(qreal, size);
        QFETCH(int, weight);
        QFETCH(qreal, spacing);
        QFETCH(qreal, lineHeight);
        QFETCH(bool, secondary);
        const QFont font = AppTheme::font(role);
        QCOMPARE(font.family(), QStringLiteral("Roboto"));
        QCOMPARE(font.weight(), QFont::Weight(weight));
        // QFont keeps spacing in 64ths of a pixel.
        QVERIFY(qAbs(font.letterSpacing() - spacing) <= 1.0 / 64);
        // QFontInfo reports whole pixels, so the 12.5 of body small is compared as 13.
        QCOMPARE(QFontInfo(font).pixelSize(), qRound(size));
        // QFont::pixelSize() is -1 for a font sized in points. Pixel sizes are whole numbers, so
        // 12.5 cannot be set that way and body small has to skip this check.
        if (font.pixelSize() > 0)
            QCOMPARE(qreal(font.pixelSize()), size);
        // An absolute tolerance, because a relative one leaves no room around the expected 0.
        QVERIFY(qAbs(AppTheme::lineHeight(role) - lineHeight) < 1e-9);
        QCOMPARE(AppTheme::isSecondaryRole(role), secondary);

        // The same number has to mean the same role in AppTheme and in TextStyles.
        const auto role_ = TextStyles::Role(role);
        QCOMPARE(ThemeData::light().textStyle(role_).color, secondary ? Palette::slate600 : Palette::ink);
        QCOMPARE(ThemeData::dark().textStyle(role_).color, secondary ? Palette::slate400 : Palette::white);
    }

    void gradientsAndShadow()
    {
        const auto brand = Gradients::stops(Gradients::Kind::brand);
        QCOMPARE(brand.size(), 3);
        QCOMPARE(brand.at(0), (QGradientStop{0.0, Palette::brightBlue}));
        QCOMPARE(brand.at(1), (QGradientStop{0.55, Palette::primary}));
        QCOMPARE(brand.at(2), (QGradientStop{1.0, Palette::teal}));
        const auto soft = Gradients::stops(Gradients::Kind::soft);
        QCOMPARE(soft.size(), 2);
        QCOMPARE(soft.at(0), (QGradientStop{0.0, Palette::softBlue}));
        QCOMPARE(soft.at(1), (QGradientStop{1.0, Palette::primary}));

        const auto &shadows = AppShadows::brand();
        // Compares addresses: repeated calls must hand out the same list, not build a new one.
        QCOMPARE(&shadows, &AppShadows::brand());
        QCOMPARE(shadows.size(), 1);
        const BoxShadow &s = shadows.first();
        // rgb() leaves out the alpha, which is checked on its own in the next line, rounded to
        // whole percent because QColor stores it as an integer.
        QCOMPARE(s.color.rgb(), Palette::primary.rgb());
        QCOMPARE(qRound(s.color.alphaF() * 100), 28);
        QCOMPARE(s.offsetX, 0.0);
        QCOMPARE(s.offsetY, 12.0);
        QCOMPARE(s.blurRadius, 24.0);
        QCOMPARE(s.spread, 0.0);
    }

    // Goes from the numbers of the shadow to its pixels. The reach of 44 is how far the shadow
    // extends beyond the shape, and the offset of 12 moves it down: 44 - 12 = 32 above, 44 + 12 =
    // 56 below, 44 at either side.
    void brandShadowImage()
    {
        const BoxShadow &s = AppShadows::brand().first();
        QCOMPARE(s.reach(), 44.0);
        ShadowBox box;
        QCOMPARE(box.extentTop(), 32.0);
        QCOMPARE(box.extentBottom(), 56.0);
        QCOMPARE(box.extentLeft(), 44.0);
        QCOMPARE(box.extentRight(), 44.0);

        const QImage image = ShadowBox::render(s, QSizeF(200, 120), 18, 1.0);
        // The image has the full reach on all four sides, 288 × 208 here. The vertical offset is
        // not part of it, so whoever places the image has to add it.
        QCOMPARE(image.size(), QSize(200 + 88, 120 + 88));
        const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
        // Premultiplied at 28 %: the hue survives within rounding.
        QVERIFY(qAbs(centre.red() - Palette::primary.red()) <= 3);
        QVERIFY(qAbs(centre.green() - Palette::primary.green()) <= 3);
        QVERIFY(qAbs(centre.blue() - Palette::primary.blue()) <= 3);
        QVERIFY(qAbs(centre.alphaF() - 0.28) < 0.01);
        // The shadow must have died out at the corner, or its cut edge would be visible.
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        // Blurred: half strength at the shape's edge, fading outwards.
        const int edge = image.pixelColor(44, image.height() / 2).alpha();
        // Column 44 is where the shape begins. Half of 28 % is 0.14 × 255 = 35.7, so an alpha from
        // 32 to 39 passes.
        QVERIFY(qAbs(edge - 0.14 * 255) < 4);
        QVERIFY(image.pixelColor(20, image.height() / 2).alpha() < edge);
        // Columns 10 and 277 lie equally far from the two sides of the 288 wide image, so the blur
        // has to be symmetric.
        QCOMPARE(image.pixelColor(10, image.height() / 2).alpha(),
                 image.pixelColor(image.width() - 11, image.height() / 2).alpha());
    }

    void controllerResolvesDark()
    {
        auto source = std::make_unique<FakeSystemScheme>();
        // Taken before the move, since the controller owns the fake afterwards. The pointer is
        // good only while the controller lives.
        FakeSystemScheme *system = source.get();
        ThemeController controller(std::move(source));
        QSignalSpy dark(&controller, &ThemeController::darkChanged);
        QSignalSpy systemDark(&controller, &ThemeController::systemDarkChanged);
        QCOMPARE(controller.mode(), ThemeController::Mode::system);
        QVERIFY(!controller.isDark());

        // flip() stores the value before it emits, so a slot that asks prefersDark() gets the new
        // one.
        system->flip(true);
        QVERIFY(controller.systemDark());
        QVERIFY(controller.isDark());
        QCOMPARE(dark.count(), 1);

        QCOMPARE(controller.set(ThemeController::Mode::light), ThemeController::Mode::light);
        QVERIFY(!controller.isDark());
        // With a fixed mode the system is still tracked but no longer decides: these flips bring
        // systemDark to 3 signals, while dark stays at the 2 from the first flip and the switch to
        // light.
        system->flip(false);
        system->flip(true);
        QVERIFY(!controller.isDark());
        QCOMPARE(systemDark.count(), 3);
        QCOMPARE(dark.count(), 2);

        controller.set(ThemeController::Mode::dark);
        QVERIFY(controller.isDark());
        controller.set(ThemeController::Mode::system);
        QVERIFY(controller.isDark()); // the system still prefers dark
        // Choosing dark was the third change. Going back to system resolves to dark again, so no
        // signal may follow.
        QCOMPARE(dark.count(), 3);
    }

    void controllerWithoutSystemIsLight()
    {
        // Without a source there is nobody to ask, and the answer has to be light.
        ThemeController controller;
        QVERIFY(!controller.systemDark());
        QVERIFY(!controller.isDark());
    }

    void themeSwitchBlendsOverItsDuration()
    {
        // Declared before the theme that uses it, so it is destroyed after it.
        ThemeController controller;
        AppTheme theme(controller);
        QVERIFY(!theme.isDark());
        QCOMPARE(theme.background(), Palette::backgroundLight);

        QList<QColor> seen;
        // Connected before the mode changes, so that no step of the blend is missed. Each signal
        // stores the background as it is at that moment.
        connect(&theme, &AppTheme::colorsChanged, this, [&] { seen.append(theme.background()); });
        QSignalSpy dark(&theme, &AppTheme::darkChanged);
        controller.set(ThemeController::Mode::dark);
        QVERIFY(theme.isDark()); // the flag turns at once
        QCOMPARE(dark.count(), 1);
        // Polls while the event loop runs, which is what lets the animation advance. The checks
        // after it rely on the blend having arrived.
        QTRY_COMPARE(theme.background(), Palette::backgroundDark);
        QCOMPARE(theme.primary(), Palette::softBlue);
        QCOMPARE(theme.filledButton(), Palette::primary);
        QCOMPARE(theme.titleLarge().color, Palette::white);
        QCOMPARE(AppTheme::animationDuration(), 200);
        // A jump straight to the dark colour would pass everything above. One colour that is
        // neither end is enough to show a blend.
        const bool blended = std::any_of(seen.begin(), seen.end(), [](const QColor &c) {
            return c != Palette::backgroundLight && c != Palette::backgroundDark;
        });
        QVERIFY(blended);
    }

    void fontsShipWithTheApplication()
    {
        // The result is ignored because an earlier caller may have loaded the fonts already, which
        // would change it.
        AppFonts::load();
        QStringList families;
        int count = 0;
        QDirIterator files(QStringLiteral(":/qt/qml/Zelvaro/assets/fonts"), {QStringLiteral("*.ttf")});
        while (files.hasNext()) {
            // Adds each embedded file again by itself. The id is -1 for a file Qt cannot read, so
            // a damaged font fails here, and the family names come from the files and not from
            // what load() did.
            const int id = QFontDatabase::addApplicationFont(files.next());
            QVERIFY(id >= 0);
            families += QFontDatabase::applicationFontFamilies(id);
            ++count;
        }
        // Medium and Black may also name themselves "Roboto Medium", "Roboto Black".
        QVERIFY(families.contains(QStringLiteral("Roboto")));
        QVERIFY(families.contains(QStringLiteral("Material Icons")));
        // Regular, Medium, SemiBold, Bold, ExtraBold, Black and the icons.
        QCOMPARE(count, 7);
        // Loading is done once per process, so a repeated call has nothing left to do and returns
        // 0.
        QCOMPARE(AppFonts::load(), 0);
    }

    void tintKeepsTheColour()
    {
        // Only the opacity may change: the rgb() comparison ignores alpha, and the next line
        // checks it as 12 %.
        const QColor tinted = AppTheme::tint(Palette::danger, 0.12);
        QCOMPARE(tinted.rgb(), Palette::danger.rgb());
        QCOMPARE(qRound(tinted.alphaF() * 100), 12);
    }
};

// Fonts and the window system's font database need a GUI application, so the guiless main would
// not do.
QTEST_MAIN(ThemeTest)
#include "tst_theme.moc"
