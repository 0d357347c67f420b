// The attendance screens' states over the fake repository: the card's four
// button states, checking in and out with each outcome, the Face ID branch,
// the reload after midnight, the history and the Face ID setup.
#include "FakeRepository.h"

#include "app/RepositoryScope.h"
#include "core/widgets/Messages.h"
#include "data/models/ReadError.h"
#include "features/attendance/AttendanceHistoryPageState.h"
#include "features/attendance/AttendancePageState.h"
#include "features/attendance/FaceIdSetupPageState.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

// A null optional means that mark has not been made yet: dayOf(u"08:57"_qs, {}) is a day checked
// in but not out. Date, weekday and status are fixed, so a test's expectations differ in the times
// and, where it passes one, the label.
AttendanceDay dayOf(std::optional<QString> in, std::optional<QString> out,
                    const QString &label = u"Keldi"_qs)
{
    AttendanceDay d;
    d.date = u"16.12.2026"_qs;
    d.day_name = u"Chorshanba"_qs;
    d.check_in_at = std::move(in);
    d.check_out_at = std::move(out);
    d.status = AttendanceStatus::present;
    d.status_label = label;
    return d;
}

// Builds the answer the fake gives to "attendance". Left at their defaults, the arguments mean no
// Face ID demand, no registered face and three history days. History dates count up from the 1st:
// i = 0 gives 1.12.2026 and i = 29 gives 30.12.2026, so the first entry is known whatever the
// length.
AttendanceData overview(std::optional<AttendanceDay> today, bool requireFace = false,
                        bool registered = false, int historyDays = 3)
{
    AttendanceData data;
    data.today = std::move(today);
    data.settings.require_face_verification = requireFace;
    data.face_id.registered = registered;
    for (int i = 0; i < historyDays; ++i) {
        AttendanceDay d = dayOf(u"08:5"_qs + QString::number(i), u"18:0"_qs + QString::number(i));
        d.date = QString::number(i + 1) + u".12.2026"_qs;
        d.worked_hours = 8.0;
        data.history.append(d);
    }
    data.month_stats.present = historyDays;
    return data;
}

// Carries two texts on purpose: the plain message "Xato" and a longer sentence under the "general"
// field. The failed-mark test expects the longer one, so it also checks which of the two the state
// picks.
ApiException refused()
{
    return ApiException(ApiErrorKind::validation, u"Xato"_qs, 422,
                        FieldErrors{{u"general"_qs,
                                     {u"Davomatni belgilash uchun avval Face ID ni sozlang."_qs}}});
}

} // namespace

// Makes the type known to Qt's meta-type system, which QTest::addColumn and QFETCH use to store
// and check a column. The macro specialises a Qt template, so it has to stand at global scope,
// after the unnamed namespace has closed.
Q_DECLARE_METATYPE(std::optional<AttendanceDay>)

class AttendanceStatesTest : public QObject
{
    Q_OBJECT

    FakeRepository m_fake;
    // Points at m_fake, so it must be declared after it. Members are destroyed in reverse order:
    // the state goes first, then the handle, then the fake.
    RepositoryHandle m_handle{&m_fake};
    // The day the state under test takes for today. Moving it forward stands in for midnight
    // passing.
    QDate m_date{2026, 12, 16};
    // Held by pointer so that a test can destroy the state while a request is still running.
    std::unique_ptr<AttendancePageState> m_state;

