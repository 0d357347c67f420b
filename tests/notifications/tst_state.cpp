// The notification list's state over the fake repository: the kinds' looks,
// marking one and all read with the reload after it, failed marks, and
// overlapping loads.
#include "FakeRepository.h"

#include "app/RepositoryScope.h"
#include "theme/Palette.h"
#include "features/notifications/NotificationsPageState.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

AppNotification notification(const QString &id, bool read)
{
    // Items differ just in id and read state; the ids are what tells one answer from another in
    // the tests below.
    AppNotification n;
    n.id = id;
    n.type = u"contest"_qs;
    n.title = u"Yangi tanlov"_qs;
    if (read)
        n.read_at = u"2026-12-01 10:00"_qs;
    return n;
}

NotificationFeed feed(QList<AppNotification> items)
{
    NotificationFeed f;
    f.data = std::move(items);
    return f;
}

// Unpacks the feed from the pending value. Call it after the load is done: a value of another type
// converts to an empty feed, and data[0] would then be out of range.
NotificationFeed shown(NotificationsPageState &state)
{
    return state.pending()->value().value<NotificationFeed>();
}

} // namespace

// kindLooks_data() uses this type as a column, so the meta-type system has to know it. The macro
// must stand outside any namespace and before its first use.
Q_DECLARE_METATYPE(std::optional<QString>)

class NotificationsStateTest : public QObject
{
    Q_OBJECT

    FakeRepository m_fake;
    // Holds a pointer to the fake above, so the fake has to be declared first: it is then built
    // before the handle and destroyed after it.
    RepositoryHandle m_handle{&m_fake};

    // Returns a state whose first load has finished. setRepository() starts that load, so a test
    // has to queue its answers before calling this.
    std::unique_ptr<NotificationsPageState> loaded()
    {
        auto state = std::make_unique<NotificationsPageState>();
        state->setRepository(&m_handle);
        // A failing QTRY_VERIFY does a bare return, which would not compile in a function that
        // returns a value; the lambda gives it a void one.
        [&] { QTRY_VERIFY(state->pending()->isDone()); }();
        return state;
    }

private slots:
    // The fake lives as long as the test object, so its answers and call counts are cleared before
    // each test.
    void init() { m_fake.reset(); }

    void kindLooks_data()
    {
        QTest::addColumn<std::optional<QString>>("type");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("icon");
        QTest::newRow("contest") << std::optional<QString>(u"contest"_qs) << Palette::primary
                                 << u"emoji_events"_qs;
        QTest::newRow("result") << std::optional<QString>(u"result"_qs) << Palette::teal
                                << u"assessment"_qs;
        QTest::newRow("certificate") << std::optional<QString>(u"certificate"_qs)
                                     << Palette::warning << u"workspace_premium"_qs;
        QTest::newRow("attendance") << std::optional<QString>(u"attendance"_qs)
                                    << Palette::warning << u"fingerprint"_qs;
        QTest::newRow("support") << std::optional<QString>(u"support"_qs) << Palette::brightBlue
                                 << u"support_agent"_qs;
        // Kinds are matched by exact case, so "Contest" is treated like an unknown one.
        QTest::newRow("other case: bell") << std::optional<QString>(u"Contest"_qs)
                                          << Palette::slate500 << u"notifications"_qs;
        QTest::newRow("unknown") << std::optional<QString>(u"news"_qs) << Palette::slate500
                                 << u"notifications"_qs;
        // An empty string and no value at all are separate inputs, and both give the bell.
        QTest::newRow("empty") << std::optional<QString>(QString()) << Palette::slate500
                               << u"notifications"_qs;
        QTest::newRow("none") << std::optional<QString>() << Palette::slate500
                              << u"notifications"_qs;
    }
    void kindLooks()
    {
        QFETCH(std::optional<QString>, type);
        QFETCH(QColor, color);
        QFETCH(QString, icon);
        const NotificationKindLook look = NotificationKindLook::of(type);
        QCOMPARE(look.color, color);
        QCOMPARE(look.icon, icon);
        // The same through what QML holds (undefined for none).
        AppNotification n;
        n.type = type;
        // QML passes the kind as a variant, so the same look has to come out of that path too.
        QCOMPARE(NotificationsPageState::kindLook(n.typeValue()), look);
    }

