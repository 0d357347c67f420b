/*
 * Checks how a CV profile is read from JSON and written back, and how the repository calls around
 * it behave over HTTP. The reading and writing tests need no network: they parse literal JSON and
 * compare the resulting CvProfile or the produced object. The operation tests first script an
 * answer on the fixture's server, then run a repository call through await, or through failure
 * when an exception of a given type is expected, and last look at the request the server recorded.
 * Uploads go to a separate FormServer, which runs on its own thread and is reached through a
 * client built in the test.
 */
#include "ApiFixture.h"

#include "data/models/ProfileRecords.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <httplib.h>

#include <mutex>
#include <thread>

using TestAwait::await;
using TestAwait::failure;

namespace {

// The explicit length spares parse a search for a terminator. The object is returned by value
// because the parsed document is a temporary, and as_object throws if the top level is something
// else, such as a list.
Json::Object parse(const QByteArray &json)
{
    return boost::json::parse(std::string_view(json.constData(), size_t(json.size()))).as_object();
}

// Boost.JSON objects iterate in insertion order, so the returned list shows the order in which
// members were written or parsed. The tests rely on this to check order as well as presence.
QStringList keysOf(const Json::Object &o)
{
    QStringList keys;
    for (const auto &m : o)
        keys.append(QString::fromUtf8(m.key().data(), qsizetype(m.key().size())));
    return keys;
}

// A loopback peer that parses multipart bodies: the shared test server keeps
// only plain bodies, and an independent parser is the point of the check.
class FormServer
{
public:
    struct Part
    {
        std::string name, filename, contentType, content;
    };

    // With a limit, bodies past it are refused with 413 (and refusal as the
    // answer's body) as soon as their length is known: unread, and the
    // connection is closed.
    explicit FormServer(size_t limit = 0, std::string refusal = {})
    {
        // Zero means no limit of the test's own: httplib's default stays, and no error handler is
        // installed, so a 413 set through answer() keeps its own body.
        if (limit > 0) {
            m_server.set_payload_max_length(limit);
            // The refusal is captured by value because the constructor's parameter is gone by the
            // time a request arrives. An empty refusal leaves the 413 without a body, which lets a
            // test see what the client says on its own.
            m_server.set_error_handler([refusal](const httplib::Request &, httplib::Response &res) {
                if (res.status == 413 && !refusal.empty())
                    res.set_content(refusal, "application/json");
            });
        }
        m_server.Post("/api/v1/profile/documents",
                      [this](const httplib::Request &req, httplib::Response &res) {
                          // The handler runs on a server thread while the test reads from its own,
                          // so the lock covers the whole record. A reader sees either none of a
                          // request or all of it.
                          std::lock_guard lock(m_mutex);
                          ++m_requests;
                          m_contentType = req.get_header_value("Content-Type");
                          // httplib keys these entries by field name, so m_parts does not show the
                          // order of sending. Parts are appended and never cleared: after a second
                          // request the list holds both uploads, while m_contentType holds only
                          // the latest value.
                          for (const auto &[key, file] : req.files)
                              m_parts.push_back({file.name, file.filename, file.content_type,
                                                 file.content});
                          res.status = m_status;
                          res.set_content(m_answer, "application/json");
                      });
        // Binding comes before the thread starts, so the port is known when the constructor
        // returns. m_port is not written after this, which is why origin() can read it without the
        // lock.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    ~FormServer()
    {
        // stop() makes listen_after_bind return, and only then can join() finish. Without the
        // join, destroying a running std::thread would end the process, and the handler could
        // still touch members being destroyed.
        m_server.stop();
        m_thread.join();
    }

    QUrl origin() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port)); }
    int requests() const
    {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }
    // Sets what the handler gives to requests that come after this call. Status and body change
    // under one lock, so no request is answered with a new status and an old body.
    void answer(int status, std::string body)
    {
        std::lock_guard lock(m_mutex);
        m_status = status;
        m_answer = std::move(body);
    }
    std::string contentType() const
    {
        std::lock_guard lock(m_mutex);
        return m_contentType;
    }
    // Hands out a copy made under the lock; a reference would let the caller read the vector while
    // the handler appends to it.
    std::vector<Part> parts() const
    {
        std::lock_guard lock(m_mutex);
        return m_parts;
    }

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    // Guards the five members below it. It is mutable so that the const getters can lock it.
    mutable std::mutex m_mutex;
    int m_status = 200;
    std::string m_answer = "{}";
    std::string m_contentType;
    std::vector<Part> m_parts;
    int m_requests = 0;
};

