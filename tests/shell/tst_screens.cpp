// The home shell in a real window over the fake repository: the five tab
// slots, the bottom bar of a narrow window and the rail of a wide one, their
// keyboard use, and the update gate in front of it all.
#include "ScreenTest.h"

#include "app/AppConfigStore.h"
#include "features/shell/HomeShellState.h"
#include "features/shell/NavLook.h"

#include <QAccessible>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using namespace ScreenSearch;

// Works on whatever screen is on top: state(), button() and tabSlot() search below top() afresh on
// each call, so they follow a reset or a resize but find nothing of the shell while another screen
// covers it. Tests that push a screen keep their own pointers. showShell() comes first in each
// test, as the lookups need a loaded shell.
class ShellScreensTest : public ScreenTest
{
    Q_OBJECT

    HomeShellState *state() const { return top()->findChild<HomeShellState *>(); }
    // The button of the bar the window's width shows.
    QQuickItem *button(int index) const
    {
        // Both forms of the bar use the same index with a different name prefix, so choosing by
        // the rail's visibility lets one test body serve both widths.
        const bool wide = find(top(), u"navRail"_qs)->isVisible();
        return find(top(), (wide ? u"railButton"_qs : u"navButton"_qs) + QString::number(index));
    }
    QQuickItem *tabSlot(int index) const { return find(top(), u"tabSlot"_qs + QString::number(index)); }

    // Narrow unless asked: the bottom bar, as below the rail's width.
    void showShell(int width = 800)
    {
        show(u"HomeShell"_qs);
        window()->resize(width, 720);
        // The page follows the window's size with a delay. Waiting here matters because button()
        // depends on which bar that width has brought up.
        QTRY_COMPARE(top()->width(), qreal(width));
    }
    // The one visible slot, or -1.
    int visibleSlot() const
    {
        // Starts at -1 and becomes -2 once a second visible slot turns up. With slots 1 and 3
        // visible it goes to 1, then -2, and a further one leaves it at -2, so comparing with an
        // index also proves that just one slot shows.
        int shown = -1;
        for (int i = 0; i < 5; ++i) {
            if (tabSlot(i)->isVisible())
                shown = shown == -1 ? i : -2;
        }
        return shown;
    }

private slots:
    void fiveSlotsAreCreatedTogetherAndKept()
    {
        showShell();
        QVERIFY(find(top(), u"bottomNav"_qs)->isVisible());
        // Not even built while no update is required.
        QVERIFY(!find(top(), u"updateScreen"_qs));
        // A QPointer turns null when its item is destroyed, so a slot that was re-created fails
        // the last comparison even if the new item landed on the old address.
        QList<QPointer<QQuickItem>> kept;
        for (int i = 0; i < 5; ++i) {
            QVERIFY(tabSlot(i));
            QCOMPARE(tabSlot(i)->property("source").toUrl(), HomeShellState::items().at(i).source());
            kept.append(tabSlot(i));
        }
        QCOMPARE(state()->currentIndex(), 0);
        QCOMPARE(visibleSlot(), 0);

        click(button(1));
        QCOMPARE(state()->currentIndex(), 1);
        QCOMPARE(visibleSlot(), 1);
        click(button(0));
        QCOMPARE(visibleSlot(), 0);
        // Switching neither re-creates nor drops a slot.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(tabSlot(i), kept.at(i).data());
    }

    void theSelectedButtonIsMarked()
    {
        showShell();
        QQuickItem *pill0 = find(button(0), u"navPill"_qs);
        QQuickItem *pill3 = find(button(3), u"navPill"_qs);
        QCOMPARE(pill0->property("color").value<QColor>(), NavLook::pillColor(true));
        QCOMPARE(pill3->property("color").value<QColor>().alpha(), 0);
        click(button(3));
        // The pill fades over 220 ms.
        QTRY_COMPARE(pill3->property("color").value<QColor>(), NavLook::pillColor(true));
        QTRY_COMPARE(pill0->property("color").value<QColor>().alpha(), 0);
        QCOMPARE(button(3)->height(), 66.0);
        // The five buttons share the width equally: 160 each at 800.
        QCOMPARE(button(3)->width(), top()->width() / 5);
    }

    void tappingTheSelectedTabChangesNothing()
    {
        showShell();
        click(button(2));
        // Connected after the first click, so that only the repeated one is counted.
        QSignalSpy changed(state(), &HomeShellState::currentIndexChanged);
        click(button(2));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(state()->currentIndex(), 2);
    }

    void keyboardReachesAndSelectsTabs()
    {
        showShell();
        QStringList names;
        for (int i = 0; i < 5; ++i)
            names.append(accessibleName(button(i)));
        QCOMPARE(names, (QStringList{u"Asosiy"_qs, u"Davomat"_qs, u"Tanlovlar"_qs,
                                     u"Sertifikat"_qs, u"Profil"_qs}));

        // The shortcut digits count from 1 and the index from 0, so Ctrl+5 selects 4.
        key(Qt::Key_5, Qt::ControlModifier);
        QCOMPARE(state()->currentIndex(), 4);
        key(Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(state()->currentIndex(), 1);

        // Focus and selection are separate: the current tab is still 1 while the focus goes from
        // button 3 to 4, and only Space selects.
        button(3)->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_Tab);
        QCOMPARE(window()->activeFocusItem(), button(4));
        key(Qt::Key_Space);
        QCOMPARE(state()->currentIndex(), 4);
        // Backtab returns the focus to button 3, and Return then selects it, so both activation
        // keys are covered.
        key(Qt::Key_Backtab);
        key(Qt::Key_Return);
        QCOMPARE(state()->currentIndex(), 3);
    }

