/*
 * Loads the questions of a started session and builds the runner that plays them. QML may set the
 * properties in varying order, so the setters go through maybeLoad(), which starts the first load.
 * reload() makes a new Pending, and runLoad() fills it and creates the runner. That Pending also
 * identifies the load: an answer whose Pending has been replaced is dropped.
 */
#include "TestSessionPageState.h"

#include "TestRunnerState.h"

#include "app/RepositoryScope.h"
#include "core/widgets/Pending.h"
#include "data/repositories/ZelvaroRepository.h"

#include <algorithm>
#include <limits>

TestSessionPageState::TestSessionPageState(QObject *parent) : QObject(parent) {}

void TestSessionPageState::setRepository(RepositoryHandle *repository)
{
    if (m_repository == repository)
        return;
    m_repository = repository;
    Q_EMIT repositoryChanged();
    maybeLoad();
}

void TestSessionPageState::setSessionId(qint64 id)
{
    // A running test keeps its session whatever its screen is handed.
    if (m_runner)
        return;
    m_sessionSet = true;
    if (m_sessionId == id)
        return;
    m_sessionId = id;
    Q_EMIT sessionChanged();
    maybeLoad();
}

void TestSessionPageState::setSecondsPerQuestion(int seconds)
{
    if (m_runner || m_secondsPerQuestion == seconds)
        return;
    m_secondsPerQuestion = seconds;
    Q_EMIT sessionChanged();
}

void TestSessionPageState::maybeLoad()
{
    // Once, when both the repository and the session are known.
    if (!m_pending && m_repository && m_sessionSet)
        reload();
}

int TestSessionPageState::clampedSeconds(qint64 seconds)
{
    // Zero or less: no countdown.
    return int(std::clamp<qint64>(seconds, 0, std::numeric_limits<int>::max() / 1000));
}

TestSession TestSessionPageState::effectiveSession(const TestSession &answered,
                                                   const TestSession &started)
{
    // Taken as a whole: an answer that has an id also decides the seconds per question, even if
    // the screen was given others.
    return answered.id != 0 ? answered : started;
}

void TestSessionPageState::reload()
{
    // Loading again would start a running or finishing test over: its
    // position, its choices and the answers still in its outbox.
    if (!m_repository || m_left || m_runner)
        return;
    if (m_pending)
        m_pending->deleteLater();
    m_pending = new Pending(this);
    Q_EMIT pendingChanged();
    runLoad(m_pending, m_sessionId);
}

QCoro::Task<> TestSessionPageState::runLoad(QPointer<Pending> pending, qint64 sessionId)
{
    QPointer<TestSessionPageState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    try {
        SessionQuestions answer = co_await repository->sessionQuestions(sessionId);
        // The page may be gone after the wait, or a later reload() may have put another Pending in
        // place.
        if (!self || !pending || pending != self->m_pending)
            co_return;
        if (!answer.questions.isEmpty()) {
            TestSession started;
            started.id = self->m_sessionId;
            // Read after the wait, so a value that QML sets once the load is under way still
            // counts.
            started.seconds_per_question = self->m_secondsPerQuestion;
            const TestSession session = effectiveSession(answer.session, started);
            // Made before complete(), so whoever reacts to the finished load already finds the
            // runner. Without questions none is made, and reload() stays possible.
            self->m_runner = new TestRunnerState(repository, session.id,
                                                 clampedSeconds(session.seconds_per_question),
                                                 answer.questions, self);
        }
        pending->complete(QVariant::fromValue(answer));
        // The Pending is the same object as before; the signal is repeated because the runner
        // property notifies through it.
        Q_EMIT self->pendingChanged();
    } catch (...) {
        // The Pending is a child of the page and may have gone with it, or been replaced and
        // deleted.
        if (pending)
            pending->fail(std::current_exception());
    }
}

void TestSessionPageState::leave()
{
    // Stays set, so a later reload() does nothing.
    m_left = true;
    if (m_runner)
        m_runner->stop();
}
