/*
 * Drives three independent server calls from the login screen and reports their outcomes as
 * signals. Password and OneID sign-in go through the base class's run, which owns the busy flag
 * and the error box, while a reset request has its own coroutine and answers with a passing
 * message. Each coroutine copies its inputs first and checks a QPointer after the await, since the
 * screen may close meanwhile. Configuration, browser and domain are held as members so they can be
 * replaced.
 */
#include "LoginPageState.h"

#include "app/AppConfigStore.h"
#include "app/RepositoryScope.h"
#include "config/ServerOrigin.h"
#include "core/widgets/Messages.h"
#include "data/api/ServerReach.h"
#include "data/repositories/ZelvaroRepository.h"

#include <QCoreApplication>
#include <QDesktopServices>

LoginPageState::LoginPageState(QObject *parent)
    : CredentialFormState(parent),
      m_domain(serviceDomain()),
      m_opener([](const QUrl &url) { return QDesktopServices::openUrl(url); }),
      m_config([] { return AppConfigStore::instance().config(); })
{
    // Both sources are shared instances; naming this as the receiver ends the connections when the
    // screen is destroyed.
    connect(&AppConfigStore::instance(), &AppConfigStore::configChanged, this,
            &LoginPageState::configChanged);
    connect(&ServerReach::instance(), &ServerReach::reachedChanged, this,
            &LoginPageState::connectedChanged);
}

bool LoginPageState::connected() const
{
    return ServerReach::instance().reached();
}

void LoginPageState::setConfigSource(ConfigSource source)
{
    m_config = std::move(source);
    Q_EMIT configChanged();
}

bool LoginPageState::oneidEnabled() const
{
    // No configuration counts as OneID being switched off.
    const std::optional<AppConfigData> config = m_config();
    return config && config->oneidEnabled();
}

void LoginPageState::setLogin(const QString &login)
{
    if (assign(m_login, login))
        Q_EMIT loginChanged();
}

void LoginPageState::setPassword(const QString &password)
{
    if (assign(m_password, password))
        Q_EMIT passwordChanged();
}

QString LoginPageState::loginHintFor(const QString &domain)
{
    return QCoreApplication::translate("LoginPageState", "familiya.ism yoki %1").arg(emailHintFor(domain));
}

QString LoginPageState::emailHintFor(const QString &domain)
{
    return QCoreApplication::translate("LoginPageState", "ism@%1").arg(domain);
}

QString LoginPageState::connectionCaptionFor(const QString &domain)
{
    return QCoreApplication::translate("LoginPageState", "%1 serveriga ulangan").arg(domain);
}

QString LoginPageState::unreachedCaptionFor(const QString &domain)
{
    return QCoreApplication::translate("LoginPageState", "%1 serveriga ulanmagan").arg(domain);
}

QString LoginPageState::signInFailed()
{
    return QCoreApplication::translate("LoginPageState", "Kirishda xatolik yuz berdi.");
}

QString LoginPageState::resetSent()
{
    return QCoreApplication::translate("LoginPageState", "Tiklash havolasi yuborildi");
}

QString LoginPageState::resetFailed()
{
    return QCoreApplication::translate("LoginPageState", "Yuborib bo'lmadi. Keyinroq urining.");
}

void LoginPageState::signIn()
{
    // No problem text is passed, so an empty login or password is not stopped here and goes to the
    // server.
    if (!mayRequest())
        return;
    QPointer<LoginPageState> self(this);
    run(
        [self, login = m_login.trimmed(),
         password = m_password](ZelvaroRepository &repository) -> QCoro::Task<> {
            // A throw leaves the lambda here, so neither signal below is emitted and run picks the
            // error text.
            const AuthUser user = co_await repository.login(login, password);
            if (!self)
                co_return;
            // One signal or the other goes out, never both. The form is still busy at this point;
            // run lowers the flag after the lambda ends.
            if (user.password_change_required)
                Q_EMIT self->passwordChangeRequired();
            else
                Q_EMIT self->signedIn();
        },
        signInFailed());
}

void LoginPageState::startOneId()
{
    const std::optional<AppConfigData> config = m_config();
    // Without a usable link the browser step is skipped, but the code is still asked for.
    if (const std::optional<QUrl> url = openableLink(config ? config->oneid_url : std::nullopt))
        m_opener(*url);
    Q_EMIT codeRequested();
}

void LoginPageState::submitOneIdCode(const QString &code)
{
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty() || !repository())
        return;
    QPointer<LoginPageState> self(this);
    // Anything but the server's own words shows nothing.
    run(
        [self, trimmed](ZelvaroRepository &repository) -> QCoro::Task<> {
            // With ErrorBox::kept, text already in the error box stays during this exchange and
            // after a success.
            co_await repository.loginOneId(trimmed);
            if (self)
                Q_EMIT self->signedIn();
        },
        {}, ErrorBox::kept);
}

void LoginPageState::sendReset(const QString &email)
{
    const QString trimmed = email.trimmed();
    if (trimmed.isEmpty() || !repository())
        return;
    runReset(trimmed);
}

QCoro::Task<> LoginPageState::runReset(QString email)
{
    QPointer<LoginPageState> self(this);
    ZelvaroRepository *server = repository()->get();
    bool sent = false;
    try {
        co_await server->forgotPassword(std::move(email));
        sent = true;
    } catch (...) {
        sent = false;
    }
    // When the screen has gone, the outcome is dropped without a message.
    if (!self)
        co_return;
    Messages::instance().show(sent ? resetSent() : resetFailed());
    if (sent)
        Q_EMIT self->resetRequested();
}
