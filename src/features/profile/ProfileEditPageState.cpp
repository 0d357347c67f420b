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
    Pending *old = m_profile;
    m_profile = Pending::track(m_repository->get()->profile(), this);
    Q_EMIT profileChanged();
    if (old)
        old->deleteLater();
}