    // The state after its first overview has arrived; the fake then starts
    // a new script and counts calls from 0.
    void open(const AttendanceData &data)
    {
        // Scripted before the repository is set, because setting the repository starts the first
        // load without any further call.
        m_fake.answer(u"attendance"_qs, data);
        m_state = std::make_unique<AttendancePageState>();
        // The lambda reads m_date at every call, so a later change of the member reaches the state
        // without setting the source again.
        m_state->setToday([this] { return m_date; });
        m_state->setRepository(&m_handle);
        // The load must have begun by the time setRepository() returns. The check also guards the
        // next line, which would otherwise follow a null pointer.
        QVERIFY(m_state->pending());
        QTRY_VERIFY(m_state->pending()->isDone());
        QCOMPARE(m_fake.count(u"attendance"_qs), 1);
        m_fake.reset();
    }

private slots:
    // QTest runs this before each test function and again before each data row. Messages is a
    // single instance shared by the whole program, so a message left by one row would spoil the
    // next row's isShown() check. The date is set back because one test moves it.
    void init()
    {
        m_fake.reset();
        m_date = QDate(2026, 12, 16);
        Messages::instance().hide();
    }

    // Runs after each row, so the state is gone before the next init() resets the fake it was
    // using.
    void cleanup() { m_state.reset(); }

    // The first three columns are the overview's inputs, the other four what the card must show.
    // In these rows the pill follows requireFace alone, while the button also depends on whether a
    // face is registered and which times are set.
    void cardFollowsTodayAndFace_data()
    {
        QTest::addColumn<std::optional<AttendanceDay>>("today");
        QTest::addColumn<bool>("requireFace");
        QTest::addColumn<bool>("registered");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("pill");

        QTest::newRow("no today: start")
            << std::optional<AttendanceDay>() << false << false << u"Ishni boshlash"_qs
            << u"fingerprint"_qs << true << false;
        // A day that exists but has neither time counts the same as no day at all. The face is
        // registered here without being required, which shows that registration by itself does not
        // bring up the pill.
        QTest::newRow("today without times: start")
            << std::optional(dayOf({}, {})) << false << true << u"Ishni boshlash"_qs
            << u"fingerprint"_qs << true << false;
        QTest::newRow("checked in: end")
            << std::optional(dayOf(u"08:57"_qs, {})) << false << false << u"Ishni tugatish"_qs
            << u"fingerprint"_qs << true << false;
        QTest::newRow("done: disabled check mark")
            << std::optional(dayOf(u"08:57"_qs, u"18:02"_qs)) << false << false
            << u"Bugun yakunlandi"_qs << u"check_circle"_qs << false << false;
        // Has the same two times as the row above, which there disable the button. With a face
        // required and none registered, the button is enabled again and leads to the setup, even
        // though the day is finished.
        QTest::newRow("face needed beats everything")
            << std::optional(dayOf(u"08:57"_qs, u"18:02"_qs)) << true << false
            << u"Face ID sozlash"_qs << u"face"_qs << true << true;
        // Registering gives the button back its usual role, but the pill stays visible because the
        // requirement is still there.
        QTest::newRow("face registered: usual start")
            << std::optional<AttendanceDay>() << true << true << u"Ishni boshlash"_qs
            << u"fingerprint"_qs << true << true;
    }
    // The row's overview goes through the fake and a full load, so the getters are checked on data
    // that arrived the normal way.
    void cardFollowsTodayAndFace()
    {
        QFETCH(std::optional<AttendanceDay>, today);
        QFETCH(bool, requireFace);
        QFETCH(bool, registered);
        QFETCH(QString, label);
        QFETCH(QString, icon);
        QFETCH(bool, enabled);
        QFETCH(bool, pill);
        open(overview(today, requireFace, registered));
        QCOMPARE(m_state->buttonLabel(), label);
        QCOMPARE(m_state->buttonIcon(), icon);
        QCOMPARE(m_state->buttonEnabled(), enabled);
        QCOMPARE(m_state->showFacePill(), pill);
    }

    // Without a day the getters still return something to draw: a fixed title instead of weekday
    // and date, "--:--" for both times and a dash for the status.
    void noTodayReadsBugunWithPlaceholders()
    {
        open(overview(std::nullopt));
        QCOMPARE(m_state->todayTitle(), u"Bugun"_qs);
        QCOMPARE(m_state->checkInText(), u"--:--"_qs);
        QCOMPARE(m_state->checkOutText(), u"--:--"_qs);
        QCOMPARE(m_state->statusText(), u"—"_qs);
    }

