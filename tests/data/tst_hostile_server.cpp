// The client against servers that misbehave: answers that trickle, break
// off, never end or do not decode; oversized texts; tokens and cookies that
// must not travel; uploads read slowly.
#include "ApiFixture.h"
#include "HostileServer.h"

#include "app/Navigator.h"
#include "data/models/AppConfigData.h"

#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <boost/json/parse.hpp>

using TestAwait::await;
using TestAwait::failure;
using namespace std::chrono_literals;

namespace {

// A complete user object, spliced unquoted into larger answers such as {"token":"t-1","user":...},
// so it must remain valid JSON by itself.
const QByteArray kUser = R"({"id":7,"name":"Dilnoza Karimova","email":"d@example.uz"})";
// Compared word for word with what the client reports, so it must change together with the
// client's own text.
const QString kTooLarge = QStringLiteral("Serverning javobi juda katta");

// Time-outs for these tests. A caller can shorten just the total allowed for a JSON request; the
// other three stay fixed.
ApiTimeouts quick(std::chrono::milliseconds jsonTotal = 10s)
{
    return {5s, 5s, jsonTotal, 10s};
}

} // namespace

// Most tests aim an ApiClient at a HostileServer, which sends a given head and then misbehaves
// according to its mode. Where the trouble lies in the content and not in the transfer, the
// ordinary server of ApiFixture is enough.
class HostileServerTest : public QObject
{
    Q_OBJECT

private slots:
    void tricklingAnswerHitsTheDeadline()
    {
        // Bytes keep arriving with pauses of 50 ms, so a limit on silence would not be reached.
        // What must end the request is the total of 700 ms passed to quick().
        HostileServer server({HostileServer::Mode::Trickle,
                              "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                              "Content-Length: 1000",
                              QByteArray(1000, ' '), 0, 50ms});
        QNetworkAccessManager network;
        ApiClient client(&network, server.origin(), {}, quick(700ms));
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(failure<ApiException>(client.getJson(u"/app/config"_qs)).kind(),
                 ApiErrorKind::network);
        // The bound lies far above 700 ms to allow for slow machines, yet below the default total
        // of 10 s, so a deadline that was ignored would be noticed.
        QVERIFY2(clock.elapsed() < 5000, "the request's deadline ended it");
        // Shows that the body had begun to flow, so the network error does not come from a failed
        // connection.
        QVERIFY(server.bodyBytesWritten() > 0);
    }

