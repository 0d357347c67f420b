/*
 * Checks how the JSON of the dashboard and of notifications becomes records, and how the
 * repository's operations ask for them. The first tests hand parsed text straight to the fromJson
 * readers, showing which odd values are tolerated, which become defaults and which raise
 * ReadError. The later ones start a loopback server in an ApiFixture, register an answer, wait for
 * the repository's result and then inspect the request the server recorded. The answer has to be
 * registered before the operation is awaited, and each test builds its own fixture, so no requests
 * carry over between rows.
 */
#include "ApiFixture.h"

#include "data/models/DashboardRecords.h"

#include <QTest>

#include <boost/json/parse.hpp>

namespace {

// The text must be well-formed and hold an object at its top. Malformed text makes Boost throw its
// own system_error, not ReadError, so a typing mistake in a row fails the test instead of passing
// as a refused read.
Json::Object parseObject(const QByteArray &text)
{
    // The length is passed explicitly, so the parser does not depend on a terminating zero. The
    // parsed value is a temporary, and its object is moved out into the result.
    return boost::json::parse(std::string_view(text.constData(), size_t(text.size()))).as_object();
}

// Returns true for ReadError alone. A different exception leaves the function and fails the
// calling test, so a row cannot pass for the wrong reason.
template <typename T>
bool readFails(const QByteArray &json)
{
    try {
        (void)T::fromJson(parseObject(json));
    } catch (const ReadError &) {
        return true;
    }
    return false;
}

// Mixes clean values with odd ones on purpose: a fraction for a count, a bare 7 among the
// contests, numbers written as text in the sessions and keys left out. fullDashboard asserts on
// these exact values, so a change here needs a matching change there.
const QByteArray kDashboard = R"({
    "profileStatus": "rejected",
    "stats": {"tests_count": 4.9, "avg_score": 81, "best_score": 95.5, "rank": 0},
    "upcomingContests": [
        {"id": 3, "title": "Kadrlar tanlovi", "status": "open", "status_label": "Ochiq",
         "start_at": "12-aprel", "application_status": "pending"},
        7,
        {"id": 4, "title": "Yillik attestatsiya", "status_label": "Tez orada"}],
    "recentSessions": [{"id": 11, "percentage": "87.5", "grade": "A", "answers_count": "5"},
                       {"id": 12, "answers_count": "five"}],
    "activity": [{"date": "Du", "tests": 2}, {"date": "Se"}],
    "certificates": [{"id": 1, "certificate_number": "C-1"}],
    "profileRejectionReason": "Pasport nusxasi topilmadi"})";

} // namespace

// Qt Test runs each private slot as a test and pairs it with the slot of the same name plus
// "_data", whose rows it feeds in one by one. Renaming one of a pair without the other leaves
// QFETCH with no data.
class DashboardTest : public QObject
{
    Q_OBJECT

private slots:
    void fullDashboard()
    {
        const auto data = DashboardData::fromJson(parseObject(kDashboard));
        QCOMPARE(data.profileStatus, ProfileStatus::rejected);
        // The fraction is cut, not rounded: 4.9 gives 4. The cast is needed because QCOMPARE wants
        // the same type on both sides.
        QCOMPARE(data.stats.tests_count, qint64(4));
        QCOMPARE(data.stats.avg_score, 81.0);
        // A rank of 0 is a value in its own right and must not be confused with an absent rank,
        // which reads as nullopt.
        QCOMPARE(data.stats.rank, std::optional<qint64>(0));

        // Three elements go in and two come out: the bare 7 is no object and is skipped without
        // failing the whole list.
        QCOMPARE(data.upcomingContests.size(), 2);
        const auto &first = data.upcomingContests.at(0);
        QCOMPARE(first.title, QStringLiteral("Kadrlar tanlovi"));
        QCOMPARE(first.status_label, QStringLiteral("Ochiq"));
        QCOMPARE(first.start_at, std::optional<QString>(QStringLiteral("12-aprel")));
        QCOMPARE(first.application_status, std::optional<QString>(QStringLiteral("pending")));
        QCOMPARE(data.upcomingContests.at(1).start_at, std::nullopt);
        QCOMPARE(data.upcomingContests.at(1).application_status, std::nullopt);

        QCOMPARE(data.recentSessions.size(), 2);
        QCOMPARE(data.recentSessions.at(0).id, qint64(11));
        // Session figures may arrive as text, so "87.5" reads as 87.5 and "5" as 5. The stats
        // block is stricter: rejected_data shows text refused there.
        QCOMPARE(data.recentSessions.at(0).percentage, std::optional<double>(87.5));
        QCOMPARE(data.recentSessions.at(0).answers_count, std::optional<qint64>(5));
        // Text that is no number, here "five", empties just this field; the session itself stays
        // in the list.
        QCOMPARE(data.recentSessions.at(1).answers_count, std::nullopt);

        QCOMPARE(data.activity.size(), 2);
        QCOMPARE(data.activity.at(0).tests, qint64(2));
        QCOMPARE(data.activity.at(1).date, QStringLiteral("Se"));
        // The second day has no "tests" key, which counts as 0 and keeps the day.
        QCOMPARE(data.activity.at(1).tests, qint64(0));

        QCOMPARE(data.profileRejectionReason, std::optional<QString>(QStringLiteral("Pasport nusxasi topilmadi")));
    }