    void checkInThenCheckOutThenDone()
    {
        // Twelve history days are more than the card lists, so the size check below shows the cut
        // to five. The first entry being 1.12.2026 shows that the five come from the front of the
        // history.
        open(overview(std::nullopt, false, false, 12));
        const QVariantList recent = m_state->recentDays();
        QCOMPARE(recent.size(), 5);
        QCOMPARE(recent.first().value<AttendanceDay>().date, u"1.12.2026"_qs);

        // The 30 ms delay keeps the request open long enough to see the busy state and to press a
        // second time.
        m_fake.answer(u"checkIn"_qs, dayOf(u"08:57"_qs, {}, u"O'z vaqtida"_qs), 30ms);
        m_state->press();
        // Checked with no wait in between: press() has to set busy before it returns, or a quick
        // second press could send another request.
        QVERIFY(m_state->busy());
        QVERIFY(!m_state->buttonEnabled());
        m_state->press(); // ignored while busy
        QTRY_VERIFY(!m_state->busy());
        QCOMPARE(m_fake.count(u"checkIn"_qs), 1);
        // The day in the answer becomes the card's today. Its weekday and date are joined with a
        // comma: "Chorshanba" and "16.12.2026".
        QCOMPARE(m_state->todayTitle(), u"Chorshanba, 16.12.2026"_qs);
        QCOMPARE(m_state->checkInText(), u"08:57"_qs);
        QCOMPARE(m_state->statusText(), u"O'z vaqtida"_qs);
        QCOMPARE(m_state->buttonLabel(), u"Ishni tugatish"_qs);

        // The same press() now has to choose the other operation, because today has a check-in
        // time and no check-out time.
        m_fake.answer(u"checkOut"_qs, dayOf(u"08:57"_qs, u"18:05"_qs), 10ms);
        m_state->press();
        QTRY_VERIFY(!m_state->busy());
        QCOMPARE(m_fake.count(u"checkIn"_qs), 1);
        QCOMPARE(m_fake.count(u"checkOut"_qs), 1);
        QCOMPARE(m_state->checkOutText(), u"18:05"_qs);
        QCOMPARE(m_state->buttonLabel(), u"Bugun yakunlandi"_qs);
        QVERIFY(!m_state->buttonEnabled());

        // A press on a finished day must send nothing. There is no change to poll for, so the test
        // waits a short fixed time and then compares the count.
        m_state->press();
        QTest::qWait(20);
        QCOMPARE(m_fake.count(u"checkOut"_qs), 1);
        // Only the card changed; no new overview was asked for.
        QCOMPARE(m_fake.count(u"attendance"_qs), 0);
        // Compared with the list saved before the first press: a mark changes today and leaves the
        // history as it was.
        QCOMPARE(m_state->recentDays(), recent);
    }

    // The two kinds of failure differ in what the user sees. An ApiException brings text meant for
    // the user, a ReadError does not and stays silent. The message column is compared in the first
    // case only.
    void failedMarkKeepsTheCard_data()
    {
        QTest::addColumn<bool>("apiError");
        QTest::addColumn<QString>("message");
        QTest::newRow("422 shows the server's words")
            << true << u"Davomatni belgilash uchun avval Face ID ni sozlang."_qs;
        QTest::newRow("unreadable answer shows nothing") << false << QString();
    }
    void failedMarkKeepsTheCard()
    {
        QFETCH(bool, apiError);
        QFETCH(QString, message);
        // Checked in and not out, so the press below sends checkOut, the operation scripted to
        // fail.
        open(overview(dayOf(u"08:57"_qs, {})));
        if (apiError)
            m_fake.fail(u"checkOut"_qs, refused(), 10ms);
        else
            m_fake.fail(u"checkOut"_qs, ReadError("today is not an object"), 10ms);
        m_state->press();
        QVERIFY(m_state->busy());
        QTRY_VERIFY(!m_state->busy());
        QCOMPARE(m_fake.count(u"checkOut"_qs), 1);
        QCOMPARE(Messages::instance().isShown(), apiError);
        if (apiError)
            QCOMPARE(Messages::instance().text(), message);
        // The failed mark leaves today untouched, and the button is enabled again so the user can
        // retry.
        QCOMPARE(m_state->checkOutText(), u"--:--"_qs);
        QCOMPARE(m_state->buttonLabel(), u"Ishni tugatish"_qs);
        QVERIFY(m_state->buttonEnabled());
    }

