/*
 * Declares the repository that answers each operation of the app with a coroutine over the shared
 * ApiClient. A caller awaits the returned task and gets a typed record, or an exception when the
 * request or the reading fails. Arguments are taken by value because a coroutine can outlive the
 * call that started it, and a reference to a caller's temporary would dangle after the first
 * suspension.
 */
#pragma once

#include "data/api/ApiClient.h"
#include "data/api/TokenStore.h"
#include "data/repositories/ZelvaroRepository.h"

// The server-backed repository. It holds no state beyond its client: every
// call goes to the server.
class ApiRepository final : public ZelvaroRepository
{
public:
    // The token store is the one the sign-in operations write and clear.
    explicit ApiRepository(ApiClient &client, TokenStore &tokens = TokenStore::instance());

    QCoro::Task<AppConfigData> appConfig() override;

    // Account
    QCoro::Task<AuthUser> login(QString login, QString password) override;
    // Gives the same result as login and stores the token the same way; only the proof of identity
    // differs.
    QCoro::Task<AuthUser> loginOneId(QString code) override;
    QCoro::Task<AuthUser> me() override;
    // Can throw although the local sign-out is already done, and so can deleteAccount.
    QCoro::Task<> logout() override;
    QCoro::Task<> forgotPassword(QString email) override;
    QCoro::Task<> resetPassword(QString token, QString email, QString password,
                                        QString confirmation) override;
    QCoro::Task<AuthUser> changePassword(QString currentPassword, QString password,
                                                 QString confirmation) override;
    QCoro::Task<> deleteAccount() override;
    QCoro::Task<> registerDevice(QString deviceToken) override;
    QCoro::Task<> unregisterDevice() override;
    QCoro::Task<QList<DeviceSession>> sessions() override;
    // Takes the id of a sign-in session as text, not the numeric id of a test session used further
    // down.
    QCoro::Task<> revokeSession(QString id) override;

    // Attendance
    QCoro::Task<AttendanceData> attendance() override;
    QCoro::Task<AttendanceDay> checkIn() override;
    QCoro::Task<AttendanceDay> checkOut() override;
    QCoro::Task<FaceId> registerFace() override;

    // Contests, tests and results
    QCoro::Task<QList<Contest>> contests() override;
    QCoro::Task<> applyContest(qint64 contestId) override;
    // Takes a contest id, while the calls after it take a session id. Both are qint64, so the
    // compiler does not catch a mix-up.
    QCoro::Task<TestSession> startContest(qint64 contestId) override;
    QCoro::Task<SessionQuestions> sessionQuestions(qint64 sessionId) override;
    QCoro::Task<> answerQuestion(qint64 sessionId, qint64 questionId, qint64 optionId) override;
    QCoro::Task<TestSession> finishSession(qint64 sessionId) override;
    QCoro::Task<QList<SessionSummary>> results() override;
    QCoro::Task<ResultDetail> result(qint64 sessionId) override;
    QCoro::Task<> submitObjection(qint64 sessionId, QString message) override;
    QCoro::Task<AiAnalysis> aiAnalyze(qint64 sessionId) override;

    // Dashboard and notifications
    QCoro::Task<DashboardData> dashboard() override;
    QCoro::Task<qint64> unreadCount() override;
    QCoro::Task<NotificationFeed> notifications() override;
    QCoro::Task<> markNotificationRead(QString id) override;
    QCoro::Task<> markAllNotificationsRead() override;

    // Profile and personnel record
    QCoro::Task<CvProfile> profile() override;
    QCoro::Task<CvProfile> saveProfile(CvProfile profile) override;
    QCoro::Task<> submitProfile() override;
    QCoro::Task<> uploadDocument(QString type, QString filePath) override;
    QCoro::Task<QList<NamedRef>> organizations() override;
    QCoro::Task<QList<NamedRef>> regions() override;
    // Needs a region id, as quarters needs a district id, so the choices have to be made from
    // region down to quarter.
    QCoro::Task<QList<NamedRef>> districts(qint64 regionId) override;
    QCoro::Task<QList<NamedRef>> quarters(qint64 districtId) override;
    QCoro::Task<CvEnhancement> enhanceCv(CvEnhanceRequest input) override;
    QCoro::Task<RecordData> record() override;
    QCoro::Task<PendingChange> proposeRecordChange(RecordChanges changes) override;
    // Takes no id: RecordData has room for one pending change at most.
    QCoro::Task<> cancelRecordChange() override;

    // Certificates, support and assistant
    QCoro::Task<QList<Certificate>> certificates() override;
    QCoro::Task<QByteArray> certificatePdf(qint64 certificateId) override;
    QCoro::Task<QList<SupportMessage>> supportMessages() override;
    QCoro::Task<SupportMessage> sendSupportMessage(QString body) override;
    QCoro::Task<QString> aiChat(QString message) override;
private:
    // Neither reference is owned. Client and token store must outlive the repository and each task
    // still running, since a task uses them again after it resumes.
    ApiClient &m_client;
    TokenStore &m_tokens;
};
