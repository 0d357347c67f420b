/*
 * Decides what the fake repository answers to each operation in a given state. parse turns a
 * state's name into a State; script then resets the fake and goes through the operations by name,
 * handing those that return a value to scriptOne and those that return none to scriptVoid. In the
 * data state scriptOne looks for a JSON sample and lets the Reader of its type turn it into the
 * C++ value, or answers with a default-constructed one when there is no sample. registerFace is
 * the exception, with a refusal of its own in two of the states.
 */
#include "ScreenStates.h"

#include "data/api/ApiException.h"
#include "data/models/JsonRead.h"

#include <QFile>

#include <boost/json/parse.hpp>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// Turns a parsed sample into a T. The requires test is settled at compile time for each T and
// prefers the pointer form of fromJson where that compiles; the pointer is never null here, as it
// points into an existing value. A type with neither form needs a specialization like those below.
template <typename T>
struct Reader
{
    static T read(const Json::Value &v)
    {
        // Some readers take the object by pointer (absent allowed).
        if constexpr (requires { T::fromJson(&v.as_object()); })
            return T::fromJson(&v.as_object());
        else
            return T::fromJson(v.as_object());
    }
};
// A list has no fromJson of its own, so this takes over for QList<X> and converts element by
// element. X must accept the object by reference: the pointer form is not tried here.
template <typename X>
struct Reader<QList<X>>
{
    static QList<X> read(const Json::Value &v)
    {
        return Json::list(&v, [](const Json::Object &o) { return X::fromJson(o); });
    }
};
template <>
struct Reader<qint64>
{
    // A value that toInt cannot turn into a number counts as 0.
    static qint64 read(const Json::Value &v) { return Json::toInt(&v).value_or(0); }
};
template <>
struct Reader<QString>
{
    static QString read(const Json::Value &v) { return Json::textForm(v); }
};
template <>
struct Reader<QByteArray>
{
    // The bytes are the sample's text in UTF-8, with no further decoding, so a certificatePdf
    // sample cannot carry encoded binary content.
    static QByteArray read(const Json::Value &v) { return Json::textForm(v).toUtf8(); }
};

