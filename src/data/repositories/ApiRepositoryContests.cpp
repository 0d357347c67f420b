/*
 * Contest, test session and result calls of ApiRepository. A test runs as a sequence of separate
 * requests: starting a contest yields a session, whose id then addresses the questions, each
 * answer and the finish. Results, objections and the AI analysis are addressed by session id too.
 * No progress is kept in these methods, so the caller carries the ids from step to step.
 */
#include "data/api/Api.h"
#include "data/repositories/ApiRepository.h"

QCoro::Task<QList<Contest>> ApiRepository::contests()
{
    const auto answer = co_await m_client.getJson(QStringLiteral("/contests"));
    co_return Json::list(answer, "contests", &Contest::fromJson);
}

// The answer is dropped: finishing without an exception is the sole sign of success, and a changed
// contest has to be fetched again with contests().
QCoro::Task<> ApiRepository::applyContest(qint64 contestId)
{
    co_await m_client.postJson(Api::contestApply(contestId));
}

QCoro::Task<TestSession> ApiRepository::startContest(qint64 contestId)
{
    const auto answer = co_await m_client.postJson(Api::contestStart(contestId));
    co_return TestSession::fromJson(Json::requiredObject(answer, "session"));
}

QCoro::Task<SessionQuestions> ApiRepository::sessionQuestions(qint64 sessionId)
{
    const auto answer = co_await m_client.getJson(Api::session(sessionId));
    co_return SessionQuestions::fromJson(answer);
}

// Sends one answer per request, with both ids as JSON numbers. Nothing comes back to the caller,
// so a failed save shows up solely as an exception from the awaited task.
QCoro::Task<> ApiRepository::answerQuestion(qint64 sessionId, qint64 questionId, qint64 optionId)
{
    boost::json::object body;
    body["question_id"] = questionId;
    body["option_id"] = optionId;
    co_await m_client.postJson(Api::sessionAnswer(sessionId), std::move(body));
}

// The finished session comes back under "session", the same wrapping startContest() unpacks.
QCoro::Task<TestSession> ApiRepository::finishSession(qint64 sessionId)
{
    const auto answer = co_await m_client.postJson(Api::sessionFinish(sessionId));
    co_return TestSession::fromJson(Json::requiredObject(answer, "session"));
}

QCoro::Task<QList<SessionSummary>> ApiRepository::results()
{
    // A bare array answer arrives under "data" as well.
    const auto answer = co_await m_client.getJson(QStringLiteral("/results"));
    co_return Json::list(answer, "data", &SessionSummary::fromJson);
}

QCoro::Task<ResultDetail> ApiRepository::result(qint64 sessionId)
{
    const auto answer = co_await m_client.getJson(Api::result(sessionId));
    co_return ResultDetail::fromJson(answer);
}

QCoro::Task<> ApiRepository::submitObjection(qint64 sessionId, QString message)
{
    boost::json::object body;
    body["message"] = Json::fromQString(message);
    co_await m_client.postJson(Api::resultObjection(sessionId), std::move(body));
}

// A POST without a body: the session id in the path is the whole input.
QCoro::Task<AiAnalysis> ApiRepository::aiAnalyze(qint64 sessionId)
{
    const auto answer = co_await m_client.postJson(Api::resultAiAnalyze(sessionId));
    co_return AiAnalysis::fromJson(answer);
}