// Writes content to a new file in dir and returns its path, or an empty string on failure, which
// callers must check. With a size above the content's length the file is extended to that size;
// the default of -1 keeps it as written. The path is valid only as long as dir, which removes its
// files when destroyed.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content,
                  qint64 size = -1)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    // The rest of a large file is a hole: no time or disk spent on it.
    if (size > content.size() && !file.resize(size))
        return {};
    // The QFile goes out of scope on return, which flushes and closes it, so the caller can open a
    // complete file.
    return path;
}

// Fields stand on the top level, without a profile member or a status, so reading this gives the
// status draft. Weight is text on purpose of the lenient reading: "70" must arrive as the number
// 70, next to height as a plain 175.
const QByteArray kFullProfile = R"({
    "name": "Ali Valiyev", "email": "ali@example.uz", "phone": "+998901234567",
    "position": "Muhandis", "birth_date": "1990-03-05", "gender": "male",
    "birth_place": "Toshkent", "nationality": "uzbek", "citizenship": "UZ",
    "height": 175, "weight": "70", "passport_series": "AA", "passport_number": "1234567",
    "passport_issue_date": "2015-01-01", "passport_expire_date": "2025-01-01",
    "jshshir": "12345678901234", "residence_address": "Navoiy kochasi 1",
    "residence_region_id": 1, "residence_district_id": 2, "residence_quarter_id": 3,
    "organization_id": 4, "edu_bachelor_university": "TDTU", "edu_bachelor_specialty": "IT",
    "edu_bachelor_graduation_year": 2012, "edu_bachelor_diploma_number": "B-1",
    "edu_master_university": "TATU", "edu_master_specialty": "AI",
    "edu_master_graduation_year": 2014, "edu_master_diploma_number": "M-1",
    "edu_phd_title": "PhD", "edu_phd_university": "FA", "edu_phd_specialty": "ML",
    "edu_phd_graduation_year": 2018, "achievements": "Kop", "courses": "Bir nechta",
    "languages": ["uz", "ru"],
    "work_experiences": [{"org": "A", "position": "B", "from_year": 2010, "to_year": 2012,
                          "is_leadership": true}]
})";

// The exact order in which toJson writes a full profile. A new field needs an entry here and a
// value in kFullProfile, since a member without a value can be left out of the output.
const QStringList kAllKeysInOrder = {
    u"name"_qs, u"email"_qs, u"phone"_qs, u"position"_qs, u"birth_date"_qs, u"gender"_qs,
    u"birth_place"_qs, u"nationality"_qs, u"citizenship"_qs, u"height"_qs, u"weight"_qs,
    u"passport_series"_qs, u"passport_number"_qs, u"passport_issue_date"_qs,
    u"passport_expire_date"_qs, u"jshshir"_qs, u"residence_address"_qs,
    u"residence_region_id"_qs, u"residence_district_id"_qs, u"residence_quarter_id"_qs,
    u"organization_id"_qs, u"edu_bachelor_university"_qs, u"edu_bachelor_specialty"_qs,
    u"edu_bachelor_graduation_year"_qs, u"edu_bachelor_diploma_number"_qs,
    u"edu_master_university"_qs, u"edu_master_specialty"_qs, u"edu_master_graduation_year"_qs,
    u"edu_master_diploma_number"_qs, u"edu_phd_title"_qs, u"edu_phd_university"_qs,
    u"edu_phd_specialty"_qs, u"edu_phd_graduation_year"_qs, u"achievements"_qs, u"courses"_qs,
    u"languages"_qs, u"work_experiences"_qs,
};

} // namespace

