/*
 * Answers repository calls from scripted steps and logs them. push() fills m_script by operation
 * name; each operation's method calls the two-argument record(), then awaits reply(), which
 * fetches a step through take() and returns its value or throws its error. A step with a delay
 * parks the coroutine's handle in m_waiting until a timer or the destructor resumes it. The
 * operation name is the only link between script, log and method, so the same string must appear
 * in operations(), record() and reply(). Operations do not affect one another's answers.
 */
#include "FakeRepository.h"

#include <QTimer>

#include <utility>

// Releases the coroutines still parked in Wait. m_gone must be set before the first resume, or
// await_resume() would let the scripted answer through. takeFirst() removes a handle before it is
// resumed, so the resumed code can change m_waiting without disturbing the loop. This body runs
// before the members are destroyed, so resumed code still finds the script and the call log in
// place.
FakeRepository::~FakeRepository()
{
    m_gone = true;
    // Resuming a waiter may run its caller on to its end, which can start
    // another call; that one is refused with Gone at once.
    while (!m_waiting.isEmpty())
        m_waiting.takeFirst().resume();
}

// Parks the coroutine and returns control to whoever called or resumed it. An event loop has to
// run for the delay to end.
void FakeRepository::Wait::await_suspend(std::coroutine_handle<> waiter)
{
    fake->m_waiting.append(waiter);
    // The Wait object lives in the suspended coroutine's frame, so the lambda captures the
    // repository pointer itself and not this.
    FakeRepository *owner = fake;
    // Being listed in m_waiting is the right to be resumed: the timer and the destructor both
    // remove the handle first, so a coroutine is never resumed twice for one wait. With m_timers
    // as context, destroying the repository drops the timers still pending.
    QTimer::singleShot(delay, &owner->m_timers, [owner, waiter] {
        if (owner->m_waiting.removeOne(waiter))
            waiter.resume();
    });
}

// Runs after a real suspension and also when await_ready() skipped it because the fake is going.
// Either way the exception surfaces at the co_await in reply() and travels on to the operation's
// caller.
void FakeRepository::Wait::await_resume() const
{
    if (fake->m_gone)
        throw Gone();
}

// The list is built on the first call and shared afterwards. A new operation needs its name here
// too: without it push() rejects the script, and calling the operation can only end in
// NotScripted.
const QStringList &FakeRepository::operations()
{
    static const QStringList names{
        QStringLiteral("appConfig"),
        QStringLiteral("login"),
        QStringLiteral("loginOneId"),
        QStringLiteral("me"),
        QStringLiteral("logout"),
        QStringLiteral("forgotPassword"),
        QStringLiteral("resetPassword"),
        QStringLiteral("changePassword"),
        QStringLiteral("deleteAccount"),
        QStringLiteral("registerDevice"),
        QStringLiteral("unregisterDevice"),
        QStringLiteral("sessions"),
        QStringLiteral("revokeSession"),
        QStringLiteral("attendance"),
        QStringLiteral("checkIn"),
        QStringLiteral("checkOut"),
        QStringLiteral("registerFace"),
        QStringLiteral("contests"),
        QStringLiteral("applyContest"),
        QStringLiteral("startContest"),
        QStringLiteral("sessionQuestions"),
        QStringLiteral("answerQuestion"),
        QStringLiteral("finishSession"),
        QStringLiteral("results"),
        QStringLiteral("result"),
        QStringLiteral("submitObjection"),
        QStringLiteral("aiAnalyze"),
        QStringLiteral("dashboard"),
        QStringLiteral("unreadCount"),
        QStringLiteral("notifications"),
        QStringLiteral("markNotificationRead"),
        QStringLiteral("markAllNotificationsRead"),
        QStringLiteral("profile"),
        QStringLiteral("saveProfile"),
        QStringLiteral("submitProfile"),
        QStringLiteral("uploadDocument"),
        QStringLiteral("organizations"),
        QStringLiteral("regions"),
        QStringLiteral("districts"),
        QStringLiteral("quarters"),
        QStringLiteral("enhanceCv"),
        QStringLiteral("record"),
        QStringLiteral("proposeRecordChange"),
        QStringLiteral("cancelRecordChange"),
        QStringLiteral("certificates"),
        QStringLiteral("certificatePdf"),
        QStringLiteral("supportMessages"),
        QStringLiteral("sendSupportMessage"),
        QStringLiteral("aiChat")};
    return names;
}

