#pragma once

#include "PasswordReveal.h"

#include "app/UpdateGate.h"
#include "data/models/AppConfigData.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class RepositoryHandle;

// The login screen: password sign-in, OneID sign-in with the pasted code,
// and the request for a reset link.
class LoginPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RepositoryHandle *repository READ repository WRITE setRepository NOTIFY
                   repositoryChanged)
    Q_PROPERTY(QString login READ login WRITE setLogin NOTIFY loginChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(PasswordReveal *passwordReveal READ passwordReveal CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorTextChanged)
    Q_PROPERTY(bool oneidEnabled READ oneidEnabled NOTIFY configChanged)
    Q_PROPERTY(QString loginHint READ loginHint CONSTANT)
    Q_PROPERTY(QString emailHint READ emailHint CONSTANT)
    Q_PROPERTY(QString connectionCaption READ connectionCaption CONSTANT)
    // What the reset dialog's field starts with.
    Q_PROPERTY(QString resetSeed READ resetSeed NOTIFY loginChanged)

public:
    using ConfigSource = std::function<std::optional<AppConfigData>()>;

    explicit LoginPageState(QObject *parent = nullptr);

    RepositoryHandle *repository() const { return m_repository; }
    void setRepository(RepositoryHandle *repository);
    QString login() const { return m_login; }
    void setLogin(const QString &login);
    QString password() const { return m_password; }
    void setPassword(const QString &password);
    PasswordReveal *passwordReveal() { return &m_reveal; }
    bool busy() const { return m_busy; }
    QString errorText() const { return m_errorText; }
    bool hasError() const { return !m_errorText.isEmpty(); }
    bool oneidEnabled() const;
    QString loginHint() const { return loginHintFor(m_domain); }
    QString emailHint() const { return emailHintFor(m_domain); }
    QString connectionCaption() const { return connectionCaptionFor(m_domain); }
    QString resetSeed() const { return m_login.trimmed(); }

    static QString loginHintFor(const QString &domain);
    static QString emailHintFor(const QString &domain);
    static QString connectionCaptionFor(const QString &domain);
    static QString signInFailed();
    static QString resetSent();
    static QString resetFailed();

    // Tests replace the browser, the configuration and the domain.
    void setUrlOpener(UrlOpener opener) { m_opener = std::move(opener); }
    void setConfigSource(ConfigSource source);
    void setDomain(const QString &domain) { m_domain = domain; }

    // Password sign-in with the login trimmed and the password as typed.
    // Ignored while a sign-in is waiting (the Enter key would bypass the
    // disabled button).
    Q_INVOKABLE void signIn();
    // Opens the OneID page when the configuration names an http(s) link,
    // then asks for the code (codeRequested).
    Q_INVOKABLE void startOneId();
    // The code dialog's result; an empty or blank code sends nothing.
    Q_INVOKABLE void submitOneIdCode(const QString &code);
    // The reset dialog's result; an empty or blank address sends nothing.
    Q_INVOKABLE void sendReset(const QString &email);

Q_SIGNALS:
    void repositoryChanged();
    void loginChanged();
    void passwordChanged();
    void busyChanged();
    void errorTextChanged();
    void configChanged();
    // Replace this screen with the home shell.
    void signedIn();
    // Open the forced password change on top of this screen.
    void passwordChangeRequired();
    // Show the code dialog.
    void codeRequested();
    // The reset link went out: open the screen that takes its code.
    void resetRequested();

private:
    void setBusy(bool busy);
    void setErrorText(const QString &text);
    QCoro::Task<> runSignIn(QString login, QString password);
    QCoro::Task<> runOneId(QString code);
    QCoro::Task<> runReset(QString email);

    QPointer<RepositoryHandle> m_repository;
    QString m_login;
    QString m_password;
    PasswordReveal m_reveal;
    bool m_busy = false;
    QString m_errorText;
    QString m_domain;
    UrlOpener m_opener;
    ConfigSource m_config;
};
