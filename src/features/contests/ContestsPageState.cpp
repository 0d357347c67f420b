/*
 * Loads the contest list, decides which action each card offers, and sends applications and
 * starts. Busy state is kept per contest id, so work on one card leaves the others usable. A
 * successful application reloads the list, because the offered action depends on the server's
 * fields; a successful start only emits testStarted with the session.
 */
#include "ContestsPageState.h"

#include "app/RepositoryScope.h"
#include "theme/Palette.h"
#include "core/widgets/Messages.h"
#include "core/widgets/Pending.h"
#include "data/api/ApiException.h"
#include "data/repositories/ZelvaroRepository.h"

#include <QCoreApplication>

#include <algorithm>

ContestsPageState::ContestsPageState(QObject *parent) : QObject(parent) {}

void ContestsPageState::setRepository(RepositoryHandle *repository)
{
    if (m_repository == repository)
        return;
    m_repository = repository;
    Q_EMIT repositoryChanged();
    if (m_repository)
        reload();
}

QVariantList ContestsPageState::busyIds() const
{
    QList<qint64> ids(m_busy.cbegin(), m_busy.cend());
    // A set has no defined order; sorting makes equal sets give equal lists.
    std::sort(ids.begin(), ids.end());
    QVariantList list;
    for (const qint64 id : ids)
        list.append(QVariant::fromValue(id));
    return list;
}

ContestsPageState::Action ContestsPageState::actionFor(const Contest &c, bool busy)
{
    // The order of these tests decides. A contest that is approved, running and already completed
    // gives Result, not Start.
    if (busy)
        return Busy;
    if (c.completed_session_id)
        return Result;
    if (c.application_status == QStringLiteral("approved") && c.is_running)
        return Start;
    // Any application status at all rules out applying, so a contest that is approved but not
    // running ends in NoAction.
    if (c.accepts_applications && !c.application_status)
        return Apply;
    return NoAction;
}

QColor ContestsPageState::phaseColor(const QString &status)
{
    if (status == u"active")
        return Palette::success;
    if (status == u"finished")
        return Palette::slate500;
    // Any status other than the two above gets this colour.
    return Palette::primary;
}

QString ContestsPageState::questionCountText(const std::optional<qint64> &count)
{
    return count ? QCoreApplication::translate("ContestsPageState", "%n savol", nullptr, int(*count))
                 : QString();
}

int ContestsPageState::action(const QVariant &contest, bool busy) const
{
    // QML may pass undefined or an unrelated value, which offers no action.
    if (!contest.canConvert<Contest>())
        return NoAction;
    return actionFor(contest.value<Contest>(), busy);
}

QString ContestsPageState::countText(const QVariant &questionCount) const
{
    // Undefined and null give empty text; a count of 0 is neither and is still shown.
    if (!questionCount.isValid() || questionCount.isNull())
        return {};
    return questionCountText(questionCount.toLongLong());
}

QString ContestsPageState::applied()
{
    return QCoreApplication::translate("ContestsPageState", "Ariza yuborildi");
}

void ContestsPageState::reload()
{
    if (!m_repository)
        return;
    Pending *next = Pending::reload(m_pending.data(), m_repository->get()->contests(), this);
    // Returning here for a reused Pending also avoids a second connect, which would emit
    // contestsChanged twice for one new value.
    if (next == m_pending)
        return;
    m_pending = next;
    connect(m_pending, &Pending::valueChanged, this, &ContestsPageState::contestsChanged);
    Q_EMIT pendingChanged();
    // A different Pending changes the list at once, before its valueChanged fires.
    Q_EMIT contestsChanged();
}

QVariantList ContestsPageState::contests() const
{
    QVariantList list;
    // Until the request is done the list is empty.
    if (m_pending && m_pending->isDone()) {
        for (const Contest &c : m_pending->value().value<QList<Contest>>())
            list.append(QVariant::fromValue(c));
    }
    return list;
}

void ContestsPageState::setBusy(qint64 contestId, bool busy)
{
    // Worked out before the insert below, since afterwards contains would be true either way. When
    // clearing, remove itself reports whether the id was there.
    const bool changed = busy ? !m_busy.contains(contestId) : m_busy.remove(contestId);
    if (busy)
        m_busy.insert(contestId);
    if (changed)
        Q_EMIT busyChanged();
}

void ContestsPageState::apply(qint64 contestId)
{
    // apply and start share one set of ids, so applying to contest 5 blocks starting 5 but not 7.
    if (!m_repository || isBusy(contestId))
        return;
    runApply(contestId);
}

void ContestsPageState::start(qint64 contestId)
{
    if (!m_repository || isBusy(contestId))
        return;
    runStart(contestId);
}

QCoro::Task<> ContestsPageState::runApply(qint64 contestId)
{
    QPointer<ContestsPageState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    setBusy(contestId, true);
    // This local hides the static function applied(), which is why the call below is qualified
    // with the class name.
    bool applied = false;
    try {
        co_await repository->applyContest(contestId);
        applied = true;
    } catch (const ApiException &e) {
        if (self)
            Messages::instance().show(e.firstError());
    } catch (...) {
        // An unreadable answer: the card just returns to its state.
    }
    if (!self)
        co_return;
    // Lowered on success and failure alike, otherwise the card would stay Busy and later calls for
    // it would be ignored.
    self->setBusy(contestId, false);
    if (applied) {
        Messages::instance().show(ContestsPageState::applied());
        // Fetches the new application_status, without which the card would go on offering Apply.
        self->reload();
    }
}

QCoro::Task<> ContestsPageState::runStart(qint64 contestId)
{
    QPointer<ContestsPageState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    setBusy(contestId, true);
    // Stays empty when the call throws, so testStarted goes out only with a real session.
    std::optional<TestSession> session;
    try {
        session = co_await repository->startContest(contestId);
    } catch (const ApiException &e) {
        if (self)
            Messages::instance().show(e.firstError());
    } catch (...) {
    }
    if (!self)
        co_return;
    self->setBusy(contestId, false);
    if (session)
        Q_EMIT self->testStarted(session->id, session->seconds_per_question);
}
