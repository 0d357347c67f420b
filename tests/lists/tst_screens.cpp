// Long server lists in a real window over the fake repository: a list of a
// thousand entries builds only the delegates in sight, lets go of those that
// scroll away and of all of them when the screen closes; a long assistant
// chat shows its newest answer and stops drawing soon after the last input;
// beside an empty or failed list a wide window asks for no choice.
#include "ScreenTest.h"


#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QWheelEvent>

using namespace ScreenSearch;

namespace {

enum class Screen { results, certificates, dashboard, sessions };

SessionSummary result(int i)
{
    SessionSummary s;
    s.id = i + 1;
    s.grade = Grade::b;
    s.grade_label = u"Yaxshi"_qs;
    s.percentage = 50 + i % 50;
    s.finished_at = u"14.12.2026 11:42"_qs;
    return s;
}

// The items under root whose object name starts with prefix.
void collect(QQuickItem *root, const QString &prefix, QList<QQuickItem *> &out)
{
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName().startsWith(prefix))
            out.append(child);
        collect(child, prefix, out);
    }
}

// The delegate of a ListView's row, when it is built.
QQuickItem *rowItem(QQuickItem *list, int row)
{
    QQuickItem *item = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
    return item;
}

// Whether the item shows whole inside the list's frame.
bool shownInList(QQuickItem *list, QQuickItem *item)
{
    if (!item || !ScreenSearch::shown(item))
        return false;
    const QRectF inList = item->mapRectToItem(list, item->boundingRect());
    return inList.top() >= -0.5 && inList.bottom() <= list->height() + 0.5;
}

QList<QQuickItem *> delegates(QQuickItem *root, const QString &prefix)
{
    QList<QQuickItem *> out;
    collect(root, prefix, out);
    return out;
}

// A chat message of one to a dozen lines, so that no two heights agree.
QString chatText(int i)
{
    return QString(u"Xabar matni %1. "_qs.arg(i)).repeated(1 + (i * 7) % 40);
}

} // namespace

Q_DECLARE_METATYPE(Screen)

class LongListScreensTest : public ScreenTest
{
    Q_OBJECT

    void script(Screen screen, int size)
    {
        switch (screen) {
        case Screen::results: {
            QList<SessionSummary> list;
            for (int i = 0; i < size; ++i)
                list.append(result(i));
            fake().answer(u"results"_qs, list);
            break;
        }
        case Screen::certificates: {
            QList<Certificate> list;
            for (int i = 0; i < size; ++i) {
                Certificate c;
                c.id = i + 1;
                c.certificate_number = u"ZV-2026-%1"_qs.arg(i + 1);
                c.issued_at = u"14.12.2026"_qs;
                c.grade = Grade::c;
                c.percentage = 80;
                list.append(c);
            }
            fake().answer(u"certificates"_qs, list);
            break;
        }
        case Screen::dashboard: {
            AuthUser user;
            user.name = u"Demo Foydalanuvchi"_qs;
            fake().answer(u"me"_qs, user);
            DashboardData d;
            for (int i = 0; i < size; ++i) {
                ContestSummary c;
                c.title = u"Tanlov %1"_qs.arg(i + 1);
                c.status_label = u"Faol"_qs;
                d.upcomingContests.append(c);
                d.recentSessions.append(result(i));
            }
            fake().answer(u"dashboard"_qs, d);
            break;
        }
        case Screen::sessions: {
            QList<DeviceSession> list;
            for (int i = 0; i < size; ++i) {
                DeviceSession s;
                s.id = QString::number(i);
                s.device_name = u"Qurilma %1"_qs.arg(i);
                s.current = i == 0;
                list.append(s);
            }
            fake().answer(u"sessions"_qs, list);
            break;
        }
        }
    }

    // Closes the screen under test by putting an empty one in its place.
    void closeScreen()
    {
        auto *empty = new QQmlComponent(&host().engine(), window());
        empty->setData("import QtQuick\nItem {}", QUrl(u"qrc:/lists-test/Empty.qml"_qs));
        nav()->replaceTop(QVariant::fromValue(empty));
        settle(1);
    }