    // Each row must read as exactly the default record, so these are the inputs that count as
    // "nothing there" and not as errors.
    void defaults_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("empty answer") << QByteArray("{}");
        // The answer's own keys are camel case: a snake-case status is not read.
        QTest::newRow("snake-case status") << QByteArray(R"({"profile_status": "approved"})");
        QTest::newRow("nulls") << QByteArray(R"({"profileStatus": null, "stats": null, "upcomingContests": null,
            "recentSessions": null, "activity": null, "certificates": null, "profileRejectionReason": null})");
        // An object in place of a list gives an empty list. Its content is not looked at, so even
        // the text id of the certificate raises no error.
        QTest::newRow("lists as objects") << QByteArray(R"({"upcomingContests": {"id": 1},
            "recentSessions": {"id": 1}, "activity": {}, "certificates": {"id": "x"}})");
        // Status names are matched with their case, so "Approved" is unknown and falls back to
        // draft. A status that is not text is an error instead, as the first row of rejected_data
        // shows.
        QTest::newRow("unknown status") << QByteArray(R"({"profileStatus": "Approved"})");
    }
    void defaults()
    {
        QFETCH(QByteArray, json);
        const auto data = DashboardData::fromJson(parseObject(json));
        // Equality alone would still hold if the defaults themselves changed, so the lines below
        // pin the values that matter.
        QCOMPARE(data, DashboardData{});
        QCOMPARE(data.profileStatus, ProfileStatus::draft);
        QCOMPARE(data.stats.tests_count, qint64(0));
        QCOMPARE(data.stats.avg_score, 0.0);
        QCOMPARE(data.stats.rank, std::nullopt);
    }

    // Each row carries one value of the wrong type or one record without a usable id, and that
    // alone must fail the whole dashboard. Null is accepted for the top-level fields in
    // defaults_data, but not for an id.
    void rejected_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("status as number") << QByteArray(R"({"profileStatus": 2})");
        QTest::newRow("stats as list") << QByteArray(R"({"stats": []})");
        QTest::newRow("tests_count as text") << QByteArray(R"({"stats": {"tests_count": "4"}})");
        QTest::newRow("avg_score as text") << QByteArray(R"({"stats": {"avg_score": "81"}})");
        QTest::newRow("best_score as text") << QByteArray(R"({"stats": {"best_score": "95"}})");
        QTest::newRow("rank as text") << QByteArray(R"({"stats": {"rank": "1"}})");
        QTest::newRow("activity tests as text") << QByteArray(R"({"activity": [{"date": "Du", "tests": "3"}]})");
        QTest::newRow("activity date as number") << QByteArray(R"({"activity": [{"date": 1}]})");
        QTest::newRow("contest without id") << QByteArray(R"({"upcomingContests": [{"title": "T"}]})");
        QTest::newRow("contest id null") << QByteArray(R"({"upcomingContests": [{"id": null}]})");
        QTest::newRow("contest id text") << QByteArray(R"({"upcomingContests": [{"id": "3"}]})");
        QTest::newRow("contest status as number") << QByteArray(R"({"upcomingContests": [{"id": 3, "status": 1}]})");
        QTest::newRow("contest start as number") << QByteArray(R"({"upcomingContests": [{"id": 3, "start_at": 5}]})");
        QTest::newRow("application status as flag")
            << QByteArray(R"({"upcomingContests": [{"id": 3, "application_status": true}]})");
        QTest::newRow("session without id") << QByteArray(R"({"recentSessions": [{"percentage": 50}]})");
        QTest::newRow("certificate without id") << QByteArray(R"({"certificates": [{"certificate_number": "C-1"}]})");
        QTest::newRow("certificate organisation object")
            << QByteArray(R"({"certificates": [{"id": 1, "organization": {"id": 2}}]})");
        QTest::newRow("reason as list") << QByteArray(R"({"profileRejectionReason": ["x"]})");
    }
    void rejected()
    {
        QFETCH(QByteArray, json);
        QVERIFY(readFails<DashboardData>(json));
    }

    // The id is kept as text whatever its JSON type, since servers may send a number or a string.
    // Being read depends on read_at being present and not null, not on its content.
    void notification_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("read");
        QTest::newRow("text id") << QByteArray(R"({"id": "9f2c", "read_at": "kecha"})") << QStringLiteral("9f2c") << true;
        QTest::newRow("number id") << QByteArray(R"({"id": 17})") << QStringLiteral("17") << false;
        // The decimal form survives: 17.0 becomes "17.0", not "17", so it would also name a
        // different path when marked as read.
        QTest::newRow("decimal id") << QByteArray(R"({"id": 17.0})") << QStringLiteral("17.0") << false;
        // A null or missing id does not fail the read; it becomes the four-letter text "null".
        QTest::newRow("null id") << QByteArray(R"({"id": null})") << QStringLiteral("null") << false;
        QTest::newRow("no id") << QByteArray(R"({})") << QStringLiteral("null") << false;
        QTest::newRow("empty read_at counts as read") << QByteArray(R"({"id": 1, "read_at": ""})") << QStringLiteral("1") << true;
        QTest::newRow("null read_at is unread") << QByteArray(R"({"id": 1, "read_at": null})") << QStringLiteral("1") << false;
    }
    void notification()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, id);
        QFETCH(bool, read);
        const auto n = AppNotification::fromJson(parseObject(json));
        QCOMPARE(n.id, id);
        QCOMPARE(n.isRead(), read);
    }

    void notificationFields()
    {
        const auto n = AppNotification::fromJson(parseObject(
            R"({"id": 3, "type": "result", "title": "Natija", "body": "Tayyor", "created_at": "10:15"})"));
        QCOMPARE(n.type, std::optional<QString>(QStringLiteral("result")));
        QCOMPARE(n.title, QStringLiteral("Natija"));
        QCOMPARE(n.body, QStringLiteral("Tayyor"));
        QCOMPARE(n.read_at, std::nullopt);
        QCOMPARE(n.created_at, std::optional<QString>(QStringLiteral("10:15")));

        const auto empty = AppNotification::fromJson(parseObject("{}"));
        QCOMPARE(empty.type, std::nullopt);
        QVERIFY(empty.title.isEmpty() && empty.body.isEmpty());
    }

    // The records are wrapped in a feed, so the rows also show that one bad notification fails the
    // whole list. Compare the null and the 5 in notifications_data, which are no objects and are
    // merely skipped.
    void notificationRejected_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("type as number") << QByteArray(R"({"data": [{"type": 1}]})");
        QTest::newRow("title as number") << QByteArray(R"({"data": [{"title": 1}]})");
        QTest::newRow("body as object") << QByteArray(R"({"data": [{"body": {}}]})");
        QTest::newRow("read_at as flag") << QByteArray(R"({"data": [{"read_at": true}]})");
        QTest::newRow("created_at as number") << QByteArray(R"({"data": [{"created_at": 5}]})");
    }
    void notificationRejected()
    {
        QFETCH(QByteArray, json);
        QVERIFY(readFails<NotificationFeed>(json));
    }

    // ---- operations over loopback ----

    void dashboardReadsWholeAnswer()
    {
        ApiFixture f;
        f.server.on("GET", "/api/v1/dashboard", TestServer::json(kDashboard));
        const auto data = TestAwait::await(f.repository.dashboard());
        QCOMPARE(f.server.last().method, QByteArray("GET"));
        QCOMPARE(f.server.last().target, QByteArray("/api/v1/dashboard"));
        // Compared with a direct read of the same text, so the trip through the server must
        // neither lose nor alter a field.
        QCOMPARE(data, DashboardData::fromJson(parseObject(kDashboard)));
    }

    void dashboardWithBadCertificateFails()
    {
        ApiFixture f;
        // The id is valid and only "qr" has the wrong type, yet the operation must fail instead of
        // delivering a dashboard without that certificate.
        f.server.on("GET", "/api/v1/dashboard", TestServer::json(R"({"certificates": [{"qr": 1, "id": 1}]})"));
        (void)TestAwait::failure<ReadError>(f.repository.dashboard());
    }

    void unreadCount_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("whole") << QByteArray(R"({"unread_count": 12})") << qint64(12);
        QTest::newRow("decimal truncated") << QByteArray(R"({"unread_count": 4.7})") << qint64(4);
        // A missing or null count means 0, while a count sent as text is an error, as
        // unreadCountAsTextFails checks.
        QTest::newRow("missing") << QByteArray(R"({"count": 3})") << qint64(0);
        QTest::newRow("null") << QByteArray(R"({"unread_count": null})") << qint64(0);
    }
    void unreadCount()
    {
        QFETCH(QByteArray, answer);
        QFETCH(qint64, expected);
        ApiFixture f;
        f.server.on("GET", "/api/v1/notifications/unread-count", TestServer::json(answer));
        QCOMPARE(TestAwait::await(f.repository.unreadCount()), expected);
        QCOMPARE(f.server.last().method, QByteArray("GET"));
    }

    void unreadCountAsTextFails()
    {
        ApiFixture f;
        f.server.on("GET", "/api/v1/notifications/unread-count", TestServer::json(R"({"unread_count": "4"})"));
        (void)TestAwait::failure<ReadError>(f.repository.unreadCount());
    }

    void notifications_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("titles");
        // The null entry is dropped and the server's order is kept, B before A. The unreadable
        // "unread_count" beside the list must not spoil the feed.
        QTest::newRow("feed") << QByteArray(R"({"data": [{"id": 2, "title": "B"}, null, {"id": 1, "title": "A"}],
                                                "unread_count": "x"})")
                              << QStringList{QStringLiteral("B"), QStringLiteral("A")};
        // The list may also come without the "data" wrapper; the same skipping applies, so the 5
        // disappears.
        QTest::newRow("bare list") << QByteArray(R"([{"id": 2, "title": "B"}, 5])") << QStringList{QStringLiteral("B")};
        QTest::newRow("data as object") << QByteArray(R"({"data": {"id": 1}})") << QStringList();
        QTest::newRow("no data") << QByteArray(R"({})") << QStringList();
    }
    void notifications()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, titles);
        ApiFixture f;
        f.server.on("GET", "/api/v1/notifications", TestServer::json(answer));
        const auto feed = TestAwait::await(f.repository.notifications());
        QCOMPARE(f.server.last().target, QByteArray("/api/v1/notifications"));
        QStringList read;
        for (const auto &n : feed.data)
            read.append(n.title);
        QCOMPARE(read, titles);
    }

    void markRead_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("number id") << QStringLiteral("17") << QByteArray("/api/v1/notifications/17/read");
        QTest::newRow("uuid") << QStringLiteral("9f2c-11") << QByteArray("/api/v1/notifications/9f2c-11/read");
        // The slash is percent-encoded, so "a/b" stays one path segment and cannot lead to another
        // endpoint.
        QTest::newRow("slash stays in one segment") << QStringLiteral("a/b") << QByteArray("/api/v1/notifications/a%2Fb/read");
    }
    void markRead()
    {
        QFETCH(QString, id);
        QFETCH(QByteArray, path);
        ApiFixture f;
        // Every path gets an empty 204, so a wrong path shows up in the comparison of targets
        // below. It also shows that an answer without a body counts as success.
        f.server.onAny(TestServer::Reply{204, {}, {}});
        TestAwait::await(f.repository.markNotificationRead(id));
        QCOMPARE(f.server.count(), 1);
        QCOMPARE(f.server.last().method, QByteArray("POST"));
        QCOMPARE(f.server.last().target, path);
        QVERIFY(f.server.last().body.isEmpty());
    }

    void markNotificationReadFromRecord()
    {
        ApiFixture f;
        f.server.on("POST", "/api/v1/notifications/17/read", TestServer::json(R"({"ok": true})"));
        // Joins both halves: the number 17 is turned into text by the reader, and that text must
        // form the right path.
        const auto n = AppNotification::fromJson(parseObject(R"({"id": 17})"));
        TestAwait::await(f.repository.markNotificationRead(n.id));
        QCOMPARE(f.server.last().path, QByteArray("/api/v1/notifications/17/read"));
    }

    void markAllRead()
    {
        ApiFixture f;
        // The answer's body is a list, not an object, and must not matter: success depends on the
        // status.
        f.server.on("POST", "/api/v1/notifications/read-all", TestServer::json(R"(["ignored"])"));
        TestAwait::await(f.repository.markAllNotificationsRead());
        QCOMPARE(f.server.count(), 1);
        QCOMPARE(f.server.last().method, QByteArray("POST"));
        QVERIFY(f.server.last().body.isEmpty());
    }

    void markAllReadServerErrorPassesThrough()
    {
        ApiFixture f;
        f.server.on("POST", "/api/v1/notifications/read-all", TestServer::json(500, R"({"message": "xato"})"));
        // The server's status must reach the caller in the ApiException, and not be lost or turned
        // into a reading error.
        const auto error = TestAwait::failure<ApiException>(f.repository.markAllNotificationsRead());
        QCOMPARE(error.statusCode(), std::optional<int>(500));
    }
};

QTEST_MAIN(DashboardTest)
#include "tst_dashboard.moc"
