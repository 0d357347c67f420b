#pragma once

#include "DashboardLook.h"

#include "core/widgets/Pending.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

class RepositoryHandle;
class ZelvaroRepository;

// The dashboard tab: the user and the dashboard answer, loaded one after the
// other, and the bell's unread count, kept fresh by a poll that runs for as
// long as this state lives (the home shell owns the tab, so: as long as the
// shell).
class DashboardPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RepositoryHandle *repository READ repository WRITE setRepository NOTIFY
                   repositoryChanged)
    // Done with a DashboardView.
    Q_PROPERTY(Pending *pending READ pending NOTIFY pendingChanged)
    // None until the first load or poll sets it.
    Q_PROPERTY(QVariant unreadCount READ unreadCountValue NOTIFY badgeChanged)
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY badgeChanged)
    // The last loaded DashboardView. It stays while a reload waits, so the
    // content going away never reads an empty value.
    Q_PROPERTY(QVariant view READ view NOTIFY viewChanged)

public:
    static constexpr std::chrono::milliseconds pollInterval{45000};
    // The interval a run asks for (ZELVARO_UNREAD_POLL_MS, whole milliseconds
    // from 500 up, so an end-to-end test need not wait 45 s); pollInterval
    // when it asks for nothing usable.
    static std::chrono::milliseconds pollIntervalFor(const QString &setting);

    explicit DashboardPageState(QObject *parent = nullptr);

    RepositoryHandle *repository() const { return m_repository; }
    // The first repository starts the load and the poll.
    void setRepository(RepositoryHandle *repository);
    Pending *pending() const { return m_pending; }
    // QML hears a signal before the C++ connections do: once the load is
    // done, its value is the view even before reload()'s connection took it.
    QVariant view() const { return m_pending && m_pending->isDone() ? m_pending->value() : m_view; }
    std::optional<qint64> unreadCount() const { return m_unread; }
    QVariant unreadCountValue() const { return m_unread ? QVariant(*m_unread) : QVariant(); }
    // The count on the bell: the poll's or load's when set, else the user's.
    qint64 shownCount() const;
    QString badgeText() const { return DashboardLook::badgeText(shownCount()); }

    // The poll's timer; tests drive ticks through pollNow() or shorten it.
    QTimer *pollTimer() { return &m_timer; }
    // Whether a poll waits for its answer.
    bool polling() const { return m_polling; }

    // A new load replaces the shown one (retry and F5).
    Q_INVOKABLE void reload();
    // One tick of the poll. Skipped while the previous poll still waits: the
    // client's time-outs are longer than the period, so polls would pile up.
    Q_INVOKABLE void pollNow();

Q_SIGNALS:
    void repositoryChanged();
    void pendingChanged();
    void badgeChanged();
    void viewChanged();

private:
    void setUnread(qint64 count);
    static QCoro::Task<DashboardView> load(QPointer<DashboardPageState> self,
                                           ZelvaroRepository *repository);
    QCoro::Task<> poll();

    QPointer<RepositoryHandle> m_repository;
    QPointer<Pending> m_pending;
    std::optional<qint64> m_unread;
    QVariant m_view;
    bool m_polling = false;
    QTimer m_timer;
};
