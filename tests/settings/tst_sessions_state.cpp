// The devices list over the fake repository: the tiles with the nameless
// device's default inside the question, signing another device out, and a
// failed sign-out that keeps the list without a word.
#include "FakeRepository.h"

#include "app/RepositoryScope.h"
#include "core/utils/UiLanguage.h"
#include "core/widgets/Messages.h"
#include "features/settings/SessionsPageState.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// Without a last use by default, so a tile made from it has an empty lastUsed text.
DeviceSession device(const QString &id, const QString &name, bool current,
                     std::optional<QString> lastUsed = std::nullopt)
{
    DeviceSession d;
    d.id = id;
    d.device_name = name;
    d.current = current;
    d.last_used_at = std::move(lastUsed);
    return d;
}

} // namespace

// Works on SessionsPageState alone, without a window. Setting the repository handle starts the
// load, sessions() gives the Pending object of the list, and revoke() sends the sign-out and
// reloads after success. The tests wait on these and then count the calls the fake recorded.
class SessionsStateTest : public QObject
{
    Q_OBJECT

    FakeRepository m_fake;
    // Holds a pointer to m_fake, so it has to stay declared after it: members are built in this
    // order and destroyed in reverse.
    RepositoryHandle m_handle{&m_fake};

private slots:
    void init()
    {
        // The fake and the message singleton are shared by all tests here; leftover answers,
        // counts or a shown message would spoil the next one's checks.
        m_fake.reset();
        Messages::instance().hide();
    }

    void tilesAndTheirQuestions()
    {
        // "Qurilma" is what a nameless device reads as.
        const QVariantList tiles = SessionsPageState::tilesOf(
            {device(u"1"_qs, u"Zelvaro mobil"_qs, true, u"2026-01-10T09:00:00Z"_qs),
             device(u"7"_qs, u"Qurilma"_qs, false),
             device(u"8"_qs, u"Ali's \"PC\" <b>x</b>"_qs, false)});
        QCOMPARE(tiles.size(), 3);
        const QVariantMap first = tiles.at(0).toMap();
        QCOMPARE(first.value(u"id"_qs).toString(), u"1"_qs);
        QVERIFY(first.value(u"current"_qs).toBool());
        // The clock time is taken as written, with no change of zone: 09:00Z reads 09:00 here, and
        // 09:10+05:00 reads 09:10 in theLastUseInTheLanguage. No single local zone would give
        // both.
        QCOMPARE(first.value(u"lastUsed"_qs).toString(), u"10-yanvar, 2026 09:00"_qs);
        QCOMPARE(tiles.at(1).toMap().value(u"lastUsed"_qs).toString(), QString());
        QCOMPARE(tiles.at(1).toMap().value(u"question"_qs).toString(),
                 u"\"Qurilma\" qurilmasidan chiqasizmi?"_qs);
        // The name goes into the question unchanged, with its own quotes and angle brackets and no
        // escaping.
        QCOMPARE(tiles.at(2).toMap().value(u"question"_qs).toString(),
                 u"\"Ali's \"PC\" <b>x</b>\" qurilmasidan chiqasizmi?"_qs);
    }

    void theLastUseInTheLanguage()
    {
        SessionsPageState state;
        QSignalSpy redraw(&state, &SessionsPageState::sessionsChanged);
        // A failing QCOMPARE returns from the function at once; the guard still puts the language
        // back for the tests after it.
        const auto back = qScopeGuard([] { UiLanguage::instance().announce(u"uz"_qs); });
        UiLanguage::instance().announce(u"en"_qs);
        // Dates are written into the tiles as text, so a language change has to announce the
        // sessions as changed for the tiles to be built again.
        QCOMPARE(redraw.size(), 1);
        const QVariantList tiles = SessionsPageState::tilesOf(
            {device(u"1"_qs, u"A"_qs, true, u"2026-12-16T09:10:00+05:00"_qs)});
        QCOMPARE(tiles.at(0).toMap().value(u"lastUsed"_qs).toString(), u"16 December 2026, 09:10"_qs);
    }