    // The setup screen hands back its result as a QVariant, and overviews is the number of reloads
    // that result must cause: one for a bool true, none for the other three values.
    void faceSetupReloadsOnlyAfterRegistering_data()
    {
        QTest::addColumn<QVariant>("closedWith");
        QTest::addColumn<int>("overviews");
        QTest::newRow("true reloads") << QVariant(true) << 1;
        QTest::newRow("false does not") << QVariant(false) << 0;
        QTest::newRow("no value does not") << QVariant() << 0;
        // QVariant(1).toBool() is true, so a check by conversion alone would reload here. The
        // stored type has to be looked at as well.
        QTest::newRow("a truthy non-flag does not") << QVariant(1) << 0;
    }
    void faceSetupReloadsOnlyAfterRegistering()
    {
        QFETCH(QVariant, closedWith);
        QFETCH(int, overviews);
        // Face required and not registered: the button leads to the setup instead of checking in.
        open(overview(std::nullopt, true, false));
        QSignalSpy setup(m_state.get(), &AttendancePageState::faceSetupRequested);
        m_state->press();
        m_state->pressFacePill();
        // The button and the pill emit the same signal, one emission each, hence 2.
        QCOMPARE(setup.count(), 2);
        QCOMPARE(m_fake.count(u"checkIn"_qs), 0);

        // Scripted in every row, including those that expect no reload, so the count below depends
        // on the state's decision and not on the script. The new overview has the face registered,
        // which lets the label change after the reload.
        m_fake.answer(u"attendance"_qs, overview(std::nullopt, true, true), 20ms);
        m_state->faceSetupClosed(closedWith);
        // Compared straight after the call, without polling: a reload has to be requested before
        // faceSetupClosed() returns.
        QCOMPARE(m_fake.count(u"attendance"_qs), overviews);
        if (overviews == 1) {
            // With an overview already loaded, the reload is a refresh: the pending object stays
            // and reports isRefreshing() until the new data is in.
            QVERIFY(m_state->pending()->isRefreshing());
            QTRY_VERIFY(!m_state->pending()->isRefreshing());
            QCOMPARE(m_state->buttonLabel(), u"Ishni boshlash"_qs);
        }
    }

    // The pill is still shown once a face is registered, because the requirement remains, but
    // pressing it must no longer open the setup.
    void registeredPillDoesNothing()
    {
        open(overview(std::nullopt, true, true));
        QSignalSpy setup(m_state.get(), &AttendancePageState::faceSetupRequested);
        m_state->pressFacePill();
        QCOMPARE(setup.count(), 0);
    }

    // A mark's answer stands in for the overview's today until the next load, and then the
    // overview wins. The second overview has no today, so the card falls back from 08:57 to
    // "--:--".
    void reloadDropsTheCheckInAnswer()
    {
        open(overview(std::nullopt));
        m_fake.answer(u"checkIn"_qs, dayOf(u"08:57"_qs, {}));
        m_state->press();
        QTRY_COMPARE(m_state->checkInText(), u"08:57"_qs);
        // The delay leaves a gap between the request and its answer in which the old card can be
        // checked.
        m_fake.answer(u"attendance"_qs, overview(std::nullopt), 20ms);
        m_state->reload();
        // Shown until the new overview arrives.
        QVERIFY(m_state->pending()->isRefreshing());
        QCOMPARE(m_state->checkInText(), u"08:57"_qs);
        QTRY_VERIFY(!m_state->pending()->isRefreshing());
        QCOMPARE(m_state->checkInText(), u"--:--"_qs);
    }

