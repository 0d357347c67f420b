/*
 * Starts the profile request when a different, non-null repository is set, and again on reload().
 * The held request goes through Pending::reload, and profileChanged is signalled only when another
 * one comes back.
 */
#include "ProfileEditPageState.h"

#include "app/RepositoryScope.h"
#include "data/repositories/ZelvaroRepository.h"

ProfileEditPageState::ProfileEditPageState(QObject *parent) : QObject(parent) {}

void ProfileEditPageState::setRepository(RepositoryHandle *repository)
{
    if (m_repository == repository)
        return;
    m_repository = repository;
    Q_EMIT repositoryChanged();
    if (m_repository)
        reload();
}

void ProfileEditPageState::reload()
{
    if (!m_repository)
        return;
    Pending *next = Pending::reload(m_profile.data(), m_repository->get()->profile(), this);
    if (next == m_profile)
        return;
    m_profile = next;
    Q_EMIT profileChanged();
}
