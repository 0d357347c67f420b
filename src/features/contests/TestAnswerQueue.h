#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

class ApiException;
class ZelvaroRepository;

// The outbox of one test's answers. Every choice stays in it until the server
// took it (2xx) or refused it for good (a 4xx other than 408 and 429); they go
// out one at a time in the order chosen, so a slow answer is never overtaken
// by a later one. A transport failure or a 5xx is tried again, with a pause
// that grows up to a cap and no limit on the attempts, for as long as the
// queue lives; each attempt carries the question's latest choice.
class TestAnswerQueue : public QObject
{
    Q_OBJECT

public:
    using Ms = std::chrono::milliseconds;

    struct Retry
    {
        Ms firstPause = Ms(400); // doubled after each failed attempt
        Ms maxPause = Ms(3000);
    };

    // An answer the server will not take.
    struct Refusal
    {
        qint64 question = 0;
        qint64 option = 0;
        std::optional<int> status;
        QString message;
        // 409: the session is already finished on the server.
        bool sessionFinished = false;
    };

    TestAnswerQueue(ZelvaroRepository *repository, qint64 sessionId, QObject *parent = nullptr);

    void setRetry(Retry retry) { m_retry = retry; }
    qint64 sessionId() const { return m_sessionId; }

    void send(qint64 questionId, qint64 optionId);
    // Answers not yet taken or refused, the one in flight included.
    int waiting() const { return int(m_items.size()); }
    bool idle() const { return m_items.isEmpty(); }
    // The last attempt failed and the queue is trying again.
    bool troubled() const { return m_troubled; }
    QList<Refusal> refusals() const { return m_refusals; }

    // Whether a failure is worth another attempt: no answer, a 5xx, 408, 429.
    static bool transient(const ApiException &error);

Q_SIGNALS:
    void waitingChanged();
    void troubledChanged();
    void refused(const QString &message, bool sessionFinished);
    void drained();

private:
    struct Item
    {
        qint64 question;
        qint64 option;
    };

    QCoro::Task<> pump();
    void setTroubled(bool troubled);

    ZelvaroRepository *m_repository;
    qint64 m_sessionId;
    Retry m_retry;
    QList<Item> m_items;
    QHash<qint64, qint64> m_latest;
    QList<Refusal> m_refusals;
    bool m_running = false;
    bool m_troubled = false;
};
