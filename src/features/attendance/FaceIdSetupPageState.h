#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

class RepositoryHandle;

// The Face ID setup: one registration at a time. Success closes the screen
// with true; the server's (or this platform's) refusal is explained in a
// dialog.
class FaceIdSetupPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RepositoryHandle *repository READ repository WRITE setRepository NOTIFY
                   repositoryChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY busyChanged)

public:
    using QObject::QObject;

    RepositoryHandle *repository() const { return m_repository; }
    void setRepository(RepositoryHandle *repository);
    bool busy() const { return m_busy; }
    QString buttonLabel() const;

    static QString registeredMessage();

    // Ignored while a registration is under way.
    Q_INVOKABLE void registerFace();

Q_SIGNALS:
    void repositoryChanged();
    void busyChanged();
    // Close the screen with true.
    void registered();
    // Explain the refusal in the dialog.
    void refused(const QString &message);

private:
    void setBusy(bool busy);
    QCoro::Task<> run();

    QPointer<RepositoryHandle> m_repository;
    bool m_busy = false;
};