void FakeRepository::push(const QString &operation, Step step)
{
    // A misspelt name fails here, where the test scripts it, and not later as a puzzling
    // NotScripted from the correctly spelt operation.
    if (!operations().contains(operation))
        throw std::logic_error("no such operation: " + operation.toStdString());
    m_script[operation].append(std::move(step));
}

// Calls already waiting out a delay are untouched: reply() holds its own copy of the step, so they
// still end with the old answer or error. Calls made afterwards need a new script.
void FakeRepository::reset()
{
    m_script.clear();
    m_calls.clear();
}

void FakeRepository::record(const QString &operation, QVariantList arguments)
{
    m_calls.append(Call{operation, std::move(arguments)});
}

// With A and B queued, the first call removes and returns A, and later calls get B. If C is pushed
// then, the queue is B, C: the next call still returns B, and the one after it C.
std::optional<FakeRepository::Step> FakeRepository::take(const QString &operation)
{
    // find() leaves the hash alone when the name is missing, where operator[] would insert an
    // empty list.
    auto it = m_script.find(operation);
    if (it == m_script.end() || it->isEmpty())
        return std::nullopt;
    if (it->size() > 1)
        return it->takeFirst();
    return it->first();
}

// Keeps the order in which the calls were made, which lastArguments() relies on to find the
// latest.
QList<FakeRepository::Call> FakeRepository::calls(const QString &operation) const
{
    QList<Call> out;
    for (const Call &call : m_calls) {
        if (call.operation == operation)
            out.append(call);
    }
    return out;
}

// An empty list is also what an operation without parameters yields, so use count() to tell "not
// called" from "called without arguments".
QVariantList FakeRepository::lastArguments(const QString &operation) const
{
    const QList<Call> matching = calls(operation);
    return matching.isEmpty() ? QVariantList() : matching.last().arguments;
}

// The pattern for operations with a value. A QCoro::Task starts running when it is called, so the
// call is logged even if the caller never awaits the task or no answer is scripted. An error from
// reply() leaves through the co_await and skips the co_return.
QCoro::Task<AppConfigData> FakeRepository::appConfig()
{
    record(QStringLiteral("appConfig"), {});
    auto value = co_await reply<AppConfigData>(QStringLiteral("appConfig"));
    co_return value;
}

QCoro::Task<AuthUser> FakeRepository::login(QString login, QString password)
{
    // The parameter login hides the method of the same name here. The log holds the arguments in
    // parameter order: index 0 is login, index 1 password.
    record(QStringLiteral("login"), {QVariant::fromValue(login), QVariant::fromValue(password)});
    auto value = co_await reply<AuthUser>(QStringLiteral("login"));
    co_return value;
}

QCoro::Task<AuthUser> FakeRepository::loginOneId(QString code)
{
    record(QStringLiteral("loginOneId"), {QVariant::fromValue(code)});
    auto value = co_await reply<AuthUser>(QStringLiteral("loginOneId"));
    co_return value;
}

QCoro::Task<AuthUser> FakeRepository::me()
{
    record(QStringLiteral("me"), {});
    auto value = co_await reply<AuthUser>(QStringLiteral("me"));
    co_return value;
}

QCoro::Task<> FakeRepository::logout()
{
    record(QStringLiteral("logout"), {});
    // reply<void>() never looks at the step's value, so only its delay and error matter for
    // operations like this one.
    co_await reply<void>(QStringLiteral("logout"));
}

QCoro::Task<> FakeRepository::forgotPassword(QString email)
{
    record(QStringLiteral("forgotPassword"), {QVariant::fromValue(email)});
    co_await reply<void>(QStringLiteral("forgotPassword"));
}

