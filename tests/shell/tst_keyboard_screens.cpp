// The keyboard and the mouse pointer on real screens over the fake
// repository: icon buttons name themselves on hover, Tab reaches every row
// and keeps the focused control in sight, and the scrolling keys move the
// view that is shown.
#include "ScreenTest.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

using namespace ScreenSearch;

namespace {

// Searches all descendants, not just direct children, and returns the first match or null.
// Matching the class name as a string avoids needing a private Qt header for the tooltip type.
QObject *tipOf(QQuickItem *button)
{
    const QList<QObject *> children = button->findChildren<QObject *>();
    for (QObject *child : children) {
        if (child->inherits("QQuickToolTip"))
            return child;
    }
    return nullptr;
}

// Whether the whole item lies inside the window.
bool inWindow(QQuickItem *item)
{
    // Scene coordinates are those of the window's content, so scrolling is already accounted for.
    // Only the top and bottom edges are compared. The half pixel absorbs fractional positions: in
    // a window 360 high, a bottom edge at 360.4 passes and one at 361 does not.
    const QRectF r = item->mapRectToScene(item->boundingRect());
    return r.top() >= -0.5 && r.bottom() <= item->window()->height() + 0.5;
}

// Results differ only in their id, which is one more than the index, so index 0 gets id 1.
SessionSummary result(int i)
{
    SessionSummary s;
    s.id = i + 1;
    s.grade = Grade::b;
    s.grade_label = u"Yaxshi"_qs;
    s.percentage = 60;
    s.finished_at = u"14.12.2026 11:42"_qs;
    return s;
}

} // namespace

// Each test scripts the fake repository's answers first, then shows a screen, and drives it with
// real key and mouse events. Focus, scrolling and tooltips follow those events with a delay, so
// conditions that need time are retried with the QTRY macros, while plain checks cover what must
// hold at that very moment.
class KeyboardScreensTest : public ScreenTest
{
    Q_OBJECT

    void scriptDashboard(int contests)
    {
        AuthUser user;
        user.name = u"Demo Foydalanuvchi"_qs;
        fake().answer(u"me"_qs, user);
        DashboardData d;
        // Each contest is paired with one finished session, so both dashboard lists have the same
        // length: 12 contests also mean 12 sessions.
        for (int i = 0; i < contests; ++i) {
            ContestSummary c;
            c.title = u"Tanlov %1"_qs.arg(i + 1);
            c.status_label = u"Faol"_qs;
            d.upcomingContests.append(c);
            d.recentSessions.append(result(i));
        }
        fake().answer(u"dashboard"_qs, d);
    }

    // Returns only once the first card exists, so callers can look up the list and that card
    // straight away. The count must be at least 1, or the wait runs out.
    void showResults(int count)
    {
        QList<SessionSummary> list;
        for (int i = 0; i < count; ++i)
            list.append(result(i));
        fake().answer(u"results"_qs, list);
        show(u"ResultsPage"_qs);
        QTRY_VERIFY(find(top(), u"resultCard0"_qs));
    }

private slots:
    // Qt Test calls this before each test row. It hides the base class's init(), which therefore
    // has to be called by hand or its setup would be skipped.
    void init()
    {
        ScreenTest::init();
        // As on a desktop: the pointer hovers (the test platform says no).
        QGuiApplication::styleHints()->setUseHoverEffects(true);
        // A flash time of zero turns cursor blinking off, so a focused field does not keep
        // repainting while a test waits.
        QGuiApplication::styleHints()->setCursorFlashTime(0);
    }

