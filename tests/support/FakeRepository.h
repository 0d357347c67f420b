#pragma once

#include "data/api/ApiException.h"
#include "data/repositories/ZelvaroRepository.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <QObject>

#include <any>
#include <chrono>
#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>

// A repository for screen-state tests and screenshots. Every operation
// answers from its script: a value, an exception, each after an optional
// delay. Answers queue up per operation; the last one repeats. An operation
// without a script fails with NotScripted. Every call is recorded with its
// arguments. A delayed answer still due when the fake goes fails with Gone,
// so no caller stays suspended forever.
class FakeRepository final : public ZelvaroRepository
{
public:
    using Delay = std::chrono::milliseconds;

    FakeRepository() = default;
    FakeRepository(const FakeRepository &) = delete;
    FakeRepository &operator=(const FakeRepository &) = delete;
    ~FakeRepository() override;

    struct NotScripted : std::runtime_error
    {
        explicit NotScripted(const QString &operation)
            : std::runtime_error("not scripted: " + operation.toStdString())
        {
        }
    };

    struct Gone : std::runtime_error
    {
        Gone() : std::runtime_error("the fake repository went before answering") {}
    };

    struct Call
    {
        QString operation;
        QVariantList arguments;
    };

    // The names of all operations, as in ZelvaroRepository.
    static const QStringList &operations();

    // A successful answer; for operations without a value, answer(op).
    template <typename T>
    void answer(const QString &operation, T value, Delay delay = Delay(0))
    {
        push(operation, Step{std::any(std::move(value)), nullptr, delay});
    }
    void answer(const QString &operation, Delay delay = Delay(0))
    {
        push(operation, Step{std::any(), nullptr, delay});
    }
    template <typename E>
    void fail(const QString &operation, E error, Delay delay = Delay(0))
    {
        push(operation, Step{std::any(), std::make_exception_ptr(std::move(error)), delay});
    }
    // Forgets the script and the calls of every operation.
    void reset();

    QList<Call> calls() const { return m_calls; }
    QList<Call> calls(const QString &operation) const;
    int count(const QString &operation) const { return int(calls(operation).size()); }
    // Arguments of the last call of operation; empty when there was none.
    QVariantList lastArguments(const QString &operation) const;

    QCoro::Task<AppConfigData> appConfig() override;
    QCoro::Task<AuthUser> login(QString login, QString password) override;
    QCoro::Task<AuthUser> loginOneId(QString code) override;
    QCoro::Task<AuthUser> me() override;
    QCoro::Task<> logout() override;
    QCoro::Task<> forgotPassword(QString email) override;
    QCoro::Task<> resetPassword(QString token, QString email, QString password, QString confirmation) override;
    QCoro::Task<AuthUser> changePassword(QString currentPassword, QString password, QString confirmation) override;
    QCoro::Task<> deleteAccount() override;
    QCoro::Task<> registerDevice(QString deviceToken) override;
    QCoro::Task<> unregisterDevice() override;
    QCoro::Task<QList<DeviceSession>> sessions() override;
    QCoro::Task<> revokeSession(QString id) override;
    QCoro::Task<AttendanceData> attendance() override;
    QCoro::Task<AttendanceDay> checkIn() override;
    QCoro::Task<AttendanceDay> checkOut() override;
    QCoro::Task<FaceId> registerFace() override;
    QCoro::Task<QList<Contest>> contests() override;
    QCoro::Task<> applyContest(qint64 contestId) override;
    QCoro::Task<TestSession> startContest(qint64 contestId) override;
    QCoro::Task<SessionQuestions> sessionQuestions(qint64 sessionId) override;
    QCoro::Task<> answerQuestion(qint64 sessionId, qint64 questionId, qint64 optionId) override;
    QCoro::Task<TestSession> finishSession(qint64 sessionId) override;
    QCoro::Task<QList<SessionSummary>> results() override;
    QCoro::Task<ResultDetail> result(qint64 sessionId) override;
    QCoro::Task<> submitObjection(qint64 sessionId, QString message) override;
    QCoro::Task<AiAnalysis> aiAnalyze(qint64 sessionId) override;
    QCoro::Task<DashboardData> dashboard() override;
    QCoro::Task<qint64> unreadCount() override;
    QCoro::Task<NotificationFeed> notifications() override;
    QCoro::Task<> markNotificationRead(QString id) override;
    QCoro::Task<> markAllNotificationsRead() override;
    QCoro::Task<CvProfile> profile() override;
    QCoro::Task<CvProfile> saveProfile(CvProfile profile) override;
    QCoro::Task<> submitProfile() override;
    QCoro::Task<> uploadDocument(QString type, QString filePath) override;
    QCoro::Task<QList<NamedRef>> organizations() override;
    QCoro::Task<QList<NamedRef>> regions() override;
    QCoro::Task<QList<NamedRef>> districts(qint64 regionId) override;
    QCoro::Task<QList<NamedRef>> quarters(qint64 districtId) override;
    QCoro::Task<CvEnhancement> enhanceCv(CvEnhanceRequest input) override;
    QCoro::Task<RecordData> record() override;
    QCoro::Task<PendingChange> proposeRecordChange(RecordChanges changes) override;
    QCoro::Task<> cancelRecordChange() override;
    QCoro::Task<QList<Certificate>> certificates() override;
    QCoro::Task<QByteArray> certificatePdf(qint64 certificateId) override;
    QCoro::Task<QList<SupportMessage>> supportMessages() override;
    QCoro::Task<SupportMessage> sendSupportMessage(QString body) override;
    QCoro::Task<QString> aiChat(QString message) override;

private:
    struct Step
    {
        std::any value;
        std::exception_ptr error;
        Delay delay;
    };

    // Suspends until delay has passed or the fake goes.
    struct Wait
    {
        FakeRepository *fake;
        Delay delay;
        bool await_ready() const noexcept { return fake->m_gone; }
        void await_suspend(std::coroutine_handle<> waiter);
        void await_resume() const;
    };

    void push(const QString &operation, Step step);
    void record(const QString &operation, QVariantList arguments);
    // The next scripted step, or nothing: the last step stays for later calls.
    std::optional<Step> take(const QString &operation);

    template <typename T>
    QCoro::Task<T> reply(QString operation)
    {
        const std::optional<Step> step = take(operation);
        if (step && step->delay.count() > 0)
            co_await Wait{this, step->delay};
        if (!step)
            throw NotScripted(operation);
        if (step->error)
            std::rethrow_exception(step->error);
        if constexpr (!std::is_void_v<T>) {
            const T *value = std::any_cast<T>(&step->value);
            if (!value)
                throw std::logic_error("scripted answer of the wrong type: " +
                                       operation.toStdString());
            co_return *value;
        }
    }

    QHash<QString, QList<Step>> m_script;
    QList<Call> m_calls;
    QList<std::coroutine_handle<>> m_waiting;
    bool m_gone = false;
    QObject m_timers; // the delays' context: none fires once the fake is gone
};