QCoro::Task<> FakeRepository::resetPassword(QString token, QString email, QString password, QString confirmation)
{
    // Logged as token, email, password, confirmation. The two passwords are not compared; a
    // mismatch error has to be scripted with fail().
    record(QStringLiteral("resetPassword"), {QVariant::fromValue(token), QVariant::fromValue(email), QVariant::fromValue(password), QVariant::fromValue(confirmation)});
    co_await reply<void>(QStringLiteral("resetPassword"));
}

QCoro::Task<AuthUser> FakeRepository::changePassword(QString currentPassword, QString password, QString confirmation)
{
    record(QStringLiteral("changePassword"), {QVariant::fromValue(currentPassword), QVariant::fromValue(password), QVariant::fromValue(confirmation)});
    auto value = co_await reply<AuthUser>(QStringLiteral("changePassword"));
    co_return value;
}

QCoro::Task<> FakeRepository::deleteAccount()
{
    record(QStringLiteral("deleteAccount"), {});
    co_await reply<void>(QStringLiteral("deleteAccount"));
}

QCoro::Task<> FakeRepository::registerDevice(QString deviceToken)
{
    record(QStringLiteral("registerDevice"), {QVariant::fromValue(deviceToken)});
    co_await reply<void>(QStringLiteral("registerDevice"));
}

QCoro::Task<> FakeRepository::unregisterDevice()
{
    record(QStringLiteral("unregisterDevice"), {});
    co_await reply<void>(QStringLiteral("unregisterDevice"));
}

QCoro::Task<QList<DeviceSession>> FakeRepository::sessions()
{
    record(QStringLiteral("sessions"), {});
    // The type given to answer() must be exactly this one, since std::any_cast does not convert. A
    // list of another element type ends in std::logic_error.
    auto value = co_await reply<QList<DeviceSession>>(QStringLiteral("sessions"));
    co_return value;
}

QCoro::Task<> FakeRepository::revokeSession(QString id)
{
    record(QStringLiteral("revokeSession"), {QVariant::fromValue(id)});
    co_await reply<void>(QStringLiteral("revokeSession"));
}

QCoro::Task<AttendanceData> FakeRepository::attendance()
{
    record(QStringLiteral("attendance"), {});
    auto value = co_await reply<AttendanceData>(QStringLiteral("attendance"));
    co_return value;
}

QCoro::Task<AttendanceDay> FakeRepository::checkIn()
{
    // Does not change what attendance() returns; a test that reloads after checking in has to
    // queue the second attendance answer itself.
    record(QStringLiteral("checkIn"), {});
    auto value = co_await reply<AttendanceDay>(QStringLiteral("checkIn"));
    co_return value;
}

QCoro::Task<AttendanceDay> FakeRepository::checkOut()
{
    record(QStringLiteral("checkOut"), {});
    auto value = co_await reply<AttendanceDay>(QStringLiteral("checkOut"));
    co_return value;
}

QCoro::Task<FaceId> FakeRepository::registerFace()
{
    record(QStringLiteral("registerFace"), {});
    auto value = co_await reply<FaceId>(QStringLiteral("registerFace"));
    co_return value;
}

QCoro::Task<QList<Contest>> FakeRepository::contests()
{
    record(QStringLiteral("contests"), {});
    auto value = co_await reply<QList<Contest>>(QStringLiteral("contests"));
    co_return value;
}

QCoro::Task<> FakeRepository::applyContest(qint64 contestId)
{
    // Ids are stored as qint64 variants, so toLongLong() reads them back from lastArguments().
    record(QStringLiteral("applyContest"), {QVariant::fromValue(contestId)});
    co_await reply<void>(QStringLiteral("applyContest"));
}

QCoro::Task<TestSession> FakeRepository::startContest(qint64 contestId)
{
    record(QStringLiteral("startContest"), {QVariant::fromValue(contestId)});
    auto value = co_await reply<TestSession>(QStringLiteral("startContest"));
    co_return value;
}

QCoro::Task<SessionQuestions> FakeRepository::sessionQuestions(qint64 sessionId)
{
    record(QStringLiteral("sessionQuestions"), {QVariant::fromValue(sessionId)});
    auto value = co_await reply<SessionQuestions>(QStringLiteral("sessionQuestions"));
    co_return value;
}

