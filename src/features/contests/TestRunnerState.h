#pragma once

#include "data/models/ContestRecords.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <functional>

class TestAnswerQueue;
class ZelvaroRepository;

// A started test, question by question. Every question gets its full time
// each time it is shown; the countdown runs to a monotonic deadline, so a
// busy or suspended machine cannot stretch it. Without a positive time per
// question there is no countdown: only the user moves on. Answers go out
// through one outbox; the finish is sent only once it is empty, happens
// once, and can be retried when it fails. A finish the server already holds
// (409) is a finish.
class TestRunnerState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by TestSessionPageState")
    Q_PROPERTY(int position READ position NOTIFY positionChanged)
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(QString positionText READ positionText NOTIFY positionChanged)
    Q_PROPERTY(qreal progress READ progress NOTIFY positionChanged)
    Q_PROPERTY(QVariant question READ questionValue NOTIFY positionChanged)
    Q_PROPERTY(bool oral READ isOral NOTIFY positionChanged)
    Q_PROPERTY(bool first READ isFirst NOTIFY positionChanged)
    Q_PROPERTY(bool last READ isLast NOTIFY positionChanged)
    Q_PROPERTY(QString mainLabel READ mainLabel NOTIFY positionChanged)
    Q_PROPERTY(bool mainEnabled READ mainEnabled NOTIFY choiceChanged)
    // The chosen option of the shown question; null when none.
    Q_PROPERTY(QVariant chosenOption READ chosenOption NOTIFY choiceChanged)
    // False when the test has no time per question: no countdown, no chip.
    Q_PROPERTY(bool timed READ timed CONSTANT)
    Q_PROPERTY(int remaining READ remaining NOTIFY remainingChanged)
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY remainingChanged)
    Q_PROPERTY(bool urgent READ isUrgent NOTIFY remainingChanged)
    Q_PROPERTY(bool finishing READ finishing NOTIFY finishingChanged)
    Q_PROPERTY(QString finishError READ finishError NOTIFY finishingChanged)
    Q_PROPERTY(bool finishFailed READ finishFailed NOTIFY finishingChanged)
    // Finishing waits for these answers to reach the server.
    Q_PROPERTY(int waitingAnswers READ waitingAnswers NOTIFY waitingChanged)
    Q_PROPERTY(bool awaitingAnswers READ awaitingAnswers NOTIFY waitingChanged)
    // The last attempt to deliver an answer failed; it is being tried again.
    Q_PROPERTY(bool deliveryTrouble READ deliveryTrouble NOTIFY waitingChanged)
    Q_PROPERTY(QString finishingText READ finishingText NOTIFY waitingChanged)
    Q_PROPERTY(QString waitingText READ waitingText NOTIFY waitingChanged)
    // The exit confirmation's text, with the answers that would be lost.
    Q_PROPERTY(QString exitText READ exitText NOTIFY waitingChanged)
    Q_PROPERTY(qint64 sessionId READ sessionId CONSTANT)

public:
    // Milliseconds of a monotonic clock.
    using Clock = std::function<qint64()>;

    TestRunnerState(ZelvaroRepository *repository, qint64 sessionId, int secondsPerQuestion,
                    QList<Question> questions, QObject *parent = nullptr);
    ~TestRunnerState() override;

    // Tests drive the countdown by hand: a clock of their own, and tick()
    // where the timer would fire.
    void setClock(Clock clock);
    TestAnswerQueue *answers() const { return m_queue; }

    int position() const { return m_position; }
    int count() const { return int(m_questions.size()); }
    QString positionText() const;
    qreal progress() const { return count() ? qreal(m_position + 1) / count() : 0; }
    const Question &question() const { return m_questions.at(m_position); }
    QVariant questionValue() const { return QVariant::fromValue(question()); }
    bool isOral() const { return question().isOral(); }
    bool isFirst() const { return m_position == 0; }
    bool isLast() const { return m_position == count() - 1; }
    QString mainLabel() const;
    bool mainEnabled() const;
    QVariant chosenOption() const;
    int remaining() const { return m_remaining; }
    QString remainingText() const { return clockText(m_remaining); }
    bool isUrgent() const { return urgent(m_remaining); }
    bool finishing() const { return m_finishing; }
    QString finishError() const { return m_finishError; }
    bool finishFailed() const { return !m_finishError.isEmpty(); }
    bool timed() const { return m_secondsPerQuestion > 0; }
    int waitingAnswers() const;
    bool awaitingAnswers() const { return m_awaitingAnswers; }
    bool deliveryTrouble() const;
    QString finishingText() const;
    QString waitingText() const;
    QString exitText() const;
    qint64 sessionId() const { return m_sessionId; }
    int secondsPerQuestion() const { return m_secondsPerQuestion; }
    bool timerActive() const { return m_timer.isActive(); }

    // "01:05": whole minutes and seconds, two digits each at least.
    static QString clockText(int seconds);
    // The chip turns red at 10 seconds and below.
    static bool urgent(int seconds) { return seconds <= 10; }

    // Starts the countdown of the first question.
    Q_INVOKABLE void begin();
    Q_INVOKABLE void choose(qint64 optionId);
    // The option at `index` of the shown question (the digit keys).
    Q_INVOKABLE void chooseAt(int index);
    Q_INVOKABLE void next();
    Q_INVOKABLE void back();
    // Finishes once the outbox is empty; again only after a failed finish.
    Q_INVOKABLE void finish();
    // Stops the countdown for good (the page is being left).
    Q_INVOKABLE void stop();
    // Re-reads the clock: moves on when the question's time is up.
    void tick();

Q_SIGNALS:
    void positionChanged();
    void choiceChanged();
    void remainingChanged();
    void finishingChanged();
    void waitingChanged();
    // The server refused an answer for good; the message says why.
    void answerRefused(const QString &message);
    // The session is finished: show its result.
    void finished(qint64 sessionId);

private:
    void restartCountdown();
    void updateRemaining();
    void setRemaining(int seconds);
    void moveTo(int position);
    void onDrained();
    void onRefused(const QString &message, bool sessionFinished);
    QCoro::Task<> runFinish();

    ZelvaroRepository *m_repository;
    qint64 m_sessionId;
    int m_secondsPerQuestion;
    QList<Question> m_questions;
    int m_position = 0;
    int m_remaining = 0;
    QHash<qint64, qint64> m_answers;
    Clock m_clock;
    qint64 m_deadline = 0;
    QTimer m_timer;
    bool m_finishing = false;
    bool m_finishRunning = false;
    bool m_awaitingAnswers = false;
    bool m_stopped = false;
    QString m_finishError;
    TestAnswerQueue *m_queue;
};
