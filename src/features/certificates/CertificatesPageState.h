#pragma once

#include "core/widgets/Pending.h"
#include "data/models/CertificateRecords.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class RepositoryHandle;

// The certificates tab: one pending request whose value is the cards to
// draw, each with the certificate itself for its detail screen.
class CertificatesPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RepositoryHandle *repository READ repository WRITE setRepository NOTIFY
                   repositoryChanged)
    Q_PROPERTY(Pending *pending READ pending NOTIFY pendingChanged)

public:
    explicit CertificatesPageState(QObject *parent = nullptr);

    RepositoryHandle *repository() const { return m_repository; }
    void setRepository(RepositoryHandle *repository);
    Pending *pending() const { return m_pending; }

    Q_INVOKABLE void reload();

    static QVariantMap card(const Certificate &c);

Q_SIGNALS:
    void repositoryChanged();
    void pendingChanged();

private:
    QPointer<RepositoryHandle> m_repository;
    QPointer<Pending> m_pending;
};