    void aNewDayReloadsFirst()
    {
        open(overview(dayOf(u"08:57"_qs, {})));
        // The date has not moved since the overview was loaded, so showing the tab again costs no
        // request.
        m_state->shown();
        QCOMPARE(m_fake.count(u"attendance"_qs), 0);

        // Left open overnight: showing the tab asks again.
        m_date = m_date.addDays(1);
        m_fake.answer(u"attendance"_qs, overview(std::nullopt));
        m_state->shown();
        QCOMPARE(m_fake.count(u"attendance"_qs), 1);
        QTRY_VERIFY(m_state->pending()->isDone());
        QCOMPARE(m_state->buttonLabel(), u"Ishni boshlash"_qs);

        // Pressing yesterday's card reloads instead of acting on it.
        m_date = m_date.addDays(1);
        // The check-in answer is ready, so the zero count below comes from the state holding the
        // press back.
        m_fake.answer(u"checkIn"_qs, dayOf(u"08:57"_qs, {}));
        m_state->press();
        // The count runs on from above: one load for showing the tab on the 17th and one for this
        // press on the 18th.
        QCOMPARE(m_fake.count(u"attendance"_qs), 2);
        QCOMPARE(m_fake.count(u"checkIn"_qs), 0);
        QTRY_VERIFY(m_state->pending()->isDone());
        // The card now belongs to the current day, so the same press checks in. The overview count
        // stays at 2.
        m_state->press();
        QTRY_COMPARE(m_fake.count(u"checkIn"_qs), 1);
        QCOMPARE(m_fake.count(u"attendance"_qs), 2);
    }

    void failedOverviewShowsItsTextAndRetries()
    {
        // open() cannot be used here, since it waits for a successful load.
        m_fake.fail(u"attendance"_qs, ApiException::network());
        m_state = std::make_unique<AttendancePageState>();
        m_state->setRepository(&m_handle);
        QTRY_VERIFY(m_state->pending()->isFailed());
        // Compared through the same firstError() call instead of a literal, so the test holds if
        // the wording changes.
        QCOMPARE(m_state->pending()->message(), ApiException::network().firstError());
        m_state->press(); // nothing to act on
        QCOMPARE(m_fake.count(u"checkIn"_qs), 0);
        // Drops the scripted failure so that the reload meets the new answer.
        m_fake.reset();
        m_fake.answer(u"attendance"_qs, overview(std::nullopt));
        m_state->reload();
        QTRY_VERIFY(m_state->pending()->isDone());
    }

    void lateAnswerAfterClosingChangesNothing()
    {
        open(overview(std::nullopt));
        // A failure is used because it would leave a trace: this refusal puts a message on screen
        // while the state lives, and Messages outlives the state.
        m_fake.fail(u"checkIn"_qs, refused(), 30ms);
        m_state->press();
        m_state.reset();
        // Twice the 30 ms delay, so the late failure is due before the check.
        QTest::qWait(60);
        QVERIFY(!Messages::instance().isShown());
    }

    // Thirty days are well beyond the five the card lists, so this shows that the history page
    // does not shorten the list. Zero covers the empty list.
    void historyShowsEveryDay_data()
    {
        QTest::addColumn<int>("days");
        QTest::newRow("empty") << 0;
        QTest::newRow("thirty") << 30;
    }
    void historyShowsEveryDay()
    {
        QFETCH(int, days);
        m_fake.answer(u"attendance"_qs, overview(dayOf(u"08:57"_qs, {}), false, false, days), 10ms);
        // A local object, destroyed at the end of the test, before the fake and the handle it
        // uses.
        AttendanceHistoryPageState history;
        history.setRepository(&m_handle);
        QTRY_VERIFY(history.pending()->isDone());
        QCOMPARE(history.days().size(), days);
        if (days > 0)
            QCOMPARE(history.days().first().value<AttendanceDay>().date, u"1.12.2026"_qs);
        // The days stay while the refresh runs.
        history.reload();
        QCOMPARE(history.days().size(), days);
        QTRY_VERIFY(!history.pending()->isRefreshing());
        QCOMPARE(history.days().size(), days);
        // One load from setRepository() and one from reload().
        QCOMPARE(m_fake.count(u"attendance"_qs), 2);
    }

