#pragma once

#include "CredentialFormState.h"
#include "PasswordReveal.h"

#include "app/UpdateGate.h"
#include "data/models/AppConfigData.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

// The login screen: password sign-in, OneID sign-in with the pasted code,
// and the request for a reset link.
class LoginPageState : public CredentialFormState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString login READ login WRITE setLogin NOTIFY loginChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(PasswordReveal *passwordReveal READ passwordReveal CONSTANT)
    Q_PROPERTY(bool oneidEnabled READ oneidEnabled NOTIFY configChanged)
    Q_PROPERTY(QString loginHint READ loginHint CONSTANT)
    Q_PROPERTY(QString emailHint READ emailHint CONSTANT)
    // The pill under the form: connected only once the server has answered.
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(QString connectionCaption READ connectionCaption NOTIFY connectedChanged)
    // What the reset dialog's field starts with.
    Q_PROPERTY(QString resetSeed READ resetSeed NOTIFY loginChanged)

public:
    using ConfigSource = std::function<std::optional<AppConfigData>()>;

    explicit LoginPageState(QObject *parent = nullptr);

    QString login() const { return m_login; }
    void setLogin(const QString &login);
    QString password() const { return m_password; }
    void setPassword(const QString &password);
    PasswordReveal *passwordReveal() { return &m_reveal; }
    bool oneidEnabled() const;
    QString loginHint() const { return loginHintFor(m_domain); }
    QString emailHint() const { return emailHintFor(m_domain); }
    bool connected() const;
    QString connectionCaption() const
    {
        return connected() ? connectionCaptionFor(m_domain) : unreachedCaptionFor(m_domain);
    }
    QString resetSeed() const { return m_login.trimmed(); }

    static QString loginHintFor(const QString &domain);
    static QString emailHintFor(const QString &domain);
    static QString connectionCaptionFor(const QString &domain);
    static QString unreachedCaptionFor(const QString &domain);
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
    void loginChanged();
    void passwordChanged();
    void configChanged();
    void connectedChanged();
    // Replace this screen with the home shell.
    void signedIn();
    // Open the forced password change on top of this screen.
    void passwordChangeRequired();
    // Show the code dialog.
    void codeRequested();
    // The reset link went out: open the screen that takes its code.
    void resetRequested();

private:
    QCoro::Task<> runReset(QString email);

    QString m_login;
    QString m_password;
    PasswordReveal m_reveal;
    QString m_domain;
    UrlOpener m_opener;
    ConfigSource m_config;
};
