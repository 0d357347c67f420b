/*
 * Runs the account operations of the repository against a local HTTP server and checks both
 * directions: what goes out, and how answers turn into values or errors. A fixture built in each
 * such test joins the server, the client, the token store, the settings and the credential store,
 * so one call can be followed through all of them. Much of it follows the token: sign-in saves it,
 * later requests carry it, and sign-out or a refusal drops it. await() runs a task to its result,
 * while failure() expects the named exception. The reader tests parse JSON directly and need no
 * server.
 */
#include "ApiFixture.h"
#include "RawTcpServer.h"

#include <QTest>

using TestAwait::await;
using TestAwait::failure;

namespace {

// The unread count is sent as text on purpose of the check below: the reader has to turn "7" into
// the number 7. The avatar is an explicit null, which must read as unset.
const QByteArray kUser = R"({"id":7,"name":"Dilnoza Karimova","email":"d@example.uz","phone":"+998901234567",
 "position":"Bosh mutaxassis","organization":{"id":3,"name":"Bosh boshqarma"},
 "profile_status":"approved","password_change_required":false,
 "face_id":{"registered":true,"registered_at":"2026-11-01T09:00:00Z"},
 "avatar_url":null,"unread_notifications":"7","username":"dilnoza","read_only":false})";

// Parses with an explicit length, so the bytes need no terminator. Whatever fromJson() throws
// passes through to the caller, which unreadableUsers relies on.
AuthUser readUser(const QByteArray &json)
{
    return AuthUser::fromJson(
        boost::json::parse(std::string_view(json.constData(), size_t(json.size()))).as_object());
}

} // namespace

class AccountTest : public QObject
{
    Q_OBJECT

private slots:
    void userReader()
    {
        const AuthUser user = readUser(kUser);
        QCOMPARE(user.name, u"Dilnoza Karimova"_qs);
        QCOMPARE(user.phone, std::optional<QString>(u"+998901234567"_qs));
        QCOMPARE(user.organization->name, u"Bosh boshqarma"_qs);
        QCOMPARE(user.profile_status, ProfileStatus::approved);
        QVERIFY(user.face_id.registered);
        QVERIFY(!user.avatar_url);
        QCOMPARE(user.unread_notifications, 7);
    }

    void userDefaults()
    {
        // An organization that is not an object counts as absent. One that is an object without an
        // id is an error instead, as unreadableUsers shows.
        const AuthUser user = readUser(R"({"id":1,"organization":"text is ignored"})");
        QCOMPARE(user.name, QString());
        QVERIFY(!user.organization);
        QCOMPARE(user.profile_status, ProfileStatus::draft);
        QVERIFY(!user.face_id.registered);
        QCOMPARE(user.unread_notifications, 0);
    }

