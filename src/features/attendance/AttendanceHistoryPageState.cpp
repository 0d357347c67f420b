/*
 * Loads the attendance history for a page and keeps its days as a list. Setting a repository
 * starts a reload; the request, once done, passes through takeDays, which fills the list and
 * announces it.
 */
#include "AttendanceHistoryPageState.h"

#include "app/RepositoryScope.h"
#include "data/repositories/ZelvaroRepository.h"

void AttendanceHistoryPageState::setRepository(RepositoryHandle *repository)
{
    if (m_repository == repository)
        return;
    m_repository = repository;
    Q_EMIT repositoryChanged();
    if (m_repository)
        reload();
}

void AttendanceHistoryPageState::reload()
{
    if (!m_repository)
        return;
    // A refresh keeps the days shown until the new ones arrive.
    Pending *pending = Pending::reload(m_pending.data(), (*m_repository)->attendance(), this);
    if (pending == m_pending)
        return;
    m_days.clear();
    m_pending = pending;
    // An answer at hand has settled it already.
    connect(pending, &Pending::valueChanged, this, [this, pending] { takeDays(pending); });
    takeDays(pending);
    Q_EMIT pendingChanged();
    Q_EMIT daysChanged();
}

void AttendanceHistoryPageState::takeDays(Pending *pending)
{
    // A request replaced by a later reload may still report; its answer must not overwrite the
    // newer one's days.
    if (pending != m_pending || !pending->isDone())
        return;
    m_days = pending->value().value<AttendanceData>().historyList();
    Q_EMIT daysChanged();
}
