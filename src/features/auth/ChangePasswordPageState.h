#pragma once

#include "CredentialFormState.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// The password change, ordinary (from the settings) or forced (after a
// sign-in whose password the server wants replaced; no way back).
class ChangePasswordPageState : public CredentialFormState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool forced READ forced WRITE setForced NOTIFY forcedChanged)
    Q_PROPERTY(QString currentPassword READ currentPassword WRITE setCurrentPassword NOTIFY
                   currentPasswordChanged)
    Q_PROPERTY(QString newPassword READ newPassword WRITE setNewPassword NOTIFY
                   newPasswordChanged)
    Q_PROPERTY(QString confirmation READ confirmation WRITE setConfirmation NOTIFY
                   confirmationChanged)

public:
    explicit ChangePasswordPageState(QObject *parent = nullptr);

    bool forced() const { return m_forced; }
    void setForced(bool forced);
    QString currentPassword() const { return m_current; }
    void setCurrentPassword(const QString &text);
    QString newPassword() const { return m_new; }
    void setNewPassword(const QString &text);
    QString confirmation() const { return m_confirmation; }
    void setConfirmation(const QString &text);

    // The local checks in their order: the length first, then the match.
    // Empty when both pass.
    static QString localCheck(const QString &newPassword, const QString &confirmation);
    static QString changedMessage();

    // Sends the three texts exactly as typed. Ignored while waiting.
    Q_INVOKABLE void save();

Q_SIGNALS:
    void forcedChanged();
    void currentPasswordChanged();
    void newPasswordChanged();
    void confirmationChanged();
    // Forced mode succeeded: the home shell, with the history cleared.
    void openHome();
    // Ordinary mode succeeded: back to the screen beneath.
    void closeScreen();

private:
    bool m_forced = false;
    QString m_current;
    QString m_new;
    QString m_confirmation;
};
