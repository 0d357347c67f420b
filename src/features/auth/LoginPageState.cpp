#include "LoginPageState.h"

#include "app/AppConfigStore.h"
#include "app/RepositoryScope.h"
#include "config/ServerOrigin.h"
#include "core/widgets/Messages.h"
#include "data/api/ApiException.h"
#include "data/repositories/ZelvaroRepository.h"

#include <QDesktopServices>

LoginPageState::LoginPageState(QObject *parent)
    : QObject(parent),
      m_domain(serviceDomain()),
      m_opener([](const QUrl &url) { return QDesktopServices::openUrl(url); }),
      m_config([] { return AppConfigStore::instance().config(); })
{
    connect(&AppConfigStore::instance(), &AppConfigStore::configChanged, this,
            &LoginPageState::configChanged);
}

void LoginPageState::setConfigSource(ConfigSource source)
{
    m_config = std::move(source);
    Q_EMIT configChanged();
}

bool LoginPageState::oneidEnabled() const
{
    const std::optional<AppConfigData> config = m_config();
    return config && config->oneidEnabled();
}

void LoginPageState::setRepository(RepositoryHandle *repository)
{
    if (m_repository == repository)
        return;
    m_repository = repository;
    Q_EMIT repositoryChanged();
}

void LoginPageState::setLogin(const QString &login)
{
    if (m_login == login)
        return;
    m_login = login;
    Q_EMIT loginChanged();
}

void LoginPageState::setPassword(const QString &password)
{
    if (m_password == password)
        return;
    m_password = password;
    Q_EMIT passwordChanged();
}

void LoginPageState::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void LoginPageState::setErrorText(const QString &text)
{
    if (m_errorText == text)
        return;
    m_errorText = text;
    Q_EMIT errorTextChanged();
}

QString LoginPageState::loginHintFor(const QString &domain)
{
    return QStringLiteral("familiya.ism yoki ") + emailHintFor(domain);
}

QString LoginPageState::emailHintFor(const QString &domain)
{
    return QStringLiteral("ism@") + domain;
}

QString LoginPageState::connectionCaptionFor(const QString &domain)
{
    return domain + QStringLiteral(" serveriga ulangan");
}

QString LoginPageState::signInFailed()
{
    return QStringLiteral("Kirishda xatolik yuz berdi.");
}

QString LoginPageState::resetSent()
{
    return QStringLiteral("Tiklash havolasi yuborildi");
}

QString LoginPageState::resetFailed()
{
    return QStringLiteral("Yuborib bo'lmadi. Keyinroq urining.");
}

void LoginPageState::signIn()
{
    if (m_busy || !m_repository)
        return;
    runSignIn(m_login.trimmed(), m_password);
}

QCoro::Task<> LoginPageState::runSignIn(QString login, QString password)
{
    QPointer<LoginPageState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    setBusy(true);
    setErrorText({});
    try {
        const AuthUser user = co_await repository->login(std::move(login), std::move(password));
        if (!self)
            co_return;
        if (user.password_change_required)
            Q_EMIT self->passwordChangeRequired();
        else
            Q_EMIT self->signedIn();
    } catch (const ApiException &e) {
        if (self)
            self->setErrorText(e.firstError());
    } catch (...) {
        if (self)
            self->setErrorText(signInFailed());
    }
    if (self)
        self->setBusy(false);
}

void LoginPageState::startOneId()
{
    const std::optional<AppConfigData> config = m_config();
    if (const std::optional<QUrl> url = openableLink(config ? config->oneid_url : std::nullopt))
        m_opener(*url);
    Q_EMIT codeRequested();
}

void LoginPageState::submitOneIdCode(const QString &code)
{
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty() || !m_repository)
        return;
    runOneId(trimmed);
}

QCoro::Task<> LoginPageState::runOneId(QString code)
{
    QPointer<LoginPageState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    setBusy(true);
    try {
        co_await repository->loginOneId(std::move(code));
        if (self)
            Q_EMIT self->signedIn();
    } catch (const ApiException &e) {
        if (self)
            self->setErrorText(e.firstError());
    } catch (...) {
        // Nothing to show: the error box is for the server's own words.
    }
    if (self)
        self->setBusy(false);
}

void LoginPageState::sendReset(const QString &email)
{
    const QString trimmed = email.trimmed();
    if (trimmed.isEmpty() || !m_repository)
        return;
    runReset(trimmed);
}

QCoro::Task<> LoginPageState::runReset(QString email)
{
    QPointer<LoginPageState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    bool sent = false;
    try {
        co_await repository->forgotPassword(std::move(email));
        sent = true;
    } catch (...) {
        sent = false;
    }
    if (!self)
        co_return;
    Messages::instance().show(sent ? resetSent() : resetFailed());
    if (sent)
        Q_EMIT self->resetRequested();
}
