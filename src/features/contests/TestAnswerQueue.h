#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <QCoro/QCoroTask>

#include <chrono>

class ZelvaroRepository;

// The answers of one test on their way to the server: one request per
// choice, sent one at a time in the order chosen, so a slow answer is never
// overtaken by a later one. A failed send is retried a few times, with a
// growing pause, carrying the question's latest choice. Failures are never
// shown; the test goes on.
class TestAnswerQueue : public QObject
{
    Q_OBJECT

public:
    using Ms = std::chrono::milliseconds;

    struct Retry
    {
        int attempts = 3;        // retries after the first failure
        Ms firstPause = Ms(400); // doubled after each retry
    };

    TestAnswerQueue(ZelvaroRepository *repository, qint64 sessionId, QObject *parent = nullptr);

    void setRetry(Retry retry) { m_retry = retry; }
    qint64 sessionId() const { return m_sessionId; }

    void send(qint64 questionId, qint64 optionId);
    // Nothing queued and nothing in flight.
    bool idle() const { return !m_running; }
    // Waits until idle, at most `limit`.
    QCoro::Task<> drain(Ms limit);

Q_SIGNALS:
    void drained();

private:
    struct Item
    {
        qint64 question;
        qint64 option;
    };

    QCoro::Task<> pump();

    ZelvaroRepository *m_repository;
    qint64 m_sessionId;
    Retry m_retry;
    QList<Item> m_items;
    QHash<qint64, qint64> m_latest;
    bool m_running = false;
};