    void iconButtonsShowTheirNameOnHover_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("bell") << u"DashboardPage"_qs << u"bellButton"_qs << u"Bildirishnomalar"_qs;
        QTest::newRow("assistant") << u"DashboardPage"_qs << u"assistantButton"_qs << u"AI yordamchi"_qs;
        QTest::newRow("settings") << u"ProfilePage"_qs << u"settingsButton"_qs << u"Sozlamalar"_qs;
        QTest::newRow("back arrow") << u"SettingsPage"_qs << u"backButton"_qs << u"Orqaga"_qs;
        QTest::newRow("password eye") << u"LoginPage"_qs << u"eyeButton"_qs << u"Parolni ko'rsatish"_qs;
    }

    void iconButtonsShowTheirNameOnHover()
    {
        QFETCH(QString, screen);
        QFETCH(QString, button);
        QFETCH(QString, name);
        scriptDashboard(1);
        show(screen);
        QQuickItem *b = nullptr;
        // The assignment sits inside the macro so that the lookup is repeated on each retry; b is
        // set as soon as the button is shown.
        QTRY_VERIFY((b = shownByName(button.toLatin1())));
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(b);
        QVERIFY(spoken);
        // The spoken name and the tooltip text further down are held to the same string, so a
        // screen reader and a pointer user learn the same name.
        QCOMPARE(spoken->text(QAccessible::Name), name);
        QObject *tip = tipOf(b);
        QVERIFY(tip);

        QTest::mouseMove(window(), b->mapToScene(QPointF(b->width() / 2, b->height() / 2)).toPoint());
        // Hover is awaited first, so that the hidden tooltip checked next proves a delay and not
        // merely a pointer event that has yet to arrive.
        QTRY_VERIFY(b->property("hovered").toBool());
        // Not at once: after the platform's wait.
        QVERIFY(!tip->property("visible").toBool());
        QTRY_VERIFY(tip->property("visible").toBool());
        QCOMPARE(tip->property("text").toString(), name);
        // A box round the whole text (a bare template sizes itself to nothing).
        auto *label = tip->property("contentItem").value<QQuickItem *>();
        // The margins leave room for padding: a label 100 wide needs a tooltip of at least 116,
        // and one 20 high needs at least 32.
        QVERIFY(tip->property("width").toReal() >= label->implicitWidth() + 16);
        QVERIFY(tip->property("height").toReal() >= label->implicitHeight() + 12);

        // The far corner, two pixels inside the window, takes the pointer off the button so that
        // the hover ends.
        QTest::mouseMove(window(), QPoint(window()->width() - 2, window()->height() - 2));
        QTRY_VERIFY(!tip->property("visible").toBool());
    }

    // Tab goes through the whole settings screen in a low window, and every
    // control it lands on is scrolled into sight.
    void tabKeepsTheFocusInSight()
    {
        window()->resize(1280, 360);
        show(u"SettingsPage"_qs);
        QQuickItem *first = nullptr;
        QTRY_VERIFY((first = shownByName("backButton")));
        first->forceActiveFocus(Qt::TabFocusReason);
        QSet<QQuickItem *> visited;
        // Stops when Tab comes back to a control already seen, which closes the focus loop. The
        // limit of 40 ends the test if that never happens.
        for (int i = 0; i < 40 && !visited.contains(focused()); ++i) {
            visited.insert(focused());
            key(Qt::Key_Tab);
            // Retried because the view may still be scrolling when the focus has already moved.
            QTRY_VERIFY2(inWindow(focused()), qPrintable(focused()->objectName()));
        }
        // Without this, focus trapped between two controls would close the loop early and pass. At
        // least nine different stops are required.
        QVERIFY2(visited.size() > 8, qPrintable(QString::number(visited.size())));
    }

    // Rows without an action are still stops, in order, past the edge of
    // the list: the dashboard's contests and the attendance history.
    void tabReachesEveryRow_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("rows");
        QTest::newRow("dashboard contests") << u"DashboardPage"_qs << u"dashboardScroller"_qs
                                            << u"contestTile"_qs << 12;
        QTest::newRow("attendance history") << u"AttendanceHistoryPage"_qs << u"historyList"_qs
                                            << u"historyRow"_qs << 30;
    }

    void tabReachesEveryRow()
    {
        QFETCH(QString, screen);
        QFETCH(QString, list);
        QFETCH(QString, row);
        QFETCH(int, rows);
        window()->resize(1280, 720);
        scriptDashboard(rows);
        AttendanceData history;
        for (int i = 0; i < rows; ++i) {
            AttendanceDay d;
            d.date = QString::number(i + 1) + u".11.2026"_qs;
            d.day_name = u"Dushanba"_qs;
            d.status_label = u"O'z vaqtida"_qs;
            history.history.append(d);
        }
        // Both screens' data are scripted for either row of the table, so the body needs no branch
        // on the screen.
        fake().answer(u"attendance"_qs, history);
        show(screen);
        QTRY_VERIFY(shownByName(row.toLatin1()));
        // Positions are measured inside the scrolled content because they do not shift as the view
        // moves. Measured against the window, a later row could sit at the same height as an
        // earlier one after scrolling.
        auto *content = find(top(), list)->property("contentItem").value<QQuickItem *>();
        qreal lastY = -1;
        int reached = 0;
        // Twenty spare presses allow for other controls that take a Tab stop: 12 rows give at most
        // 32 presses.
        for (int i = 0; i < rows + 20 && reached < rows; ++i) {
            key(Qt::Key_Tab);
            QQuickItem *now = focused();
            QVERIFY(now);
            if (now->objectName() != row)
                continue;
            QVERIFY(inWindow(now));
            const qreal y = now->mapToItem(content, QPointF()).y();
            // Starting from -1 lets a first row at 0 pass. As y must strictly grow, no row can be
            // counted twice, so reaching the full count means that many different rows.
            QVERIFY2(y > lastY, qPrintable(QStringLiteral("row %1").arg(reached)));
            lastY = y;
            ++reached;
        }
        QCOMPARE(reached, rows);
    }

    void scrollKeysMoveTheShownList_data()
    {
        QTest::addColumn<bool>("cardFocused");
        QTest::newRow("focus on the screen") << false;
        QTest::newRow("focus on a card") << true;
    }

    void scrollKeysMoveTheShownList()
    {
        QFETCH(bool, cardFocused);
        window()->resize(1280, 720);
        showResults(200);
        QQuickItem *list = find(top(), u"resultList"_qs);
        if (cardFocused)
            find(top(), u"resultCard0"_qs)->forceActiveFocus(Qt::TabFocusReason);
        const auto at = [&] { return list->property("contentY").toReal(); };
        // The start is read and not assumed to be 0, since a Flickable with a header or margin can
        // rest at another contentY.
        const qreal start = at();

        key(Qt::Key_PageDown);
        // A page need only move 80 percent of the view, which leaves room for overlap: a list 600
        // high must move by more than 480.
        QTRY_VERIFY(at() > start + list->height() * 0.8);
        const qreal onePage = at();
        key(Qt::Key_PageDown);
        QTRY_VERIFY(at() > onePage + list->height() * 0.8);
        key(Qt::Key_PageUp);
        QTRY_COMPARE(at(), onePage);
        key(Qt::Key_End);
        // Card names count from 0, so the last of 200 is 199.
        QTRY_VERIFY(shownByName("resultCard199"));
        key(Qt::Key_Home);
        QTRY_COMPARE(at(), start);
        QVERIFY(shownByName("resultCard0"));
    }

    // A screen gives its first field the focus as it opens, unless a field
    // was chosen while it slid in: the typing then stays there.
    void aFieldChosenWhileOpeningKeepsTheKeys_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("sign-in") << u"/login"_qs << u"loginField"_qs << u"passwordField"_qs;
        QTest::newRow("password") << u"/change-password"_qs << u"currentField"_qs << u"newField"_qs;
        QTest::newRow("CV editor") << u"/profile-edit"_qs << u"nameField"_qs << u"positionField"_qs;
    }
    void aFieldChosenWhileOpeningKeepsTheKeys()
    {
        QFETCH(QString, route);
        QFETCH(QString, first);
        QFETCH(QString, chosen);
        // What the CV editor loads; the other screens load nothing.
        CvProfile profile;
        profile.name = u"Aliyev Vali"_qs;
        fake().answer(u"profile"_qs, profile);
        fake().answer(u"regions"_qs, QList<NamedRef>{});
        fake().answer(u"organizations"_qs, QList<NamedRef>{});
        // An empty root item goes in first, so that the tested screen is opened on top of
        // something and can be popped again.
        QVERIFY(host().loadSource(u"import QtQuick\nItem {}\n"_qs));
        showWindow();

        QVERIFY(nav()->open(route));
        settle(2);
        // The first opening, left alone, proves which field gets the focus by default. Without it,
        // the second opening would not show that a choice overrode anything. The focus can be null
        // during the slide, hence the fallback to an empty name.
        QTRY_COMPARE(focused() ? focused()->objectName() : QString(), first);
        nav()->pop();
        settle(1);

        QVERIFY(nav()->open(route));
        QQuickItem *field = nullptr;
        // byName is used here, not shownByName, because the field is wanted while its screen is
        // still sliding in.
        QTRY_VERIFY((field = byName(chosen.toLatin1())));
        // If the slide had already ended, the focus would be set too late to compete with the
        // default, and the rest would pass without testing it.
        QVERIFY2(!settled(2), "the screen finished opening before a field could be chosen");
        field->forceActiveFocus(Qt::MouseFocusReason);
        settle(2);
        // Gives a late focus change time to happen; comparing at once could pass just before the
        // field lost the keys.
        QTest::qWait(50);
        QCOMPARE(focused(), field);
        type(u"abc"_qs);
        // Only the ending is compared, so the field may already hold loaded text.
        QVERIFY(field->property("text").toString().endsWith(u"abc"_qs));
    }

    // A text field keeps Home and End for its cursor.
    void textFieldsKeepTheirKeys()
    {
        window()->resize(1280, 360);
        show(u"LoginPage"_qs);
        QQuickItem *field = nullptr;
        QTRY_VERIFY((field = shownByName("loginField")));
        field->forceActiveFocus(Qt::TabFocusReason);
        type(u"demo"_qs);
        // The item with the focus may be an inner input and not the named field, so the cursor is
        // read from whichever item received the typing.
        QQuickItem *input = focused();
        // Four typed letters put the cursor at 4, which makes the moves to 0 and back to 4
        // visible.
        QTRY_COMPARE(input->property("cursorPosition").toInt(), 4);
        key(Qt::Key_Home);
        QCOMPARE(input->property("cursorPosition").toInt(), 0);
        key(Qt::Key_End);
        QCOMPARE(input->property("cursorPosition").toInt(), 4);
    }
};

QTEST_MAIN(KeyboardScreensTest)
#include "tst_keyboard_screens.moc"
