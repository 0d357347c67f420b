/*
 * Checks how attendance JSON becomes records and how the repository's attendance calls behave
 * against a loopback server. The earlier tests pass literal JSON straight to the fromJson readers
 * and compare fields, defaults and rejections. The later ones each build their own ApiFixture,
 * register a canned reply, await the repository call, and then look at both the result and the
 * request the server recorded. The reply has to be registered before the call is awaited. Tests
 * share only the constant strings, so they do not depend on running in a given order.
 */
#include "ApiFixture.h"

#include "theme/Palette.h"
#include "data/models/AttendanceRecords.h"

#include <QTest>

#include <boost/json/parse.hpp>

namespace {

// Takes the text by pointer and size, so it needs no terminator. The object is returned by value
// because the parsed value is a temporary that ends with the statement. A literal that is not
// valid JSON, or whose top level is not an object, throws from Boost and not as a ReadError.
Json::Object parseObject(const QByteArray &text)
{
    return boost::json::parse(std::string_view(text.constData(), size_t(text.size()))).as_object();
}

// Tells whether T refuses the JSON. Parsing happens inside the try as well, but only ReadError
// counts as a refusal: a typo in a test literal raises a Boost error, which escapes instead of
// being mistaken for the expected rejection.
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

// Compared character for character in registerFaceFailsWithoutRequest, so a change of the wording
// in the repository has to be made here too.
const QString kFaceMessage = QStringLiteral(
    "Face ID ni ro'yxatga olish uchun kamera orqali yuz skaneri kerak (128 o'lchovli iz + kadr). "
    "Bu mobil ilovada mavjud.");

// Serves two uses: fullDay unwraps the "today" object by hand, while checkInAndOut sends the whole
// text as the server's answer. The null check_out_at next to a filled check_in_at covers both
// states of an optional time in one record.
const QByteArray kToday = R"({"today": {"id": 5, "iso": "2025-03-04", "date": "4-mart",
    "day_name": "Seshanba", "check_in_at": "09:02", "check_out_at": null, "status": "late",
    "status_label": "Kechikdi", "worked_hours": 7.5, "face_verified": true}})";

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data only supplies the
// rows for the slot named before the suffix. Renaming one of a pair without the other separates
// the test from its rows.
class AttendanceTest : public QObject
{
    Q_OBJECT

private slots:
    // An unrecognised status reads as absent instead of failing, so a new server value would show
    // up as an absence. Only text and null get this leniency; strictKeys_data has a numeric status
    // that is rejected.
    void status_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<AttendanceStatus>("expected");
        QTest::newRow("present") << QByteArray(R"({"status": "present"})") << AttendanceStatus::present;
        QTest::newRow("late") << QByteArray(R"({"status": "late"})") << AttendanceStatus::late;
        QTest::newRow("absent") << QByteArray(R"({"status": "absent"})") << AttendanceStatus::absent;
        QTest::newRow("half_day") << QByteArray(R"({"status": "half_day"})") << AttendanceStatus::halfDay;
        QTest::newRow("excused") << QByteArray(R"({"status": "excused"})") << AttendanceStatus::excused;
        // Matching is case-sensitive.
        QTest::newRow("upper case") << QByteArray(R"({"status": "PRESENT"})") << AttendanceStatus::absent;
        // The wire name is half_day; the enumerator's own spelling, halfDay, is not accepted as a
        // substitute.
        QTest::newRow("camel case name") << QByteArray(R"({"status": "halfDay"})") << AttendanceStatus::absent;
        QTest::newRow("empty") << QByteArray(R"({"status": ""})") << AttendanceStatus::absent;
        QTest::newRow("null") << QByteArray(R"({"status": null})") << AttendanceStatus::absent;
        QTest::newRow("missing") << QByteArray(R"({})") << AttendanceStatus::absent;
    }
    void status()
    {
        QFETCH(QByteArray, json);
        QFETCH(AttendanceStatus, expected);
        QCOMPARE(AttendanceDay::fromJson(parseObject(json)).status, expected);
    }

    // Covers the five statuses used in this test class; a status added to the enum needs a row
    // here and one in status_data. The colours are built from a QRgb value, where QColor ignores
    // the leading alpha byte and makes the colour opaque.
    void labelAndColour_data()
    {
        QTest::addColumn<AttendanceStatus>("status");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("present") << AttendanceStatus::present << QStringLiteral("Keldi") << QColor(0xFF16A34Au);
        QTest::newRow("late") << AttendanceStatus::late << QStringLiteral("Kechikdi") << QColor(0xFFF59E0Bu);
        QTest::newRow("absent") << AttendanceStatus::absent << QStringLiteral("Kelmadi") << QColor(0xFFDC2626u);
        QTest::newRow("halfDay") << AttendanceStatus::halfDay << QStringLiteral("Yarim kun") << QColor(0xFF0FB5A6u);
        QTest::newRow("excused") << AttendanceStatus::excused << QStringLiteral("Sababli") << QColor(0xFF2563EBu);
    }
    void labelAndColour()
    {
        QFETCH(AttendanceStatus, status);
        QFETCH(QString, label);
        QFETCH(QColor, colour);
        QCOMPARE(attendanceStatusLabel(status), label);
        QCOMPARE(attendanceStatusColor(status), colour);
    }

    void fullDay()
    {
        // The day reader expects the inner object, so the wrapper is removed first. Passing the
        // whole text would find none of the day's keys at the top level and give a default day.
        const auto day = AttendanceDay::fromJson(parseObject(kToday).at("today").as_object());
        QCOMPARE(day.date, QStringLiteral("4-mart"));
        QCOMPARE(day.day_name, QStringLiteral("Seshanba"));
        QCOMPARE(day.check_in_at, std::optional<QString>(QStringLiteral("09:02")));
        // JSON null becomes an empty optional, not an empty string, which keeps "not checked out
        // yet" distinct from a blank time.
        QCOMPARE(day.check_out_at, std::nullopt);
        QCOMPARE(day.status, AttendanceStatus::late);
        QCOMPARE(day.status_label, QStringLiteral("Kechikdi"));
        QCOMPARE(day.worked_hours, std::optional<double>(7.5));
    }

    void emptyDayHasDefaults()
    {
        const auto day = AttendanceDay::fromJson(parseObject("{}"));
        // Equality with a default record would still hold if a default itself were changed, so the
        // checks below pin the actual values: empty texts, empty optionals and the status absent.
        QCOMPARE(day, AttendanceDay{});
        QVERIFY(day.date.isEmpty() && day.day_name.isEmpty() && day.status_label.isEmpty());
        QVERIFY(!day.check_in_at && !day.check_out_at && !day.worked_hours);
        QCOMPARE(day.status, AttendanceStatus::absent);
    }

    // Boost.JSON stores 8 as an integer and 7.5 as a double. The reader must take both kinds, or a
    // day of exactly eight hours would be refused.
    void wholeHoursReadAsDecimal()
    {
        const auto day = AttendanceDay::fromJson(parseObject(R"({"worked_hours": 8})"));
        QCOMPARE(day.worked_hours, std::optional<double>(8.0));
    }

    // Every key is strict, kept or not: a value of the wrong JSON type rejects the read.
    void strictKeys_data()
    {
        QTest::addColumn<QByteArray>("json");
        // The rows are read as AttendanceData, so this one also shows that a single bad day inside
        // history rejects the complete answer and is not dropped from the list.
        QTest::newRow("hours as text") << QByteArray(R"({"history": [{"worked_hours": "8"}]})");
        QTest::newRow("date as number") << QByteArray(R"({"history": [{"date": 4}]})");
        QTest::newRow("check-in as flag") << QByteArray(R"({"today": {"check_in_at": true}})");
        QTest::newRow("status as number") << QByteArray(R"({"today": {"status": 1}})");
        QTest::newRow("day id as text") << QByteArray(R"({"today": {"id": "5"}})");
        QTest::newRow("iso as number") << QByteArray(R"({"today": {"iso": 20250304}})");
        QTest::newRow("face_verified as number") << QByteArray(R"({"today": {"face_verified": 1}})");
        QTest::newRow("late as text") << QByteArray(R"({"month_stats": {"late": "2"}})");
        QTest::newRow("total_days as text") << QByteArray(R"({"month_stats": {"total_days": "22"}})");
        QTest::newRow("month hours as text") << QByteArray(R"({"month_stats": {"worked_hours": "160"}})");
        // A list is refused here although null is accepted and gives zeroed statistics, as
        // missingObjectsGiveDefaults shows. The settings and face_id rows below follow the same
        // line: a present value of another type is an error.
        QTest::newRow("month as list") << QByteArray(R"({"month_stats": []})");
        QTest::newRow("face flag as number") << QByteArray(R"({"settings": {"require_face_verification": 1}})");
        QTest::newRow("work start as number") << QByteArray(R"({"settings": {"work_start_time": 9}})");
        QTest::newRow("work end as flag") << QByteArray(R"({"settings": {"work_end_time": false}})");
        QTest::newRow("location as text") << QByteArray(R"({"settings": {"require_location": "true"}})");
        QTest::newRow("settings as text") << QByteArray(R"({"settings": "strict"})");
        QTest::newRow("face_id as list") << QByteArray(R"({"face_id": [true]})");
        QTest::newRow("registered as text") << QByteArray(R"({"face_id": {"registered": "yes"}})");
    }
    void strictKeys()
    {
        QFETCH(QByteArray, json);
        QVERIFY(readFails<AttendanceData>(json));
    }

    // The today key itself is lenient: anything that is not an object reads as no day. Strictness
    // begins inside the object, where a wrong type such as a numeric status fails the read.
    void today_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("present");
        QTest::newRow("null") << QByteArray(R"({"today": null})") << false;
        QTest::newRow("list") << QByteArray(R"({"today": [{"date": "x"}]})") << false;
        QTest::newRow("text") << QByteArray(R"({"today": "bugun"})") << false;
        QTest::newRow("missing") << QByteArray(R"({})") << false;
        // An object without keys is still a day, so has_value() is true and the record holds the
        // defaults. Callers can't take a present today as proof that a status was sent.
        QTest::newRow("empty object") << QByteArray(R"({"today": {}})") << true;
    }
    void today()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, present);
        const auto data = AttendanceData::fromJson(parseObject(json));
        QCOMPARE(data.today.has_value(), present);
        if (present)
            QCOMPARE(*data.today, AttendanceDay{});
    }

    // A history that is not a list reads as empty, and elements that are not objects are skipped.
    // In the first mixed row [1, {"date": "3-mart"}] leaves one day.
    void history_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("dates");
        QTest::newRow("null") << QByteArray(R"({"history": null})") << QStringList();
        QTest::newRow("object") << QByteArray(R"({"history": {"date": "1-mart"}})") << QStringList();
        QTest::newRow("missing") << QByteArray(R"({})") << QStringList();
        QTest::newRow("number among days")
            << QByteArray(R"({"history": [1, {"date": "3-mart"}]})") << QStringList{QStringLiteral("3-mart")};
        // The days come newest first and must stay that way; the reader neither sorts them nor
        // leaves a gap where "x" was dropped.
        QTest::newRow("order kept")
            << QByteArray(R"({"history": [{"date": "3-mart"}, "x", {"date": "2-mart"}, {"date": "1-mart"}]})")
            << QStringList{QStringLiteral("3-mart"), QStringLiteral("2-mart"), QStringLiteral("1-mart")};
    }
    void history()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, dates);
        QStringList read;
        // The loop's range is a data member of a temporary, which keeps the whole temporary alive
        // until the loop ends. Replacing history with an accessor that returns a reference would
        // lose that guarantee before C++23.
        for (const auto &day : AttendanceData::fromJson(parseObject(json)).history)
            read.append(day.date);
        QCOMPARE(read, dates);
    }

    void missingObjectsGiveDefaults()
    {
        // Exercises both routes to a default at once: month_stats is present but null, while
        // settings and face_id are missing altogether.
        const auto data = AttendanceData::fromJson(parseObject(R"({"month_stats": null})"));
        QCOMPARE(data.month_stats, MonthStats{});
        QCOMPARE(data.settings.require_face_verification, false);
        QCOMPARE(data.face_id.registered, false);
        QCOMPARE(data.face_id.registered_at, std::nullopt);
    }

    void fullOverview()
    {
        const auto data = AttendanceData::fromJson(parseObject(R"({
            "today": {"date": "4-mart", "status": "present"},
            "history": [{"date": "4-mart", "status": "present"}, {"date": "3-mart", "status": "excused"}],
            "month_stats": {"present": 3.9, "total_days": 22, "worked_hours": 31.5},
            "settings": {"work_start_time": "09:00", "work_end_time": "18:00",
                         "require_face_verification": true, "require_location": false},
            "face_id": {"registered": true, "registered_at": "2025-01-01T09:00:00Z"}})"));
        QVERIFY(data.today);
        QCOMPARE(data.today->status, AttendanceStatus::present);
        QCOMPARE(data.history.size(), 2);
        QCOMPARE(data.history.at(1).status, AttendanceStatus::excused);
        // Only present is set, yet it must equal what was read. The count 3.9 is cut to 3, not
        // rounded to 4, and the total_days and worked_hours values in the answer must leave no
        // trace in the comparison, although strictKeys_data shows that their types are checked.
        MonthStats month;
        month.present = 3;
        QCOMPARE(data.month_stats, month);
        QCOMPARE(data.settings.require_face_verification, true);
        QCOMPARE(data.face_id.registered, true);
        QCOMPARE(data.face_id.registered_at, std::optional<QString>(QStringLiteral("2025-01-01T09:00:00Z")));
    }

    void distributionPutsAbsentLast()
    {
        const auto month = MonthStats::fromJson(
            parseObject(R"({"present": 10, "late": 2, "absent": 1, "half_day": 0, "excused": 1})"));
        // The list is a display order, not the order of the JSON keys: absent comes third in the
        // input and last here. A status with a count of 0, such as halfDay, keeps its entry, so
        // the result has five pairs whatever the counts are.
        const QList<std::pair<AttendanceStatus, qint64>> expected{
            {AttendanceStatus::present, 10},
            {AttendanceStatus::late, 2},
            {AttendanceStatus::halfDay, 0},
            {AttendanceStatus::excused, 1},
            {AttendanceStatus::absent, 1},
        };
        QCOMPARE(month.distribution(), expected);
    }

    // ---- operations over loopback ----

    void attendanceReadsWholeAnswer()
    {
        ApiFixture f;
        // The three parts sit at the top level of the answer, without a wrapping key. Settings and
        // face_id are left out, which must not hinder the read.
        f.server.on("GET", "/api/v1/attendance",
                    TestServer::json(R"({"today": {"date": "4-mart"}, "history": [{"date": "4-mart"}],
                                          "month_stats": {"late": 2}})"));
        const auto data = TestAwait::await(f.repository.attendance());
        QCOMPARE(f.server.last().method, QByteArray("GET"));
        QCOMPARE(f.server.last().target, QByteArray("/api/v1/attendance"));
        QVERIFY(data.today);
        QCOMPARE(data.today->date, QStringLiteral("4-mart"));
        QCOMPARE(data.history.size(), 1);
        QCOMPARE(data.month_stats.late, qint64(2));
    }

    void attendanceAnswerOfWrongShapeIsReadError()
    {
        ApiFixture f;
        // The request itself succeeds; the text "2" where a number belongs makes the read fail.
        // The caller must get that as a ReadError and not as an ApiException.
        f.server.on("GET", "/api/v1/attendance", TestServer::json(R"({"month_stats": {"late": "2"}})"));
        (void)TestAwait::failure<ReadError>(f.repository.attendance());
    }

    // Both calls share one body because they give the same result type from the same answer shape;
    // only the path differs.
    void checkInAndOut_data()
    {
        QTest::addColumn<bool>("checkIn");
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("check-in") << true << QByteArray("/api/v1/attendance/check-in");
        QTest::newRow("check-out") << false << QByteArray("/api/v1/attendance/check-out");
    }
    void checkInAndOut()
    {
        QFETCH(bool, checkIn);
        QFETCH(QByteArray, path);
        ApiFixture f;
        // Only the path under test is registered, and the recorded path is checked below, so
        // swapping the two endpoints would be noticed.
        f.server.on("POST", path, TestServer::json(kToday));
        const auto day = TestAwait::await(checkIn ? f.repository.checkIn() : f.repository.checkOut());
        // Exactly one request: a silent repeat could record a second check-in.
        QCOMPARE(f.server.count(), 1);
        QCOMPARE(f.server.last().method, QByteArray("POST"));
        QCOMPARE(f.server.last().path, path);
        QVERIFY(f.server.last().body.isEmpty());
        QCOMPARE(day.status, AttendanceStatus::late);
        QCOMPARE(day.check_in_at, std::optional<QString>(QStringLiteral("09:02")));
    }

    // The server may have recorded the check-in; without today the call still fails.
    void checkInWithoutTodayFails_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("no today") << QByteArray(R"({"message": "ok"})");
        QTest::newRow("today null") << QByteArray(R"({"today": null})");
        // Reading AttendanceData tolerates a list here and gives no day. A check-in has nothing to
        // return without a day, so the same value becomes an error.
        QTest::newRow("today list") << QByteArray(R"({"today": []})");
        // An empty body counts as a missing today too, even though the status says success.
        QTest::newRow("empty body") << QByteArray();
    }
    void checkInWithoutTodayFails()
    {
        QFETCH(QByteArray, answer);
        ApiFixture f;
        f.server.on("POST", "/api/v1/attendance/check-in", TestServer::json(answer));
        (void)TestAwait::failure<ReadError>(f.repository.checkIn());
    }

    void checkOutServerErrorPassesThrough()
    {
        ApiFixture f;
        // A refusal by the server keeps its own error type: status 422 arrives as kind validation
        // with the code still attached, and is not turned into a ReadError over the missing today.
        f.server.on("POST", "/api/v1/attendance/check-out",
                    TestServer::json(422, R"({"message": "Avval ishni boshlang"})"));
        const auto error = TestAwait::failure<ApiException>(f.repository.checkOut());
        QCOMPARE(error.kind(), ApiErrorKind::validation);
        QCOMPARE(error.statusCode(), std::optional<int>(422));
    }

    void registerFaceFailsWithoutRequest()
    {
        ApiFixture f;
        // Any request would get a successful answer, so the failure expected below can only come
        // from the client side.
        f.server.onAny(TestServer::json(R"({"face_id": {"registered": true}})"));
        const auto error = TestAwait::failure<ApiException>(f.repository.registerFace());
        QCOMPARE(error.kind(), ApiErrorKind::validation);
        QCOMPARE(error.message(), kFaceMessage);
        QCOMPARE(error.firstError(), kFaceMessage);
        // No server answered, so there is no status code, although the kind is the same validation
        // that a 422 gives. Code that needs to tell the two apart can use this.
        QCOMPARE(error.statusCode(), std::nullopt);
        QVERIFY(error.fieldErrors().isEmpty());
        // Must stay ahead of the ping below, which adds a request of its own to the count.
        QCOMPARE(f.server.count(), 0);
        // A server stopped before it ever served hangs on shutdown; serve one request.
        (void)TestAwait::await(f.client.getBytes(QStringLiteral("/ping")));
    }
};

// The class with Q_OBJECT lives in a .cpp, so its generated moc code is included at the end, after
// the class definition it refers to.
QTEST_MAIN(AttendanceTest)
#include "tst_attendance.moc"