QCoro::Task<> FakeRepository::answerQuestion(qint64 sessionId, qint64 questionId, qint64 optionId)
{
    record(QStringLiteral("answerQuestion"), {QVariant::fromValue(sessionId), QVariant::fromValue(questionId), QVariant::fromValue(optionId)});
    co_await reply<void>(QStringLiteral("answerQuestion"));
}

QCoro::Task<TestSession> FakeRepository::finishSession(qint64 sessionId)
{
    record(QStringLiteral("finishSession"), {QVariant::fromValue(sessionId)});
    auto value = co_await reply<TestSession>(QStringLiteral("finishSession"));
    co_return value;
}

QCoro::Task<QList<SessionSummary>> FakeRepository::results()
{
    record(QStringLiteral("results"), {});
    auto value = co_await reply<QList<SessionSummary>>(QStringLiteral("results"));
    co_return value;
}

QCoro::Task<ResultDetail> FakeRepository::result(qint64 sessionId)
{
    record(QStringLiteral("result"), {QVariant::fromValue(sessionId)});
    // The session id is logged but does not choose the answer. Results for different sessions must
    // be queued in the order they will be requested.
    auto value = co_await reply<ResultDetail>(QStringLiteral("result"));
    co_return value;
}

QCoro::Task<> FakeRepository::submitObjection(qint64 sessionId, QString message)
{
    record(QStringLiteral("submitObjection"), {QVariant::fromValue(sessionId), QVariant::fromValue(message)});
    co_await reply<void>(QStringLiteral("submitObjection"));
}

QCoro::Task<AiAnalysis> FakeRepository::aiAnalyze(qint64 sessionId)
{
    record(QStringLiteral("aiAnalyze"), {QVariant::fromValue(sessionId)});
    auto value = co_await reply<AiAnalysis>(QStringLiteral("aiAnalyze"));
    co_return value;
}

QCoro::Task<DashboardData> FakeRepository::dashboard()
{
    record(QStringLiteral("dashboard"), {});
    auto value = co_await reply<DashboardData>(QStringLiteral("dashboard"));
    co_return value;
}

QCoro::Task<qint64> FakeRepository::unreadCount()
{
    record(QStringLiteral("unreadCount"), {});
    // A plain answer("unreadCount", 3) stores an int, and the cast to qint64 then fails with
    // std::logic_error; script it as qint64(3).
    auto value = co_await reply<qint64>(QStringLiteral("unreadCount"));
    co_return value;
}

QCoro::Task<NotificationFeed> FakeRepository::notifications()
{
    record(QStringLiteral("notifications"), {});
    auto value = co_await reply<NotificationFeed>(QStringLiteral("notifications"));
    co_return value;
}

QCoro::Task<> FakeRepository::markNotificationRead(QString id)
{
    // Leaves the scripted unreadCount and notifications answers as they are.
    record(QStringLiteral("markNotificationRead"), {QVariant::fromValue(id)});
    co_await reply<void>(QStringLiteral("markNotificationRead"));
}

QCoro::Task<> FakeRepository::markAllNotificationsRead()
{
    record(QStringLiteral("markAllNotificationsRead"), {});
    co_await reply<void>(QStringLiteral("markAllNotificationsRead"));
}

QCoro::Task<CvProfile> FakeRepository::profile()
{
    record(QStringLiteral("profile"), {});
    auto value = co_await reply<CvProfile>(QStringLiteral("profile"));
    co_return value;
}

QCoro::Task<CvProfile> FakeRepository::saveProfile(CvProfile profile)
{
    // The whole profile is logged, so a test can read it back with value<CvProfile>(). The reply
    // is the scripted profile, not an echo of the argument.
    record(QStringLiteral("saveProfile"), {QVariant::fromValue(profile)});
    auto value = co_await reply<CvProfile>(QStringLiteral("saveProfile"));
    co_return value;
}

QCoro::Task<> FakeRepository::submitProfile()
{
    record(QStringLiteral("submitProfile"), {});
    co_await reply<void>(QStringLiteral("submitProfile"));
}

