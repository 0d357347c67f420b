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
    m_pending = Pending::track((*m_repository)->attendance(), this);
    connect(m_pending, &Pending::changed, this, &AttendanceHistoryPageState::takeDays);
    Q_EMIT pendingChanged();
    Q_EMIT daysChanged();
}

void AttendanceHistoryPageState::takeDays()
{
    auto *pending = qobject_cast<Pending *>(sender());
    if (pending != m_pending || !pending->isDone())
        return;
    m_days = pending->value().value<AttendanceData>().historyList();
    Q_EMIT daysChanged();
}