    void theBarMovesToTheRailInAWideWindow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("rail");
        QTest::newRow("minimum") << 360 << false;
        // 999 and 1000 pin the switch to the exact pixel.
        QTest::newRow("just below") << 999 << false;
        QTest::newRow("from the rail's width") << 1000 << true;
        QTest::newRow("start size") << 1280 << true;
    }

    void theBarMovesToTheRailInAWideWindow()
    {
        QFETCH(int, width);
        QFETCH(bool, rail);
        showShell(width);
        QCOMPARE(find(top(), u"navRail"_qs)->isVisible(), rail);
        QCOMPARE(find(top(), u"bottomNav"_qs)->isVisible(), !rail);
        QQuickItem *slot = tabSlot(0);
        // The screen takes what the bar leaves.
        const QRectF area = slot->mapRectToScene(QRectF(0, 0, slot->width(), slot->height()));
        // The slot reaches the right edge in both forms. The rail takes its space on the left, so
        // left is above 0 only then; the bottom bar takes it below, so the slot ends short of 720
        // only then.
        QCOMPARE(area.right(), qreal(width));
        QCOMPARE(area.left() > 0, rail);
        QCOMPARE(area.bottom() < 720, !rail);

        // The same tabs, shortcuts and keys in either form.
        QCOMPARE(accessibleName(button(3)), u"Sertifikat"_qs);
        key(Qt::Key_4, Qt::ControlModifier);
        QCOMPARE(state()->currentIndex(), 3);
        QVERIFY(QAccessible::queryAccessibleInterface(button(3))->state().selected);
        QVERIFY(!QAccessible::queryAccessibleInterface(button(0))->state().selected);
        button(1)->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_Tab);
        QCOMPARE(window()->activeFocusItem(), button(2));
        key(Qt::Key_Return);
        QCOMPARE(state()->currentIndex(), 2);
    }

    // Crossing the rail's width keeps the tab and its screen.
    void resizingAcrossTheRailKeepsTheTab()
    {
        showShell(800);
        key(Qt::Key_3, Qt::ControlModifier);
        // Held across the resize to show that the slot survives the change of bar and is not built
        // anew with the screen's state lost.
        QPointer<QQuickItem> slot = tabSlot(2);
        window()->resize(1200, 720);
        QTRY_VERIFY(find(top(), u"navRail"_qs)->isVisible());
        QCOMPARE(state()->currentIndex(), 2);
        QVERIFY(button(2)->property("selected").toBool());
        QCOMPARE(tabSlot(2), slot.data());
        QCOMPARE(visibleSlot(), 2);
    }

    // A screen pushed over the shell takes the shortcuts with it.
    void shortcutsRestWhileAScreenIsOnTop()
    {
        showShell();
        QQuickItem *shell = top();
        // Fetched before the push, because state() looks below top(), which is the password screen
        // until it is closed.
        auto *shellState = state();
        QVERIFY(nav()->open(u"/change-password"_qs));
        settle(2);
        key(Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(shellState->currentIndex(), 0);
        // Alt+Left goes back. The same shell must be on top again, with its index still 0, before
        // the shortcut is tried a second time.
        key(Qt::Key_Left, Qt::AltModifier);
        settle(1);
        QCOMPARE(top(), shell);
        key(Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(shellState->currentIndex(), 2);
    }

    void aNewShellStartsOnTheDashboard()
    {
        showShell();
        click(button(4));
        QCOMPARE(state()->currentIndex(), 4);
        QVERIFY(nav()->reset(u"/home"_qs));
        settle(1);
        // Retried, since the new shell replaces the one left at index 4 only as the reset
        // completes.
        QTRY_COMPARE(state()->currentIndex(), 0);
        QCOMPARE(visibleSlot(), 0);
    }

    // Last: the configuration is kept for the rest of the run.
    void anUpdateRequiredShowsOnlyTheUpdateScreen()
    {
        AppConfigData config;
        config.update_required = true;
        // Set before the shell is shown, so that the shell is built with the update already
        // required.
        AppConfigStore::instance().set(config);
        showShell();
        // The screen may not exist yet on the first tries; the left side of the && keeps
        // isVisible() from being called on null.
        QTRY_VERIFY(find(top(), u"updateScreen"_qs) && find(top(), u"updateScreen"_qs)->isVisible());
        QVERIFY(!find(top(), u"shellBody"_qs)->isVisible());
        QVERIFY(!find(top(), u"bottomNav"_qs)->isVisible());
        // The slots are not merely hidden but absent, so no tab's page has loaded and the fake
        // repository has recorded no calls.
        QVERIFY(!tabSlot(0));
        QCOMPARE(fake().calls().size(), 0);
        // The tab shortcuts must be off as well, or the index would move to 1 behind the update
        // screen.
        key(Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(state()->currentIndex(), 0);
    }
};

QTEST_MAIN(ShellScreensTest)
#include "tst_screens.moc"
