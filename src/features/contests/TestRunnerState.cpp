/*
 * Walks the user through a test's questions, keeps the choices and the countdown, and closes the
 * session on the server. A choice is stored locally and handed to the outbox at once, so moving on
 * never waits for the network. Both the timer, through tick(), and the user move on through
 * next(), which ends in finish() on the last question. From then on choices and moves are ignored;
 * if answers are still queued, the outbox's drained signal starts runFinish(), otherwise finish()
 * does so itself.
 */
#include "TestRunnerState.h"

#include "TestAnswerQueue.h"

#include "core/utils/ErrorText.h"
#include "core/utils/UiLanguage.h"
#include "data/api/ApiException.h"
#include "data/repositories/ZelvaroRepository.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>

namespace {

qint64 monotonicMs()
{
    // Started by the first call and shared by all runners; the zero point does not matter because
    // only differences between readings are used.
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed();
}

} // namespace

TestRunnerState::TestRunnerState(ZelvaroRepository *repository, qint64 sessionId,
                                 int secondsPerQuestion, QList<Question> questions,
                                 QObject *parent)
    : QObject(parent),
      m_repository(repository),
      m_sessionId(sessionId),
      m_secondsPerQuestion(secondsPerQuestion),
      m_questions(std::move(questions)),
      m_remaining(std::max(0, secondsPerQuestion)),
      m_clock(monotonicMs),
      m_queue(new TestAnswerQueue(repository, sessionId, this))
{
    // question() reads the list at m_position without a check, so an empty list would already fail
    // on the first property read.
    Q_ASSERT(!m_questions.isEmpty());
    m_timer.setSingleShot(true);
    // A coarse timer may be off by some five percent, which would show in the changing seconds.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TestRunnerState::tick);
    connect(m_queue, &TestAnswerQueue::waitingChanged, this, &TestRunnerState::waitingChanged);
    // The trouble flag and the texts built from it notify through waitingChanged, so this signal
    // is passed on as that one.
    connect(m_queue, &TestAnswerQueue::troubledChanged, this, &TestRunnerState::waitingChanged);
    connect(m_queue, &TestAnswerQueue::drained, this, &TestRunnerState::onDrained);
    connect(m_queue, &TestAnswerQueue::refused, this, &TestRunnerState::onRefused);
    UiLanguage::follow(this, &TestRunnerState::positionChanged, &TestRunnerState::remainingChanged,
                       &TestRunnerState::finishingChanged, &TestRunnerState::waitingChanged);
}

TestRunnerState::~TestRunnerState() = default;

// Set it before begin(): a deadline taken from one clock means nothing on another.
void TestRunnerState::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

QString TestRunnerState::positionText() const
{
    return QCoreApplication::translate("TestRunnerState", "Savol %1 / %2").arg(m_position + 1).arg(count());
}

QString TestRunnerState::mainLabel() const
{
    return isLast() ? QCoreApplication::translate("TestRunnerState", "Yakunlash") : QCoreApplication::translate("TestRunnerState", "Keyingi");
}

// Governs the button only. next() does not ask it, so a time-out can pass a question that has no
// answer.
bool TestRunnerState::mainEnabled() const
{
    return isOral() || m_answers.contains(question().id);
}

QVariant TestRunnerState::chosenOption() const
{
    // A lookup instead of value() keeps "no choice" apart from an option whose id is 0.
    const auto it = m_answers.constFind(question().id);
    return it == m_answers.cend() ? QVariant() : QVariant::fromValue(*it);
}

int TestRunnerState::waitingAnswers() const
{
    return m_queue->waiting();
}

bool TestRunnerState::deliveryTrouble() const
{
    return m_queue->troubled();
}

// Its property notifies through waitingChanged, which is why finish(), onDrained() and runFinish()
// emit that signal even when the number of waiting answers stays the same.
QString TestRunnerState::finishingText() const
{
    if (finishFailed())
        return m_finishError;
    return m_awaitingAnswers ? QCoreApplication::translate("TestRunnerState", "Javoblar yuborilmoqda…")
                             : QCoreApplication::translate("TestRunnerState", "Natija hisoblanmoqda…");
}

QString TestRunnerState::waitingText() const
{
    const QString count =
        QCoreApplication::translate("TestRunnerState", "Yuborilishi kutilayotgan javoblar: %1").arg(waitingAnswers());
    if (!deliveryTrouble())
        return count;
    return QCoreApplication::translate("TestRunnerState", "Server bilan aloqa yo'q, qayta urinilmoqda.\n%1")
        .arg(count);
}