// A sample: the JSON of the answer's record (or list) as its reader takes
// it, in <samples>/<operation>.json.
std::optional<Json::Value> sample(const QString &samples, const QString &operation)
{
    // Without this check an empty folder name would give a path such as /me.json, at the root of
    // the file system.
    if (samples.isEmpty())
        return std::nullopt;
    QFile file(samples + QLatin1Char('/') + operation + QStringLiteral(".json"));
    // A missing or unreadable file counts as no sample, not as an error, so a samples folder may
    // cover just some of the operations.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // The view needs bytes alive during the parse alone, as the resulting value holds its own
    // copy. Malformed JSON makes parse throw, unlike an absent file.
    return boost::json::parse(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

// Scripts one operation that returns a T, which must be default-constructible for the empty answer
// and have a Reader for the sample. The operation string doubles as the sample's file name: "me"
// reads me.json.
template <typename T>
void scriptOne(FakeRepository &fake, const QString &operation, ScreenStates::State state,
               const QString &samples)
{
    switch (state) {
    case ScreenStates::State::loading:
        // Loading is a failure due in 24 hours: the request stays pending far beyond the usual
        // wait of about a second before the shot, so the error itself does not show.
        fake.fail(operation, ApiException::network(), 24h);
        return;
    case ScreenStates::State::error:
        fake.fail(operation, ApiException::network());
        return;
    case ScreenStates::State::empty:
        fake.answer(operation, T{});
        return;
    case ScreenStates::State::data:
        // With no sample the data state looks like the empty one; unreadCount, for example, then
        // answers 0.
        if (const std::optional<Json::Value> json = sample(samples, operation))
            fake.answer(operation, Reader<T>::read(*json));
        else
            fake.answer(operation, T{});
        return;
    }
}

// With no value to return, empty and data come to the same plain success, and samples play no
// part.
void scriptVoid(FakeRepository &fake, const QString &operation, ScreenStates::State state)
{
    switch (state) {
    case ScreenStates::State::loading:
        fake.fail(operation, ApiException::network(), 24h);
        return;
    case ScreenStates::State::error:
        fake.fail(operation, ApiException::network());
        return;
    case ScreenStates::State::empty:
    case ScreenStates::State::data:
        fake.answer(operation);
        return;
    }
}

} // namespace

namespace ScreenStates {

// The match is exact and case-sensitive: "data" gives State::data, while "Data" gives nullopt and
// leaves it to the caller to report.
std::optional<State> parse(const QString &name)
{
    if (name == u"loading")
        return State::loading;
    if (name == u"error")
        return State::error;
    if (name == u"empty")
        return State::empty;
    if (name == u"data")
        return State::data;
    return std::nullopt;
}

void script(FakeRepository &fake, State state, const QString &samples)
{
    // The reset has to come before the scripting, or it would act on the answers set below.
    fake.reset();
    scriptOne<AppConfigData>(fake, QStringLiteral("appConfig"), state, samples);
    // Operations that share a type do not share a sample: login, loginOneId, me and changePassword
    // each look for a JSON file of their own.
    scriptOne<AuthUser>(fake, QStringLiteral("login"), state, samples);
    scriptOne<AuthUser>(fake, QStringLiteral("loginOneId"), state, samples);
    scriptOne<AuthUser>(fake, QStringLiteral("me"), state, samples);
    scriptVoid(fake, QStringLiteral("logout"), state);
    scriptVoid(fake, QStringLiteral("forgotPassword"), state);
    scriptVoid(fake, QStringLiteral("resetPassword"), state);
    scriptOne<AuthUser>(fake, QStringLiteral("changePassword"), state, samples);
    scriptVoid(fake, QStringLiteral("deleteAccount"), state);
    scriptVoid(fake, QStringLiteral("registerDevice"), state);
    scriptVoid(fake, QStringLiteral("unregisterDevice"), state);
    scriptOne<QList<DeviceSession>>(fake, QStringLiteral("sessions"), state, samples);
    scriptVoid(fake, QStringLiteral("revokeSession"), state);
    scriptOne<AttendanceData>(fake, QStringLiteral("attendance"), state, samples);
    scriptOne<AttendanceDay>(fake, QStringLiteral("checkIn"), state, samples);
    scriptOne<AttendanceDay>(fake, QStringLiteral("checkOut"), state, samples);
    // A registerFace.json in the samples folder is not read in any state: data and empty take this
    // refusal, and the other branch runs for loading and error, which do not look at samples.
    if (state == State::data || state == State::empty) {
        // As on the desktop, where a face can never be registered.
        fake.fail(QStringLiteral("registerFace"),
                  ApiException(ApiErrorKind::validation,
                               QStringLiteral("Face ID ni ro'yxatga olish uchun kamera orqali yuz "
                                              "skaneri kerak (128 o'lchovli iz + kadr). Bu mobil "
                                              "ilovada mavjud.")));
    } else {
        scriptOne<FaceId>(fake, QStringLiteral("registerFace"), state, samples);
    }
    scriptOne<QList<Contest>>(fake, QStringLiteral("contests"), state, samples);
    scriptVoid(fake, QStringLiteral("applyContest"), state);
    scriptOne<TestSession>(fake, QStringLiteral("startContest"), state, samples);
    scriptOne<SessionQuestions>(fake, QStringLiteral("sessionQuestions"), state, samples);
    scriptVoid(fake, QStringLiteral("answerQuestion"), state);
    scriptOne<TestSession>(fake, QStringLiteral("finishSession"), state, samples);
    scriptOne<QList<SessionSummary>>(fake, QStringLiteral("results"), state, samples);
    scriptOne<ResultDetail>(fake, QStringLiteral("result"), state, samples);
    scriptVoid(fake, QStringLiteral("submitObjection"), state);
    scriptOne<AiAnalysis>(fake, QStringLiteral("aiAnalyze"), state, samples);
    scriptOne<DashboardData>(fake, QStringLiteral("dashboard"), state, samples);
    // The sample here is a bare number rather than an object: a file holding 7 answers 7.
    scriptOne<qint64>(fake, QStringLiteral("unreadCount"), state, samples);
    scriptOne<NotificationFeed>(fake, QStringLiteral("notifications"), state, samples);
    scriptVoid(fake, QStringLiteral("markNotificationRead"), state);
    scriptVoid(fake, QStringLiteral("markAllNotificationsRead"), state);
    scriptOne<CvProfile>(fake, QStringLiteral("profile"), state, samples);
    scriptOne<CvProfile>(fake, QStringLiteral("saveProfile"), state, samples);
    scriptVoid(fake, QStringLiteral("submitProfile"), state);
    scriptVoid(fake, QStringLiteral("uploadDocument"), state);
    scriptOne<QList<NamedRef>>(fake, QStringLiteral("organizations"), state, samples);
    scriptOne<QList<NamedRef>>(fake, QStringLiteral("regions"), state, samples);
    scriptOne<QList<NamedRef>>(fake, QStringLiteral("districts"), state, samples);
    scriptOne<QList<NamedRef>>(fake, QStringLiteral("quarters"), state, samples);
    scriptOne<CvEnhancement>(fake, QStringLiteral("enhanceCv"), state, samples);
    scriptOne<RecordData>(fake, QStringLiteral("record"), state, samples);
    scriptOne<PendingChange>(fake, QStringLiteral("proposeRecordChange"), state, samples);
    scriptVoid(fake, QStringLiteral("cancelRecordChange"), state);
    scriptOne<QList<Certificate>>(fake, QStringLiteral("certificates"), state, samples);
    scriptOne<QByteArray>(fake, QStringLiteral("certificatePdf"), state, samples);
    scriptOne<QList<SupportMessage>>(fake, QStringLiteral("supportMessages"), state, samples);
    scriptOne<SupportMessage>(fake, QStringLiteral("sendSupportMessage"), state, samples);
    scriptOne<QString>(fake, QStringLiteral("aiChat"), state, samples);
}

} // namespace ScreenStates
