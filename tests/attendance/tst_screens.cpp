// The attendance screens in a real window over the fake repository: the
// card's button and the charts, F5, the way to the history, the Face ID
// branch with its return value, and the setup's explanation dialog.
#include "ScreenTest.h"

#include "core/widgets/Messages.h"
#include "features/attendance/AttendancePageState.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <chrono>

using namespace std::chrono_literals;
using namespace ScreenSearch::Children;
// Items a Repeater made are children in the item tree only.
using ScreenSearch::accessibleName;
using ScreenSearch::findAll;

namespace {

AttendanceDay dayOf(std::optional<QString> in, std::optional<QString> out)
{
    AttendanceDay d;
    d.date = u"16.12.2026"_qs;
    d.day_name = u"Chorshanba"_qs;
    d.check_in_at = std::move(in);
    d.check_out_at = std::move(out);
    d.status = AttendanceStatus::present;
    d.status_label = u"O'z vaqtida"_qs;
    return d;
}

AttendanceData overview(bool requireFace = false, bool registered = false, int days = 12)
{
    AttendanceData data;
    data.settings.require_face_verification = requireFace;
    data.face_id.registered = registered;
    for (int i = 0; i < days; ++i) {
        AttendanceDay d = dayOf(u"08:50"_qs, u"18:00"_qs);
        d.date = QString::number(i + 1) + u".12.2026"_qs;
        d.worked_hours = 8.5;
        data.history.append(d);
    }
    data.month_stats.present = 18;
    data.month_stats.late = 2;
    data.month_stats.excused = 1;
    return data;
}

} // namespace

class AttendanceScreensTest : public ScreenTest
{
    Q_OBJECT

    QQuickItem *cardButton() { return find(top(), "attendanceButton"); }
    QString text(QQuickItem *item) { return item ? item->property("text").toString() : QString(); }

private slots:
    void tabShowsCardChartsAndRecentDaysThenChecksInAndOut()
    {
        fake().answer(u"attendance"_qs, overview());
        fake().answer(u"checkIn"_qs, dayOf(u"08:57"_qs, {}), 50ms);
        fake().answer(u"checkOut"_qs, dayOf(u"08:57"_qs, u"18:03"_qs));
        show(u"AttendancePage"_qs);
        QTRY_VERIFY(cardButton());
        QCOMPARE(text(find(top(), "todayTitle")), u"Bugun"_qs);
        QCOMPARE(text(cardButton()), u"Ishni boshlash"_qs);
        QVERIFY(!find(top(), "facePill")->isVisible());
        QCOMPARE(find<QObject>(top(), "recentDays")->property("count").toInt(), 5);
        QCOMPARE(text(find(top(), "monthTotal")), u"21 kun"_qs);
        const QList<QQuickItem *> bars = findAll(find(top(), "weeklyChart"), "bar");
        QCOMPARE(bars.size(), 12);
        QCOMPARE(text(find(top(), "weeklyAverage")), u"O'rtacha 8.5 s"_qs);
        // The bars grow in to their full height: 8.5 of 10 hours of 118 px.
        QTRY_COMPARE(bars.last()->height(), 8.5 / 10 * 118);
        QCOMPARE(findAll(find(top(), "weeklyChart"), "barValue").last()->property("text").toString(),
                 u"8.5"_qs);
        for (QQuickItem *bar : bars) {
            QVERIFY(bar->isVisible());
            QCOMPARE(bar->height(), 8.5 / 10 * 118);
            QVERIFY(bar->width() > 40);
        }
        QVERIFY(!find(top(), "weeklyBars")->property("interactive").toBool());
        QPointer<QObject> chartBefore = find<QObject>(top(), "weeklyChart");

        click(cardButton());
        QTRY_VERIFY(cardButton()->property("busy").toBool());
        QVERIFY(!cardButton()->isEnabled());
        QTRY_COMPARE(text(cardButton()), u"Ishni tugatish"_qs);
        QCOMPARE(text(find(top(), "todayTitle")), u"Chorshanba, 16.12.2026"_qs);
        // A check-in redraws only the card: the charts are the same items.
        QVERIFY(chartBefore);
        QCOMPARE(find<QObject>(top(), "weeklyChart"), chartBefore.data());

        click(cardButton());
        QTRY_COMPARE(text(cardButton()), u"Bugun yakunlandi"_qs);
        QVERIFY(!cardButton()->isEnabled());
        QCOMPARE(fake().count(u"checkIn"_qs), 1);
        QCOMPARE(fake().count(u"checkOut"_qs), 1);
    }

