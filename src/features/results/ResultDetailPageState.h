#pragma once

#include "core/widgets/Pending.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class RepositoryHandle;

// One result by its session id: the pending detail (ResultFormat::detail),
// the objection against it and its AI analysis.
class ResultDetailPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RepositoryHandle *repository READ repository WRITE setRepository NOTIFY
                   repositoryChanged)
    Q_PROPERTY(qint64 sessionId READ sessionId WRITE setSessionId NOTIFY sessionIdChanged)
    Q_PROPERTY(Pending *pending READ pending NOTIFY pendingChanged)
    // The latest analysis request; every opening of the panel makes a new one.
    Q_PROPERTY(Pending *analysis READ analysis NOTIFY analysisChanged)
    // True while an objection waits for the server.
    Q_PROPERTY(bool objectionBusy READ objectionBusy NOTIFY objectionBusyChanged)
    // What the objection dialog starts with: a reason that was not sent.
    Q_PROPERTY(QString objectionDraft READ objectionDraft WRITE setObjectionDraft NOTIFY
                   objectionDraftChanged)
    // What the views bind to while no value is there (a reload swaps the
    // pending result before the old content goes).
    Q_PROPERTY(QVariantMap blankDetail READ blankDetail CONSTANT)
    Q_PROPERTY(QVariantMap blankAnalysis READ blankAnalysis CONSTANT)

public:
    static constexpr int minimumReason = 10;

    explicit ResultDetailPageState(QObject *parent = nullptr);

    RepositoryHandle *repository() const { return m_repository; }
    void setRepository(RepositoryHandle *repository);
    qint64 sessionId() const { return m_sessionId; }
    void setSessionId(qint64 id);
    Pending *pending() const { return m_pending; }
    Pending *analysis() const { return m_analysis; }
    bool objectionBusy() const { return m_objectionBusy; }
    QString objectionDraft() const { return m_objectionDraft; }
    void setObjectionDraft(const QString &draft);

    static QVariantMap blankDetail();
    static QVariantMap blankAnalysis();
    static QString tooShort();
    static QString objectionSent();
    // Characters as the user sees them: a letter outside the basic plane
    // counts once.
    static int reasonLength(const QString &reason);

    Q_INVOKABLE void reload();
    // The dialog's "Yuborish": the reason is trimmed, checked and sent.
    // Ignored while an objection waits.
    Q_INVOKABLE void submitObjection(const QString &reason);
    // Starts a new analysis request (the panel shows it).
    Q_INVOKABLE void analyze();

Q_SIGNALS:
    void repositoryChanged();
    void sessionIdChanged();
    void pendingChanged();
    void analysisChanged();
    void objectionBusyChanged();
    void objectionDraftChanged();

private:
    void setObjectionBusy(bool busy);
    QCoro::Task<> runObjection(QString reason);

    QPointer<RepositoryHandle> m_repository;
    qint64 m_sessionId = -1;
    QPointer<Pending> m_pending;
    QPointer<Pending> m_analysis;
    bool m_objectionBusy = false;
    QString m_objectionDraft;
};
