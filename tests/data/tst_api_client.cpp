/*
 * Checks how the API client turns HTTP answers, broken connections and odd input into JSON
 * objects, bytes or typed exceptions. A typical test scripts an answer on a local server, makes
 * one client call, drives the pending result to its end with await or failure, then compares the
 * result or the request the server recorded. Connection faults are made with a port nobody listens
 * on or a raw TCP server that stays silent or hangs up. Servers, clients and token stores are
 * local to each test, but the reach flag is one shared instance that outlives them. A token must
 * be saved, and the save awaited, before the request that is meant to carry it.
 */
#include "ApiFixture.h"
#include "RawTcpServer.h"

#include "data/api/Api.h"
#include "data/api/ServerReach.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTest>

using TestAwait::await;
using TestAwait::failure;

namespace {

// Joins the keys in the order the object holds them, which for a freshly parsed boost object is
// the order of the text, so {"b":1,"a":2} gives "b,a". An object without keys gives an empty
// string. The key's length is passed along because a string view carries its own size.
QString keysOf(const boost::json::object &o)
{
    QStringList keys;
    for (const auto &m : o)
        keys.append(QString::fromUtf8(m.key().data(), qsizetype(m.key().size())));
    return keys.join(u',');
}

} // namespace

// Qt Test finds the tests through the meta-object, so a new one has to be a private slot. A slot
// ending in _data runs first and fills the table, then its partner runs once per row.
class ApiClientTest : public QObject
{
    Q_OBJECT

private slots:
    void errorAnswers_data()
    {
        // The column names must match the QFETCH names in errorAnswers, and each row must stream
        // its values in this order with exactly these types, which is why bodies are wrapped in
        // QByteArray.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("firstError");
        QTest::addColumn<int>("fieldCount");

        // The error kind travels as a plain int, and errorAnswers converts the actual kind the
        // same way before comparing.
        const auto k = [](ApiErrorKind kind) { return int(kind); };
        const QByteArray json = "application/json";
        // With no message in the body, the text depends on the status, and firstError falls back
        // to that same text when there are no field errors.
        QTest::newRow("401 default") << 401 << QByteArray() << json << k(ApiErrorKind::unauthorized)
                                     << u"Avtorizatsiya talab qilinadi."_qs
                                     << u"Avtorizatsiya talab qilinadi."_qs << 0;
        QTest::newRow("403") << 403 << QByteArray("{}") << json << k(ApiErrorKind::forbidden)
                             << u"Ruxsat yo'q."_qs << u"Ruxsat yo'q."_qs << 0;
        QTest::newRow("404") << 404 << QByteArray("{}") << json << k(ApiErrorKind::notFound)
                             << u"Topilmadi."_qs << u"Topilmadi."_qs << 0;
        QTest::newRow("409") << 409 << QByteArray("{}") << json << k(ApiErrorKind::conflict)
                             << u"Takroriy amal."_qs << u"Takroriy amal."_qs << 0;
        QTest::newRow("413 default") << 413 << QByteArray() << json << k(ApiErrorKind::unknown)
                                     << u"So'rov hajmi juda katta."_qs
                                     << u"So'rov hajmi juda katta."_qs << 0;
        // Only entries whose value is a list count as field errors: "login" is kept and "x", a
        // bare string, is dropped, leaving a count of 1.
        QTest::newRow("422 own message, text entry skipped")
            << 422 << QByteArray(R"({"message":"Xato","errors":{"login":["Login band"],"x":"matn"}})")
            << json << k(ApiErrorKind::validation) << u"Xato"_qs << u"Login band"_qs << 1;
        // The "general" entry takes precedence for firstError even though "login" comes first in
        // the body. Of its two messages the first, "Umumiy", is used, and both fields still count.
        QTest::newRow("422 general wins")
            << 422
            << QByteArray(R"({"message":"M","errors":{"login":["L"],"general":["Umumiy","Ikkinchi"]}})")
            << json << k(ApiErrorKind::validation) << u"M"_qs << u"Umumiy"_qs << 2;
        // An empty list is still a field, so the count is 2. firstError does not move on to "B" in
        // the next field; it falls back to the message "M".
        QTest::newRow("422 first list empty")
            << 422 << QByteArray(R"({"message":"M","errors":{"a":[],"b":["B"]}})") << json
            << k(ApiErrorKind::validation) << u"M"_qs << u"M"_qs << 2;
        // Elements of an error list that are not strings are turned into text, so 5 becomes "5".
        // The missing message is filled from the default for 422.
        QTest::newRow("422 non-text elements")
            << 422 << QByteArray(R"({"errors":{"a":[5,true]}})") << json
            << k(ApiErrorKind::validation) << u"Ma'lumotlar noto'g'ri."_qs << u"5"_qs << 1;
        QTest::newRow("422 empty message kept")
            << 422 << QByteArray(R"({"message":""})") << json << k(ApiErrorKind::validation)
            << QString() << QString() << 0;
        // This status has its own kind but no text of its own, so callers must tell it apart by
        // kind and not by message.
        QTest::newRow("423 without message")
            << 423 << QByteArray("{}") << json << k(ApiErrorKind::passwordChangeRequired)
            << u"Xatolik yuz berdi."_qs << u"Xatolik yuz berdi."_qs << 0;
        QTest::newRow("429") << 429 << QByteArray() << json << k(ApiErrorKind::tooManyRequests)
                             << u"So'rovlar juda ko'p. Birozdan so'ng urining."_qs
                             << u"So'rovlar juda ko'p. Birozdan so'ng urining."_qs << 0;
        QTest::newRow("500 own message")
            << 500 << QByteArray(R"({"message":"Server yiqildi"})") << json
            << k(ApiErrorKind::unknown) << u"Server yiqildi"_qs << u"Server yiqildi"_qs << 0;
        // The kind comes from the status alone, so a body that is not JSON only costs the message,
        // and "oops" never reaches the user.
        QTest::newRow("500 plain text")
            << 500 << QByteArray("oops") << QByteArray("text/plain") << k(ApiErrorKind::unknown)
            << u"Xatolik yuz berdi."_qs << u"Xatolik yuz berdi."_qs << 0;
        QTest::newRow("503") << 503 << QByteArray() << json << k(ApiErrorKind::serviceUnavailable)
                             << u"Xizmat vaqtincha ishlamayapti."_qs
                             << u"Xizmat vaqtincha ishlamayapti."_qs << 0;
        QTest::newRow("400") << 400 << QByteArray("[]") << json << k(ApiErrorKind::unknown)
                             << u"Xatolik yuz berdi."_qs << u"Xatolik yuz berdi."_qs << 0;
        // A message that is not a string is ignored, unlike the numbers inside an error list, and
        // the default for 404 takes its place.
        QTest::newRow("message not text") << 404 << QByteArray(R"({"message":5})") << json
                                          << k(ApiErrorKind::notFound) << u"Topilmadi."_qs
                                          << u"Topilmadi."_qs << 0;
        // The content type decides whether the body is parsed. This one is valid JSON, but it is
        // labelled text/html, so its "X" is not used.
        QTest::newRow("json not labelled")
            << 422 << QByteArray(R"({"message":"X"})") << QByteArray("text/html")
            << k(ApiErrorKind::validation) << u"Ma'lumotlar noto'g'ri."_qs
            << u"Ma'lumotlar noto'g'ri."_qs << 0;
    }
    void errorAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(QString, firstError);
        QFETCH(int, fieldCount);

