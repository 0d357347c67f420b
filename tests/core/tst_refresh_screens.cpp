// List screens over a real client and a loopback server that stops, fails
// and comes back: a refresh that fails keeps what was shown and says so, a
// first load that fails shows the error, and a screen that could not reach
// the server loads again by itself once the probe reaches it.
#include "ScreenTest.h"
#include "MemoryCredentialStore.h"
#include "TestServer.h"

#include "core/widgets/Messages.h"
#include "core/widgets/Pending.h"
#include "data/api/ApiClient.h"
#include "data/api/NetworkReturn.h"
#include "data/api/TokenStore.h"
#include "data/repositories/ApiRepository.h"

#include <QNetworkAccessManager>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Runs the certificates, results and notifications pages over a real client and a loopback
// TestServer, with one table of screens feeding the shared test bodies. init gives each test a
// fresh Backend and points the shared NetworkReturn probe at its client. Small helpers read the
// current data row, set the server's replies and open the page. The tests then press F5 or stop
// and restart the server, and follow the outcome through the view's properties, the refresh line,
// the shown message and the server's request log.
const QByteArray certificates = R"({"data": [{"id": 7, "certificate_number": "ZLV-2025-0007",
    "issued_at": "12.03.2025", "grade": "A", "percentage": "93.5", "contest_title": "Kadrlar zaxirasi"}]})";
const QByteArray results = R"({"data": [{"id": 4, "finished_at": "2026-12-01T10:00:00+05:00",
    "percentage": 81, "grade": "B", "answers_count": 20, "correct_answers_count": 16}]})";
const QByteArray notifications = R"({"data": [{"id": "n1", "type": "contest", "title": "Yangi tanlov",
    "body": "Ariza qabul qilinmoqda", "created_at": "2026-12-01T10:00:00+05:00"}]})";

// Short, so that a return to the server is noticed quickly. The quiet waits below are multiples of
// it: 10 * 50 ms = 500 ms.
constexpr auto probeInterval = 50ms;

// One screen's test data: the page to open, the object names to look up in it, and the path and
// body the server answers with.
struct Screen
{
    const char *name;
    const char *screen;
    const char *view;
    const char *empty; // shown while the list is empty
    const char *path;
    QByteArray body;
};

// The bodies are copied from the constants above. Within one source file globals are initialized
// in order, so this table must stay below them.
const Screen screens[] = {
    {"certificates", "CertificatesPage", "certificatesView", "certificatesEmpty", "/api/v1/certificates", certificates},
    {"results", "ResultsPage", "resultsView", "resultsEmpty", "/api/v1/results", results},
    {"notifications", "NotificationsPage", "notificationsView", "emptyState", "/api/v1/notifications", notifications},
};

// The server, the client over it and the repository the screen reads.
struct Backend
{
    // Held by pointer so that a test can take the server away and bring up another. The client,
    // tokens and repository live on through that.
    std::unique_ptr<TestServer> server = std::make_unique<TestServer>();
    // Remembered from the first server, because start() needs it after that server is gone. The
    // initializer reads server, so it must be declared after it.
    quint16 port = quint16(server->port());
    QTemporaryDir settingsDir;
    TokenStore tokens{std::make_unique<MemoryCredentialStore>(),
                      std::make_unique<QSettings>(settingsDir.filePath(QStringLiteral("s.ini")),
                                                  QSettings::IniFormat)};
    QNetworkAccessManager network;
    ApiClient client{&network, server->origin(), [this] { return tokens.token(); },
                     ApiTimeouts{5s, 5s}};
    ApiRepository repository{client, tokens};

    // Leaves server null until start(), so count() and new replies have to wait. The server
    // start() creates is a new object, and its replies must be set again.
    void stop() { server.reset(); }
    // On the same port, so the client finds it again.
    void start() { server = std::make_unique<TestServer>(port); }
    int count(const QByteArray &path) const
    {
        int n = 0;
        // A match adds 1 and anything else 0; the path must be equal, not just a prefix.
        for (const auto &request : server->requests())
            n += request.path == path;
        return n;
    }
};

} // namespace

class RefreshScreensTest : public ScreenTest
{
    Q_OBJECT

private:
    std::unique_ptr<Backend> m_backend;

    // QFETCH finds the column by the variable's name, so this works only in tests whose data has a
    // "view" column. The others call byName directly. The item is looked up anew on each call.
    QQuickItem *view()
    {
        QFETCH(QByteArray, view);
        return byName(view.constData());
    }

