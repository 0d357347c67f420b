// What a screen reader learns from real screens over the fake repository:
// whether a choice is checked, and a question's dialog by its name, holding
// the focus.
#include "ScreenTest.h"

#include "theme/ThemeController.h"

#include <QAccessible>
#include <QTest>

using namespace ScreenSearch;

namespace {

QAccessible::State stateOf(QQuickItem *item)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
    return iface ? iface->state() : QAccessible::State();
}

bool inside(const QQuickItem *item, const QQuickItem *ancestor)
{
    for (; item; item = item->parentItem()) {
        if (item == ancestor)
            return true;
    }
    return false;
}

} // namespace

class AccessibilityScreensTest : public ScreenTest
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        ThemeController::instance().set(ThemeController::Mode::system);
        ScreenTest::cleanup();
    }

    // The chosen theme reads as checked and the others as not, from the
    // start and after a change; a screen reader turned on later learns the
    // same.
    void choicesSayWhetherTheyAreChecked()
    {
        ThemeController::instance().set(ThemeController::Mode::light);
        show(u"SettingsPage"_qs);
        // Which theme lines read as checked.
        const auto states = [this] {
            QList<bool> all;
            for (const char *name : {"theme0", "theme1", "theme2"})
                all.append(bool(stateOf(byName(name)).checked));
            return all;
        };
        QTRY_COMPARE(states(), (QList<bool>{false, true, false}));

        click(byName("theme2"));
        QTRY_COMPARE(states(), (QList<bool>{false, false, true}));

        QAccessible::setActive(false);
        QAccessible::setActive(true);
        QCOMPARE(states(), (QList<bool>{false, false, true}));
    }

    // A question opens as a dialog named by what it asks, and the keyboard
    // is in it.
    void aDialogIsNamedAndHoldsTheFocus()
    {
        AuthUser user;
        user.name = u"Demo Foydalanuvchi"_qs;
        fake().answer(u"me"_qs, user);
        show(u"ProfilePage"_qs);
        QObject *dialog = byName<QObject>("signOutDialog");
        QVERIFY(dialog);
        click(byName("signOutButton"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        auto *content = dialog->property("contentItem").value<QQuickItem *>();
        QQuickItem *frame = content->parentItem();
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(frame);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Dialog);
        QCOMPARE(iface->text(QAccessible::Name), u"Hisobdan chiqasizmi?"_qs);
        QVERIFY(inside(focused(), frame));
        // Its heading is not shown twice.
        QCOMPARE(texts(frame).count(u"Hisobdan chiqasizmi?"_qs), 1);
    }
};

QTEST_MAIN(AccessibilityScreensTest)
#include "tst_accessibility_screens.moc"