    void loadsAndReloadsAfterASignOut()
    {
        m_fake.answer(u"sessions"_qs, QList<DeviceSession>{device(u"1"_qs, u"A"_qs, true),
                                                           device(u"2"_qs, u"B"_qs, false)});
        m_fake.answer(u"sessions"_qs, QList<DeviceSession>{device(u"1"_qs, u"A"_qs, true)});
        m_fake.answer(u"revokeSession"_qs);
        SessionsPageState state;
        state.setRepository(&m_handle);
        QTRY_VERIFY(state.sessions()->isDone());
        QCOMPARE(SessionsPageState::tiles(state.sessions()->value()).size(), 2);

        state.revoke(u"2"_qs);
        // The second call is awaited before isDone, because the first load is already done and
        // isDone alone could pass on the old list.
        QTRY_COMPARE(m_fake.count(u"sessions"_qs), 2);
        QTRY_VERIFY(state.sessions()->isDone());
        QCOMPARE(SessionsPageState::tiles(state.sessions()->value()).size(), 1);
        QCOMPARE(m_fake.lastArguments(u"revokeSession"_qs), QVariantList{u"2"_qs});
    }

    // A second press while the first sign-out waits sends nothing; once it
    // ended, whatever its outcome, the next one goes.
    void aSignOutRunsOnceAtATime_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("signed out") << false;
        QTest::newRow("refused") << true;
    }
    void aSignOutRunsOnceAtATime()
    {
        QFETCH(bool, fails);
        m_fake.answer(u"sessions"_qs, QList<DeviceSession>{device(u"2"_qs, u"B"_qs, false)});
        if (fails)
            m_fake.fail(u"revokeSession"_qs, ApiException::network(), 100ms);
        else
            m_fake.answer(u"revokeSession"_qs, 100ms);
        SessionsPageState state;
        state.setRepository(&m_handle);
        QTRY_VERIFY(state.sessions()->isDone());
        state.revoke(u"2"_qs);
        // Set before revoke returns, not when the answer comes; that is what stops the second
        // press on the next line.
        QVERIFY(state.revoking());
        state.revoke(u"2"_qs);
        QCOMPARE(m_fake.count(u"revokeSession"_qs), 1);
        QTRY_VERIFY(!state.revoking());
        state.revoke(u"2"_qs);
        // Counts only that the request went out; its outcome plays no part here.
        QCOMPARE(m_fake.count(u"revokeSession"_qs), 2);
    }

    void aFailedSignOutKeepsTheListSilently_data()
    {
        QTest::addColumn<bool>("api");
        QTest::newRow("refused") << true;
        QTest::newRow("other") << false;
    }
    void aFailedSignOutKeepsTheListSilently()
    {
        QFETCH(bool, api);
        m_fake.answer(u"sessions"_qs, QList<DeviceSession>{device(u"2"_qs, u"B"_qs, false)});
        if (api)
            m_fake.fail(u"revokeSession"_qs, ApiException::network());
        else
            m_fake.fail(u"revokeSession"_qs, std::runtime_error("boom"));
        SessionsPageState state;
        state.setRepository(&m_handle);
        QTRY_VERIFY(state.sessions()->isDone());
        // Kept to compare the object itself: a failed sign-out must leave the same Pending in
        // place, not another one with equal contents.
        Pending *before = state.sessions();
        state.revoke(u"2"_qs);
        // Time for the failure to arrive; without it the checks below would pass before anything
        // had happened.
        QTest::qWait(30);
        QCOMPARE(state.sessions(), before);
        QCOMPARE(m_fake.count(u"sessions"_qs), 1);
        QVERIFY(!Messages::instance().isShown());
    }

    void aListFailureIsShownWithItsText()
    {
        // Unlike a failed sign-out, a failed load leaves nothing to show, so its text is kept in
        // the Pending for the page.
        m_fake.fail(u"sessions"_qs, ApiException::network());
        SessionsPageState state;
        state.setRepository(&m_handle);
        QTRY_VERIFY(state.sessions()->isFailed());
        QCOMPARE(state.sessions()->message(), u"Internet aloqasi yo'q yoki server javob bermadi."_qs);
    }
};

QTEST_MAIN(SessionsStateTest)
#include "tst_sessions_state.moc"