    void profileStatusIsExact_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("status");
        QTest::newRow("pending") << u"pending"_qs << int(ProfileStatus::pending);
        QTest::newRow("rejected") << u"rejected"_qs << int(ProfileStatus::rejected);
        // The match is case-sensitive. A status that is unknown, differently written or missing
        // becomes draft and raises no error.
        QTest::newRow("capital A") << u"Approved"_qs << int(ProfileStatus::draft);
        QTest::newRow("unknown") << u"archived"_qs << int(ProfileStatus::draft);
    }
    void profileStatusIsExact()
    {
        QFETCH(QString, text);
        QFETCH(int, status);
        QCOMPARE(int(profileStatusFrom(text)), status);
        QCOMPARE(int(profileStatusFrom(std::nullopt)), int(ProfileStatus::draft));
    }

    void unreadableUsers_data()
    {
        QTest::addColumn<QByteArray>("json");
        // Each row breaks one field. A missing field has a default except for the id, but a
        // present field of the wrong type is refused: neither 1 nor "no" passes for a flag.
        QTest::newRow("no id") << QByteArray(R"({"name":"x"})");
        // The id must be a JSON number, unlike unread_notifications, which may also come as text.
        QTest::newRow("text id") << QByteArray(R"({"id":"7"})");
        QTest::newRow("numeric name") << QByteArray(R"({"id":1,"name":5})");
        QTest::newRow("flag as number") << QByteArray(R"({"id":1,"password_change_required":1})");
        QTest::newRow("organization without id") << QByteArray(R"({"id":1,"organization":{"name":"x"}})");
        QTest::newRow("username not text") << QByteArray(R"({"id":1,"username":3})");
        QTest::newRow("two_factor not flag") << QByteArray(R"({"id":1,"two_factor_enabled":"no"})");
    }
    void unreadableUsers()
    {
        QFETCH(QByteArray, json);
        QVERIFY_THROWS_EXCEPTION(ReadError, readUser(json));
    }

    void deviceSessionReader()
    {
        // Of the four entries the bare 5 is skipped, as it is no object, while the empty object is
        // kept. That leaves three sessions.
        const auto o = boost::json::parse(
            R"({"sessions":[{"id":12,"current":true},{"id":"ab","device_name":"Noutbuk","last_used_at":"bugun"},5,{}]})").as_object();
        const auto sessions = Json::list(o, "sessions", &DeviceSession::fromJson);
        QCOMPARE(sessions.size(), 3);
        // Session ids are kept as text, so the number 12 becomes "12".
        QCOMPARE(sessions[0].id, u"12"_qs);
        QCOMPARE(sessions[0].device_name, u"Qurilma"_qs);
        QVERIFY(sessions[0].current);
        QCOMPARE(sessions[1].device_name, u"Noutbuk"_qs);
        // An entry without an id is not refused; its id becomes the text "null".
        QCOMPARE(sessions[2].id, u"null"_qs);
    }

    void loginSendsBodyAndSavesToken()
    {
        ApiFixture f;
        f.server.on("POST", "/api/v1/auth/login",
                    TestServer::json(R"({"token":"t-1","expires_at":"2027-01-01","user":)" + kUser + "}"));
        f.server.on("GET", "/api/v1/auth/me", TestServer::json(R"({"user":)" + kUser + "}"));
        // The spaces around the login and inside the password have to reach the server unchanged,
        // as the body checks below confirm.
        const AuthUser user = await(f.repository.login(u" demo "_qs, u" p w "_qs));
        QCOMPARE(user.email, u"d@example.uz"_qs);
        QCOMPARE(f.server.last().method, QByteArray("POST"));
        QCOMPARE(f.lastKeys(), QStringList({"login", "password", "device_name"}));
        const auto body = f.lastJson().as_object();
        QCOMPARE(body.at("login").as_string(), " demo ");
        QCOMPARE(body.at("password").as_string(), " p w ");
        QCOMPARE(body.at("device_name").as_string(), "Zelvaro mobil");
        // The token ends up in memory and in the credential store, while the settings hold only
        // its expiry.
        QCOMPARE(f.tokens.token(), u"t-1"_qs);
        QCOMPARE(f.credentials->secret, std::optional<QString>(u"t-1"_qs));
        QCOMPARE(f.settings->value("zv_token_expires_at").toString(), u"2027-01-01"_qs);
        QVERIFY(!f.settings->contains("zv_token"));

        // A second request shows that the saved token is picked up from then on without being
        // passed in.
        await(f.repository.me());
        QCOMPARE(f.server.last().header("Authorization"), QByteArray("Bearer t-1"));
    }

    void laterLoginWithoutExpiryKeepsTheOldExpiry()
    {
        ApiFixture f;
        f.server.on("POST", "/api/v1/auth/oneid",
                    TestServer::json(R"({"token":"t-2","user":)" + kUser + "}"));
        // An expiry from an earlier sign-in. The answer above has no expires_at, and a missing one
        // leaves the stored value alone where a new one would replace it.
        f.settings->setValue("zv_token_expires_at", "old");
        await(f.repository.loginOneId(u"123456"_qs));
        QCOMPARE(f.lastKeys(), QStringList({"code", "device_name"}));
        QCOMPARE(f.tokens.token(), u"t-2"_qs);
        QCOMPARE(f.settings->value("zv_token_expires_at").toString(), u"old"_qs);
    }

    void tokenIsSavedBeforeTheUserIsRead()
    {
        ApiFixture f;
        // The token is readable but the flag in the user is not, so the sign-in fails halfway
        // through its answer.
        f.server.on("POST", "/api/v1/auth/login",
                    TestServer::json(R"({"token":"t-3","user":{"id":1,"password_change_required":1}})"));
        (void)failure<ReadError>(f.repository.login(u"a"_qs, u"b"_qs));
        // The sign-in reported an error, yet the token is already stored, because it is saved
        // before the user is read.
        QCOMPARE(f.tokens.token(), u"t-3"_qs);
    }

    void unreadableSignInAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("no token") << QByteArray(R"({"user":{"id":1}})");
        QTest::newRow("numeric token") << QByteArray(R"({"token":5,"user":{"id":1}})");
        QTest::newRow("no user") << QByteArray(R"({"token":"t"})");
        // The expiry may be missing, but when it is there it has to be text.
        QTest::newRow("expiry not text") << QByteArray(R"({"token":"t","expires_at":1,"user":{"id":1}})");
    }
    void unreadableSignInAnswers()
    {
        QFETCH(QByteArray, answer);
        ApiFixture f;
        f.server.onAny(TestServer::json(answer));
        (void)failure<ReadError>(f.repository.login(u"a"_qs, u"b"_qs));
    }

    void emptyTokenIsStoredButSendsNoHeader()
    {
        ApiFixture f;
        // An empty token is still text, so the sign-in itself succeeds.
        f.server.on("POST", "/api/v1/auth/login", TestServer::json(R"({"token":"","user":{"id":1}})"));
        f.server.on("GET", "/api/v1/auth/me", TestServer::json(R"({"user":{"id":1}})"));
        await(f.repository.login(u"a"_qs, u"b"_qs));
        // An empty token counts as having none, and the next request therefore goes out without
        // the header.
        QVERIFY(!f.tokens.hasToken());
        await(f.repository.me());
        QVERIFY(!f.server.last().hasHeader("Authorization"));
    }

    void meWithoutUserIsAReadingError()
    {
        ApiFixture f;
        // The answer is valid JSON with a good status. A missing user is an error all the same and
        // does not become a user made of defaults.
        f.server.onAny(TestServer::json("{}"));
        (void)failure<ReadError>(f.repository.me());
    }

    void signOutClearsTheTokenEvenWhenItFails_data()
    {
        QTest::addColumn<bool>("deleteAccount");
        QTest::addColumn<int>("status");
        QTest::newRow("logout ok") << false << 200;
        QTest::newRow("logout refused") << false << 500;
        QTest::newRow("delete ok") << true << 204;
        QTest::newRow("delete refused") << true << 403;
        QTest::newRow("logout of a token the server no longer knows") << false << 401;
    }
    void signOutClearsTheTokenEvenWhenItFails()
    {
        QFETCH(bool, deleteAccount);
        QFETCH(int, status);
        ApiFixture f;
        int rejections = 0;
        // The handler only counts. It must stay silent here even in the 401 row, since the session
        // is being ended by this very request.
        f.client.setRejectedTokenHandler([&](const QString &) { ++rejections; });
        f.server.onAny(TestServer::json(status, "{}"));
        f.settings->setValue("zv_token_expires_at", "x");
        await(f.tokens.save(u"t"_qs, std::nullopt));
        auto task = deleteAccount ? f.repository.deleteAccount() : f.repository.logout();
        // Statuses under 300 complete the task and the others throw with their status. The checks
        // that follow are the same for both outcomes.
        if (status < 300)
            await(std::move(task));
        else
            QCOMPARE(failure<ApiException>(std::move(task)).statusCode(), std::optional<int>(status));
        QCOMPARE(f.server.last().method, deleteAccount ? QByteArray("DELETE") : QByteArray("POST"));
        QCOMPARE(f.server.last().path,
                 deleteAccount ? QByteArray("/api/v1/auth/account") : QByteArray("/api/v1/auth/logout"));
        QVERIFY(f.server.last().body.isEmpty());
        // The request still names the session it ends.
        QCOMPARE(f.server.last().header("Authorization"), QByteArray("Bearer t"));
        // The token, the stored secret and the expiry are gone for the refused statuses too, so a
        // server that says no cannot keep the user signed in here.
        QVERIFY(!f.tokens.hasToken());
        QVERIFY(!f.credentials->secret);
        QVERIFY(!f.settings->contains("zv_token_expires_at"));
        // Its own refusal is no session that ended elsewhere.
        QCOMPARE(rejections, 0);
    }

    // The token is gone from memory and the store by the time the server
    // hears of the sign-out, so a server that never answers (and a window
    // closed meanwhile) cannot keep it.
    void signOutDropsTheTokenBeforeItGoesOut_data()
    {
        QTest::addColumn<bool>("deleteAccount");
        QTest::newRow("sign-out") << false;
        QTest::newRow("account deletion") << true;
    }
    void signOutDropsTheTokenBeforeItGoesOut()
    {
        QFETCH(bool, deleteAccount);
        // The silent server records what it receives and does not reply, so the task stays open
        // while the token store is inspected.
        auto silent = std::make_unique<RawTcpServer>(RawTcpServer::Mode::Silent);
        ApiFixture f;
        // The fixture's own client talks to its own server, so a second client is built for the
        // silent one. It shares the fixture's token store, and that is where the effects are
        // checked.
        ApiClient client(&f.network, silent->origin(), [&] { return f.tokens.token(); });
        ApiRepository repository(client, f.tokens);
        await(f.tokens.save(u"t"_qs, std::nullopt));
        auto task = deleteAccount ? repository.deleteAccount() : repository.logout();
        const QByteArray line = deleteAccount ? "DELETE /api/v1/auth/account" : "POST /api/v1/auth/logout";
        // Waiting for the request line proves that the request has left before the store is looked
        // at.
        QTRY_VERIFY(silent->received().contains(line));
        QVERIFY(silent->received().contains("Authorization: Bearer t"));
        // The header was sent with the token although the store no longer has it: the request
        // takes its token first and the store is emptied before sending.
        QVERIFY(!f.tokens.hasToken());
        QVERIFY(!f.credentials->secret);
        // Destroying the server ends the connection, which lets the open task finish with a
        // network error.
        silent.reset();
        QCOMPARE(failure<ApiException>(std::move(task)).kind(), ApiErrorKind::network);
    }

    // A 401 to a request that carried the token ends the session once,
    // however many requests were refused together.
    void aRefusedTokenIsDroppedOnce()
    {
        ApiFixture f;
        int dropped = 0;
        // dropRejected() returns true only when it removed the token, so this counts ended
        // sessions and not refusals.
        f.client.setRejectedTokenHandler([&](const QString &token) {
            if (f.tokens.dropRejected(token))
                ++dropped;
        });
        f.server.onAny(TestServer::json(401, R"({"message":"Sessiya yaroqsiz yoki tugagan. Qaytadan kiring."})"));
        await(f.tokens.save(u"revoked"_qs, std::nullopt));
        // All three requests are started before the first is awaited, so each carries the token
        // that is still valid in the store.
        auto first = f.repository.dashboard();
        auto second = f.repository.contests();
        auto third = f.repository.profile();
        QCOMPARE(failure<ApiException>(std::move(first)).kind(), ApiErrorKind::unauthorized);
        QCOMPARE(failure<ApiException>(std::move(second)).kind(), ApiErrorKind::unauthorized);
        QCOMPARE(failure<ApiException>(std::move(third)).kind(), ApiErrorKind::unauthorized);
        QCOMPARE(f.server.count(), 3);
        // Three refusals came back, but after the first the token is already gone and the other
        // two find nothing to drop.
        QCOMPARE(dropped, 1);
        QVERIFY(!f.tokens.hasToken());
        QVERIFY(!f.credentials->secret);
    }

    // A wrong password is the sign-in's own answer; a refusal of a token a
    // new sign-in has replaced leaves the new one.
    void refusalsThatEndNoSession()
    {
        ApiFixture f;
        QStringList rejected;
        f.client.setRejectedTokenHandler([&](const QString &token) {
            rejected.append(token);
            f.tokens.dropRejected(token);
        });
        f.server.on("POST", "/api/v1/auth/login",
                    TestServer::json(401, R"({"message":"Login yoki parol noto'g'ri"})"));
        // This 401 answers a request that carried no token. It reaches the caller with the
        // server's message and the handler is not called.
        QCOMPARE(failure<ApiException>(f.repository.login(u"a"_qs, u"b"_qs)).firstError(),
                 u"Login yoki parol noto'g'ri"_qs);
        QVERIFY(rejected.isEmpty());

        // The 300 ms leave time to save a new token while the request with the old one is still
        // unanswered.
        f.server.on("GET", "/api/v1/auth/me",
                    TestServer::Reply(401, "{}", "application/json", {}, std::chrono::milliseconds(300)));
        await(f.tokens.save(u"old"_qs, std::nullopt));
        auto late = f.repository.me();
        // The login was the first request, so a count of 2 means this one has arrived with the old
        // token. Saving the new token earlier could change what it carries.
        QTRY_COMPARE(f.server.count(), 2);
        await(f.tokens.save(u"new"_qs, std::nullopt));
        QCOMPARE(failure<ApiException>(std::move(late)).kind(), ApiErrorKind::unauthorized);
        // The handler is given the token the request was sent with, not the current one. That is
        // what lets dropRejected() leave "new" in place.
        QCOMPARE(rejected, QStringList{u"old"_qs});
        QCOMPARE(f.tokens.token(), u"new"_qs);
        QCOMPARE(f.credentials->secret, std::optional<QString>(u"new"_qs));
    }

    void logoutWithTheServerUnreachable()
    {
        // This server closes the connection on a request, so the sign-out gets no HTTP status at
        // all. The token must go in that case too.
        RawTcpServer closing(RawTcpServer::Mode::CloseOnRequest);
        ApiFixture f;
        ApiClient client(&f.network, closing.origin(), [&] { return f.tokens.token(); });
        ApiRepository repository(client, f.tokens);
        await(f.tokens.save(u"t"_qs, std::nullopt));
        QCOMPARE(failure<ApiException>(repository.logout()).kind(), ApiErrorKind::network);
        QVERIFY(!f.tokens.hasToken());
    }

    void passwordOperations()
    {
        ApiFixture f;
        // The route for the password change wins over the general answer below, which serves the
        // other two operations.
        f.server.on("PUT", "/api/v1/auth/password", TestServer::json(R"({"user":{"id":1,"name":"N"}})"));
        f.server.onAny(TestServer::json("{}"));
        await(f.tokens.save(u"keep"_qs, std::nullopt));

        QCOMPARE(await(f.repository.changePassword(u"old"_qs, u"new"_qs, u"new"_qs)).name, u"N"_qs);
        QCOMPARE(f.server.last().method, QByteArray("PUT"));
        QCOMPARE(f.lastKeys(), QStringList({"current_password", "password", "password_confirmation"}));

        await(f.repository.forgotPassword(u"a@b.uz"_qs));
        QCOMPARE(f.server.last().path, QByteArray("/api/v1/auth/forgot-password"));
        QCOMPARE(f.lastKeys(), QStringList({"email"}));

        // The two passwords differ and the request goes out regardless: comparing them is left to
        // the server.
        await(f.repository.resetPassword(u"tok"_qs, u"a@b.uz"_qs, u"p1"_qs, u"p2"_qs));
        QCOMPARE(f.server.last().path, QByteArray("/api/v1/auth/reset-password"));
        QCOMPARE(f.lastKeys(), QStringList({"token", "email", "password", "password_confirmation"}));
        // None of the three operations touches the stored token, so the session goes on after a
        // password change.
        QCOMPARE(f.tokens.token(), u"keep"_qs);
    }

    void deviceOperations()
    {
        ApiFixture f;
        // The sessions come as an object and not as a list; this reads as an empty list below and
        // raises no error.
        f.server.on("GET", "/api/v1/auth/sessions", TestServer::json(R"({"sessions":{"id":1}})"));
        f.server.onAny(TestServer::json("{}"));

        await(f.repository.registerDevice(u"push-1"_qs));
        QCOMPARE(f.server.last().path, QByteArray("/api/v1/devices"));
        QCOMPARE(f.lastKeys(), QStringList({"token", "platform", "app_version"}));
        QCOMPARE(f.lastJson().at("platform").as_string(), "android");
        QCOMPARE(f.lastJson().at("app_version").as_string(), "1.0.0");

        await(f.repository.unregisterDevice());
        QCOMPARE(f.server.last().method, QByteArray("DELETE"));

        QVERIFY(await(f.repository.sessions()).isEmpty());

        await(f.repository.revokeSession(u"ab/12"_qs));
        QCOMPARE(f.server.last().method, QByteArray("DELETE"));
        // The slash in the id is escaped, so the id stays one path segment and does not address a
        // different route.
        QCOMPARE(f.server.last().target, QByteArray("/api/v1/auth/sessions/ab%2F12"));

        // Escaping does not help with "..", which a path would resolve to its parent. The id is
        // refused before sending, so the server's count must not change.
        const int before = f.server.count();
        (void)failure<ReadError>(f.repository.revokeSession(u".."_qs));
        QCOMPARE(f.server.count(), before);
    }

    void appConfig()
    {
        ApiFixture f;
        // The odd values are part of the test: a locale that is a number and a port that is text
        // must not make the whole configuration unreadable.
        f.server.onAny(TestServer::json(
            R"({"version":{"min":"1.2.0","update_required":true,"android_url":"https:\/\/a"},
                "push_enabled":true,"oneid_url":"https:\/\/id","locales":["uz",1],
                "realtime":{"key":"k","port":"not a number"}})"));
        const AppConfigData config = await(f.repository.appConfig());
        QCOMPARE(f.server.last().target, QByteArray("/api/v1/app/config"));
        QCOMPARE(config.min, u"1.2.0"_qs);
        // The answer has no latest version, so the default of 1.0.0 is used, even though it is
        // lower than the minimum sent.
        QCOMPARE(config.latest, u"1.0.0"_qs);
        QVERIFY(config.update_required);
        QVERIFY(config.push_enabled);
        QVERIFY(config.oneidEnabled());
        QVERIFY(!config.support_email);
    }

    void appConfigReader_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<bool>("oneid");
        QTest::newRow("empty") << QByteArray("{}") << true << false;
        // An empty address reads without error but counts as not enabled, the same as a missing
        // one.
        QTest::newRow("empty oneid") << QByteArray(R"({"oneid_url":""})") << true << false;
        QTest::newRow("push as 1") << QByteArray(R"({"push_enabled":1})") << false << false;
        QTest::newRow("version as list") << QByteArray(R"({"version":[]})") << false << false;
        QTest::newRow("min as number") << QByteArray(R"({"version":{"min":1}})") << false << false;
        QTest::newRow("locales as object") << QByteArray(R"({"locales":{}})") << false << false;
        // A realtime part that is not an object is ignored as a whole, whereas an object with a
        // host of the wrong type in the next row is refused.
        QTest::newRow("realtime text skipped") << QByteArray(R"({"realtime":"x"})") << true << false;
        QTest::newRow("realtime bad host") << QByteArray(R"({"realtime":{"host":1}})") << false << false;
    }
    void appConfigReader()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, readable);
        QFETCH(bool, oneid);
        const auto o = boost::json::parse(json.toStdString()).as_object();
        if (!readable) {
            // Unreadable rows end here; their oneid column is only a filler.
            QVERIFY_THROWS_EXCEPTION(ReadError, AppConfigData::fromJson(o));
            return;
        }
        const auto config = AppConfigData::fromJson(o);
        QCOMPARE(config.oneidEnabled(), oneid);
        // None of the readable rows sends a version, so the defaults must hold: 1.0.0 as the
        // minimum and no forced update.
        QCOMPARE(config.min, u"1.0.0"_qs);
        QVERIFY(!config.update_required);
    }
};

QTEST_GUILESS_MAIN(AccountTest)
#include "tst_account.moc"