    void transferCutAfterTheHeadersFails()
    {
        // The header line is 9 bytes long, so 9 plus 99,991 gives exactly the declared 100,000.
        // The server stops after 5,000 of them.
        QByteArray pdf = "%PDF-1.7\n" + QByteArray(100'000 - 9, 'x');
        HostileServer server({HostileServer::Mode::Cut,
                              "HTTP/1.1 200 OK\r\nContent-Type: application/pdf\r\n"
                              "Content-Length: 100000",
                              pdf, 5000});
        QNetworkAccessManager network;
        ApiClient client(&network, server.origin(), {}, quick());
        // The status 200 has already arrived by then. Success must still depend on the full
        // length, or a broken certificate would be handed over as a good one.
        QCOMPARE(failure<ApiException>(client.getBytes(u"/certificates/1/download"_qs)).kind(),
                 ApiErrorKind::network);
    }

    void cutSignInAnswerKeepsNoToken()
    {
        // The JSON arrives whole and would parse. Only the declared length, 100 bytes more than is
        // sent, tells that the answer was cut, so the client has to check the transfer before it
        // uses the content.
        const QByteArray answer = R"({"token":"t-1","user":)" + kUser + "}";
        HostileServer server({HostileServer::Mode::Cut,
                              "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                              "Content-Length: " + QByteArray::number(answer.size() + 100),
                              answer, answer.size()});
        // Used here for its network manager, token store and counting credentials; the requests go
        // to the hostile server through the separate client and repository below.
        ApiFixture f;
        ApiClient client(&f.network, server.origin(), {}, quick());
        ApiRepository repository(client, f.tokens);
        QCOMPARE(failure<ApiException>(repository.login(u"demo"_qs, u"p"_qs)).kind(),
                 ApiErrorKind::network);
        QVERIFY(!f.tokens.hasToken());
        // Looking at the token in memory is not enough: nothing may have been written to the
        // stored credentials either.
        QCOMPARE(f.credentials->writes, 0);
    }

    void undecodableJsonIsAReadingError_data()
    {
        QTest::addColumn<QByteArray>("body");
        // Here the text itself stops in the middle of an object, so a ReadError is expected and
        // not the network error of a broken transfer.
        QTest::newRow("cut") << QByteArray(R"({"profile":{"name":"Ali","email":"a@b.uz")");
        QTest::newRow("invalid UTF-8") << QByteArray("{\"profile\":{\"name\":\"\xff\xfe\"}}");
        // The brackets balance, so depth is the only fault: 200 levels, where Boost.JSON stops at
        // 32 by default.
        QTest::newRow("nested too deep")
            << QByteArray(R"({"profile":)") + QByteArray(200, '[') + QByteArray(200, ']') + "}";
        // The first value is complete by itself; accepting it and ignoring the rest would hide a
        // damaged answer.
        QTest::newRow("two values") << QByteArray(R"({"profile":{}} {"x":1})");
    }
    void undecodableJsonIsAReadingError()
    {
        QFETCH(QByteArray, body);
        ApiFixture f;
        f.server.on("GET", "/api/v1/profile", TestServer::json(body));
        // Never an empty profile: saving it would blank the user's data.
        (void)failure<ReadError>(f.repository.profile());
    }

    // The rows differ in how the excess can be noticed. The first announces 200 * 1024 * 1024
    // bytes in its head; the others give no length, so the client has to count what it receives.
    // Error answers and files need the same guard as ordinary JSON.
    void oversizedAnswerFailsAndDropsTheConnection_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<bool>("file");
        QTest::newRow("declared 200 MB")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                          "Content-Length: 209715200")
            << false;
        QTest::newRow("undeclared, without end")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close")
            << false;
        QTest::newRow("error message without end")
            << QByteArray("HTTP/1.1 500 Internal Server Error\r\nContent-Type: application/json\r\n"
                          "Connection: close")
            << false;
        QTest::newRow("file without end")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/pdf\r\nConnection: close")
            << true;
    }
    void oversizedAnswerFailsAndDropsTheConnection()
    {
        QFETCH(QByteArray, head);
        QFETCH(bool, file);
        HostileServer server({HostileServer::Mode::Flood, head, {}});
        QNetworkAccessManager network;
        ApiClient client(&network, server.origin(), {}, quick());
        const ApiException e = file ? failure<ApiException>(client.getBytes(u"/f"_qs))
                                    : failure<ApiException>(client.getJson(u"/j"_qs));
        // Reported as unknown and not as network: the connection worked, and the client itself
        // gave up.
        QCOMPARE(e.kind(), ApiErrorKind::unknown);
        QCOMPARE(e.message(), kTooLarge);
        QCOMPARE(e.firstError(), kTooLarge);
        // Files and JSON have separate limits, so the bound must follow the kind of request made
        // above.
        const qint64 limit = file ? ApiLimits::fileBytes : ApiLimits::jsonBytes;
        // Generous: reading up to the limit is slow under Wine.
        QTRY_VERIFY_WITH_TIMEOUT(server.clientClosed(), 30000);
        // What the kernel's buffers hold on both sides comes on top (here at
        // most 32 MB received, 4 MB sent).
        QVERIFY2(server.bodyBytesWritten() < limit + 64 * 1024 * 1024, "the client stopped reading");
    }

    void serverTextsAreBounded()
    {
        ApiFixture f;
        // One huge text is used twice, as the message and as a field error, since both come from
        // the server and both have to be cut.
        const QByteArray huge(3 * 1024 * 1024, 'x');
        f.server.on("POST", "/api/v1/auth/login",
                    TestServer::json(422, R"({"message":")" + huge + R"(","errors":{"login":[")" +
                                              huge + R"(",1e400,"Majburiy"]}})"));
        const ApiException e = failure<ApiException>(f.repository.login(u"a"_qs, u"b"_qs));
        // 500 characters are kept and an ellipsis, U+2026, is added, which makes 501.
        QCOMPARE(e.message().size(), 501);
        QVERIFY(e.message().endsWith(QChar(0x2026)));
        // One field, "login", with three entries sent: the long text is shortened, 1e400 is
        // dropped and "Majburiy" stays, so two remain and the last one moves up to index 1.
        QCOMPARE(e.fieldErrors().size(), 1);
        // A number too large for a double is no message ("inf").
        QCOMPARE(e.fieldErrors().first().second.size(), 2);
        QCOMPARE(e.fieldErrors().first().second.at(0).size(), 501);
        QCOMPARE(e.fieldErrors().first().second.at(1), u"Majburiy"_qs);
    }

    // The second column is what the reader must deliver. Text that does not fit the pattern is
    // replaced by "1.0.0" and does not fail the read of the configuration.
    void versionIsAShortTextOfDigitsAndDots_data()
    {
        QTest::addColumn<QByteArray>("latest");
        QTest::addColumn<QString>("read");
        QTest::newRow("plain") << QByteArray(R"("1.2.0")") << u"1.2.0"_qs;
        QTest::newRow("two parts") << QByteArray(R"("2.10")") << u"2.10"_qs;
        QTest::newRow("ten megabytes") << "\"" + QByteArray(10 * 1024 * 1024, '1') + "\"" << u"1.0.0"_qs;
        // 5,000 times "1." and a final "1" make 10,001 characters of correct digits and dots, so
        // the length alone rules this one out.
        QTest::newRow("long dotted") << "\"" + QByteArray("1.").repeated(5000) + "1\"" << u"1.0.0"_qs;
        QTest::newRow("letters") << QByteArray(R"("v1.2")") << u"1.0.0"_qs;
        QTest::newRow("suffix") << QByteArray(R"("1.2.0-beta")") << u"1.0.0"_qs;
        // Consists of permitted characters, but there is no digit between the two dots, so
        // checking characters one by one would not be enough.
        QTest::newRow("empty part") << QByteArray(R"("1..2")") << u"1.0.0"_qs;
    }
    void versionIsAShortTextOfDigitsAndDots()
    {
        QFETCH(QByteArray, latest);
        QFETCH(QString, read);
        const QByteArray json = R"({"version":{"latest":)" + latest + "}}";
        const auto value = boost::json::parse(std::string_view(json.constData(), size_t(json.size())));
        QCOMPARE(AppConfigData::fromJson(value.as_object()).latest, read);
    }

    void versionThatIsNoTextFailsTheRead()
    {
        // A number in place of text is an error, unlike unsuitable text, which falls back to the
        // default.
        const auto value = boost::json::parse(R"({"version":{"latest":1.2}})");
        QVERIFY_THROWS_EXCEPTION(ReadError, AppConfigData::fromJson(value.as_object()));
    }

    void tokenThatCouldAddAHeaderIsRefused_data()
    {
        QTest::addColumn<QByteArray>("token");
        // In the raw strings the backslash sequences stay as typed, so they are valid JSON escapes
        // and become real control characters only when the client parses the answer.
        QTest::newRow("CR LF") << QByteArray(R"(abc\r\nX-Injected: yes)");
        QTest::newRow("LF") << QByteArray(R"(abc\nX-Injected: yes)");
        QTest::newRow("NUL") << QByteArray(R"(abc\u0000def)");
        QTest::newRow("space") << QByteArray("abc def");
        QTest::newRow("non-ASCII") << QByteArray("abc\xc3\xa9");
    }
    void tokenThatCouldAddAHeaderIsRefused()
    {
        QFETCH(QByteArray, token);
        ApiFixture f;
        f.server.on("POST", "/api/v1/auth/login",
                    TestServer::json(R"({"token":")" + token + R"(","user":)" + kUser + "}"));
        (void)failure<ReadError>(f.repository.login(u"a"_qs, u"b"_qs));
        // The refusal has to come before the token is kept, in memory as well as in the stored
        // credentials.
        QVERIFY(!f.tokens.hasToken());
        QCOMPARE(f.credentials->writes, 0);

        // Nor does such a text travel when it comes from elsewhere.
        QString stored = QString::fromUtf8(token);
        // No JSON parser runs on this path, so the escapes are replaced by the characters they
        // stand for: the client is given what a parsed token would contain.
        stored.replace(u"\\r"_qs, u"\r"_qs).replace(u"\\n"_qs, u"\n"_qs).replace(u"\\u0000"_qs, QString(QChar(0)));
        ApiClient client(&f.network, f.server.origin(), [stored] { return stored; }, quick());
        f.server.on("GET", "/api/v1/auth/me", TestServer::json(R"({"user":)" + kUser + "}"));
        // The request must still go out and succeed, only without the Authorization header; an
        // unusable token does not block the call.
        await(client.getJson(u"/auth/me"_qs));
        QVERIFY(!f.server.last().hasHeader("Authorization"));
        QVERIFY(!f.server.last().hasHeader("X-Injected"));
    }

    void cookiesEndWithTheSignIn_data()
    {
        QTest::addColumn<bool>("deleteAccount");
        QTest::newRow("sign-out") << false;
        QTest::newRow("account deletion") << true;
    }
    void cookiesEndWithTheSignIn()
    {
        QFETCH(bool, deleteAccount);
        ApiFixture f;
        // The sign-in answer sets a cookie for every path, so later requests made through the same
        // fixture would carry it until it is removed.
        f.server.on("POST", "/api/v1/auth/login",
                    TestServer::Reply(200, R"({"token":"t-1","user":)" + kUser + "}",
                                      "application/json", {{"Set-Cookie", "sid=s3cr3t; Path=/"}}));
        f.server.on("GET", "/api/v1/auth/me", TestServer::json(R"({"user":)" + kUser + "}"));
        f.server.on("POST", "/api/v1/auth/logout", TestServer::json("{}"));
        f.server.on("DELETE", "/api/v1/auth/account", TestServer::json("{}"));

        await(f.repository.login(u"a"_qs, u"b"_qs));
        await(f.repository.me());
        // Makes sure the cookie did travel while signed in. Without this check, the final one
        // would also pass if cookies were never stored.
        QVERIFY(f.server.last().header("Cookie").contains("sid=s3cr3t"));
        if (deleteAccount)
            await(f.repository.deleteAccount());
        else
            await(f.repository.logout());
        // The same request as before the sign-out, so a missing Cookie header can only be due to
        // the cookie having been removed.
        await(f.repository.me());
        QVERIFY(!f.server.last().hasHeader("Cookie"));
    }

    void slowlyReadUploadIsNotCutOff()
    {
        // The server takes 64 KB every 20 ms, so 24 MB take about eight
        // seconds, well past the receive time-out: the body going out is
        // progress. (The kernel's buffers, at most 4 MB here, drain within it
        // even on a loaded machine.)
        HostileServer server({HostileServer::Mode::SlowReader,
                              "HTTP/1.1 200 OK\r\nContent-Type: application/json",
                              "{}", 0, 20ms, 64 * 1024});
        QNetworkAccessManager network;
        // The second value, 4 s, is the receive time-out that the upload has to outlast. The
        // fourth leaves 60 s for the transfer, so it does not end the upload first.
        ApiClient client(&network, server.origin(), {}, {5s, 4s, 10s, 60s});
        QTemporaryDir dir;
        QFile diploma(dir.filePath(u"diplom.pdf"_qs));
        QVERIFY(diploma.open(QIODevice::WriteOnly) && diploma.write("%PDF-1.4\n") > 0);
        // Extends the file with zero bytes behind the PDF header, which gives the size without
        // holding 24 MB in memory.
        QVERIFY(diploma.resize(24 * 1024 * 1024));
        // Closed before the upload because the client is given the name of the file, not this
        // object; the written data must have reached the file by then.
        diploma.close();
        await(client.postForm(u"/profile/documents"_qs, {{u"type"_qs, u"diploma"_qs}},
                              {u"file"_qs, diploma.fileName()}),
              60s);
        // At least the file's size and not exactly that, since the form adds its boundaries, part
        // headers and the "type" field.
        QVERIFY(server.bodyBytesRead() >= diploma.size());
    }

    void requestsCarryTheAppsLanguage()
    {
        ApiFixture f;
        f.server.on("GET", "/api/v1/auth/me", TestServer::json(R"({"user":)" + kUser + "}"));
        await(f.client.getJson(u"/auth/me"_qs));
        QCOMPARE(f.server.last().header("Accept-Language"), QByteArray("uz"));
        // Replaces the source on a client that has already sent a request; the next request must
        // show the new language without a new client being built.
        f.client.setLanguageSource([] { return u"ru"_qs; });
        await(f.client.getJson(u"/auth/me"_qs));
        QCOMPARE(f.server.last().header("Accept-Language"), QByteArray("ru"));
    }

    // Backspace is the platform's "back" on Windows; it must reach the text
    // field, never close the screen.
    void backIsTheArrowAltLeftAndTheMouseButtonOnly_data()
    {
        // Key and modifiers travel as int and are turned back into Qt's types when the event is
        // built.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("back");
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << false;
        QTest::newRow("Shift+Backspace") << int(Qt::Key_Backspace) << int(Qt::ShiftModifier) << false;
        // The counterpart of the next row: the plain arrow moves the cursor in a text field, and
        // only Alt makes it a step back.
        QTest::newRow("Left") << int(Qt::Key_Left) << int(Qt::NoModifier) << false;
        QTest::newRow("Alt+Left") << int(Qt::Key_Left) << int(Qt::AltModifier) << true;
        QTest::newRow("Back key") << int(Qt::Key_Back) << int(Qt::NoModifier) << true;
    }
    void backIsTheArrowAltLeftAndTheMouseButtonOnly()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, back);
        // The event is only constructed and never sent, so the test needs no window and no
        // Navigator object.
        const QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(Navigator::isBackInput(&press), back);
        // The first BackButton is the button that caused the event, the second the set of buttons
        // held down. This check does not depend on the row and simply repeats with each one.
        const QMouseEvent mouse(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1),
                                Qt::BackButton, Qt::BackButton, Qt::NoModifier);
        QVERIFY(Navigator::isBackInput(&mouse));
    }
};

QTEST_MAIN(HostileServerTest)
#include "tst_hostile_server.moc"
