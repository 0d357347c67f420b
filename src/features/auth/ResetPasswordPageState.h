#pragma once

#include "CredentialFormState.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// Completes a password reset with the code the e-mail brought. It does not
// sign the user in.
class ResetPasswordPageState : public CredentialFormState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString confirmation READ confirmation WRITE setConfirmation NOTIFY
                   confirmationChanged)

public:
    explicit ResetPasswordPageState(QObject *parent = nullptr);

    QString email() const { return m_email; }
    void setEmail(const QString &text);
    QString code() const { return m_code; }
    void setCode(const QString &text);
    QString password() const { return m_password; }
    void setPassword(const QString &text);
    QString confirmation() const { return m_confirmation; }
    void setConfirmation(const QString &text);

    // The local checks in their order: the length first, then the match.
    // Empty when both pass.
    static QString localCheck(const QString &password, const QString &confirmation);
    static QString doneMessage();

    // Sends the code and the address trimmed, the passwords as typed.
    // Ignored while waiting.
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void emailChanged();
    void codeChanged();
    void passwordChanged();
    void confirmationChanged();
    // Back to the screen beneath.
    void closeScreen();

private:
    QString m_email;
    QString m_code;
    QString m_password;
    QString m_confirmation;
};
