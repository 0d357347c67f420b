#pragma once

#include "core/widgets/Pending.h"
#include "data/models/AccountRecords.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

class RepositoryHandle;

// The devices the user is signed in on, and signing another one out.
class SessionsPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RepositoryHandle *repository READ repository WRITE setRepository NOTIFY
                   repositoryChanged)
    Q_PROPERTY(Pending *sessions READ sessions NOTIFY sessionsChanged)
    Q_PROPERTY(bool revoking READ revoking NOTIFY revokingChanged)

public:
    explicit SessionsPageState(QObject *parent = nullptr);

    RepositoryHandle *repository() const { return m_repository; }
    // The first repository starts the load.
    void setRepository(RepositoryHandle *repository);
    Pending *sessions() const { return m_sessions; }
    bool revoking() const { return m_revoking; }

    // One {id, name, current, lastUsed, question} map per device, in order.
    static QVariantList tilesOf(const QList<DeviceSession> &sessions);
    Q_INVOKABLE static QVariantList tiles(const QVariant &sessions);
    // The tiles of the loaded list (empty while it is not loaded). Read in
    // C++: the list would not survive a trip through QML as a QVariant.
    Q_INVOKABLE QVariantList loadedTiles() const;
    // The dialog's question about one device, its name in double quotes.
    Q_INVOKABLE static QString revokeQuestion(const QString &deviceName);

    Q_INVOKABLE void reload();
    // Signs the device out (after the dialog's yes), then reloads. A failure
    // shows nothing and keeps the list. Ignored while one runs.
    Q_INVOKABLE void revoke(const QString &id);

Q_SIGNALS:
    void repositoryChanged();
    void sessionsChanged();
    void revokingChanged();

private:
    QCoro::Task<> runRevoke(QString id);
    void setRevoking(bool revoking);

    QPointer<RepositoryHandle> m_repository;
    QPointer<Pending> m_sessions;
    bool m_revoking = false;
};
