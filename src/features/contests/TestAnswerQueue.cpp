/*
 * Delivers one session's answers to the repository from a coroutine loop that runs while there are
 * entries. send() appends an entry and starts pump() unless it is already running; pump() stays on
 * the head entry until the request ends without a passing failure, then drops it. Since the owner
 * may delete the queue during a wait, the loop checks that it still exists before touching members
 * again.
 */
#include "TestAnswerQueue.h"

#include "data/api/ApiException.h"
#include "data/repositories/ZelvaroRepository.h"

#include <algorithm>

#include <QCoro/QCoroTimer>

TestAnswerQueue::TestAnswerQueue(ZelvaroRepository *repository, qint64 sessionId,
                                 QObject *parent)
    : QObject(parent), m_repository(repository), m_sessionId(sessionId)
{
}

void TestAnswerQueue::send(qint64 questionId, qint64 optionId)
{
    // With options 5 and then 6 chosen for question 7, both entries stay queued, but an attempt
    // begun after the second choice carries 6 for either.
    m_latest.insert(questionId, optionId);
    m_items.append({questionId, optionId});
    Q_EMIT waitingChanged();
    if (!m_running)
        pump();
}

bool TestAnswerQueue::transient(const ApiException &error)
{
    const std::optional<int> status = error.statusCode();
    return !status || *status >= 500 || *status == 408 || *status == 429;
}

void TestAnswerQueue::setTroubled(bool troubled)
{
    if (m_troubled == troubled)
        return;
    m_troubled = troubled;
    Q_EMIT troubledChanged();
}

QCoro::Task<> TestAnswerQueue::pump()
{
    QPointer<TestAnswerQueue> self(this);
    m_running = true;
    while (!m_items.isEmpty()) {
        // The pause starts afresh for each entry: by default 400, 800, 1600 and then 3000 ms, as
        // 3200 is capped.
        Ms pause = m_retry.firstPause;
        for (;;) {
            // The user may have chosen again meanwhile: send what counts now.
            const Item item{m_items.first().question,
                            m_latest.value(m_items.first().question, m_items.first().option)};
            std::optional<Refusal> refusal;
            bool failed = false;
            try {
                co_await m_repository->answerQuestion(m_sessionId, item.question, item.option);
            } catch (const ApiException &e) {
                if (transient(e))
                    failed = true;
                else
                    refusal = Refusal{item.question, item.option, e.statusCode(), e.firstError(),
                                      e.statusCode() == 409};
            } catch (...) {
                // Not the transport's or the server's refusal: the server
                // answered with success and only its body did not read.
            }
            if (!self)
                co_return;
            if (!failed) {
                setTroubled(false);
                if (refusal) {
                    m_refusals.append(*refusal);
                    // The refused entry is still at the head here, so a slot that asks idle() gets
                    // false and has to wait for drained().
                    Q_EMIT refused(refusal->message, refusal->sessionFinished);
                    if (!self)
                        co_return;
                }
                break;
            }
            setTroubled(true);
            co_await QCoro::sleepFor(pause);
            if (!self)
                co_return;
            pause = std::min(pause * 2, m_retry.maxPause);
        }
        m_items.removeFirst();
        Q_EMIT waitingChanged();
        if (!self)
            co_return;
    }
    // Cleared before the signal, so that a send() from a slot of drained() starts a new pump.
    m_running = false;
    Q_EMIT drained();
}
