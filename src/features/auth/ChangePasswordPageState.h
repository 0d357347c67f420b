#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

class RepositoryHandle;

// The password change, ordinary (from the settings) or forced (after a
// sign-in whose password the server wants replaced; no way back).
class ChangePasswordPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RepositoryHandle *repository READ repository WRITE setRepository NOTIFY
                   repositoryChanged)
    Q_PROPERTY(bool forced READ forced WRITE setForced NOTIFY forcedChanged)
    Q_PROPERTY(QString currentPassword READ currentPassword WRITE setCurrentPassword NOTIFY
                   currentPasswordChanged)
    Q_PROPERTY(QString newPassword READ newPassword WRITE setNewPassword NOTIFY
                   newPasswordChanged)
    Q_PROPERTY(QString confirmation READ confirmation WRITE setConfirmation NOTIFY
                   confirmationChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorTextChanged)

public:
    static constexpr int minimumLength = 8;

    explicit ChangePasswordPageState(QObject *parent = nullptr);

    RepositoryHandle *repository() const { return m_repository; }
    void setRepository(RepositoryHandle *repository);
    bool forced() const { return m_forced; }
    void setForced(bool forced);
    QString currentPassword() const { return m_current; }
    void setCurrentPassword(const QString &text);
    QString newPassword() const { return m_new; }
    void setNewPassword(const QString &text);
    QString confirmation() const { return m_confirmation; }
    void setConfirmation(const QString &text);
    bool busy() const { return m_busy; }
    QString errorText() const { return m_errorText; }
    bool hasError() const { return !m_errorText.isEmpty(); }

    // The local checks in their order: the length first, then the match.
    // Empty when both pass.
    static QString localCheck(const QString &newPassword, const QString &confirmation);
    static QString changedMessage();

    // Sends the three texts exactly as typed. Ignored while waiting.
    Q_INVOKABLE void save();

Q_SIGNALS:
    void repositoryChanged();
    void forcedChanged();
    void currentPasswordChanged();
    void newPasswordChanged();
    void confirmationChanged();
    void busyChanged();
    void errorTextChanged();
    // Forced mode succeeded: the home shell, with the history cleared.
    void openHome();
    // Ordinary mode succeeded: back to the screen beneath.
    void closeScreen();

private:
    void setBusy(bool busy);
    void setErrorText(const QString &text);
    QCoro::Task<> runSave(QString current, QString password, QString confirmation);

    QPointer<RepositoryHandle> m_repository;
    bool m_forced = false;
    QString m_current;
    QString m_new;
    QString m_confirmation;
    bool m_busy = false;
    QString m_errorText;
};
