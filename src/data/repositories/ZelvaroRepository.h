/*
 * The abstract interface between the screens and the server. Screens such as the AI assistant get
 * a pointer to it from their RepositoryHandle and await its tasks, and ApiRepository supplies
 * methods of the same shape over HTTP. Texts and records are passed by value, since a coroutine
 * can still need them after the caller's own copies are gone. A Task<> without a value reports
 * success simply by finishing; trouble arrives as an exception when it is awaited.
 */
#pragma once

#include "data/models/AccountRecords.h"
#include "data/models/AppConfigData.h"
#include "data/models/AttendanceRecords.h"
#include "data/models/CertificateRecords.h"
#include "data/models/ContestRecords.h"
#include "data/models/DashboardRecords.h"
#include "data/models/ProfileRecords.h"
#include "data/models/RecordRecords.h"
#include "data/models/SessionSummary.h"
#include "data/models/SupportRecords.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

// Every server operation as one typed call. Failures: ApiException for the
// server and the network, ReadError for an answer that does not fit.
class ZelvaroRepository
{
public:
    // Virtual, so that an implementation can be destroyed through a pointer to this interface.
    virtual ~ZelvaroRepository() = default;

    virtual QCoro::Task<AppConfigData> appConfig() = 0;

    // Account
    virtual QCoro::Task<AuthUser> login(QString login, QString password) = 0;
    virtual QCoro::Task<AuthUser> loginOneId(QString code) = 0;
    virtual QCoro::Task<AuthUser> me() = 0;
    virtual QCoro::Task<> logout() = 0;
    virtual QCoro::Task<> forgotPassword(QString email) = 0;
    virtual QCoro::Task<> resetPassword(QString token, QString email, QString password,
                                        QString confirmation) = 0;
    virtual QCoro::Task<AuthUser> changePassword(QString currentPassword, QString password,
                                                 QString confirmation) = 0;
    virtual QCoro::Task<> deleteAccount() = 0;
    virtual QCoro::Task<> registerDevice(QString deviceToken) = 0;
    virtual QCoro::Task<> unregisterDevice() = 0;
    virtual QCoro::Task<QList<DeviceSession>> sessions() = 0;
    virtual QCoro::Task<> revokeSession(QString id) = 0;

    // Attendance
    virtual QCoro::Task<AttendanceData> attendance() = 0;
    virtual QCoro::Task<AttendanceDay> checkIn() = 0;
    virtual QCoro::Task<AttendanceDay> checkOut() = 0;
    // ApiRepository answers this with an ApiException of kind validation and sends no request.
    virtual QCoro::Task<FaceId> registerFace() = 0;

    // Contests, tests and results
    virtual QCoro::Task<QList<Contest>> contests() = 0;
    virtual QCoro::Task<> applyContest(qint64 contestId) = 0;
    // Comes before sessionQuestions(), answerQuestion() and finishSession(), which need the id of
    // a session.
    virtual QCoro::Task<TestSession> startContest(qint64 contestId) = 0;
    virtual QCoro::Task<SessionQuestions> sessionQuestions(qint64 sessionId) = 0;
    // One call per answered question; there is no call that sends several answers at once.
    virtual QCoro::Task<> answerQuestion(qint64 sessionId, qint64 questionId, qint64 optionId) = 0;
    virtual QCoro::Task<TestSession> finishSession(qint64 sessionId) = 0;
    virtual QCoro::Task<QList<SessionSummary>> results() = 0;
    virtual QCoro::Task<ResultDetail> result(qint64 sessionId) = 0;
    virtual QCoro::Task<> submitObjection(qint64 sessionId, QString message) = 0;
    virtual QCoro::Task<AiAnalysis> aiAnalyze(qint64 sessionId) = 0;

    // Dashboard and notifications
    virtual QCoro::Task<DashboardData> dashboard() = 0;
    // A count of its own, so a badge can be refreshed without loading the whole feed.
    virtual QCoro::Task<qint64> unreadCount() = 0;
    virtual QCoro::Task<NotificationFeed> notifications() = 0;
    virtual QCoro::Task<> markNotificationRead(QString id) = 0;
    virtual QCoro::Task<> markAllNotificationsRead() = 0;

    // Profile and personnel record
    virtual QCoro::Task<CvProfile> profile() = 0;
    // Returns the profile as the server echoes it, or as it was sent when the answer is empty.
    virtual QCoro::Task<CvProfile> saveProfile(CvProfile profile) = 0;
    virtual QCoro::Task<> submitProfile() = 0;
    // The file at filePath, read from disk as it goes out, under its own name.
    virtual QCoro::Task<> uploadDocument(QString type, QString filePath) = 0;
    virtual QCoro::Task<QList<NamedRef>> organizations() = 0;
    virtual QCoro::Task<QList<NamedRef>> regions() = 0;
    // Reference lists narrow step by step: a region id selects the districts, and a district id
    // selects the quarters.
    virtual QCoro::Task<QList<NamedRef>> districts(qint64 regionId) = 0;
    virtual QCoro::Task<QList<NamedRef>> quarters(qint64 districtId) = 0;
    virtual QCoro::Task<CvEnhancement> enhanceCv(CvEnhanceRequest input) = 0;
    virtual QCoro::Task<RecordData> record() = 0;
    // Returns the pending change, not an updated record; record() has to be called for that.
    virtual QCoro::Task<PendingChange> proposeRecordChange(RecordChanges changes) = 0;
    virtual QCoro::Task<> cancelRecordChange() = 0;

    // Certificates, support and assistant
    virtual QCoro::Task<QList<Certificate>> certificates() = 0;
    // The whole file arrives in memory as bytes; saving or opening it is left to the caller.
    virtual QCoro::Task<QByteArray> certificatePdf(qint64 certificateId) = 0;
    virtual QCoro::Task<QList<SupportMessage>> supportMessages() = 0;
    virtual QCoro::Task<SupportMessage> sendSupportMessage(QString body) = 0;
    // Carries one message without earlier ones. The result may be a server-side error text instead
    // of a reply.
    virtual QCoro::Task<QString> aiChat(QString message) = 0;
};
