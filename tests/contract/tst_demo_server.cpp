// The client's own repository against the real demo server: every operation,
// both sides real.
#include "Await.h"
#include "DemoServer.h"
#include "MemoryCredentialStore.h"

#include "data/api/ApiClient.h"
#include "data/api/TokenStore.h"
#include "data/repositories/ApiRepository.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTest>

#include <QCoro/QCoroNetworkReply>
#include <boost/json/parse.hpp>

#include <memory>

using TestAwait::await;
using TestAwait::failure;

// Drives one ApiRepository against one running DemoServer, from configuration and sign-in through
// to account deletion. initTestCase builds the server, token store, client and repository once,
// and the later slots share them, so the session and the server's data carry over from slot to
// slot. Qt Test runs the slots in the order they are declared, and that order matters:
// configurationAndSignIn leaves the token the next slots use, and signOutAndOtherAccounts gives it
// up. Calls meant to succeed go through await, and expected refusals go through failure, which
// hands back the ApiException to check.
class DemoServerContractTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DemoServer> m_server;
    // Holds the settings file and the PDFs written for upload, so the run leaves the user's own
    // files and settings alone.
    QTemporaryDir m_dir;
    QNetworkAccessManager m_network;
    // Members are destroyed in reverse order: the repository goes before the client and token
    // store it was built on, and the client before the network manager. Keep the declarations in
    // this order.
    std::unique_ptr<TokenStore> m_tokens;
    std::unique_ptr<ApiClient> m_client;
    std::unique_ptr<ApiRepository> m_repo;

    // Valid only once initTestCase has filled m_repo.
    ApiRepository &repo() { return *m_repo; }

    // The newest reset code the server "mailed".
    QString lastResetCode()
    {
        // Goes straight through the network manager, not the ApiClient, so the reply is raw JSON
        // that has to be unpacked here. The leading slash makes resolved() replace the whole path
        // of the origin.
        QNetworkReply *reply =
            m_network.get(QNetworkRequest(m_server->origin().resolved(QUrl(u"/demo/mailbox.json"_qs))));
        QEventLoop loop;
        // The signal is connected before the loop starts, so the end of the request cannot slip by
        // and leave exec() waiting.
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        // deleteLater only schedules the deletion for a later pass of the event loop, so the reply
        // can still be read on the next line.
        reply->deleteLater();
        const QByteArray body = reply->readAll();
        // Copied into a value, because the parsed document is a temporary that ends with this
        // statement. at() and as_array() throw if the shape is wrong, and at(0) below throws on an
        // empty mailbox. Entry 0 is taken as the newest code.
        const auto list = boost::json::parse(body.toStdString()).at("data").as_array();
        return QString::fromStdString(std::string(list.at(0).at("code").as_string()));
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<DemoServer>(QStringLiteral(ZELVARO_DEMO_SERVER));
        m_tokens = std::make_unique<TokenStore>(
            std::make_unique<MemoryCredentialStore>(),
            std::make_unique<QSettings>(m_dir.filePath(u"s.ini"_qs), QSettings::IniFormat));
        // The client is given a function, not a token string, so it can pick up the token of the
        // moment after each sign-in or sign-out.
        m_client = std::make_unique<ApiClient>(&m_network, m_server->origin(),
                                               [this] { return m_tokens->token(); });
        m_repo = std::make_unique<ApiRepository>(*m_client, *m_tokens);
    }

    void configurationAndSignIn()
    {
        const AppConfigData config = await(repo().appConfig());
        QVERIFY(config.oneidEnabled());
        QVERIFY(!config.update_required);

        // The refusal comes before the real sign-in so that the store is known to be empty
        // afterwards: a wrong password must not leave a token. It counts as a validation error
        // with a message to show, while me() without a token is unauthorized.
        const auto refused = failure<ApiException>(repo().login(u"demo"_qs, u"wrong"_qs));
        QCOMPARE(refused.kind(), ApiErrorKind::validation);
        QVERIFY(!refused.firstError().isEmpty());
        QVERIFY(!m_tokens->hasToken());
        QCOMPARE(failure<ApiException>(repo().me()).kind(), ApiErrorKind::unauthorized);

        const AuthUser user = await(repo().login(u"demo"_qs, u"demo-2026"_qs));
        QVERIFY(m_tokens->hasToken());
        QCOMPARE(user.profile_status, ProfileStatus::approved);
        QVERIFY(!user.password_change_required);
        QCOMPARE(await(repo().me()).email, user.email);
    }

    void account()
    {
        const auto sessions = await(repo().sessions());
        // Two sessions are needed: the current one, which must survive, and another one to revoke.
        QVERIFY(sessions.size() >= 2);
        QVERIFY(std::any_of(sessions.begin(), sessions.end(), [](const auto &s) { return s.current; }));
        const auto other = std::find_if(sessions.begin(), sessions.end(),
                                        [](const auto &s) { return !s.current; });
        // Revoking a session other than the current one keeps the token valid for the calls that
        // follow.
        await(repo().revokeSession(other->id));
        QCOMPARE(await(repo().sessions()).size(), sessions.size() - 1);

        await(repo().registerDevice(u"push-token-1"_qs));
        await(repo().unregisterDevice());

        const auto face = failure<ApiException>(repo().registerFace());
        QCOMPARE(face.kind(), ApiErrorKind::validation);

        // The current password is right and the two new ones match, so the five-letter length is
        // what is left to refuse.
        const auto shortPassword = failure<ApiException>(
            repo().changePassword(u"demo-2026"_qs, u"qisqa"_qs, u"qisqa"_qs));
        QCOMPARE(shortPassword.kind(), ApiErrorKind::validation);
        await(repo().changePassword(u"demo-2026"_qs, u"yangi-parol-2026"_qs, u"yangi-parol-2026"_qs));

        // The password makes a round trip: demo-2026 became yangi-parol-2026 above, and the mailed
        // code now sets it back. The sign-in at the end proves the reset took effect and leaves a
        // token for the next slots.
        await(repo().forgotPassword(u"demo@zelvaro.uz"_qs));
        const QString code = lastResetCode();
        await(repo().resetPassword(code, u"demo@zelvaro.uz"_qs, u"demo-2026"_qs, u"demo-2026"_qs));
        await(repo().login(u"demo"_qs, u"demo-2026"_qs));
    }

    void attendance()
    {
        const AttendanceData before = await(repo().attendance());
        QVERIFY(before.history.size() >= 20);
        QVERIFY(!before.settings.require_face_verification);
        // Today may already have a check-in. Either way the day is checked in after this block, so
        // the next checkIn() must be refused.
        if (!before.today || !before.today->check_in_at) {
            const AttendanceDay in = await(repo().checkIn());
            QVERIFY(in.check_in_at.has_value());
        }
        const auto again = failure<ApiException>(repo().checkIn());
        QVERIFY(!again.firstError().isEmpty());
        const AttendanceDay out = await(repo().checkOut());
        QVERIFY(out.check_out_at.has_value());
    }

    void contestsTestsAndResults()
    {
        const auto contests = await(repo().contests());
        QVERIFY(contests.size() >= 5);
        // Picks a contest that is running, takes applications and has none from this user yet.
        // Approval must come at once, since startContest follows the application with no step
        // between.
        const auto open = std::find_if(contests.begin(), contests.end(), [](const Contest &c) {
            return c.accepts_applications && !c.application_status && c.is_running;
        });
        QVERIFY2(open != contests.end(), "a running contest that approves at once");
        await(repo().applyContest(open->id));
        QCOMPARE(failure<ApiException>(repo().applyContest(open->id)).kind(), ApiErrorKind::conflict);

        const TestSession session = await(repo().startContest(open->id));
        QVERIFY(session.seconds_per_question > 0);
        const SessionQuestions questions = await(repo().sessionQuestions(session.id));
        QCOMPARE(questions.session.id, session.id);
        QVERIFY(!questions.questions.isEmpty());
        // Only single-choice questions with options get an answer, always the first option. Others
        // stay open, and finishing the session must work all the same.
        for (const Question &q : questions.questions) {
            if (q.kind == QuestionKind::single && !q.options.isEmpty())
                await(repo().answerQuestion(session.id, q.id, q.options.first().id));
        }
        const TestSession finished = await(repo().finishSession(session.id));
        QCOMPARE(finished.id, session.id);

        const auto after = await(repo().contests());
        // The list is fetched and searched again because the open iterator still points into the
        // earlier copy, which knows nothing of the finished session.
        const auto same = std::find_if(after.begin(), after.end(),
                                       [&](const Contest &c) { return c.id == open->id; });
        // The expected value is wrapped in an optional so that both sides of QCOMPARE have the
        // same type.
        QCOMPARE(same->completed_session_id, std::optional<qint64>(session.id));

        const auto results = await(repo().results());
        QVERIFY(std::any_of(results.begin(), results.end(),
                            [&](const SessionSummary &s) { return s.id == session.id; }));
        const ResultDetail detail = await(repo().result(session.id));
        QCOMPARE(detail.session.id, session.id);
        QVERIFY(!detail.indicatorScores.isEmpty());
        // No objection exists yet, which the three submissions below rely on: the short text is
        // refused without using up the one objection, the full text is accepted, and another full
        // text then meets a conflict instead of a length error.
        QVERIFY(!detail.objectionStatus);

        QCOMPARE(failure<ApiException>(repo().submitObjection(session.id, u"qisqa"_qs)).kind(),
                 ApiErrorKind::validation);
        await(repo().submitObjection(session.id, u"Savollardan biri noto'g'ri baholangan deb hisoblayman."_qs));
        QVERIFY(await(repo().result(session.id)).objectionStatus.has_value());
        QCOMPARE(failure<ApiException>(
                     repo().submitObjection(session.id, u"Yana bir bor e'tiroz bildiraman."_qs)).kind(),
                 ApiErrorKind::conflict);

        const AiAnalysis analysis = await(repo().aiAnalyze(session.id));
        QVERIFY(!analysis.strategy.isEmpty());
        // An id far from those used in this run, to reach the not-found answer.
        QCOMPARE(failure<ApiException>(repo().result(999999)).kind(), ApiErrorKind::notFound);
    }

    void dashboardAndNotifications()
    {
        const DashboardData dashboard = await(repo().dashboard());
        // Still approved here. profileAndRecord submits the profile and turns it pending, so this
        // slot has to stay ahead of it.
        QCOMPARE(dashboard.profileStatus, ProfileStatus::approved);
        QVERIFY(!dashboard.activity.isEmpty());

        const qint64 unread = await(repo().unreadCount());
        QVERIFY(unread > 0);
        const NotificationFeed feed = await(repo().notifications());
        // A notification without read_at is unread. With 3 unread, marking this one must give 2,
        // and marking all must give 0.
        const auto firstUnread = std::find_if(feed.data.begin(), feed.data.end(),
                                              [](const AppNotification &n) { return !n.read_at; });
        await(repo().markNotificationRead(firstUnread->id));
        QCOMPARE(await(repo().unreadCount()), unread - 1);
        await(repo().markAllNotificationsRead());
        QCOMPARE(await(repo().unreadCount()), 0);
    }

    void profileAndRecord()
    {
        CvProfile profile = await(repo().profile());
        QVERIFY(profile.residence_region_id.has_value());
        // One field is changed and the whole profile is sent back, so the unchanged name shows
        // that saving does not lose the rest.
        profile.nationality = u"o'zbek"_qs;
        const CvProfile saved = await(repo().saveProfile(profile));
        QCOMPARE(saved.nationality, profile.nationality);
        QCOMPARE(saved.name, profile.name);
        await(repo().submitProfile());
        QCOMPARE(await(repo().profile()).profile_status, ProfileStatus::pending);

        QFile pdf(m_dir.filePath(u"diplom.pdf"_qs));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        // A tiny file with the PDF header and end marker. It is closed before the upload so that
        // the buffered bytes are on disk when the path is read.
        pdf.write("%PDF-1.4\n1 0 obj<<>>endobj\ntrailer<<>>\n%%EOF\n");
        pdf.close();
        await(repo().uploadDocument(u"bachelor_diploma"_qs, pdf.fileName()));
        // Past the server's limit but within the client's: the refusal is
        // heard, not taken for a broken connection.
        QFile big(m_dir.filePath(u"katta.pdf"_qs));
        // resize() gives the file its 20 * 1024 * 1024 = 20971520 bytes without writing any
        // content.
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(20 * 1024 * 1024));
        big.close();
        const auto tooLarge = failure<ApiException>(repo().uploadDocument(u"phd_diploma"_qs, big.fileName()));
        QCOMPARE(tooLarge.statusCode(), 413);
        QCOMPARE(tooLarge.firstError(), u"So'rov hajmi juda katta."_qs);

        QVERIFY(!await(repo().organizations()).isEmpty());
        // Each list is asked for with an id from the one before: region, then its districts, then
        // the quarters of the first district.
        const auto regions = await(repo().regions());
        QVERIFY(regions.size() >= 2);
        const auto districts = await(repo().districts(regions.first().id));
        QVERIFY(!districts.isEmpty());
        QVERIFY(!await(repo().quarters(districts.first().id)).isEmpty());

        CvEnhanceRequest input;
        input.achievements = u"Hisobotlarni tayyorladim"_qs;
        input.work_experiences = {u"Bosh mutaxassis, 2019–2024"_qs};
        const CvEnhancement better = await(repo().enhanceCv(input));
        QVERIFY(!better.achievements.isEmpty());

        const RecordData record = await(repo().record());
        QVERIFY(record.record.has_value());
        QVERIFY(record.editable_fields.contains(u"education"_qs));
        // An empty set of changes is refused and must not become a pending one. The phone change
        // after it does, shows up in the record, and is gone again once cancelled.
        const auto empty = failure<ApiException>(repo().proposeRecordChange({}));
        QCOMPARE(empty.kind(), ApiErrorKind::validation);
        const PendingChange change =
            await(repo().proposeRecordChange({{u"phone"_qs, u"+998 90 000 00 00"_qs}}));
        QCOMPARE(change.status, u"pending"_qs);
        QVERIFY(change.changes.contains(u"+998 90 000 00 00"_qs));
        QVERIFY(await(repo().record()).pending_change.has_value());
        await(repo().cancelRecordChange());
        QVERIFY(!await(repo().record()).pending_change.has_value());
    }

    void certificatesSupportAndAssistant()
    {
        const auto certificates = await(repo().certificates());
        QVERIFY(!certificates.isEmpty());
        const QByteArray pdf = await(repo().certificatePdf(certificates.first().id));
        QVERIFY(pdf.startsWith("%PDF-"));
        // Trimmed first, since a PDF may end with a line break after its end marker.
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));

        const auto messages = await(repo().supportMessages());
        QVERIFY(!messages.isEmpty());
        const SupportMessage sent = await(repo().sendSupportMessage(u"Salom, sertifikat haqida savolim bor."_qs));
        QVERIFY(sent.isMine());
        QCOMPARE(await(repo().supportMessages()).size(), messages.size() + 1);

        QVERIFY(!await(repo().aiChat(u"Ta'tilga qanday chiqaman?"_qs)).isEmpty());
    }

    void signOutAndOtherAccounts()
    {
        await(repo().logout());
        QVERIFY(!m_tokens->hasToken());
        // The token is gone from the store, and the server too must treat the next call as signed
        // out.
        QCOMPARE(failure<ApiException>(repo().me()).kind(), ApiErrorKind::unauthorized);

        const AuthUser viaOneId = await(repo().loginOneId(u"123456"_qs));
        QCOMPARE(viaOneId.profile_status, ProfileStatus::pending);
        await(repo().logout());

        // This account still has to change its password and sees no contests. The next login
        // follows without a logout, so it also shows one account taking over from another.
        const AuthUser fresh = await(repo().login(u"yangi"_qs, u"vaqtincha-1"_qs));
        QVERIFY(fresh.password_change_required);
        QVERIFY(await(repo().contests()).isEmpty());

        const AuthUser face = await(repo().login(u"yuz"_qs, u"demo-2026"_qs));
        QVERIFY(!face.face_id.registered);
        // The server demands face verification here while the account has no face registered,
        // unlike the demo account in attendance().
        QVERIFY(await(repo().attendance()).settings.require_face_verification);
        await(repo().deleteAccount());
        QVERIFY(!m_tokens->hasToken());
        const auto gone = failure<ApiException>(repo().login(u"yuz"_qs, u"demo-2026"_qs));
        // A deleted account may be refused as a wrong login or as unauthorized; what matters is
        // that the old credentials no longer work.
        QVERIFY(gone.kind() == ApiErrorKind::validation || gone.kind() == ApiErrorKind::unauthorized);
    }
};

// Needs only a core application, as no window is shown. The moc include below is required because
// the Q_OBJECT class lives in this source file.
QTEST_GUILESS_MAIN(DemoServerContractTest)
#include "tst_demo_server.moc"