    // Waits for the window to draw nothing for `quiet` ms; the time of its
    // last frame since `since` started, or -1 when it still drew after `bound`.
    qint64 lastFrameBefore(const QElapsedTimer &since, qint64 bound, qint64 quiet = 400)
    {
        QSignalSpy frames(window(), &QQuickWindow::frameSwapped);
        qint64 last = since.elapsed();
        while (since.elapsed() < bound + quiet) {
            QTest::qWait(20);
            if (!frames.isEmpty()) {
                frames.clear();
                last = since.elapsed();
            } else if (since.elapsed() - last >= quiet) {
                return last;
            }
        }
        return -1;
    }

    void wheel(QQuickItem *list, int steps)
    {
        const QPointF at = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
        for (int i = 0; i < steps; ++i) {
            QWheelEvent event(at, window()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, 120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QGuiApplication::sendEvent(window(), &event);
        }
    }

private slots:
    void init()
    {
        ScreenTest::init();
        // A blinking cursor would draw for ever.
        QGuiApplication::styleHints()->setCursorFlashTime(0);
    }

    void aLongListBuildsOnlyWhatShows_data()
    {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("delegate");     // at the top
        QTest::addColumn<QString>("lastDelegate"); // at the end
        QTest::addColumn<int>("rows");
        QTest::newRow("results") << Screen::results << u"ResultsPage"_qs << u"resultList"_qs
                                 << u"resultCard"_qs << u"resultCard"_qs << 1000;
        QTest::newRow("certificates") << Screen::certificates << u"CertificatesPage"_qs
                                      << u"certificateList"_qs << u"certCard"_qs << u"certCard"_qs
                                      << 1000;
        // The head, then 500 contests and 500 results under their headings.
        QTest::newRow("dashboard") << Screen::dashboard << u"DashboardPage"_qs
                                   << u"dashboardScroller"_qs << u"contestTile"_qs
                                   << u"resultTile"_qs << 1003;
        QTest::newRow("sessions") << Screen::sessions << u"SessionsPage"_qs << u"sessionList"_qs
                                  << u"sessionTile"_qs << u"sessionTile"_qs << 1000;
    }
    void aLongListBuildsOnlyWhatShows()
    {
        QFETCH(Screen, screen);
        QFETCH(QString, page);
        QFETCH(QString, list);
        QFETCH(QString, delegate);
        QFETCH(QString, lastDelegate);
        QFETCH(int, rows);
        window()->resize(1280, 720);
        script(screen, screen == Screen::dashboard ? 500 : 1000);
        show(page);
        QPointer<QQuickItem> view = find(top(), list);
        QTRY_VERIFY(view && shown(view));
        QTRY_VERIFY(!delegates(view, delegate).isEmpty());
        QCOMPARE(view->property("count").toInt(), rows);
        // A window of 720 holds a dozen cards; the view keeps a few more
        // ready beyond its edges.
        const QList<QQuickItem *> first = delegates(view, delegate);
        QVERIFY2(first.size() < 30, qPrintable(QString::number(first.size())));
        // Row 0 stays: it is the view's current item.
        QPointer<QQuickItem> secondRow = rowItem(view, 1);
        QVERIFY(secondRow);

        QMetaObject::invokeMethod(view, "positionViewAtEnd");
        QTRY_VERIFY(shownInList(view, rowItem(view, rows - 1)));
        QTRY_VERIFY(!secondRow);
        const QList<QQuickItem *> last = delegates(view, lastDelegate);
        QVERIFY2(!last.isEmpty() && last.size() < 30, qPrintable(QString::number(last.size())));

        QPointer<QQuickItem> lastCard = last.last();
        closeScreen();
        QTRY_VERIFY(!view);
        QTRY_VERIFY(!lastCard);
    }

    // Tab walks the cards in order past the edge of the view, which follows
    // the focus, and Shift+Tab walks back.
    void tabWalksALongListInOrder_data()
    {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("card");
        QTest::newRow("results") << Screen::results << u"ResultsPage"_qs << u"resultCard"_qs;
        QTest::newRow("certificates") << Screen::certificates << u"CertificatesPage"_qs
                                      << u"certCard"_qs;
    }
    void tabWalksALongListInOrder()
    {
        QFETCH(Screen, screen);
        QFETCH(QString, page);
        QFETCH(QString, card);
        window()->resize(1280, 720);
        script(screen, 1000);
        show(page);
        QTRY_VERIFY(find(top(), card + u"0"_qs));
        find(top(), card + u"0"_qs)->forceActiveFocus();
        const auto focusedCard = [&] { return focused() ? focused()->objectName() : QString(); };
        for (int i = 1; i <= 25; ++i) {
            key(Qt::Key_Tab);
            QTRY_COMPARE(focusedCard(), card + QString::number(i));
        }
        QTRY_VERIFY(shown(focused()));
        const QRectF inWindow = focused()->mapRectToScene(focused()->boundingRect());
        QVERIFY(inWindow.bottom() <= window()->height());
        for (int i = 24; i >= 10; --i) {
            key(Qt::Key_Backtab, Qt::ShiftModifier);
            QTRY_COMPARE(focusedCard(), card + QString::number(i));
        }
        const QRectF back = focused()->mapRectToScene(focused()->boundingRect());
        QVERIFY(back.top() >= 0);
    }

    // Beside the list of a wide window a line asks for a choice only while
    // there is something to choose.
    void aWideWindowAsksForAChoiceOnlyWithRows_data()
    {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("rows"); // -1: the list fails
        QTest::addColumn<QString>("settled"); // a card's object name or a text
        QTest::addColumn<QString>("hint");
        const QString failed = u"Ma'lumotni yuklab bo'lmadi"_qs;
        QTest::newRow("results") << Screen::results << u"ResultsPage"_qs << 3 << u"resultCard0"_qs
                                 << u"Natijani tanlang"_qs;
        QTest::newRow("no results") << Screen::results << u"ResultsPage"_qs << 0 << u"Natijalar yo'q"_qs
                                    << QString();
        QTest::newRow("results failed") << Screen::results << u"ResultsPage"_qs << -1 << failed << QString();
        QTest::newRow("certificates") << Screen::certificates << u"CertificatesPage"_qs << 3
                                      << u"certCard0"_qs << u"Sertifikatni tanlang"_qs;
        QTest::newRow("no certificates") << Screen::certificates << u"CertificatesPage"_qs << 0
                                         << u"Sertifikatlar yo'q"_qs << QString();
        QTest::newRow("certificates failed") << Screen::certificates << u"CertificatesPage"_qs << -1
                                             << failed << QString();
    }
    void aWideWindowAsksForAChoiceOnlyWithRows()
    {
        QFETCH(Screen, screen);
        QFETCH(QString, page);
        QFETCH(int, rows);
        QFETCH(QString, settled);
        QFETCH(QString, hint);
        window()->resize(1280, 720);
        if (rows < 0)
            fake().fail(screen == Screen::results ? u"results"_qs : u"certificates"_qs, ApiException::network());
        else
            script(screen, rows);
        show(page);
        QTRY_VERIFY(find(top(), settled) || texts(top()).contains(settled));
        QQuickItem *splitHint = find(top(), u"splitHint"_qs);
        QVERIFY(splitHint);
        QCOMPARE(shown(splitHint), !hint.isEmpty());
        if (!hint.isEmpty())
            QVERIFY(texts(top()).contains(hint));
    }

    // A long support conversation opens at its newest message (the list's
    // first row: it is laid out from the bottom up) and then draws nothing
    // more; its rows are read one by one, not the whole conversation for each.
    void aLongSupportChatOpensAtItsNewestMessageAndSettles()
    {
        QList<SupportMessage> messages;
        for (int i = 0; i < 5000; ++i) {
            SupportMessage m;
            m.sender_type = i % 3 == 0 ? u"user"_qs : u"staff"_qs;
            m.sender_name = u"Operator"_qs;
            m.body = chatText(i);
            m.created_at = u"2026-12-16T09:10:00+05:00"_qs;
            messages.append(m);
        }
        fake().answer(u"supportMessages"_qs, messages);
        window()->resize(1280, 720);
        show(u"SupportPage"_qs);
        QPointer<QQuickItem> list = find(top(), u"messageList"_qs);
        QTRY_VERIFY(list && shown(list));
        QTRY_COMPARE(list->property("count").toInt(), 5000);
        QTRY_VERIFY(shownInList(list, rowItem(list, 0)));
        QElapsedTimer clock;
        clock.start();
        QVERIFY2(lastFrameBefore(clock, 1000) >= 0, "still drawing a second after opening");
        wheel(list, 3);
        clock.restart();
        QVERIFY2(lastFrameBefore(clock, 1000) >= 0, "still drawing a second after the wheel");
    }
};

QTEST_MAIN(LongListScreensTest)
#include "tst_screens.moc"
