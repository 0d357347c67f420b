#pragma once

#include "app/RepositoryScope.h"
#include "core/widgets/Pending.h"
#include "data/models/ContestRecords.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>


// The contests tab: the list, and per card the one action its state allows.
// Busy flags are kept here by contest id, so a card that waits never blocks
// the others and a reload of the list does not lose a start under way.
class ContestsPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RepositoryHandle *repository READ repository WRITE setRepository NOTIFY
                   repositoryChanged)
    Q_PROPERTY(Pending *pending READ pending NOTIFY pendingChanged)
    // The loaded contests, in the server's order, for the list.
    Q_PROPERTY(QVariantList contests READ contests NOTIFY contestsChanged)
    // Ids of the contests whose apply or start is under way.
    Q_PROPERTY(QVariantList busyIds READ busyIds NOTIFY busyChanged)

public:
    // What a card offers, by precedence.
    enum Action { NoAction, Busy, Result, Start, Apply };
    Q_ENUM(Action)

    explicit ContestsPageState(QObject *parent = nullptr);

    RepositoryHandle *repository() const { return m_repository; }
    void setRepository(RepositoryHandle *repository);
    Pending *pending() const { return m_pending; }
    QVariantList contests() const;
    QVariantList busyIds() const;
    bool isBusy(qint64 contestId) const { return m_busy.contains(contestId); }

    static Action actionFor(const Contest &contest, bool busy);
    static QColor phaseColor(const QString &status);
    // "12 savol"; empty without a count.
    static QString questionCountText(const std::optional<qint64> &count);

    // For the cards: a Contest value as QML holds it.
    Q_INVOKABLE int action(const QVariant &contest, bool busy) const;
    Q_INVOKABLE QColor phaseColorOf(const QString &status) const { return phaseColor(status); }
    Q_INVOKABLE QString countText(const QVariant &questionCount) const;

    Q_INVOKABLE void apply(qint64 contestId);
    Q_INVOKABLE void start(qint64 contestId);

    static QString applied();

public Q_SLOTS:
    void reload();

Q_SIGNALS:
    void repositoryChanged();
    void pendingChanged();
    void contestsChanged();
    void busyChanged();
    // Open the test runner over the list with the started session.
    void testStarted(qint64 sessionId, qint64 secondsPerQuestion);

private:
    void setBusy(qint64 contestId, bool busy);
    QCoro::Task<> runApply(qint64 contestId);
    QCoro::Task<> runStart(qint64 contestId);

    QPointer<RepositoryHandle> m_repository;
    QPointer<Pending> m_pending;
    QSet<qint64> m_busy;
};
