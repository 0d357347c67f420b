#pragma once

#include "TestRunnerState.h"

#include "app/RepositoryScope.h"
#include "core/widgets/Pending.h"
#include "data/models/ContestRecords.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

// The test screen: loads the started session's questions and, when there
// are any, makes the runner for them. Once the runner is there nothing loads
// again: no reload and no new session restarts a running test.
class TestSessionPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RepositoryHandle *repository READ repository WRITE setRepository NOTIFY
                   repositoryChanged)
    // The started session, as the contests list got it.
    Q_PROPERTY(qint64 sessionId READ sessionId WRITE setSessionId NOTIFY sessionChanged)
    Q_PROPERTY(int secondsPerQuestion READ secondsPerQuestion WRITE setSecondsPerQuestion NOTIFY
                   sessionChanged)
    Q_PROPERTY(Pending *pending READ pending NOTIFY pendingChanged)
    // Null until questions arrived, and when there are none.
    Q_PROPERTY(TestRunnerState *runner READ runner NOTIFY pendingChanged)

public:
    explicit TestSessionPageState(QObject *parent = nullptr);

    RepositoryHandle *repository() const { return m_repository; }
    void setRepository(RepositoryHandle *repository);
    qint64 sessionId() const { return m_sessionId; }
    void setSessionId(qint64 id);
    int secondsPerQuestion() const { return m_secondsPerQuestion; }
    void setSecondsPerQuestion(int seconds);
    Pending *pending() const { return m_pending; }
    TestRunnerState *runner() const { return m_runner; }

    // The session the runner works with: the answer's own, or the started
    // one when the answer names none (id 0 would send every answer to a
    // session that is not the user's).
    static TestSession effectiveSession(const TestSession &answered, const TestSession &started);
    // The runner's seconds per question: 0 (no countdown) for none or less.
    static int clampedSeconds(qint64 seconds);

    // Stops the countdown and everything after it: the screen is being left.
    Q_INVOKABLE void leave();

public Q_SLOTS:
    void reload();

Q_SIGNALS:
    void repositoryChanged();
    void sessionChanged();
    void pendingChanged();

private:
    QCoro::Task<> runLoad(QPointer<Pending> pending, qint64 sessionId);
    void maybeLoad();

    QPointer<RepositoryHandle> m_repository;
    qint64 m_sessionId = 0;
    int m_secondsPerQuestion = 60;
    bool m_sessionSet = false;
    bool m_left = false;
    QPointer<Pending> m_pending;
    QPointer<TestRunnerState> m_runner;
};