QString TestRunnerState::exitText() const
{
    const QString text = QCoreApplication::translate("TestRunnerState", "Chiqsangiz javoblaringiz saqlanmasligi mumkin.");
    if (waitingAnswers() == 0)
        return text;
    return text + QCoreApplication::translate("TestRunnerState",
                                              "\n\n%n ta javob hali serverga yetib bormagan — "
                                              "chiqsangiz, ular yo'qoladi.",
                                              nullptr, waitingAnswers());
}

// 65 gives "01:05" and a negative value "00:00". Minutes are not split into hours, so 6000 gives
// "100:00".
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
    if (!timed())
        return;
    // Widened to 64 bits before the multiplication, so that a large number of seconds cannot
    // overflow an int.
    m_deadline = m_clock() + qint64(m_secondsPerQuestion) * 1000;
    updateRemaining();
}

void TestRunnerState::updateRemaining()
{
    const qint64 left = m_deadline - m_clock();
    // Rounded up, so 0 appears only when the time is really up, and tick() can rely on that: 400
    // ms left still shows 1.
    setRemaining(left > 0 ? int((left + 999) / 1000) : 0);
    if (left > 0) {
        // Wake just after the shown second changes.
        const qint64 toNext = left % 1000 == 0 ? 1000 : left % 1000;
        // From 60000 ms left the timer waits 1002 ms and finds 58998, shown as 59; the next wait
        // is 998 + 2 ms. Without the extra 2 ms it could wake on the boundary and show the old
        // second again.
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
    if (m_stopped || m_finishing || !timed())
        return;
    // Also arms the single-shot timer again. After a long sleep only one question is passed, since
    // moveTo() counts the next deadline from the present.
    updateRemaining();
    if (m_remaining < 1)
        next();
}

void TestRunnerState::choose(qint64 optionId)
{
    if (m_stopped || m_finishing || isOral())
        return;
    const qint64 questionId = question().id;
    // The second test is for a stored id of -1, which value() alone could not tell from a missing
    // answer.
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

// Does not check the range; next() and back() do that before they call it.
void TestRunnerState::moveTo(int position)
{
    m_position = position;
    Q_EMIT positionChanged();
    // The chosen option and the main button depend on the shown question too, but notify only
    // through this signal.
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

// Cannot be undone. The outbox is left alone and goes on sending while the runner lives, but a
// finish that waits for it is no longer sent.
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
    m_timer.stop();
    m_finishing = true;
    m_finishError.clear();
    // The finish goes only behind the last answer: sent over answers still
    // on their way it would close the session before they are stored.
    m_awaitingAnswers = !m_queue->idle();
    Q_EMIT finishingChanged();
    Q_EMIT waitingChanged();
    if (!m_awaitingAnswers)
        runFinish();
}

void TestRunnerState::onDrained()
{
    // The outbox drains many times during a test, whenever it catches up; only a finish that waits
    // for it makes this matter.
    if (!m_awaitingAnswers || m_stopped)
        return;
    m_awaitingAnswers = false;
    Q_EMIT waitingChanged();
    runFinish();
}

void TestRunnerState::onRefused(const QString &message, bool sessionFinished)
{
    if (m_stopped)
        return;
    Q_EMIT answerRefused(message);
    // The server has closed the session: nothing more can be answered, and
    // finishing leads to its result.
    if (sessionFinished && !m_finishing)
        finish();
}

QCoro::Task<> TestRunnerState::runFinish()
{
    QPointer<TestRunnerState> self(this);
    m_finishRunning = true;

    QString error;
    try {
        co_await m_repository->finishSession(m_sessionId);
    } catch (const ApiException &e) {
        // 409: the server already holds the finish (an earlier reply was
        // lost on its way back).
        if (e.statusCode() != 409)
            error = e.firstError();
    } catch (...) {
        error = ErrorText::generic();
    }
    if (!self)
        co_return;
    // Cleared before the signals, so that a slot told of the failure can call finish() again at
    // once.
    self->m_finishRunning = false;
    if (!error.isEmpty()) {
        self->m_finishError = error;
        Q_EMIT self->finishingChanged();
        Q_EMIT self->waitingChanged();
        co_return;
    }
    // If the page was left during the request, the session may be finished on the server but
    // nobody is led to the result.
    if (!self->m_stopped)
        Q_EMIT self->finished(self->m_sessionId);
}
