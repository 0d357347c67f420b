#pragma once

#include "core/widgets/Pending.h"
#include "data/models/AccountRecords.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

class RepositoryHandle;

// The profile tab: the signed-in user, asked once when the tab is first
// shown, and the sign-out.
class ProfilePageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RepositoryHandle *repository READ repository WRITE setRepository NOTIFY
                   repositoryChanged)
    Q_PROPERTY(Pending *user READ user NOTIFY userChanged)
    Q_PROPERTY(bool signingOut READ signingOut NOTIFY signingOutChanged)
    Q_PROPERTY(QString versionCaption READ versionCaption CONSTANT)

public:
    explicit ProfilePageState(QObject *parent = nullptr);

    RepositoryHandle *repository() const { return m_repository; }
    // The first repository starts the load.
    void setRepository(RepositoryHandle *repository);
    Pending *user() const { return m_user; }
    bool signingOut() const { return m_signingOut; }
    static QString versionCaption();

    // What the tab shows of a user: name, position, avatar, status, the
    // status line and its button, and the four facts with their fallbacks.
    static QVariantMap summaryOf(const AuthUser &user);
    Q_INVOKABLE static QVariantMap summary(const QVariant &user);

    // Asks for the user again (the error view's retry).
    Q_INVOKABLE void reload();
    // Signs out; the token goes even when the server fails, so the screen
    // leaves for the login in every case. Ignored while one runs.
    Q_INVOKABLE void signOut();

Q_SIGNALS:
    void repositoryChanged();
    void userChanged();
    void signingOutChanged();
    // Open the login screen with the history cleared.
    void signedOut();

private:
    void setSigningOut(bool value);
    QCoro::Task<> runSignOut();

    QPointer<RepositoryHandle> m_repository;
    QPointer<Pending> m_user;
    bool m_signingOut = false;
};
