#pragma once

#include "core/widgets/Pending.h"
#include "data/models/AttendanceRecords.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class RepositoryHandle;

// The attendance tab: the overview, today's card with its one button, and
// the way to the Face ID setup. A check-in or check-out changes only today's
// card; everything else keeps the last overview until the next reload.
class AttendancePageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RepositoryHandle *repository READ repository WRITE setRepository NOTIFY
                   repositoryChanged)
    Q_PROPERTY(Pending *pending READ pending NOTIFY pendingChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

    // The last overview's parts, for the charts and the recent days.
    Q_PROPERTY(QVariantList history READ history NOTIFY overviewChanged)
    Q_PROPERTY(QVariantList recentDays READ recentDays NOTIFY overviewChanged)
    // The month's counts by field name, for the month chart.
    Q_PROPERTY(QVariantMap monthCounts READ monthCounts NOTIFY overviewChanged)

    // Today's card.
    Q_PROPERTY(QString todayTitle READ todayTitle NOTIFY cardChanged)
    Q_PROPERTY(QString checkInText READ checkInText NOTIFY cardChanged)
    Q_PROPERTY(QString checkOutText READ checkOutText NOTIFY cardChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY cardChanged)
    Q_PROPERTY(bool showFacePill READ showFacePill NOTIFY cardChanged)
    Q_PROPERTY(bool faceRegistered READ faceRegistered NOTIFY cardChanged)
    Q_PROPERTY(bool faceNeeded READ faceNeeded NOTIFY cardChanged)
    Q_PROPERTY(bool checkedIn READ checkedIn NOTIFY cardChanged)
    Q_PROPERTY(bool dayDone READ dayDone NOTIFY cardChanged)
    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY cardChanged)
    Q_PROPERTY(QString buttonIcon READ buttonIcon NOTIFY cardChanged)
    Q_PROPERTY(bool buttonEnabled READ buttonEnabled NOTIFY cardChanged)

public:
    using Today = std::function<QDate()>;

    explicit AttendancePageState(QObject *parent = nullptr);

    RepositoryHandle *repository() const { return m_repository; }
    void setRepository(RepositoryHandle *repository);
    Pending *pending() const { return m_pending; }
    bool busy() const { return m_busy; }

    QVariantList history() const;
    QVariantList recentDays() const;
    MonthStats monthStats() const;
    QVariantMap monthCounts() const;

    // The day the card shows: the last check-in or check-out's answer, else
    // the overview's today.
    std::optional<AttendanceDay> shownDay() const;
    QString todayTitle() const;
    QString checkInText() const;
    QString checkOutText() const;
    QString statusText() const;
    bool showFacePill() const;
    bool faceRegistered() const;
    bool faceNeeded() const;
    bool checkedIn() const;
    bool dayDone() const;
    QString buttonLabel() const;
    QString buttonIcon() const;
    bool buttonEnabled() const;

    // Tests move the calendar.
    void setToday(Today today) { m_today = std::move(today); }

    // A new overview request; the card forgets its last answer.
    Q_INVOKABLE void reload();
    // The card's button: the Face ID setup while a face is needed, else check
    // in or out. Nothing while busy or once the day is done. After midnight
    // it reloads instead, so that yesterday's card never acts.
    Q_INVOKABLE void press();
    // The pill: opens the setup only while the face is not registered.
    Q_INVOKABLE void pressFacePill();
    // What the setup screen closed with; only true reloads.
    Q_INVOKABLE void faceSetupClosed(const QVariant &value);
    // The tab became visible: reloads when the date moved on since the last
    // load (a window left open overnight).
    Q_INVOKABLE void shown();

Q_SIGNALS:
    void repositoryChanged();
    void pendingChanged();
    void busyChanged();
    void overviewChanged();
    void cardChanged();
    // Open the Face ID setup and hand what it closes with to faceSetupClosed.
    void faceSetupRequested();

private:
    bool reloadIfDateMoved();
    void setBusy(bool busy);
    void takeOverview(Pending *pending);
    QCoro::Task<> mark(bool checkIn);

    QPointer<RepositoryHandle> m_repository;
    QPointer<Pending> m_pending;
    std::optional<AttendanceData> m_overview;
    std::optional<AttendanceDay> m_override;
    bool m_busy = false;
    QDate m_loadedOn;
    Today m_today;
};
