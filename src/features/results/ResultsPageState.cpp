/*
 * Loads the results list when a repository is set and again on each reload(), and publishes it
 * through a Pending whose value is a list of card maps.
 */
#include "ResultsPageState.h"

#include "ResultFormat.h"

#include "app/RepositoryScope.h"
#include "data/repositories/ZelvaroRepository.h"

namespace {

// Given to Pending::reload() as the converter, so views receive finished maps instead of
// SessionSummary records.
QVariantList cards(const QList<SessionSummary> &results)
{
    QVariantList cards;
    for (const SessionSummary &s : results)
        cards.append(ResultFormat::card(s));
    return cards;
}

} // namespace

ResultsPageState::ResultsPageState(QObject *parent) : QObject(parent) {}

void ResultsPageState::setRepository(RepositoryHandle *repository)
{
    if (m_repository == repository)
        return;
    m_repository = repository;
    Q_EMIT repositoryChanged();
    reload();
}

void ResultsPageState::reload()
{
    if (!m_repository)
        return;
    Pending *next = Pending::reload(m_pending.data(), m_repository->get()->results(), cards, this);
    if (next == m_pending)
        return;
    m_pending = next;
    Q_EMIT pendingChanged();
}
