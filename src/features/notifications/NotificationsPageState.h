#pragma once

#include "core/widgets/Pending.h"
#include "data/models/DashboardRecords.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <optional>

class RepositoryHandle;

// How a notification's kind is drawn: its colour and Material icon.
class NotificationKindLook
{
    Q_GADGET
    QML_VALUE_TYPE(notificationKindLook)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
public:
    QColor color;
    QString icon;

    // Exact, case-sensitive; an unknown kind or none gets the bell.
    static NotificationKindLook of(const std::optional<QString> &type);
    bool operator==(const NotificationKindLook &) const = default;
};

// The notification list: the feed, marking one read by opening it and all
// read, and a reload after each successful mark. Each reload replaces the
// shown request, so of overlapping loads the last one started is shown.
class NotificationsPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RepositoryHandle *repository READ repository WRITE setRepository NOTIFY
                   repositoryChanged)
    // Done with a NotificationFeed.
    Q_PROPERTY(Pending *pending READ pending NOTIFY pendingChanged)

public:
    using QObject::QObject;

    RepositoryHandle *repository() const { return m_repository; }
    void setRepository(RepositoryHandle *repository);
    Pending *pending() const { return m_pending; }

    Q_INVOKABLE void reload();
    // Opening a notification: an unread one is marked read, then the list
    // reloads; a read one sends nothing. A failed mark changes nothing.
    void open(const AppNotification &notification);
    // The same for the AppNotification QML holds.
    Q_INVOKABLE void open(const QVariant &notification);
    // Sent even when nothing is unread.
    Q_INVOKABLE void markAll();
    // type: the notification's `type` as QML holds it (text or undefined).
    static NotificationKindLook kindLook(const QVariant &type);
    // The same for QML, which cannot call a static member on an instance.
    Q_INVOKABLE NotificationKindLook lookOf(const QVariant &type) const { return kindLook(type); }

Q_SIGNALS:
    void repositoryChanged();
    void pendingChanged();

private:
    QCoro::Task<> markThenReload(bool all, QString id);

    QPointer<RepositoryHandle> m_repository;
    QPointer<Pending> m_pending;
};
