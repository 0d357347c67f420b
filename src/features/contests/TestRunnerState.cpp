#include "TestRunnerState.h"

#include "TestAnswerQueue.h"

#include "core/utils/ErrorText.h"
#include "data/api/ApiException.h"
#include "data/repositories/ZelvaroRepository.h"

#include <QElapsedTimer>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

qint64 monotonicMs()
{
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed();
}

// How long finishing waits for answers still on their way.
constexpr auto drainLimit = 5s;

} // namespace

TestRunnerState::TestRunnerState(ZelvaroRepository *repository, qint64 sessionId,
                                 int secondsPerQuestion, QList<Question> questions,
                                 QObject *parent)
    : QObject(parent),
      m_repository(repository),
      m_sessionId(sessionId),
      m_secondsPerQuestion(secondsPerQuestion),
      m_questions(std::move(questions)),
      m_remaining(secondsPerQuestion),
      m_clock(monotonicMs),
      m_queue(new TestAnswerQueue(repository, sessionId, this))
{
    Q_ASSERT(!m_questions.isEmpty());
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TestRunnerState::tick);
}

TestRunnerState::~TestRunnerState() = default;

void TestRunnerState::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

QString TestRunnerState::positionText() const
{
    return QStringLiteral("Savol %1 / %2").arg(m_position + 1).arg(count());
}

QString TestRunnerState::mainLabel() const
{
    return isLast() ? QStringLiteral("Yakunlash") : QStringLiteral("Keyingi");
}

bool TestRunnerState::mainEnabled() const
{
    return isOral() || m_answers.contains(question().id);
}

QVariant TestRunnerState::chosenOption() const
{
    const auto it = m_answers.constFind(question().id);
    return it == m_answers.cend() ? QVariant() : QVariant::fromValue(*it);
}

QString TestRunnerState::clockText(int seconds)
{
    const int s = std::max(0, seconds);
    return QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10,
                                                                           QLatin1Char('0'));
}

void TestRunnerState::begin()
{
    if (m_stopped || m_finishing)
        return;
    restartCountdown();
}

void TestRunnerState::restartCountdown()
{
    m_deadline = m_clock() + qint64(m_secondsPerQuestion) * 1000;
    updateRemaining();
}

void TestRunnerState::updateRemaining()
{
    const qint64 left = m_deadline - m_clock();
    setRemaining(left > 0 ? int((left + 999) / 1000) : 0);
    if (left > 0) {
        // Wake just after the shown second changes.
        const qint64 toNext = left % 1000 == 0 ? 1000 : left % 1000;
        m_timer.start(int(toNext) + 2);
    } else {
        m_timer.stop();
    }
}

void TestRunnerState::setRemaining(int seconds)
{
    if (m_remaining == seconds)
        return;
    m_remaining = seconds;
    Q_EMIT remainingChanged();
}

void TestRunnerState::tick()
{
    if (m_stopped || m_finishing)
        return;
    updateRemaining();
    if (m_remaining < 1)
        next();
}

void TestRunnerState::choose(qint64 optionId)
{
    if (m_stopped || m_finishing || isOral())
        return;
    const qint64 questionId = question().id;
    const bool changed = m_answers.value(questionId, -1) != optionId ||
                         !m_answers.contains(questionId);
    m_answers.insert(questionId, optionId);
    if (changed)
        Q_EMIT choiceChanged();
    // Every choice is sent, also the same option again.
    m_queue->send(questionId, optionId);
}

void TestRunnerState::chooseAt(int index)
{
    if (isOral() || index < 0 || index >= question().options.size())
        return;
    choose(question().options.at(index).id);
}

void TestRunnerState::moveTo(int position)
{
    m_position = position;
    Q_EMIT positionChanged();
    Q_EMIT choiceChanged();
    restartCountdown();
}

void TestRunnerState::next()
{
    if (m_stopped || m_finishing)
        return;
    if (isLast())
        finish();
    else
        moveTo(m_position + 1);
}

void TestRunnerState::back()
{
    if (m_stopped || m_finishing || m_position == 0)
        return;
    moveTo(m_position - 1);
}

void TestRunnerState::stop()
{
    m_stopped = true;
    m_timer.stop();
}

void TestRunnerState::finish()
{
    // A time-out and a press at the same moment finish once; only a failed
    // finish may be tried again.
    if (m_stopped || m_finishRunning || (m_finishing && m_finishError.isEmpty()))
        return;
    runFinish();
}

QCoro::Task<> TestRunnerState::runFinish()
{
    QPointer<TestRunnerState> self(this);
    m_finishRunning = true;
    m_timer.stop();
    m_finishing = true;
    m_finishError.clear();
    Q_EMIT finishingChanged();

    // The last answer must reach the server before the finish.
    co_await m_queue->drain(drainLimit);
    if (!self || self->m_stopped)
        co_return;

    QString error;
    try {
        co_await m_repository->finishSession(m_sessionId);
    } catch (const ApiException &e) {
        error = e.firstError();
    } catch (...) {
        error = ErrorText::generic();
    }
    if (!self)
        co_return;
    self->m_finishRunning = false;
    if (!error.isEmpty()) {
        self->m_finishError = error;
        Q_EMIT self->finishingChanged();
        co_return;
    }
    if (!self->m_stopped)
        Q_EMIT self->finished(self->m_sessionId);
}
