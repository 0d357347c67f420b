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
    if (m_pending)
        m_pending->deleteLater();
    m_days.clear();
    Pending *pending = Pending::track((*m_repository)->attendance(), this);
    m_pending = pending;
    // An answer at hand has settled it already.
    connect(pending, &Pending::changed, this, [this, pending] { takeDays(pending); });
    takeDays(pending);
    Q_EMIT pendingChanged();
    Q_EMIT daysChanged();
}

void AttendanceHistoryPageState::takeDays(Pending *pending)
{
    if (pending != m_pending || !pending->isDone())
        return;
    m_days = pending->value().value<AttendanceData>().historyList();
    Q_EMIT daysChanged();
}
