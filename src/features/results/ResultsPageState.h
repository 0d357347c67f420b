#pragma once

#include "core/widgets/Pending.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class RepositoryHandle;

// The results list: one pending request whose value is the cards to draw
// (ResultFormat::card), in the server's order.
class ResultsPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RepositoryHandle *repository READ repository WRITE setRepository NOTIFY
                   repositoryChanged)
    Q_PROPERTY(Pending *pending READ pending NOTIFY pendingChanged)

public:
    explicit ResultsPageState(QObject *parent = nullptr);

    RepositoryHandle *repository() const { return m_repository; }
    void setRepository(RepositoryHandle *repository);
    Pending *pending() const { return m_pending; }

    // A new request replaces the pending one; the view shows the spinner.
    Q_INVOKABLE void reload();

Q_SIGNALS:
    void repositoryChanged();
    void pendingChanged();

private:
    QPointer<RepositoryHandle> m_repository;
    QPointer<Pending> m_pending;
};