    void showScreen()
    {
        QFETCH(QString, screen);
        // The repository is set before the page opens, so that its first load already goes to this
        // backend.
        host().serveFrom(m_backend->repository);
        show(screen);
    }

    void serve()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, body);
        m_backend->server->on("GET", path, TestServer::json(body));
        // The configuration is what the probe asks for, so it needs an answer too before the
        // client can count as back online.
        m_backend->server->on("GET", "/api/v1/app/config", TestServer::json("{}"));
    }

    static void addScreenColumns()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QByteArray>("view");
        QTest::addColumn<QByteArray>("empty");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("body");
    }

    // Names a row "results" or, with how given, "results, server stopped". It returns the row so
    // that a caller can append its extra columns, in the order they were added.
    static QTestData &addRow(const Screen &s, const char *how = nullptr)
    {
        QTestData &row = how ? QTest::addRow("%s, %s", s.name, how) : QTest::newRow(s.name);
        return row << QString::fromLatin1(s.screen) << QByteArray(s.view) << QByteArray(s.empty)
                   << QByteArray(s.path) << s.body;
    }

    static void addScreens()
    {
        addScreenColumns();
        for (const Screen &s : screens)
            addRow(s);
    }

private slots:
    void init()
    {
        // This slot hides the base class's init, so the base has to be called by hand; the same
        // holds for cleanup.
        ScreenTest::init();
        m_backend = std::make_unique<Backend>();
        NetworkReturn::instance().reconfigure(NetworkReturn::configurationProbe(&m_backend->client),
                                              probeInterval);
    }

    void cleanup()
    {
        // The base cleans up first, while the repository and client the screen was using still
        // exist.
        ScreenTest::cleanup();
        m_backend.reset();
    }

    void failedRefreshKeepsTheContent_data()
    {
        addScreenColumns();
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<QString>("reason");
        for (const Screen &s : screens) {
            // With no server the reason is the client's own network message; with a 503 it is the
            // message from the reply's body.
            addRow(s, "server stopped") << true << networkErrorMessage();
            addRow(s, "server fails") << false << QStringLiteral("Xizmat vaqtincha ishlamayapti");
        }
    }
    void failedRefreshKeepsTheContent()
    {
        QFETCH(QByteArray, path);
        QFETCH(bool, stopped);
        QFETCH(QString, reason);
        serve();
        showScreen();
        QTRY_VERIFY(view()->property("done").toBool());
        // A QPointer turns null when its item is destroyed. The checks after the refresh can thus
        // tell the same item kept alive from an equal one built anew.
        const QPointer<QQuickItem> content = view()->property("contentItem").value<QQuickItem *>();
        QVERIFY(content);

        if (stopped)
            m_backend->stop();
        else
            m_backend->server->on("GET", path, TestServer::json(503, R"({"message": "Xizmat vaqtincha ishlamayapti"})"));
        key(Qt::Key_F5);
        // The message marks the end of the failed refresh, so the state checked below is the
        // settled one.
        QTRY_VERIFY(Messages::instance().isShown());

        QCOMPARE(Messages::instance().text(), Pending::refreshFailedText(reason));
        QVERIFY(content);
        QCOMPARE(view()->property("contentItem").value<QQuickItem *>(), content.data());
        QVERIFY(content->isVisible());
        // The failed state belongs to a load with nothing to show; here the old content stays up
        // instead.
        QVERIFY(!view()->property("failed").toBool());
        QVERIFY(!byName("refreshLine", view())->isVisible());
    }

    void refreshShowsTheNewContent_data() { addScreens(); }
    void refreshShowsTheNewContent()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, empty);
        // Starts with an empty list, so that the empty notice stands for the old content and its
        // going away for the new.
        m_backend->server->on("GET", path, TestServer::json(R"({"data": []})"));
        showScreen();
        QTRY_VERIFY(view()->property("done").toBool());
        QVERIFY(byName(empty.constData(), view())->isVisible());

        // The 300 ms delay keeps the refresh under way long enough for the refresh line to be
        // seen.
        m_backend->server->on("GET", path, TestServer::Reply(200, body, "application/json", {}, 300ms));
        key(Qt::Key_F5);
        // The old content stays while the answer is on its way.
        QTRY_VERIFY(byName("refreshLine", view())->isVisible());
        QVERIFY(byName(empty.constData(), view())->isVisible());
        QTRY_VERIFY(!byName(empty.constData(), view())->isVisible());
        QVERIFY(!byName("refreshLine", view())->isVisible());
        QVERIFY(!Messages::instance().isShown());
    }

    void refreshKeepsTheListWhereItStood()
    {
        // Written without raw strings: moc in Qt 6.4 trips over these.
        QByteArrayList rows;
        // Forty rows make the list taller than two screens, which leaves room to scroll to 600.
        for (int i = 0; i < 40; ++i)
            rows.append("{\"id\": \"n" + QByteArray::number(i)
                        + "\", \"type\": \"contest\", \"title\": \"Yangi tanlov\", \"body\": \"Ariza\"}");
        const QByteArray many = "{\"data\": [" + rows.join(',') + "]}";
        m_backend->server->on("GET", "/api/v1/notifications", TestServer::json(many));
        host().serveFrom(m_backend->repository);
        show(QStringLiteral("NotificationsPage"));
        QQuickItem *list = nullptr;
        QTRY_VERIFY((list = byName("notificationList")) && list->property("contentHeight").toReal() > 2 * list->height());
        list->setProperty("contentY", 600);
        // Read back from the list, so the comparison uses the position it really took.
        const qreal stood = list->property("contentY").toReal();

        m_backend->server->on("GET", "/api/v1/notifications",
                              TestServer::Reply(200, many, "application/json", {}, 200ms));
        key(Qt::Key_F5);
        QTRY_VERIFY(byName("refreshLine")->isVisible());
        QTRY_VERIFY(!byName("refreshLine")->isVisible());
        QTRY_COMPARE(list->property("contentY").toReal(), stood);
        // A late layout pass could still move the list after the first match, so the position is
        // checked once more.
        QTest::qWait(100);
        QCOMPARE(list->property("contentY").toReal(), stood);
    }

    void firstLoadFailureShowsTheError_data() { addScreens(); }
    void firstLoadFailureShowsTheError()
    {
        // Stopped before the page opens, so there is no earlier content. The error then takes the
        // page itself, with no message on top, and the watch for the server's return begins.
        m_backend->stop();
        showScreen();
        QTRY_VERIFY(view()->property("failed").toBool());
        QVERIFY(!view()->property("contentItem").value<QQuickItem *>());
        QVERIFY(!Messages::instance().isShown());
        QVERIFY(NetworkReturn::instance().isWatching());
    }

    void backOnlineLoadsAgainOnce_data()
    {
        addScreenColumns();
        QTest::addColumn<bool>("loadedBefore");
        // Two rows per screen, as a page with nothing loaded and a page with old content must both
        // recover.
        for (const Screen &s : screens) {
            addRow(s, "failed first load") << false;
            addRow(s, "failed refresh") << true;
        }
    }
    void backOnlineLoadsAgainOnce()
    {
        QFETCH(QByteArray, path);
        QFETCH(bool, loadedBefore);
        if (loadedBefore) {
            serve();
            showScreen();
            QTRY_VERIFY(view()->property("done").toBool());
            m_backend->stop();
            key(Qt::Key_F5);
            QTRY_VERIFY(Messages::instance().isShown());
        } else {
            m_backend->stop();
            showScreen();
            QTRY_VERIFY(view()->property("failed").toBool());
        }
        QVERIFY(NetworkReturn::instance().isWatching());

        m_backend->start();
        serve();
        // The restarted server's log holds only requests made since the return, so exactly 1 means
        // one automatic load and none repeated.
        QTRY_VERIFY(m_backend->count(path) == 1);
        QTRY_VERIFY(view()->property("done").toBool());
        // A page loaded before is already done, so the wait above proves nothing for it; this one
        // waits for its refresh to end.
        QTRY_VERIFY(!view()->property("pending").value<Pending *>()->isRefreshing());
        QVERIFY(!NetworkReturn::instance().isWatching());
        QVERIFY(m_backend->count("/api/v1/app/config") >= 1);
        // Once back, nothing asks again.
        QTest::qWait(int(10 * probeInterval.count()));
        QCOMPARE(m_backend->count(path), 1);
    }

    void loadedScreenSendsNothingMore()
    {
        m_backend->server->on("GET", "/api/v1/certificates", TestServer::json(certificates));
        host().serveFrom(m_backend->repository);
        show(QStringLiteral("CertificatesPage"));
        QTRY_VERIFY(byName("certificatesView")->property("done").toBool());
        QTest::qWait(int(10 * probeInterval.count()));
        // This is the server's total over all paths, so a stray probe would raise it just as a
        // second load would.
        QCOMPARE(m_backend->server->count(), 1);
        QVERIFY(!NetworkReturn::instance().isWatching());
    }
};

// Unlike the guiless tests, this one shows real pages and needs a GUI application.
QTEST_MAIN(RefreshScreensTest)
#include "tst_refresh_screens.moc"