    // Years of history: the chart opens at the newest day with bars still
    // readable, builds only the bars in view, and the keyboard reaches the
    // oldest day.
    void aLongHistoryOpensAtTheNewestDay()
    {
        AttendanceData data = overview(false, false, 3000);
        data.history.first().worked_hours = 3; // the newest day
        data.history.last().worked_hours = 1;  // the oldest
        fake().answer(u"attendance"_qs, data);
        show(u"AttendancePage"_qs);
        QTRY_VERIFY(cardButton());
        QQuickItem *chart = find(top(), "weeklyBars");
        const auto values = [chart] {
            QStringList texts;
            for (QQuickItem *value : findAll(chart, "barValue"))
                texts.append(value->property("text").toString());
            return texts;
        };
        QTRY_VERIFY(values().contains(u"3.0"_qs));
        QVERIFY(chart->property("atXEnd").toBool());
        QVERIFY(findAll(chart, "bar").size() < 60);
        for (QQuickItem *bar : findAll(chart, "bar"))
            QVERIFY(bar->width() >= 28);
        // A screen reader hears each day in view with its hours.
        for (QQuickItem *cell : findAll(chart, "barCell")) {
            const QString name = accessibleName(cell);
            QVERIFY2(name.contains(find(cell, "dayLabel")->property("text").toString())
                         && name.contains(find(cell, "barValue")->property("text").toString()),
                     qPrintable(name));
        }

        QVERIFY(chart->property("activeFocusOnTab").toBool());
        chart->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_Home);
        QTRY_VERIFY(chart->property("atXBeginning").toBool());
        QTRY_VERIFY(values().contains(u"1.0"_qs));
        QVERIFY(findAll(chart, "bar").size() < 60);
    }

    // A chart made with years of history already there is laid out only
    // after it is complete: before that it has no width, and it still
    // builds a few bars, not one per day.
    void aChartMadeWithALongHistoryBuildsFewBars()
    {
        QVERIFY(host().loadSource(u"import QtQuick\nimport Zelvaro\n"
                                  "Item { id: root; property var days: []\n"
                                  "  Loader { objectName: \"loader\"; active: false\n"
                                  "    sourceComponent: WeeklyHoursChart { days: root.days } } }\n"_qs));
        showWindow();
        top()->setProperty("days", overview(false, false, 3000).historyList());
        QQuickItem *loader = byName("loader");
        loader->setProperty("active", true);
        auto *chart = loader->property("item").value<QQuickItem *>();
        QVERIFY(chart);
        QVERIFY2(findAll(chart, "barCell").size() < 60,
                 qPrintable(QString::number(findAll(chart, "barCell").size())));
    }

    // Once its rows show, the history draws nothing more: no invisible
    // highlight keeps resizing after the first row.
    void theHistoryStopsDrawingOnceShown()
    {
        fake().answer(u"attendance"_qs, overview(false, false, 60));
        show(u"AttendanceHistoryPage"_qs);
        QTRY_VERIFY(!findAll(top(), "historyRow").isEmpty());
        // Quiet for 300 ms within 1.5 s of the rows: the highlight drew for
        // two seconds, and a slow renderer (Wine's) still settles in time.
        QSignalSpy frames(window(), &QQuickWindow::frameSwapped);
        QElapsedTimer since;
        since.start();
        QElapsedTimer quiet;
        quiet.start();
        for (qsizetype seen = 0; quiet.elapsed() < 300; QTest::qWait(20)) {
            if (frames.count() != seen) {
                seen = frames.count();
                quiet.restart();
            }
            QVERIFY2(since.elapsed() < 1500, qPrintable(QString::number(frames.count()) + u" frames"_qs));
        }
    }

    // At any window width every bar in view shows whole: none is cut by
    // the chart's edge.
    void theChartCutsNoBar_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("days");
        for (int width : {420, 800, 1000, 1280, 1920}) {
            QTest::addRow("%d px, a week", width) << width << 7;
            QTest::addRow("%d px, two months", width) << width << 60;
        }
    }

    void theChartCutsNoBar()
    {
        QFETCH(int, width);
        QFETCH(int, days);
        window()->resize(width, 720);
        fake().answer(u"attendance"_qs, overview(false, false, days));
        show(u"AttendancePage"_qs);
        QTRY_VERIFY(cardButton());
        QQuickItem *chart = find(top(), "weeklyBars");
        QTRY_VERIFY(!findAll(chart, "barCell").isEmpty());
        QTRY_VERIFY(chart->property("atXEnd").toBool());
        int whole = 0;
        for (QQuickItem *cell : findAll(chart, "barCell")) {
            if (!cell->isVisible())
                continue;
            const QRectF r = cell->mapRectToItem(chart, cell->boundingRect());
            const bool outside = r.right() <= 0.5 || r.left() >= chart->width() - 0.5;
            const bool inside = r.left() >= -0.5 && r.right() <= chart->width() + 0.5;
            QVERIFY2(outside || inside, qPrintable(QStringLiteral("%1..%2 of %3").arg(r.left()).arg(r.right()).arg(chart->width())));
            whole += inside ? 1 : 0;
        }
        QVERIFY(whole >= std::min(days, 7));
    }

    void f5RefreshesTheTabInPlace()
    {
        // The fake answers in script order; the last answer repeats.
        fake().answer(u"attendance"_qs, overview());
        fake().answer(u"attendance"_qs, overview(), 100ms);
        fake().answer(u"checkIn"_qs, dayOf(u"08:57"_qs, {}));
        show(u"AttendancePage"_qs);
        QTRY_VERIFY(cardButton());
        click(cardButton());
        QTRY_COMPARE(text(cardButton()), u"Ishni tugatish"_qs);
        QPointer<QObject> chartBefore = find<QObject>(top(), "weeklyChart");

        QTest::keyClick(window(), Qt::Key_F5);
        QCOMPARE(fake().count(u"attendance"_qs), 2);
        // The card and the charts stay until the new overview arrives, which
        // forgets the check-in's answer.
        QCOMPARE(text(cardButton()), u"Ishni tugatish"_qs);
        QTRY_COMPARE(text(cardButton()), u"Ishni boshlash"_qs);
        QVERIFY(chartBefore);
        QVERIFY(find(top(), "weeklyChart"));
    }

    void failedLoadShowsTheErrorAndCtrlRRetries()
    {
        fake().fail(u"attendance"_qs, ApiException::network());
        fake().answer(u"attendance"_qs, overview());
        show(u"AttendancePage"_qs);
        QTRY_VERIFY(find(top(), "attendanceView")->property("failed").toBool());
        QTest::keyClick(window(), Qt::Key_R, Qt::ControlModifier);
        QTRY_VERIFY(cardButton());
        QCOMPARE(fake().count(u"attendance"_qs), 2);
    }

    void historyButtonOpensTheFullHistory_data()
    {
        QTest::addColumn<int>("days");
        QTest::newRow("thirty days") << 30;
        QTest::newRow("empty") << 0;
    }
    void historyButtonOpensTheFullHistory()
    {
        QFETCH(int, days);
        fake().answer(u"attendance"_qs, overview(false, false, days));
        show(u"AttendancePage"_qs);
        QTRY_VERIFY(cardButton());
        click(find(top(), "historyButton"));
        settle(2);
        QCOMPARE(nav()->currentRoute(), u"/attendance-history"_qs);
        QTRY_VERIFY(find(top(), "historyList"));
        QCOMPARE(find(top(), "historyList")->property("count").toInt(), days);
        QCOMPARE(find(top(), "historyList")->isVisible(), days > 0);
        QCOMPARE(find(top(), "historyEmpty")->isVisible(), days == 0);
        QCOMPARE(fake().count(u"attendance"_qs), 2);
        // Back on the tab, F5 reloads the tab only.
        QTest::keyClick(window(), Qt::Key_Left, Qt::AltModifier);
        settle(1);
        QTest::keyClick(window(), Qt::Key_F5);
        QCOMPARE(fake().count(u"attendance"_qs), 3);
    }

    void faceButtonOpensSetupAndOnlyARegistrationReloads()
    {
        fake().answer(u"attendance"_qs, overview(true, false));
        fake().answer(u"attendance"_qs, overview(true, true));
        show(u"AttendancePage"_qs);
        QTRY_VERIFY(cardButton());
        QCOMPARE(text(cardButton()), u"Face ID sozlash"_qs);
        QCOMPARE(text(find(top(), "facePill")), u"Face ID sozlanmagan"_qs);

        // Left with the back action: no value, no reload.
        click(cardButton());
        settle(2);
        QCOMPARE(top()->objectName(), u"faceIdSetupPage"_qs);
        QTest::keyClick(window(), Qt::Key_Left, Qt::AltModifier);
        settle(1);
        QCOMPARE(fake().count(u"attendance"_qs), 1);
        QCOMPARE(fake().count(u"checkIn"_qs), 0);

        // From the pill, and a registration that succeeds: true, reload.
        fake().answer(u"registerFace"_qs, FaceId{true, u"2026-12-16T09:00:00Z"_qs});
        click(find(top(), "facePill"));
        settle(2);
        click(find(top(), "registerButton"));
        settle(1);
        QCOMPARE(Messages::instance().text(), u"Face ID ro'yxatdan o'tkazildi"_qs);
        QCOMPARE(fake().count(u"attendance"_qs), 2);
        QTRY_VERIFY(cardButton());
        QCOMPARE(text(cardButton()), u"Ishni boshlash"_qs);
        QCOMPARE(text(find(top(), "facePill")), u"Face ID faol"_qs);
        QVERIFY(!find(top(), "facePill")->isEnabled());
    }

    void setupExplainsTheMissingScannerAndCanBePressedAgain()
    {
        const QString why = u"Face ID ni ro'yxatga olish uchun kamera orqali yuz skaneri kerak (128 o'lchovli iz + kadr). Bu mobil ilovada mavjud."_qs;
        fake().fail(u"registerFace"_qs, ApiException(ApiErrorKind::validation, why), 50ms);
        show(u"FaceIdSetupPage"_qs);
        QQuickItem *button = find(top(), "registerButton");
        click(button);
        QCOMPARE(text(button), u"Skanerlanmoqda…"_qs);
        QVERIFY(!button->isEnabled());
        QObject *dialog = find<QObject>(top(), "scannerDialog");
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(dialog->property("title").toString(), u"Kamera skaneri kerak"_qs);
        QCOMPARE(dialog->property("text").toString(), why);
        QTRY_VERIFY(inDialog(dialog, "understoodButton")->hasActiveFocus());
        QTest::keyClick(window(), Qt::Key_Return);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(text(button), u"Ro'yxatdan o'tkazish"_qs);
        QVERIFY(button->isEnabled());
        click(button);
        QTRY_COMPARE(fake().count(u"registerFace"_qs), 2);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QTest::keyClick(window(), Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(nav()->depth(), 1);
    }
};

QTEST_MAIN(AttendanceScreensTest)
#include "tst_screens.moc"
