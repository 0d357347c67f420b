/*
 * Exposes to QML the attendance days of one repository together with the request that fetches
 * them. A new request object empties the days until it is done, so a view reads pending for the
 * progress and days for the result.
 */
#pragma once

#include "core/widgets/Pending.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class RepositoryHandle;

// The full attendance history: the overview's days, nothing else of it.
class AttendanceHistoryPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RepositoryHandle *repository READ repository WRITE setRepository NOTIFY
                   repositoryChanged)
    Q_PROPERTY(Pending *pending READ pending NOTIFY pendingChanged)
    Q_PROPERTY(QVariantList days READ days NOTIFY daysChanged)

public:
    using QObject::QObject;

    RepositoryHandle *repository() const { return m_repository; }
    void setRepository(RepositoryHandle *repository);
    Pending *pending() const { return m_pending; }
    QVariantList days() const { return m_days; }

    Q_INVOKABLE void reload();

Q_SIGNALS:
    void repositoryChanged();
    void pendingChanged();
    void daysChanged();

private:
    void takeDays(Pending *pending);

    // Both QPointers turn null when their object is destroyed, hence the null test at the top of
    // reload.
    QPointer<RepositoryHandle> m_repository;
    QPointer<Pending> m_pending;
    QVariantList m_days;
};