        ApiFixture f;
        f.server.onAny({status, body, contentType});
        const auto e = failure<ApiException>(f.client.getJson(QStringLiteral("/x")));
        QCOMPARE(int(e.kind()), kind);
        QCOMPARE(e.message(), message);
        QCOMPARE(e.statusCode(), std::optional<int>(status));
        QCOMPARE(e.firstError(), firstError);
        QCOMPARE(e.fieldErrors().size(), fieldCount);
    }

    void fieldErrorsKeepServerOrder()
    {
        ApiFixture f;
        // The fields are deliberately out of alphabetical order: a sorted container would yield a,
        // m, z and fail the comparison below.
        f.server.onAny(TestServer::json(422, R"({"errors":{"z":["1"],"a":["2","3"],"m":["4"]}})"));
        const auto e = failure<ApiException>(f.client.postJson(QStringLiteral("/x")));
        QStringList fields;
        for (const auto &[field, messages] : e.fieldErrors())
            fields.append(field);
        QCOMPARE(fields, QStringList({"z", "a", "m"}));
        // Field errors are a sequence of pairs, so index 1 is the second field sent, "a", with
        // both of its messages in order.
        QCOMPARE(e.fieldErrors()[1].second, QStringList({"2", "3"}));
    }

    void textForm()
    {
        QCOMPARE(ApiException(ApiErrorKind::validation, u"Xato"_qs, 422).toString(),
                 u"ApiException(ApiErrorKind.validation, 422): Xato"_qs);
        // A network error has no status code, and the text form shows that as null where the first
        // case shows 422.
        QCOMPARE(ApiException::network().toString(),
                 u"ApiException(ApiErrorKind.network, null): Internet aloqasi yo'q yoki server javob bermadi."_qs);
    }

    void successShapes_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QString>("keys");
        const QByteArray json = "application/json";
        QTest::newRow("object unchanged") << 200 << QByteArray(R"({"b":1,"a":2})") << json << u"b,a"_qs;
        // Callers get an object in every one of these cases: a top-level array is wrapped under
        // "data", while an empty body, a bare number or plain text gives an object with no keys.
        QTest::newRow("array under data") << 200 << QByteArray("[1,2]") << json << u"data"_qs;
        QTest::newRow("empty body") << 204 << QByteArray() << json << QString();
        QTest::newRow("number") << 200 << QByteArray("5") << json << QString();
        QTest::newRow("plain text") << 200 << QByteArray("ok") << QByteArray("text/plain") << QString();
        // Parameters after the media type must not stop the body from being parsed, and the next
        // row asks the same for types with a +json suffix.
        QTest::newRow("json with charset") << 201 << QByteArray(R"({"a":1})")
                                           << QByteArray("application/json; charset=utf-8") << u"a"_qs;
        QTest::newRow("vendor json") << 200 << QByteArray(R"({"a":1})")
                                     << QByteArray("application/problem+json") << u"a"_qs;
    }
    void successShapes()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(QString, keys);
        ApiFixture f;
        f.server.onAny({status, body, contentType});
        const auto answer = await(f.client.getJson(QStringLiteral("/x")));
        QCOMPARE(keysOf(answer), keys);
        // The key alone would not show that the array survived the wrapping, so its two elements
        // are counted as well.
        if (keys == u"data")
            QCOMPARE(answer.at("data").as_array().size(), size_t(2));
    }

    void requestsCarryHeadersAndBody()
    {
        ApiFixture f;
        f.server.onAny(TestServer::json("{}"));
        // The save has to finish before the request is made, or the Authorization header checked
        // below could be missing.
        await(f.tokens.save(u"tok-1"_qs, std::nullopt));
        boost::json::object body;
        body["z"] = 1;
        body["a"] = "ikki";
        await(f.client.patchJson(QStringLiteral("/profile"), body));
        const auto seen = f.server.last();
        QCOMPARE(seen.method, QByteArray("PATCH"));
        // Callers pass paths without the /api/v1 prefix; the client puts it in front.
        QCOMPARE(seen.target, QByteArray("/api/v1/profile"));
        QCOMPARE(seen.header("Accept"), QByteArray("application/json"));
        QCOMPARE(seen.header("Authorization"), QByteArray("Bearer tok-1"));
        // Only the start is compared, which leaves room for a charset parameter.
        QVERIFY(seen.header("Content-Type").startsWith("application/json"));
        // The bytes are compared exactly, so the body must be written without spaces and with "z"
        // before "a", the order of insertion.
        QCOMPARE(seen.body, QByteArray(R"({"z":1,"a":"ikki"})"));
    }

    void methodsAndEmptyBodies_data()
    {
        // The number picks the client call in the switch of the test, where 3 falls to the default
        // branch.
        QTest::addColumn<int>("call");
        QTest::addColumn<QByteArray>("method");
        QTest::newRow("get") << 0 << QByteArray("GET");
        QTest::newRow("post without body") << 1 << QByteArray("POST");
        QTest::newRow("put") << 2 << QByteArray("PUT");
        QTest::newRow("delete") << 3 << QByteArray("DELETE");
    }
    void methodsAndEmptyBodies()
    {
        QFETCH(int, call);
        QFETCH(QByteArray, method);
        ApiFixture f;
        f.server.onAny(TestServer::json("{}"));
        const QString path = QStringLiteral("/p");
        switch (call) {
        case 0: await(f.client.getJson(path)); break;
        case 1: await(f.client.postJson(path)); break;
        case 2: await(f.client.putJson(path, {{"k", 1}})); break;
        default: await(f.client.deleteJson(path)); break;
        }
        QCOMPARE(f.server.last().method, method);
        // PUT is the one call here that sends a body. The others must send neither a body nor a
        // Content-Type header describing one.
        if (call != 2) {
            QVERIFY(f.server.last().body.isEmpty());
            QVERIFY(!f.server.last().hasHeader("Content-Type"));
        }
    }

    void queryParameters()
    {
        ApiFixture f;
        f.server.onAny(TestServer::json("{}"));
        QUrlQuery query;
        // The value holds a space and an ampersand on purpose. Sent unescaped, the ampersand would
        // end q and start a second parameter, so it has to arrive as %26, and the space as %20.
        query.addQueryItem(u"q"_qs, u"a b&c"_qs);
        await(f.client.getJson(QStringLiteral("/search"), query));
        QCOMPARE(f.server.last().path, QByteArray("/api/v1/search"));
        QVERIFY(f.server.last().target.contains("q=a%20b%26c"));
    }

    void noAuthorizationWithoutToken()
    {
        ApiFixture f;
        f.server.onAny(TestServer::json("{}"));
        await(f.client.getJson(QStringLiteral("/a")));
        QVERIFY(!f.server.last().hasHeader("Authorization"));
        // Saving an empty token must count as having none; otherwise the client would send a bare
        // "Bearer" with nothing after it.
        await(f.tokens.save(QString(), std::nullopt));
        QVERIFY(!f.tokens.hasToken());
        await(f.client.getJson(QStringLiteral("/a")));
        QVERIFY(!f.server.last().hasHeader("Authorization"));
    }

    void unauthorizedKeepsTheToken()
    {
        ApiFixture f;
        f.server.onAny(TestServer::json(401, "{}"));
        await(f.tokens.save(u"kept"_qs, std::nullopt));
        QCOMPARE(failure<ApiException>(f.client.getJson(QStringLiteral("/me"))).kind(),
                 ApiErrorKind::unauthorized);
        // A 401 is only reported to the caller, and dropping the token is not the client's job.
        // The second request shows that the token is still sent and not merely still stored.
        QCOMPARE(f.tokens.token(), u"kept"_qs);
        (void)failure<ApiException>(f.client.getJson(QStringLiteral("/me")));
        QCOMPARE(f.server.last().header("Authorization"), QByteArray("Bearer kept"));
    }

    void refusedConnectionIsNetwork()
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        // Listening without a port number lets the system pick a free one. The port is read before
        // close, since a closed server reports 0, and a connection to it is then refused at once.
        const quint16 port = probe.serverPort();
        probe.close();
        QNetworkAccessManager network;
        ApiClient client(&network, QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)), {});
        const auto e = failure<ApiException>(client.getJson(QStringLiteral("/x")));
        QCOMPARE(e.kind(), ApiErrorKind::network);
        QCOMPARE(e.message(), u"Internet aloqasi yo'q yoki server javob bermadi."_qs);
        // No HTTP answer arrived, so there is no status to report; callers must check the optional
        // before reading it.
        QVERIFY(!e.statusCode());
        QVERIFY(e.fieldErrors().isEmpty());
    }

    // Any answer, an error status included, means the server was reached;
    // a refused connection or a silent server means it was not.
    void serverReachFollowsTheLastRequest()
    {
        ApiFixture f;
        // The flag is shared by the three clients used here. The expected value flips at every
        // step (true, false, true, false), so from the second check on, a flag that was not
        // updated fails the test.
        ServerReach &reach = ServerReach::instance();
        f.server.onAny(TestServer::json(500, "{}"));
        (void)failure<ApiException>(f.client.getJson(QStringLiteral("/x")));
        QVERIFY(reach.reached());

        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        QNetworkAccessManager network;
        ApiClient refused(&network, QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)), {});
        (void)failure<ApiException>(refused.getJson(QStringLiteral("/x")));
        QVERIFY(!reach.reached());

        // Sets the flag back to true, so that the silent server below has something to change.
        f.server.onAny(TestServer::json(200, R"({"data":{}})"));
        await(f.client.getJson(QStringLiteral("/x")));
        QVERIFY(reach.reached());

        RawTcpServer silent(RawTcpServer::Mode::Silent);
        ApiClient unanswered(&network, silent.origin(), {},
                             {std::chrono::seconds(10), std::chrono::milliseconds(300)});
        (void)failure<ApiException>(unanswered.getJson(QStringLiteral("/x")));
        QVERIFY(!reach.reached());
    }

    void silentServerHitsTheReceiveTimeout()
    {
        RawTcpServer silent(RawTcpServer::Mode::Silent);
        QNetworkAccessManager network;
        // The first limit covers connecting and the second covers waiting for data. With 10 s and
        // 300 ms, an end well before 5 s can only come from the second.
        ApiClient client(&network, silent.origin(), {},
                         {std::chrono::seconds(10), std::chrono::milliseconds(300)});
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(failure<ApiException>(client.getJson(QStringLiteral("/x"))).kind(),
                 ApiErrorKind::network);
        // Shows that the connection was up and the request sent, so the time was spent waiting for
        // the answer.
        QVERIFY(silent.received().startsWith("GET /api/v1/x"));
        QVERIFY2(clock.elapsed() < 5000, "the receive timer, not the connect timer, fired");
    }

    void unansweredHandshakeHitsTheConnectTimeout()
    {
        // The peer accepts the connection but never speaks TLS.
        RawTcpServer silent(RawTcpServer::Mode::Silent);
        QNetworkAccessManager network;
        // The limits are swapped compared with the receive test. The TCP connection succeeds, so
        // ending after about 300 ms requires the connect limit to cover the TLS handshake too.
        ApiClient client(&network, silent.origin(QStringLiteral("https")), {},
                         {std::chrono::milliseconds(300), std::chrono::seconds(10)});
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(failure<ApiException>(client.getJson(QStringLiteral("/x"))).kind(),
                 ApiErrorKind::network);
        QVERIFY2(clock.elapsed() < 5000, "the connect timer fired");
    }

    // The app keeps one manager for the run, but one deleted mid-request
    // deletes its replies: the wait ends as a server not reached, and the
    // reply's timers fire into nothing.
    void managerDeletedMidRequestEndsTheWait()
    {
        RawTcpServer silent(RawTcpServer::Mode::Silent);
        // Held by pointer so that it can be destroyed while the client still exists. The client
        // was given the raw pointer and must not start another request after the reset.
        auto network = std::make_unique<QNetworkAccessManager>();
        ApiClient client(network.get(), silent.origin(), {},
                         {std::chrono::seconds(1), std::chrono::seconds(1)});
        auto answer = client.getJson(QStringLiteral("/x"));
        // The request starts before anyone awaits it. Waiting until the server has seen it ensures
        // that a reply is in flight when the manager goes away.
        QTRY_VERIFY(silent.received().startsWith("GET /api/v1/x"));
        network.reset();
        QCOMPARE(failure<ApiException>(std::move(answer)).kind(), ApiErrorKind::network);
        // Runs the event loop past both 1 s limits while the test is still alive, so a timer that
        // touched the deleted reply would do so here.
        QTest::qWait(1500);
    }

    void closedConnectionIsNetwork()
    {
        // Unlike a refused connection, this one is established and then dropped without an answer;
        // callers see the same kind for both.
        RawTcpServer closing(RawTcpServer::Mode::CloseOnRequest);
        QNetworkAccessManager network;
        ApiClient client(&network, closing.origin(), {});
        QCOMPARE(failure<ApiException>(client.postJson(QStringLiteral("/x"))).kind(),
                 ApiErrorKind::network);
    }

    void slowButSteadyAnswerIsNotCutOff()
    {
        ApiFixture f({std::chrono::seconds(5), std::chrono::milliseconds(800)});
        // The server's 300 ms stays below the client's 800 ms receive limit, so the answer must
        // come through whole.
        f.server.onAny({200, R"({"ok":true})", "application/json", {}, std::chrono::milliseconds(300)});
        QVERIFY(await(f.client.getJson(QStringLiteral("/slow"))).contains("ok"));
    }

    void crossOriginRedirectIsNotFollowed()
    {
        ApiFixture f;
        TestServer other;
        other.onAny(TestServer::json(R"({"stolen":true})"));
        // The second server listens on another port, which already makes it a different origin, so
        // the Location has to be a full URL.
        const QByteArray elsewhere = other.origin().toString().toUtf8() + "/api/v1/x";
        f.server.on("GET", "/api/v1/x", {302, {}, {}, {{"Location", elsewhere}}});
        await(f.tokens.save(u"secret"_qs, std::nullopt));
        const auto e = failure<ApiException>(f.client.getJson(QStringLiteral("/x")));
        // The unfollowed 302 surfaces as an error of unknown kind. The zero count below shows that
        // no request, and so no saved token, reached the other server.
        QCOMPARE(e.kind(), ApiErrorKind::unknown);
        QCOMPARE(other.count(), 0);
    }

    void sameOriginRedirectIsFollowed()
    {
        ApiFixture f;
        // A Location without a host is resolved against the request's own URL and therefore stays
        // on the same origin.
        f.server.on("GET", "/api/v1/old", {301, {}, {}, {{"Location", "/api/v1/new"}}});
        f.server.on("GET", "/api/v1/new", TestServer::json(R"({"here":1})"));
        QVERIFY(await(f.client.getJson(QStringLiteral("/old"))).contains("here"));
    }

    void idsBecomeOneSegment_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("plain") << u"17"_qs << QByteArray("/api/v1/notifications/17/read");
        // An id is data and not a piece of path, so its slash must arrive as %2F; a plain one
        // would split the id into two segments and address another route.
        QTest::newRow("slash") << u"a/b"_qs << QByteArray("/api/v1/notifications/a%2Fb/read");
        QTest::newRow("query") << u"a?b=1"_qs << QByteArray("/api/v1/notifications/a%3Fb%3D1/read");
        // The dots may stay as they are because the encoded slash keeps them part of a longer
        // segment, "..%2Fx", which is not a step up.
        QTest::newRow("dots inside") << u"../x"_qs << QByteArray("/api/v1/notifications/..%2Fx/read");
        // An unescaped hash would start the fragment, which is never sent to the server, and the
        // rest of the path would be lost with it.
        QTest::newRow("hash and space") << u"a #b"_qs << QByteArray("/api/v1/notifications/a%20%23b/read");
    }
    void idsBecomeOneSegment()
    {
        QFETCH(QString, id);
        QFETCH(QByteArray, target);
        ApiFixture f;
        f.server.onAny(TestServer::json("{}"));
        await(f.client.postJson(Api::notificationRead(id)));
        // The raw target is compared because a decoded path would hide whether the escaping took
        // place.
        QCOMPARE(f.server.last().target, target);
    }

    void idsThatMoveThePathAreRefused()
    {
        // Escaping cannot help with these ids: dots are not reserved characters, and "." and ".."
        // are removed when a URL is normalised, while an empty id leaves no segment at all. The
        // exception comes from building the path, before any request exists.
        for (const QString &id : {QString(), u"."_qs, u".."_qs})
            QVERIFY_THROWS_EXCEPTION(ReadError, Api::authSession(id));
    }

    void bytes()
    {
        ApiFixture f;
        // The explicit length is needed because the data contains a zero byte, where a plain C
        // string would end: 8 characters, the newline and 3 binary bytes make 12.
        const QByteArray pdf("%PDF-1.4\n\x00\x01\xff", 12);
        f.server.on("GET", "/api/v1/file", {200, pdf, "application/pdf"});
        f.server.on("GET", "/api/v1/empty", {200, {}, "application/pdf"});
        f.server.on("GET", "/api/v1/missing", TestServer::json(404, "{\"message\":\"Yo'q\"}"));
        QCOMPARE(await(f.client.getBytes(QStringLiteral("/file"))), pdf);
        QVERIFY(await(f.client.getBytes(QStringLiteral("/empty"))).isEmpty());
        // Failed downloads go through the same error handling as JSON calls, so the message is
        // still read from the JSON body although the caller asked for bytes.
        const auto e = failure<ApiException>(f.client.getBytes(QStringLiteral("/missing")));
        QCOMPARE(e.kind(), ApiErrorKind::notFound);
        QCOMPARE(e.message(), u"Yo'q"_qs);
    }

    void concurrentRequestsCompleteIndependently()
    {
        ApiFixture f;
        f.server.on("GET", "/api/v1/slow", {200, R"({"n":1})", "application/json", {}, std::chrono::milliseconds(200)});
        f.server.on("GET", "/api/v1/fast", TestServer::json(R"({"n":2})"));
        // Both requests are started before either is awaited. The later one is awaited first, and
        // the differing values of n show that neither call gets the other's answer.
        auto slow = f.client.getJson(QStringLiteral("/slow"));
        auto fast = f.client.getJson(QStringLiteral("/fast"));
        QCOMPARE(await(std::move(fast)).at("n").as_int64(), 2);
        QCOMPARE(await(std::move(slow)).at("n").as_int64(), 1);
    }
};

// Provides an application object and event loop without a GUI, which the network classes need. The
// include after it brings in the generated meta-object code, required because the Q_OBJECT class
// is defined in a source file.
QTEST_GUILESS_MAIN(ApiClientTest)
#include "tst_api_client.moc"
