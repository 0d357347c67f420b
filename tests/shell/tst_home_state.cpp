// The home shell's state and the look of its navigation bar.
#include "theme/Palette.h"
#include "features/shell/HomeShellState.h"
#include "features/shell/NavLook.h"

#include <QSignalSpy>
#include <QTest>

// Compares the tab table, the selection state and the style functions with literal values, without
// opening a window. Each slot ending in _data supplies the rows for the slot it is named after,
// which Qt Test then runs once per row, so every row of selecting() begins with a new
// HomeShellState.
class HomeStateTest : public QObject
{
    Q_OBJECT

private slots:
    void fiveTabsInTheirOrder()
    {
        // Three lists in step check order and pairing together: swapping the icons of two tabs
        // fails even when the labels are still right.
        QStringList labels;
        QStringList icons;
        QStringList screens;
        for (const NavItem &item : HomeShellState::items()) {
            labels.append(item.label);
            icons.append(item.icon);
            screens.append(item.screen);
        }
        QCOMPARE(labels, (QStringList{u"Asosiy"_qs, u"Davomat"_qs, u"Tanlovlar"_qs,
                                      u"Sertifikat"_qs, u"Profil"_qs}));
        QCOMPARE(icons, (QStringList{u"grid_view"_qs, u"fingerprint"_qs, u"emoji_events"_qs,
                                     u"workspace_premium"_qs, u"person"_qs}));
        QCOMPARE(screens, (QStringList{u"DashboardPage"_qs, u"AttendancePage"_qs,
                                       u"ContestsPage"_qs, u"CertificatesPage"_qs,
                                       u"ProfilePage"_qs}));
        HomeShellState state;
        QCOMPARE(state.itemValues().size(), 5);
    }

    // A slot holds its screen once the screen is part of the module.
    void aSlotPointsAtItsScreenOnlyWhenItExists()
    {
        for (const NavItem &item : HomeShellState::items()) {
            const QUrl source = item.source();
            // A tab whose source is empty is passed over, so the loop checks the form of the URLs
            // that exist, not that all five do.
            if (source.isEmpty())
                continue;
            QCOMPARE(source.toString(), u"qrc:/qt/qml/Zelvaro/"_qs + item.screen + u".qml"_qs);
        }
        // An unknown screen name has to give an empty URL rather than a path to a file that cannot
        // load.
        NavItem missing{u"X"_qs, u"x"_qs, u"NoSuchTabPage"_qs};
        QVERIFY(missing.source().isEmpty());
    }

    void selecting_data()
    {
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("changes");
        QTest::newRow("starts on the dashboard") << QList<int>{} << 0 << 0;
        QTest::newRow("attendance") << QList<int>{1} << 1 << 1;
        QTest::newRow("there and back") << QList<int>{1, 0} << 0 << 2;
        // The state starts at 0, so the first tap is silent, the move to 3 signals, and the second
        // 3 is silent: one change in all.
        QTest::newRow("the selected tab again changes nothing") << QList<int>{0, 3, 3} << 3 << 1;
        // The valid range is 0 to 4. Both 5 and -1 leave the index at 0 without a signal, then 4
        // is accepted.
        QTest::newRow("out of range ignored") << QList<int>{5, -1, 4} << 4 << 1;
    }
    void selecting()
    {
        QFETCH(QList<int>, taps);
        QFETCH(int, index);
        QFETCH(int, changes);
        HomeShellState state;
        // The spy has to be connected before the taps, since it counts only what is emitted
        // afterwards.
        QSignalSpy changed(&state, &HomeShellState::currentIndexChanged);
        for (int tap : taps)
            state.select(tap);
        QCOMPARE(state.currentIndex(), index);
        QCOMPARE(changed.count(), changes);
    }

    void buttonColours_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("color");
        QTest::newRow("selected, light") << true << false << Palette::primary;
        QTest::newRow("selected, dark") << true << true << Palette::primary;
        QTest::newRow("unselected, light") << false << false << Palette::slate500;
        QTest::newRow("unselected, dark") << false << true << Palette::slate400;
    }
    void buttonColours()
    {
        QFETCH(bool, selected);
        QFETCH(bool, dark);
        QFETCH(QColor, color);
        QCOMPARE(NavLook::color(selected, dark), color);
    }

    void pillAndLabel()
    {
        const QColor on = NavLook::pillColor(true);
        // QColor::rgb() reports full opacity whatever the alpha, so this compares the colour
        // channels alone and the alpha gets its own check.
        QCOMPARE(on.rgb(), Palette::primary.rgb());
        // Rounded to whole percent because a stored channel need not hold 0.12 exactly: 31 of 255
        // is 0.1216, which still gives 12.
        QCOMPARE(qRound(on.alphaF() * 100), 12);
        const QColor off = NavLook::pillColor(false);
        // The hidden pill keeps the primary channels at zero alpha, so a fade between the two
        // states changes only the opacity and passes through no other colour.
        QCOMPARE(off.rgb(), Palette::primary.rgb());
        QCOMPARE(off.alpha(), 0);
        QCOMPARE(NavLook::pillAnimationDuration(), 220);

        QCOMPARE(NavLook::labelFont(true).weight(), QFont::Bold);
        QCOMPARE(NavLook::labelFont(false).weight(), QFont::Medium);
        QCOMPARE(NavLook::labelFont(false).family(), u"Roboto"_qs);
    }
};

QTEST_MAIN(HomeStateTest)
#include "tst_home_state.moc"