// Holds no state of its own: the operation tests build their fixture locally, so scripted answers
// and recorded requests do not carry over from one test or row to the next.
class ProfileTest : public QObject
{
    Q_OBJECT

private slots:
    // ---- reading ----

    void readsFieldsFromProfileMemberAndStatusFromTop_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("status");

        // The two statuses differ so the row can tell them apart: approved inside the profile is
        // ignored, and pending beside it is the one that counts.
        QTest::newRow("nested fields, status on top")
            << QByteArray(R"({"profile":{"name":"Ali","profile_status":"approved"},
                              "profile_status":"pending"})")
            << u"Ali"_qs << int(ProfileStatus::pending);
        QTest::newRow("fields on top, no status")
            << QByteArray(R"({"name":"Ali"})") << u"Ali"_qs << int(ProfileStatus::draft);
        // A null profile member is treated like an absent one and the fields are read from the top
        // level. A profile of another type is rejected, as strictValuesRejectTheAnswer shows.
        QTest::newRow("null profile reads the top")
            << QByteArray(R"({"profile":null,"name":"Ali","profile_status":"rejected"})")
            << u"Ali"_qs << int(ProfileStatus::rejected);
        // Status names are matched with their case: "Approved" is not "approved", and an unknown
        // name becomes draft rather than an error.
        QTest::newRow("unknown status is draft")
            << QByteArray(R"({"profile":{"name":"Ali"},"profile_status":"Approved"})")
            << u"Ali"_qs << int(ProfileStatus::draft);
    }
    void readsFieldsFromProfileMemberAndStatusFromTop()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, name);
        QFETCH(int, status);
        const CvProfile p = CvProfile::fromJson(parse(answer));
        QCOMPARE(p.name, name);
        QCOMPARE(int(p.profile_status), status);
    }

    void readsEveryField()
    {
        const CvProfile p = CvProfile::fromJson(parse(kFullProfile));
        QCOMPARE(p.email, u"ali@example.uz"_qs);
        QCOMPARE(p.phone, u"+998901234567"_qs);
        QCOMPARE(p.height, 175);
        QCOMPARE(p.weight, 70);
        QCOMPARE(p.residence_quarter_id, 3);
        QCOMPARE(p.organization_id, 4);
        QCOMPARE(p.edu_phd_graduation_year, 2018);
        QCOMPARE(p.courses, u"Bir nechta"_qs);
        QCOMPARE(p.languages, (QStringList{u"uz"_qs, u"ru"_qs}));
        // The size check must come before first(), which may not be called on an empty list;
        // QCOMPARE leaves the test if it fails.
        QCOMPARE(p.work_experiences.size(), 1);
        const WorkExperience &w = p.work_experiences.first();
        QCOMPARE(w.org, u"A"_qs);
        QCOMPARE(w.from_year, 2010);
        QCOMPARE(w.to_year, 2012);
        QVERIFY(w.is_leadership);
    }

    void readsLenientFieldsWithoutFailing_data()
    {
        QTest::addColumn<QByteArray>("answer");
        // An invalid QVariant stands for a height without a value, which a plain number column
        // could not tell from zero.
        QTest::addColumn<QVariant>("height");
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<int>("works");

        QTest::newRow("height as text") << QByteArray(R"({"height":" 175 "})") << QVariant(175)
                                        << QStringList() << 0;
        // Text must hold a whole number, so "17.5" gives no height, while the JSON number 175.9 in
        // the next row is cut to 175.
        QTest::newRow("height with a point in text") << QByteArray(R"({"height":"17.5"})")
                                                     << QVariant() << QStringList() << 0;
        QTest::newRow("height as a fraction") << QByteArray(R"({"height":175.9})") << QVariant(175)
                                              << QStringList() << 0;
        QTest::newRow("height as a flag") << QByteArray(R"({"height":true})") << QVariant()
                                          << QStringList() << 0;
        // Elements that are not text are written out rather than dropped: 5 becomes "5", 2.0 keeps
        // its point, and a null element becomes the word null. A null in place of the whole list
        // gives an empty list.
        QTest::newRow("languages in text form")
            << QByteArray(R"({"languages":["uz",5,2.0,null]})") << QVariant()
            << QStringList{u"uz"_qs, u"5"_qs, u"2.0"_qs, u"null"_qs} << 0;
        QTest::newRow("null languages") << QByteArray(R"({"languages":null})") << QVariant()
                                        << QStringList() << 0;
        // Of four elements the number and the text are skipped. The empty object still counts as a
        // record with default values, which makes two.
        QTest::newRow("work list skips non-objects")
            << QByteArray(R"({"work_experiences":[1,{"org":"A"},"x",{}]})") << QVariant()
            << QStringList() << 2;
        // A work list of the wrong type reads as empty, unlike languages, where a text in place of
        // the list throws ReadError.
        QTest::newRow("work list not a list") << QByteArray(R"({"work_experiences":{"org":"A"}})")
                                              << QVariant() << QStringList() << 0;
    }
    void readsLenientFieldsWithoutFailing()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QVariant, height);
        QFETCH(QStringList, languages);
        QFETCH(int, works);
        const CvProfile p = CvProfile::fromJson(parse(answer));
        QCOMPARE(p.heightValue().isValid(), height.isValid());
        if (height.isValid())
            QCOMPARE(p.height, height.toLongLong());
        QCOMPARE(p.languages, languages);
        QCOMPARE(p.work_experiences.size(), works);
    }

    void workExperienceDefaultsAndLenientValues()
    {
        // Three records: the first is all defaults, the second mixes null, numeric text, a bad
        // number and a flag as text, and the third has a numeric flag. The year "2010" becomes
        // 2010, while "abc" leaves to_year without a value instead of failing the whole profile.
        const auto p = CvProfile::fromJson(parse(R"({"work_experiences":[
            {},
            {"org":null,"from_year":"2010","to_year":"abc","is_leadership":"TRUE"},
            {"is_leadership":0}]})"));
        QCOMPARE(p.work_experiences.size(), 3);
        QCOMPARE(p.work_experiences[0], WorkExperience{});
        QCOMPARE(p.work_experiences[1].org, QString());
        QCOMPARE(p.work_experiences[1].from_year, 2010);
        QCOMPARE(p.work_experiences[1].to_year, std::nullopt);
        QVERIFY(p.work_experiences[1].is_leadership);
        QVERIFY(!p.work_experiences[2].is_leadership);
    }

    void strictValuesRejectTheAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("phone as number") << QByteArray(R"({"phone":998901234567})");
        QTest::newRow("name as number") << QByteArray(R"({"name":5})");
        QTest::newRow("profile as text") << QByteArray(R"({"profile":"x"})");
        QTest::newRow("profile as list") << QByteArray(R"({"profile":[]})");
        QTest::newRow("languages as text") << QByteArray(R"({"languages":"uz"})");
        QTest::newRow("nested text wrong") << QByteArray(R"({"profile":{"courses":[]}})");
        // One bad org inside one record rejects the whole answer, although an element that is no
        // object at all would just be skipped.
        QTest::newRow("work org as number")
            << QByteArray(R"({"work_experiences":[{"org":1}]})");
    }
    void strictValuesRejectTheAnswer()
    {
        QFETCH(QByteArray, answer);
        QVERIFY_THROWS_EXCEPTION(ReadError, CvProfile::fromJson(parse(answer)));
    }

    // ---- writing ----

    void writesEveryValueInTableOrder()
    {
        // The check goes from JSON to profile, back to JSON and again to profile. Comparing key
        // order separately matters, since equality of the two profiles would not notice members
        // written in another order.
        const CvProfile p = CvProfile::fromJson(parse(kFullProfile));
        const Json::Object body = p.toJson();
        QCOMPARE(keysOf(body), kAllKeysInOrder);
        QCOMPARE(keysOf(body.at("work_experiences").as_array().at(0).as_object()),
                 (QStringList{u"org"_qs, u"position"_qs, u"from_year"_qs, u"to_year"_qs,
                              u"is_leadership"_qs}));
        // Written back and read again, nothing changes.
        QCOMPARE(CvProfile::fromJson(body), p);
    }

    void leavesOutValuesWithoutAValue()
    {
        CvProfile p;
        // Set to something other than the default to show that the status is not written: no
        // profile_status appears in the keys below.
        p.profile_status = ProfileStatus::pending;
        WorkExperience bare;
        WorkExperience partial;
        partial.to_year = 2020;
        p.work_experiences = {bare, partial};
        const Json::Object body = p.toJson();

        // These four members are written even when empty, while the other fields of a default
        // profile are left out. In a work record the same holds for org, position and
        // is_leadership; a year appears only when set, so only the second record has to_year.
        QCOMPARE(keysOf(body),
                 (QStringList{u"name"_qs, u"email"_qs, u"languages"_qs, u"work_experiences"_qs}));
        QCOMPARE(boost::json::serialize(body),
                 std::string(R"({"name":"","email":"","languages":[],"work_experiences":[)"
                             R"({"org":"","position":"","is_leadership":false},)"
                             R"({"org":"","position":"","to_year":2020,"is_leadership":false}]})"));
    }

    // ---- operations ----

    void profileIsFetched()
    {
        ApiFixture f;
        f.server.on("GET", "/api/v1/profile",
                    TestServer::json(R"({"profile":{"name":"Ali"},"profile_status":"approved"})"));
        const CvProfile p = await(f.repository.profile());
        QCOMPARE(f.server.last().target, QByteArray("/api/v1/profile"));
        QCOMPARE(p.name, u"Ali"_qs);
        QCOMPARE(p.profile_status, ProfileStatus::approved);

        // Scripting the same route again replaces the earlier answer. The numeric phone shows that
        // a ReadError raised while reading reaches the caller of the repository.
        f.server.on("GET", "/api/v1/profile", TestServer::json(R"({"phone":1})"));
        failure<ReadError>(f.repository.profile());
    }

    void saveSendsTheProfileAndReadsTheAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("status");
        // An invalid QVariant means no phone. When the answer has a profile it is taken as it is:
        // the phone that was sent is not merged into it, so the first row expects none.
        QTest::addColumn<QVariant>("phone");

        // Empty answers fall back to the body sent, whose status is draft.
        QTest::newRow("answer with profile")
            << QByteArray(R"({"profile":{"name":"Server"},"profile_status":"pending"})")
            << u"Server"_qs << int(ProfileStatus::pending) << QVariant();
        QTest::newRow("empty object") << QByteArray("{}") << u"Sent"_qs
                                      << int(ProfileStatus::draft) << QVariant(u"+998"_qs);
        QTest::newRow("no JSON object") << QByteArray("") << u"Sent"_qs
                                        << int(ProfileStatus::draft) << QVariant(u"+998"_qs);
    }
    void saveSendsTheProfileAndReadsTheAnswer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, name);
        QFETCH(int, status);
        QFETCH(QVariant, phone);

        ApiFixture f;
        f.server.on("PATCH", "/api/v1/profile", TestServer::json(200, answer));
        CvProfile sent;
        sent.name = u"Sent"_qs;
        sent.phone = u"+998"_qs;
        sent.languages = {u"uz"_qs};
        // Approved here and draft in the fallback rows show that the result is read from the body
        // sent, which carries no status, and is not a copy of this argument.
        sent.profile_status = ProfileStatus::approved;

        const CvProfile saved = await(f.repository.saveProfile(sent));
        const auto request = f.server.last();
        QCOMPARE(request.method, QByteArray("PATCH"));
        QVERIFY(request.header("Content-Type").startsWith("application/json"));
        // Only phone joins the four members that are written regardless; work_experiences was not
        // set and still goes out, as an empty list.
        QCOMPARE(f.lastKeys(), (QStringList{u"name"_qs, u"email"_qs, u"phone"_qs, u"languages"_qs,
                                            u"work_experiences"_qs}));
        QCOMPARE(saved.name, name);
        QCOMPARE(int(saved.profile_status), status);
        QCOMPARE(saved.phoneValue(), phone);
    }

    void submitPostsWithoutBody()
    {
        ApiFixture f;
        f.server.on("POST", "/api/v1/profile/submit", TestServer::json(R"({"ok":true})"));
        await(f.repository.submitProfile());
        QCOMPARE(f.server.last().method, QByteArray("POST"));
        QVERIFY(f.server.last().body.isEmpty());

        // The message of a 422 answer must reach the caller as the first error of the
        // ApiException.
        f.server.on("POST", "/api/v1/profile/submit",
                    TestServer::json(422, R"({"message":"Toliq emas"})"));
        const auto e = failure<ApiException>(f.repository.submitProfile());
        QCOMPARE(e.firstError(), u"Toliq emas"_qs);
    }

    void referenceListShapes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QList<qint64>>("ids");

        QTest::newRow("bare list") << QByteArray(R"([{"id":1,"name":"A"},{"id":2,"name":"B"}])")
                                   << QList<qint64>{1, 2};
        QTest::newRow("under data") << QByteArray(R"({"data":[{"id":3},{"id":1}]})")
                                    << QList<qint64>{3, 1};
        QTest::newRow("under sessions") << QByteArray(R"({"sessions":[{"id":5}]})")
                                        << QList<qint64>{5};
        QTest::newRow("null data falls to sessions")
            << QByteArray(R"({"data":null,"sessions":[{"id":6}]})") << QList<qint64>{6};
        // The choice between the two members looks only at whether data is null or absent. An
        // object under data is still chosen, and since it is no list the result is empty; the
        // sessions list is not tried.
        QTest::newRow("data not a list wins over sessions")
            << QByteArray(R"({"data":{"id":1},"sessions":[{"id":6}]})") << QList<qint64>{};
        QTest::newRow("other member") << QByteArray(R"({"items":[{"id":1}]})") << QList<qint64>{};
        // The number 1 and the text "x" are skipped. Of the four objects, the one without an id
        // and the one with id "x" get 0, "7" gives 7 and 8.9 is cut to 8, hence 0, 7, 0, 8.
        QTest::newRow("non-objects skipped, ids lenient")
            << QByteArray(R"({"data":[1,"x",{"name":"no id"},{"id":"7"},{"id":"x"},{"id":8.9}]})")
            << QList<qint64>{0, 7, 0, 8};
    }
    void referenceListShapes()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QList<qint64>, ids);
        ApiFixture f;
        f.server.on("GET", "/api/v1/regions", TestServer::json(answer));
        const QList<NamedRef> refs = await(f.repository.regions());
        QList<qint64> got;
        // Ids are collected and compared on their own because NamedRef equality looks only at them
        // anyway; this way a failure concerns plain numbers.
        for (const NamedRef &r : refs)
            got.append(r.id);
        QCOMPARE(got, ids);
    }

    void referenceListPaths()
    {
        ApiFixture f;
        // The same answer goes to whatever path is asked for, so a wrong path does not fail the
        // call itself; it shows only in the target checks after each one.
        f.server.onAny(TestServer::json(R"([{"id":1,"name":"Toshkent"}])"));

        const auto orgs = await(f.repository.organizations());
        QCOMPARE(f.server.last().target, QByteArray("/api/v1/organizations"));
        QCOMPARE(orgs.first().name, u"Toshkent"_qs);
        await(f.repository.regions());
        QCOMPARE(f.server.last().target, QByteArray("/api/v1/regions"));
        await(f.repository.districts(14));
        QCOMPARE(f.server.last().target, QByteArray("/api/v1/regions/14/districts"));
        await(f.repository.quarters(203));
        QCOMPARE(f.server.last().target, QByteArray("/api/v1/districts/203/quarters"));

        // Unlike the id, which falls back to 0, a name of the wrong type rejects the whole list.
        f.server.onAny(TestServer::json(R"([{"id":1,"name":2}])"));
        failure<ReadError>(f.repository.organizations());
    }

    void namedRefsMatchById()
    {
        // Equality uses the id and ignores the name, so indexOf finds entry 1 although its name is
        // empty. Comparing NamedRef values in a test therefore says nothing about their names.
        const NamedRef a{1, u"Toshkent"_qs};
        QVERIFY(a == (NamedRef{1, u"Tashkent"_qs}));
        QVERIFY(!(a == NamedRef{2, u"Toshkent"_qs}));
        QCOMPARE(QList<NamedRef>({{2, {}}, {1, {}}}).indexOf(a), 1);
    }

    void enhanceSendsGivenInputsInOrder()
    {
        ApiFixture f;
        f.server.on("POST", "/api/v1/ai/enhance-cv",
                    TestServer::json(R"({"achievements":"Yangi yutuqlar"})"));

        CvEnhanceRequest all;
        all.achievements = u"a"_qs;
        all.courses = u"c"_qs;
        all.edu_bachelor_university = u"bu"_qs;
        all.edu_bachelor_specialty = u"bs"_qs;
        all.edu_master_university = u"mu"_qs;
        all.edu_master_specialty = u"ms"_qs;
        all.work_experiences = {u"Muhandis, A"_qs, u"Rahbar, B"_qs};
        const CvEnhancement result = await(f.repository.enhanceCv(all));
        // work_experiences is assigned last above but is sent third, between courses and the
        // education fields: the order is that of the writer, not of assignment.
        QCOMPARE(f.lastKeys(),
                 (QStringList{u"achievements"_qs, u"courses"_qs, u"work_experiences"_qs,
                              u"edu_bachelor_university"_qs, u"edu_bachelor_specialty"_qs,
                              u"edu_master_university"_qs, u"edu_master_specialty"_qs}));
        QCOMPARE(boost::json::serialize(f.lastJson().at("work_experiences")),
                 std::string(R"(["Muhandis, A","Rahbar, B"])"));
        QCOMPARE(result.achievements, u"Yangi yutuqlar"_qs);
        QCOMPARE(result.courses, QString());

        CvEnhanceRequest some;
        some.courses = u"c"_qs;
        some.edu_master_specialty = u"ms"_qs;
        await(f.repository.enhanceCv(some));
        // Inputs that were not given are left out, except for work_experiences, which goes out as
        // an empty list.
        QCOMPARE(boost::json::serialize(f.lastJson()),
                 std::string(R"({"courses":"c","work_experiences":[],"edu_master_specialty":"ms"})"));

        f.server.on("POST", "/api/v1/ai/enhance-cv", TestServer::json(R"({"courses":["x"]})"));
        failure<ReadError>(f.repository.enhanceCv(some));
    }

    void uploadSendsMultipartForm()
    {
        // Declared first and so destroyed last: the server outlives the client and the repository
        // that talk to it.
        FormServer server;
        ApiFixture f;
        ApiClient client(&f.network, server.origin(), [] { return QString(); });
        ApiRepository repository(client, f.tokens);

        // Binary bytes, and a line that looks like a boundary, arrive untouched.
        static const char raw[] = "%PDF-1.4\n\x00\x01\xff binary\r\n--x\r\n";
        // The length is given explicitly because the data has a zero byte after the first line; a
        // constructor that looks for the terminator would keep only "%PDF-1.4\n". The - 1 drops
        // the terminator that the literal adds.
        const QByteArray content(raw, sizeof raw - 1);
        QTemporaryDir dir;
        const QString path = writeFile(dir, u"diplom 2012.pdf"_qs, content);
        QVERIFY(!path.isEmpty());
        // await returns once the call has finished, so the server has recorded the request before
        // the checks below read it.
        await(repository.uploadDocument(u"bachelor_diploma"_qs, path));

        QVERIFY(server.contentType().starts_with("multipart/form-data"));
        const auto parts = server.parts();
        QCOMPARE(parts.size(), size_t(2));
        std::optional<FormServer::Part> type, file;
        // Parts are told apart by name, not by position. Whatever is not called type lands in
        // file, so the name is checked again below.
        for (const auto &part : parts)
            (part.name == "type" ? type : file) = part;
        QVERIFY(type && file);
        QCOMPARE(type->content, std::string("bachelor_diploma"));
        // An empty filename shows that type went out as a plain form field and not as a second
        // file.
        QVERIFY(type->filename.empty());
        QCOMPARE(file->name, std::string("file"));
        QCOMPARE(file->filename, std::string("diplom 2012.pdf"));
        QCOMPARE(QByteArray::fromStdString(file->content), content);

        // This 413 comes from the handler after the body was read, unlike the early refusal tested
        // in oversizedDiploma.
        server.answer(413, R"({"message":"Fayl juda katta"})");
        const auto e = failure<ApiException>(
            repository.uploadDocument(u"phd_diploma"_qs, path));
        QCOMPARE(e.statusCode(), 413);
        QCOMPARE(e.firstError(), u"Fayl juda katta"_qs);
    }

    // A diploma goes out from disk; one past the client's file limit never
    // leaves, and a server that refuses the size before reading the body is
    // heard, not taken for a broken connection.
    void oversizedDiploma_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("serverLimit"); // 0: none
        QTest::addColumn<QByteArray>("serverBody");
        QTest::addColumn<int>("status");         // 0: refused before sending
        QTest::addColumn<QString>("message");
        const qint64 mib = 1024 * 1024;
        // 32 * 1048576 + 1 = 33554433 bytes, one byte past the limit. The mib constant is a
        // qint64, so the sums have the type that the size column requires.
        QTest::newRow("past the client's limit")
            << 32 * mib + 1 << qint64(0) << QByteArray() << 0
            << u"Fayl hajmi 32 MB dan oshmasligi kerak"_qs;
        QTest::newRow("server refuses early, with its text")
            << 24 * mib << mib << QByteArray(R"({"message":"Fayl 1 MB dan katta"})") << 413
            << u"Fayl 1 MB dan katta"_qs;
        // 24 MiB passes the client's limit but exceeds the server's 1 MiB. With no body in the
        // refusal, the message has to come from the client's side.
        QTest::newRow("server refuses early, bare")
            << 24 * mib << mib << QByteArray() << 413 << u"So'rov hajmi juda katta."_qs;
    }
    void oversizedDiploma()
    {
        QFETCH(qint64, size);
        QFETCH(qint64, serverLimit);
        QFETCH(QByteArray, serverBody);
        QFETCH(int, status);
        QFETCH(QString, message);
        FormServer server(size_t(serverLimit), serverBody.toStdString());
        ApiFixture f;
        ApiClient client(&f.network, server.origin(), [] { return QString(); });
        ApiRepository repository(client, f.tokens);
        QTemporaryDir dir;
        const QString path = writeFile(dir, u"diplom.pdf"_qs, "%PDF-1.4\n", size);
        QVERIFY(!path.isEmpty());

        const auto e = failure<ApiException>(repository.uploadDocument(u"bachelor_diploma"_qs, path));
        QCOMPARE(e.firstError(), message);
        // Without a status the exception arose before any answer, and the request count proves
        // that nothing reached the server's handler.
        if (status == 0) {
            QVERIFY(!e.statusCode());
            QCOMPARE(server.requests(), 0);
        } else {
            QCOMPARE(e.statusCode(), status);
        }
    }

    void unreadableDiplomaIsNotSent()
    {
        FormServer server;
        ApiFixture f;
        ApiClient client(&f.network, server.origin(), [] { return QString(); });
        ApiRepository repository(client, f.tokens);
        QTemporaryDir dir;
        // Two ways of being unreadable: a file that does not exist, and a directory, which exists
        // but cannot be opened as a file. Both must fail locally with the same message.
        for (const QString &path : {dir.filePath(u"yoq.pdf"_qs), dir.path()}) {
            const auto e = failure<ApiException>(repository.uploadDocument(u"phd_diploma"_qs, path));
            QCOMPARE(e.firstError(), u"Faylni o'qib bo'lmadi"_qs);
            QVERIFY(!e.statusCode());
        }
        QCOMPARE(server.requests(), 0);
    }
};

// The network calls need an application object and its event loop, which this macro creates before
// it runs the tests.
QTEST_MAIN(ProfileTest)
#include "tst_profile.moc"
