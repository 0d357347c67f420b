#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

class RepositoryHandle;

// Completes a password reset with the code the e-mail brought. It does not
// sign the user in.
class ResetPasswordPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RepositoryHandle *repository READ repository WRITE setRepository NOTIFY
                   repositoryChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString confirmation READ confirmation WRITE setConfirmation NOTIFY
                   confirmationChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorTextChanged)

public:
    static constexpr int minimumLength = 8;

    explicit ResetPasswordPageState(QObject *parent = nullptr);

    RepositoryHandle *repository() const { return m_repository; }
    void setRepository(RepositoryHandle *repository);
    QString email() const { return m_email; }
    void setEmail(const QString &text);
    QString code() const { return m_code; }
    void setCode(const QString &text);
    QString password() const { return m_password; }
    void setPassword(const QString &text);
    QString confirmation() const { return m_confirmation; }
    void setConfirmation(const QString &text);
    bool busy() const { return m_busy; }
    QString errorText() const { return m_errorText; }
    bool hasError() const { return !m_errorText.isEmpty(); }

    // The local checks in their order: the length first, then the match.
    // Empty when both pass.
    static QString localCheck(const QString &password, const QString &confirmation);
    static QString doneMessage();

    // Sends the code and the address trimmed, the passwords as typed.
    // Ignored while waiting.
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void repositoryChanged();
    void emailChanged();
    void codeChanged();
    void passwordChanged();
    void confirmationChanged();
    void busyChanged();
    void errorTextChanged();
    // Back to the screen beneath.
    void closeScreen();

private:
    void setBusy(bool busy);
    void setErrorText(const QString &text);
    QCoro::Task<> runReset(QString token, QString email, QString password,
                           QString confirmation);

    QPointer<RepositoryHandle> m_repository;
    QString m_email;
    QString m_code;
    QString m_password;
    QString m_confirmation;
    bool m_busy = false;
    QString m_errorText;
};