    // registered is the number of times the registered signal must fire. explained doubles as a
    // flag: when empty, the refused signal must not fire.
    void faceRegistrationOutcomes_data()
    {
        QTest::addColumn<int>("outcome"); // 0 success, 1 refused, 2 unreadable
        QTest::addColumn<int>("registered");
        QTest::addColumn<QString>("explained");
        QTest::newRow("success closes with true") << 0 << 1 << QString();
        QTest::newRow("refusal is explained") << 1 << 0
            << u"Face ID ni ro'yxatga olish uchun kamera orqali yuz skaneri kerak (128 o'lchovli iz + kadr). Bu mobil ilovada mavjud."_qs;
        QTest::newRow("other failure shows nothing") << 2 << 0 << QString();
    }
    void faceRegistrationOutcomes()
    {
        QFETCH(int, outcome);
        QFETCH(int, registered);
        QFETCH(QString, explained);
        if (outcome == 0)
            m_fake.answer(u"registerFace"_qs, FaceId{true, u"2026-12-16T09:00:00Z"_qs}, 20ms);
        else if (outcome == 1)
            m_fake.fail(u"registerFace"_qs,
                        ApiException(ApiErrorKind::validation,
                                     u"Face ID ni ro'yxatga olish uchun kamera orqali yuz skaneri kerak (128 o'lchovli iz + kadr). Bu mobil ilovada mavjud."_qs),
                        20ms);
        else
            m_fake.fail(u"registerFace"_qs, std::runtime_error("boom"), 20ms);
        // Made after the answer is scripted, so the whole outcome is in place before
        // registerFace() is called.
        FaceIdSetupPageState setup;
        setup.setRepository(&m_handle);
        QSignalSpy done(&setup, &FaceIdSetupPageState::registered);
        QSignalSpy refusedSpy(&setup, &FaceIdSetupPageState::refused);
        QCOMPARE(setup.buttonLabel(), u"Ro'yxatdan o'tkazish"_qs);
        setup.registerFace();
        QVERIFY(setup.busy());
        QCOMPARE(setup.buttonLabel(), u"Skanerlanmoqda…"_qs);
        setup.registerFace(); // ignored while scanning
        QTRY_VERIFY(!setup.busy());
        QCOMPARE(m_fake.count(u"registerFace"_qs), 1);
        QCOMPARE(done.count(), registered);
        // For the unreadable outcome both spies stay at 0, so the end of busy is the sign that the
        // attempt is over.
        QCOMPARE(refusedSpy.count(), explained.isEmpty() ? 0 : 1);
        if (!explained.isEmpty())
            QCOMPARE(refusedSpy.first().first().toString(), explained);
        // The shared message belongs to success alone. A refusal travels in the refused signal's
        // argument instead.
        QCOMPARE(Messages::instance().isShown(), registered == 1);
        if (registered)
            QCOMPARE(Messages::instance().text(), u"Face ID ro'yxatdan o'tkazildi"_qs);
        // Success and both failures put the label back, so the button does not stay on the
        // scanning text.
        QCOMPARE(setup.buttonLabel(), u"Ro'yxatdan o'tkazish"_qs);
    }
};

// Supplies main() with a QCoreApplication: these states need an event loop for the delayed answers
// but no GUI.
QTEST_GUILESS_MAIN(AttendanceStatesTest)
#include "tst_states.moc"
