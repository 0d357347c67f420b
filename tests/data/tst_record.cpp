/*
 * Checks how a personnel record and its pending change are read from JSON, and how the repository
 * fetches the record, proposes changes and cancels them. The reading tests pass literal JSON
 * through parse() straight into fromJson(), with no server involved. The repository tests build an
 * ApiFixture, register an answer on its server, await the call, then compare the request that
 * arrived and the value that came back.
 */
#include "ApiFixture.h"

#include "data/models/RecordRecords.h"

#include <QTest>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

using TestAwait::await;
using TestAwait::failure;

namespace {

// Boost reads the bytes through a view, and the returned object owns its data, so the byte array
// may go away afterwards. Malformed text or a top level that isn't an object throws here, before a
// reader is reached.
Json::Object parse(const QByteArray &json)
{
    return boost::json::parse(std::string_view(json.constData(), size_t(json.size()))).as_object();
}

using Extra = QList<std::pair<QString, QString>>;

} // namespace

class RecordTest : public QObject
{
    Q_OBJECT

private slots:
    void readsTheRecord()
    {
        // editable_fields mixes texts with the number 5, which comes out as the text "5" rather
        // than being dropped or refused.
        const RecordData data = RecordData::fromJson(parse(R"({
            "record": {"id": 9, "full_name": "Ali Valiyev", "birth_date": "05.03.1990",
                       "current_position": "Muhandis", "position_since": "2020",
                       "organization": {"id": 2, "name": "Vazirlik"},
                       "residence": "Toshkent", "updated_at": "2024-01-02"},
            "pending_change": null,
            "editable_fields": ["phone", "education", 5]
        })"));
        // QVERIFY leaves the slot when it fails, so the dereference below never touches an empty
        // optional.
        QVERIFY(data.record);
        const PersonnelRecord &r = *data.record;
        QCOMPARE(r.full_name, u"Ali Valiyev"_qs);
        QCOMPARE(r.birth_date, u"05.03.1990"_qs);
        QCOMPARE(r.current_position, u"Muhandis"_qs);
        QCOMPARE(r.position_since, u"2020"_qs);
        QCOMPARE(r.organizationName(), u"Vazirlik"_qs);
        QCOMPARE(r.residence, u"Toshkent"_qs);
        QCOMPARE(r.updated_at, u"2024-01-02"_qs);
        QVERIFY(r.extra.isEmpty());
        QVERIFY(!data.pending_change);
        QCOMPARE(data.editable_fields, (QStringList{u"phone"_qs, u"education"_qs, u"5"_qs}));
    }

    void extraKeepsOtherNonEmptyTextsInOrder_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<Extra>("extra");

