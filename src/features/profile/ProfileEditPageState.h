#pragma once

#include "core/widgets/Pending.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class RepositoryHandle;

// The profile editor's page: the profile it edits, loaded when the page is
// first shown and again on retry.
class ProfileEditPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RepositoryHandle *repository READ repository WRITE setRepository NOTIFY
                   repositoryChanged)
    // A CvProfile once done.
    Q_PROPERTY(Pending *profile READ profile NOTIFY profileChanged)

public:
    explicit ProfileEditPageState(QObject *parent = nullptr);

    RepositoryHandle *repository() const { return m_repository; }
    void setRepository(RepositoryHandle *repository);
    Pending *profile() const { return m_profile; }

    Q_INVOKABLE void reload();

Q_SIGNALS:
    void repositoryChanged();
    void profileChanged();

private:
    QPointer<RepositoryHandle> m_repository;
    QPointer<Pending> m_profile;
};
