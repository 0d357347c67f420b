#pragma once

#include "core/widgets/Pending.h"
#include "data/models/RecordRecords.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

class RepositoryHandle;

// The personnel record: the department's entry, the proposal's banner and
// its withdrawal.
class RecordPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RepositoryHandle *repository READ repository WRITE setRepository NOTIFY
                   repositoryChanged)
    Q_PROPERTY(Pending *data READ data NOTIFY dataChanged)
    Q_PROPERTY(bool withdrawing READ withdrawing NOTIFY withdrawingChanged)

public:
    explicit RecordPageState(QObject *parent = nullptr);

    RepositoryHandle *repository() const { return m_repository; }
    // The first repository starts the load.
    void setRepository(RepositoryHandle *repository);
    Pending *data() const { return m_data; }
    bool withdrawing() const { return m_withdrawing; }

    // The card's lines, in order: {label, value} maps.
    static QVariantList rowsOf(const PersonnelRecord &record);
    // The banner for a proposal: title, tone, whether it can be withdrawn,
    // and its two optional lines (empty when not shown).
    static QVariantMap bannerOf(const PendingChange &change);
    // What the page shows: "empty", or the record with its optional banner
    // and the proposal button.
    static QVariantMap viewOf(const RecordData &data);
    Q_INVOKABLE static QVariantMap view(const QVariant &data);

    Q_INVOKABLE void reload();
    // Withdraws the pending proposal, then reloads. A second press while the
    // first request runs sends nothing.
    Q_INVOKABLE void withdraw();

Q_SIGNALS:
    void repositoryChanged();
    void dataChanged();
    void withdrawingChanged();

private:
    void setWithdrawing(bool value);
    QCoro::Task<> runWithdraw();

    QPointer<RepositoryHandle> m_repository;
    QPointer<Pending> m_data;
    bool m_withdrawing = false;
};
