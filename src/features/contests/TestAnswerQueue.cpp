#include "TestAnswerQueue.h"

#include "data/repositories/ZelvaroRepository.h"

#include <QDeadlineTimer>

#include <algorithm>

#include <QCoro/QCoroTimer>

using namespace std::chrono_literals;

TestAnswerQueue::TestAnswerQueue(ZelvaroRepository *repository, qint64 sessionId,
                                 QObject *parent)
    : QObject(parent), m_repository(repository), m_sessionId(sessionId)
{
}

void TestAnswerQueue::send(qint64 questionId, qint64 optionId)
{
    m_latest.insert(questionId, optionId);
    m_items.append({questionId, optionId});
    if (!m_running)
        pump();
}

QCoro::Task<> TestAnswerQueue::pump()
{
    QPointer<TestAnswerQueue> self(this);
    m_running = true;
    while (!m_items.isEmpty()) {
        Item item = m_items.first();
        Ms pause = m_retry.firstPause;
        for (int attempt = 0;; ++attempt) {
            bool sent = false;
            try {
                co_await m_repository->answerQuestion(m_sessionId, item.question, item.option);
                sent = true;
            } catch (...) {
                // Not shown: retried below, then given up.
            }
            if (!self)
                co_return;
            if (sent || attempt >= m_retry.attempts)
                break;
            co_await QCoro::sleepFor(pause);
            if (!self)
                co_return;
            pause *= 2;
            // The user may have chosen again meanwhile: send what counts now.
            item.option = m_latest.value(item.question, item.option);
        }
        m_items.removeFirst();
    }
    m_running = false;
    Q_EMIT drained();
}

QCoro::Task<> TestAnswerQueue::drain(Ms limit)
{
    QPointer<TestAnswerQueue> self(this);
    const QDeadlineTimer deadline(limit);
    while (self && self->m_running && !deadline.hasExpired())
        co_await QCoro::sleepFor(std::min<Ms>(20ms, Ms(deadline.remainingTime())));
}