    void openingAnUnreadOneMarksItThenReloads()
    {
        m_fake.answer(u"notifications"_qs, feed({notification(u"17"_qs, false)}));
        m_fake.answer(u"notifications"_qs, feed({notification(u"17"_qs, true)}));
        m_fake.answer(u"markNotificationRead"_qs);
        auto state = loaded();
        QVERIFY(!shown(*state).data[0].isRead());

        // The item travels in a variant, as it does from a QML delegate.
        state->open(QVariant::fromValue(shown(*state).data[0]));
        QTRY_COMPARE(m_fake.count(u"notifications"_qs), 2);
        QCOMPARE(m_fake.lastArguments(u"markNotificationRead"_qs), QVariantList{u"17"_qs});
        // A count of 2 says the reload was requested, not that it was answered, so the new item is
        // read after this wait.
        QTRY_VERIFY(state->pending()->isDone());
        QVERIFY(shown(*state).data[0].isRead());
    }

    void openingAReadOneSendsNothing()
    {
        m_fake.answer(u"notifications"_qs, feed({notification(u"3"_qs, true)}));
        auto state = loaded();
        state->open(QVariant::fromValue(shown(*state).data[0]));
        // Gives a wrongly sent request time to appear before the counts are compared.
        QTest::qWait(20);
        QCOMPARE(m_fake.count(u"markNotificationRead"_qs), 0);
        QCOMPARE(m_fake.count(u"notifications"_qs), 1);
    }

    void markAllIsSentEvenForAnEmptyFeedAndReloads()
    {
        m_fake.answer(u"notifications"_qs, feed({}));
        m_fake.answer(u"markAllNotificationsRead"_qs);
        auto state = loaded();
        // The spy starts after the first load, so the single change it counts is the one from the
        // reload. It watches the Pending object held now, which therefore has to carry the
        // reloaded value too.
        QSignalSpy refreshed(state->pending(), &Pending::valueChanged);
        state->markAll();
        QTRY_COMPARE(m_fake.count(u"notifications"_qs), 2);
        QCOMPARE(m_fake.count(u"markAllNotificationsRead"_qs), 1);
        QTRY_COMPARE(refreshed.count(), 1);
    }

    void aFailedMarkNeitherReportsNorReloads_data()
    {
        QTest::addColumn<bool>("all");
        QTest::newRow("one") << false;
        QTest::newRow("all") << true;
    }
    void aFailedMarkNeitherReportsNorReloads()
    {
        QFETCH(bool, all);
        m_fake.answer(u"notifications"_qs, feed({notification(u"9"_qs, false)}));
        // Both kinds of mark are set to fail, so the two rows can share one script.
        m_fake.fail(u"markNotificationRead"_qs, ApiException::network());
        m_fake.fail(u"markAllNotificationsRead"_qs, ApiException::network());
        auto state = loaded();
        Pending *before = state->pending();
        if (all)
            state->markAll();
        else
            state->open(shown(*state).data[0]);
        QTRY_COMPARE(m_fake.count(all ? u"markAllNotificationsRead"_qs : u"markNotificationRead"_qs), 1);
        // The failed answer comes after the request is counted; the pause leaves time for a wrong
        // reload to start before the checks below.
        QTest::qWait(20);
        QCOMPARE(m_fake.count(u"notifications"_qs), 1);
        QCOMPARE(state->pending(), before);
        QVERIFY(!shown(*state).data[0].isRead());
    }

    void ofOverlappingLoadsTheLastStartedIsShown()
    {
        // The first answer is slow and old; the second, started later, wins
        // although it arrives first.
        m_fake.answer(u"notifications"_qs, feed({notification(u"old"_qs, false)}), 120ms);
        m_fake.answer(u"notifications"_qs, feed({notification(u"new"_qs, true)}), 10ms);
        // Built here and not through loaded(), which would wait for the first load to end before a
        // second could overlap it.
        NotificationsPageState state;
        state.setRepository(&m_handle);
        // setRepository() has started the slow load; this starts the quick one while it is still
        // running.
        state.reload();
        QTRY_VERIFY(state.pending()->isDone());
        QCOMPARE(shown(state).data[0].id, u"new"_qs);
        // By now the 120 ms answer has arrived as well, about 110 ms after the one shown, and it
        // must not replace it.
        QTest::qWait(160);
        QCOMPARE(shown(state).data[0].id, u"new"_qs);
    }

    void aFailedFeedShowsItsErrorAndRetries()
    {
        // The first load takes the failure and the retry takes the empty feed. An empty feed
        // counts as done, not as failed.
        m_fake.fail(u"notifications"_qs, ApiException::network());
        m_fake.answer(u"notifications"_qs, feed({}));
        NotificationsPageState state;
        state.setRepository(&m_handle);
        QTRY_VERIFY(state.pending()->isFailed());
        QCOMPARE(state.pending()->message(), ApiException::network().firstError());
        state.reload();
        QTRY_VERIFY(state.pending()->isDone());
    }
};

// No window is opened and colours are plain values here, so the test needs no graphical
// application object.
QTEST_GUILESS_MAIN(NotificationsStateTest)
#include "tst_state.moc"