QCoro::Task<> FakeRepository::uploadDocument(QString type, QString filePath)
{
    // Only the path is logged; the file is not opened and need not exist.
    record(QStringLiteral("uploadDocument"), {QVariant::fromValue(type), QVariant::fromValue(filePath)});
    co_await reply<void>(QStringLiteral("uploadDocument"));
}

QCoro::Task<QList<NamedRef>> FakeRepository::organizations()
{
    record(QStringLiteral("organizations"), {});
    auto value = co_await reply<QList<NamedRef>>(QStringLiteral("organizations"));
    co_return value;
}

QCoro::Task<QList<NamedRef>> FakeRepository::regions()
{
    record(QStringLiteral("regions"), {});
    auto value = co_await reply<QList<NamedRef>>(QStringLiteral("regions"));
    co_return value;
}

QCoro::Task<QList<NamedRef>> FakeRepository::districts(qint64 regionId)
{
    record(QStringLiteral("districts"), {QVariant::fromValue(regionId)});
    // One queue serves all regions: after a change of region the next step answers, or the last
    // one repeats.
    auto value = co_await reply<QList<NamedRef>>(QStringLiteral("districts"));
    co_return value;
}

QCoro::Task<QList<NamedRef>> FakeRepository::quarters(qint64 districtId)
{
    record(QStringLiteral("quarters"), {QVariant::fromValue(districtId)});
    auto value = co_await reply<QList<NamedRef>>(QStringLiteral("quarters"));
    co_return value;
}

QCoro::Task<CvEnhancement> FakeRepository::enhanceCv(CvEnhanceRequest input)
{
    record(QStringLiteral("enhanceCv"), {QVariant::fromValue(input)});
    auto value = co_await reply<CvEnhancement>(QStringLiteral("enhanceCv"));
    co_return value;
}

QCoro::Task<RecordData> FakeRepository::record()
{
    // This is the two-argument logging helper, not a recursive call; the overloads differ only in
    // their parameters.
    record(QStringLiteral("record"), {});
    auto value = co_await reply<RecordData>(QStringLiteral("record"));
    co_return value;
}

QCoro::Task<PendingChange> FakeRepository::proposeRecordChange(RecordChanges changes)
{
    record(QStringLiteral("proposeRecordChange"), {QVariant::fromValue(changes)});
    auto value = co_await reply<PendingChange>(QStringLiteral("proposeRecordChange"));
    co_return value;
}

QCoro::Task<> FakeRepository::cancelRecordChange()
{
    record(QStringLiteral("cancelRecordChange"), {});
    co_await reply<void>(QStringLiteral("cancelRecordChange"));
}

QCoro::Task<QList<Certificate>> FakeRepository::certificates()
{
    record(QStringLiteral("certificates"), {});
    auto value = co_await reply<QList<Certificate>>(QStringLiteral("certificates"));
    co_return value;
}

QCoro::Task<QByteArray> FakeRepository::certificatePdf(qint64 certificateId)
{
    record(QStringLiteral("certificatePdf"), {QVariant::fromValue(certificateId)});
    // The bytes come back exactly as scripted, with no check that they form a PDF.
    auto value = co_await reply<QByteArray>(QStringLiteral("certificatePdf"));
    co_return value;
}

QCoro::Task<QList<SupportMessage>> FakeRepository::supportMessages()
{
    record(QStringLiteral("supportMessages"), {});
    auto value = co_await reply<QList<SupportMessage>>(QStringLiteral("supportMessages"));
    co_return value;
}

QCoro::Task<SupportMessage> FakeRepository::sendSupportMessage(QString body)
{
    record(QStringLiteral("sendSupportMessage"), {QVariant::fromValue(body)});
    // The answer is a complete SupportMessage from the script; body does not find its way into it.
    auto value = co_await reply<SupportMessage>(QStringLiteral("sendSupportMessage"));
    co_return value;
}

QCoro::Task<QString> FakeRepository::aiChat(QString message)
{
    record(QStringLiteral("aiChat"), {QVariant::fromValue(message)});
    // Script this with a QString. A bare string literal would be stored as const char* and
    // rejected as the wrong type.
    auto value = co_await reply<QString>(QStringLiteral("aiChat"));
    co_return value;
}