        // Seven keys go in and one comes out: the number, empty text, flag, list, object and null
        // are passed over without an error.
        QTest::newRow("only non-empty texts")
            << QByteArray(R"({"party":"X","rank":3,"note":"","flag":true,"list":["a"],
                              "obj":{"a":"b"},"nothing":null})")
            << Extra{{u"party"_qs, u"X"_qs}};
        // Sorted keys would give alpha, mid, zeta; the expected list follows the answer instead.
        // id stays out even as the text "7", so the name decides as well as the type.
        QTest::newRow("answer order, known names never")
            << QByteArray(R"({"zeta":"1","full_name":"F","alpha":"2","residence":"R",
                              "id":"7","updated_at":"U","mid":"3"})")
            << Extra{{u"zeta"_qs, u"1"_qs}, {u"alpha"_qs, u"2"_qs}, {u"mid"_qs, u"3"_qs}};
        // Emptiness is judged without trimming, so a single space survives.
        QTest::newRow("blank text is a text") << QByteArray(R"({"x":" "})")
                                              << Extra{{u"x"_qs, u" "_qs}};
    }
    void extraKeepsOtherNonEmptyTextsInOrder()
    {
        QFETCH(QByteArray, record);
        // QFETCH is a macro, and the comma inside the pair type would split its arguments; the
        // alias Extra avoids that.
        QFETCH(Extra, extra);
        const PersonnelRecord r = PersonnelRecord::fromJson(parse(record));
        QCOMPARE(r.extra, extra);
        QCOMPARE(r.extraValue().size(), extra.size());
    }

    void recordAndPendingChangeOnlyFromObjects_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("hasRecord");
        QTest::addColumn<bool>("hasPending");

        QTest::newRow("both objects")
            << QByteArray(R"({"record":{},"pending_change":{}})") << true << true;
        QTest::newRow("null record") << QByteArray(R"({"record":null,"pending_change":{}})")
                                     << false << true;
        // A text or a list in these two places reads as absent, whereas a wrong type inside the
        // objects is an error, as strictValuesRejectTheAnswer shows.
        QTest::newRow("other types") << QByteArray(R"({"record":"x","pending_change":[{}]})")
                                     << false << false;
        QTest::newRow("absent") << QByteArray("{}") << false << false;
    }
    void recordAndPendingChangeOnlyFromObjects()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, hasRecord);
        QFETCH(bool, hasPending);
        const RecordData data = RecordData::fromJson(parse(answer));
        QCOMPARE(data.hasRecord(), hasRecord);
        QCOMPARE(data.hasPendingChange(), hasPending);
        QVERIFY(data.editable_fields.isEmpty());
    }

    // changes arrives as text, a list or an object and is held as one string: lists in square
    // brackets, objects in braces, items joined by a comma and a space.
    void changesInTextForm_data()
    {
        QTest::addColumn<QByteArray>("pending");
        QTest::addColumn<QString>("changes");

        QTest::newRow("text unchanged") << QByteArray(R"({"changes":"phone"})") << u"phone"_qs;
        QTest::newRow("list of keys") << QByteArray(R"({"changes":["phone","nationality"]})")
                                      << u"[phone, nationality]"_qs;
        // Keys keep the order of the answer. A null inside the object is written as the word null,
        // unlike a null for changes itself, which gives an empty string.
        QTest::newRow("object in order")
            << QByteArray(R"({"changes":{"phone":"+998","education":"oliy","n":null}})")
            << u"{phone: +998, education: oliy, n: null}"_qs;
        // 2.0 must not shrink to 2: the JSON parser keeps doubles and integers apart, and the text
        // form has to preserve that.
        QTest::newRow("numbers keep their point")
            << QByteArray(R"({"changes":[2.0,3,true]})") << u"[2.0, 3, true]"_qs;
        QTest::newRow("null") << QByteArray(R"({"changes":null})") << QString();
        QTest::newRow("absent") << QByteArray("{}") << QString();
    }
    void changesInTextForm()
    {
        QFETCH(QByteArray, pending);
        QFETCH(QString, changes);
        QCOMPARE(PendingChange::fromJson(parse(pending)).changes, changes);
    }

    void pendingChangeFields()
    {
        // With no keys at all, status falls back to pending while rejection_reason stays an empty
        // optional.
        const PendingChange defaults = PendingChange::fromJson(parse("{}"));
        QCOMPARE(defaults.status, u"pending"_qs);
        QCOMPARE(defaults.rejection_reason, std::nullopt);

        const PendingChange rejected = PendingChange::fromJson(parse(R"({"id":"3",
            "status":"rejected","changes":"x","rejection_reason":"Hujjat yetarli emas","comment":null,
            "created_at":"2024-01-01","reviewed_at":null})"));
        QCOMPARE(rejected.status, u"rejected"_qs);
        QCOMPARE(rejected.rejection_reason, u"Hujjat yetarli emas"_qs);
    }

    void strictValuesRejectTheAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("full_name as number") << QByteArray(R"({"record":{"full_name":1}})");
        QTest::newRow("residence as object") << QByteArray(R"({"record":{"residence":{}}})");
        QTest::newRow("organization without id")
            << QByteArray(R"({"record":{"organization":{"name":"V"}}})");
        QTest::newRow("status as number") << QByteArray(R"({"pending_change":{"status":1}})");
        QTest::newRow("comment as number") << QByteArray(R"({"pending_change":{"comment":1}})");
        QTest::newRow("created_at as flag")
            << QByteArray(R"({"pending_change":{"created_at":true}})");
        QTest::newRow("reviewed_at as list")
            << QByteArray(R"({"pending_change":{"reviewed_at":[]}})");
        QTest::newRow("reason as number")
            << QByteArray(R"({"pending_change":{"rejection_reason":0}})");
        // The single text is not turned into a one-item list, though a number inside a list is
        // converted, as readsTheRecord shows.
        QTest::newRow("editable_fields as text") << QByteArray(R"({"editable_fields":"phone"})");
    }
    void strictValuesRejectTheAnswer()
    {
        QFETCH(QByteArray, answer);
        // parse() runs inside the checked expression, yet only a ReadError passes, so a row with
        // broken JSON would fail the test rather than pass by accident.
        QVERIFY_THROWS_EXCEPTION(ReadError, RecordData::fromJson(parse(answer)));
    }

    void recordIsFetched()
    {
        ApiFixture f;
        f.server.on("GET", "/api/v1/record",
                    TestServer::json(R"({"record":null,"pending_change":{"status":"pending"},
                                         "editable_fields":["phone"]})"));
        const RecordData data = await(f.repository.record());
        QCOMPARE(f.server.last().target, QByteArray("/api/v1/record"));
        QVERIFY(!data.record);
        QCOMPARE(data.pending_change->status, u"pending"_qs);
        QCOMPARE(data.editable_fields, QStringList{u"phone"_qs});
    }

    void proposalSendsTheMapInOrder()
    {
        ApiFixture f;
        // The answer holds two changes while three are sent, so the check of change.changes below
        // proves that the result comes from the server and not from the argument.
        f.server.on("POST", "/api/v1/record/changes",
                    TestServer::json(201, R"({"pending_change":{"id":4,"status":"pending",
                                              "changes":{"phone":"+998","nationality":"uzbek"}}})"));
        const RecordChanges changes{{u"phone"_qs, u"+998"_qs},
                                    {u"nationality"_qs, u"uzbek"_qs},
                                    {u"education"_qs, u"oliy"_qs}};
        const PendingChange change = await(f.repository.proposeRecordChange(changes));
        QCOMPARE(f.server.last().method, QByteArray("POST"));
        // Comparing the serialized body checks the order as well as the contents, and that the map
        // is sent bare, with no enclosing key. Sorting would put education first.
        QCOMPARE(boost::json::serialize(f.lastJson()),
                 std::string(R"({"phone":"+998","nationality":"uzbek","education":"oliy"})"));
        QCOMPARE(change.status, u"pending"_qs);
        QCOMPARE(change.changes, u"{phone: +998, nationality: uzbek}"_qs);
    }

    // null and text under pending_change read as absent in RecordData, but here that object is the
    // whole result, so its lack is a ReadError.
    void proposalAnswerNeedsPendingChangeObject_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("absent") << QByteArray(R"({"ok":true})");
        QTest::newRow("null") << QByteArray(R"({"pending_change":null})");
        QTest::newRow("text") << QByteArray(R"({"pending_change":"pending"})");
        QTest::newRow("empty answer") << QByteArray();
    }
    void proposalAnswerNeedsPendingChangeObject()
    {
        QFETCH(QByteArray, answer);
        ApiFixture f;
        f.server.on("POST", "/api/v1/record/changes", TestServer::json(answer));
        failure<ReadError>(f.repository.proposeRecordChange({{u"phone"_qs, u"1"_qs}}));
    }

    void cancelDeletesThePendingChange()
    {
        ApiFixture f;
        // The empty body is accepted here, since cancelling has no value to read.
        f.server.on("DELETE", "/api/v1/record/changes/pending", TestServer::json(200, ""));
        await(f.repository.cancelRecordChange());
        QCOMPARE(f.server.last().method, QByteArray("DELETE"));
        QCOMPARE(f.server.last().target, QByteArray("/api/v1/record/changes/pending"));

        // Registering the route again replaces the earlier answer, so the second cancel gets the
        // 404. Its status becomes the error kind and its message the first error text.
        f.server.on("DELETE", "/api/v1/record/changes/pending",
                    TestServer::json(404, R"({"message":"Taklif topilmadi"})"));
        const auto e = failure<ApiException>(f.repository.cancelRecordChange());
        QCOMPARE(e.kind(), ApiErrorKind::notFound);
        QCOMPARE(e.firstError(), u"Taklif topilmadi"_qs);
    }
};

QTEST_MAIN(RecordTest)
#include "tst_record.moc"
