/*
 * Backs the settings screen: the push switch, support mail, theme choices, version text and
 * account deletion. The link opener, config source and clock are held as callables, with defaults
 * set in the constructor, and the config is read afresh whenever a text needs it. togglePush() and
 * deleteAccount() each refuse to start while their busy flag is up, then run a coroutine that
 * talks to the server. The push state is kept in the local settings and changes only after the
 * server has accepted it.
 */
#include "SettingsPageState.h"

#include "SupportMail.h"

#include "app/AppConfigStore.h"
#include "app/RepositoryScope.h"
#include "app/SessionEnd.h"
#include "config/BuildConfig.h"
#include "core/utils/UiLanguage.h"
#include "theme/ThemeController.h"
#include "core/widgets/Messages.h"
#include "data/api/ApiException.h"
#include "data/repositories/ZelvaroRepository.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QSettings>
#include <QVariantMap>

SettingsPageState::SettingsPageState(QObject *parent)
    : QObject(parent),
      m_opener([](const QUrl &url) { return QDesktopServices::openUrl(url); }),
      m_config([] { return AppConfigStore::instance().config(); }),
      m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    // Also reads the saved push state, so the switch starts in its last accepted position.
    setLocalSettings(std::make_unique<QSettings>());
    connect(&AppConfigStore::instance(), &AppConfigStore::configChanged, this,
            &SettingsPageState::configChanged);
    UiLanguage::follow(this, &SettingsPageState::configChanged, &SettingsPageState::textsChanged);
}

// Defined where QSettings is a complete type, which deleting it through the unique_ptr requires.
SettingsPageState::~SettingsPageState() = default;

// Replaces the store and takes the push state from it. A missing key reads as false, so a new
// device starts with push off.
void SettingsPageState::setLocalSettings(std::unique_ptr<QSettings> settings)
{
    m_settings = std::move(settings);
    const bool registered = m_settings->value(QString::fromLatin1(pushRegisteredKey)).toBool();
    if (m_pushOn == registered)
        return;
    m_pushOn = registered;
    Q_EMIT pushOnChanged();
}

void SettingsPageState::setRepository(RepositoryHandle *repository)
{
    if (m_repository == repository)
        return;
    m_repository = repository;
    Q_EMIT repositoryChanged();
}

// Signals without comparing, so that readers ask the new source for its config.
void SettingsPageState::setConfigSource(ConfigSource source)
{
    m_config = std::move(source);
    Q_EMIT configChanged();
}

void SettingsPageState::setEmailOn(bool on)
{
    if (m_emailOn == on)
        return;
    m_emailOn = on;
    Q_EMIT emailOnChanged();
}

void SettingsPageState::setPushBusy(bool busy)
{
    if (m_pushBusy == busy)
        return;
    m_pushBusy = busy;
    Q_EMIT pushBusyChanged();
}

void SettingsPageState::setDeleting(bool deleting)
{
    if (m_deleting == deleting)
        return;
    m_deleting = deleting;
    Q_EMIT deletingChanged();
}

// While no config is loaded, the text is the same as when the server has push turned off.
QString SettingsPageState::pushSubtitle() const
{
    const std::optional<AppConfigData> config = m_config();
    return config && config->push_enabled ? QCoreApplication::translate("SettingsPageState", "Bu qurilmada yoqish")
                                          : QCoreApplication::translate("SettingsPageState", "Server tomonidan o'chirilgan");
}

// An empty string stands both for no config and for a config without an address.
QString SettingsPageState::supportEmail() const
{
    const std::optional<AppConfigData> config = m_config();
    return config && config->support_email ? *config->support_email : QString();
}

QString SettingsPageState::versionCaption()
{
    //: %1 is the program's version, e.g. 1.0.0
    return QCoreApplication::translate("SettingsPageState", "Zelvaro · versiya %1")
        .arg(QString::fromLatin1(BuildConfig::appVersion));
}

QVariantList SettingsPageState::themeOptions()
{
    const auto option = [](ThemeController::Mode mode, const QString &label, const QString &icon) {
        return QVariantMap{{QStringLiteral("mode"), int(mode)},
                           {QStringLiteral("label"), label},
                           {QStringLiteral("icon"), icon}};
    };
    return {
        option(ThemeController::Mode::system, QCoreApplication::translate("SettingsPageState", "Tizim bo'yicha"),
               QStringLiteral("brightness_auto")),
        option(ThemeController::Mode::light, QCoreApplication::translate("SettingsPageState", "Yorug' (light)"),
               QStringLiteral("light_mode")),
        option(ThemeController::Mode::dark, QCoreApplication::translate("SettingsPageState", "Qorong'i (dark)"),
               QStringLiteral("dark_mode")),
    };
}

// The time is passed in, so the result depends on the argument alone: 1700000000000 gives
// "web-1700000000000".
QString SettingsPageState::deviceTokenAt(qint64 msSinceEpoch)
{
    return QStringLiteral("web-") + QString::number(msSinceEpoch);
}

void SettingsPageState::togglePush(bool on)
{
    if (m_pushBusy || !m_repository)
        return;
    runTogglePush(on);
}

// Registers or unregisters the device, then records the result. If push is off, the user turns it
// on and the server refuses, m_pushOn stays false and the last signal makes the switch read that
// again.
QCoro::Task<> SettingsPageState::runTogglePush(bool on)
{
    QPointer<SettingsPageState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    setPushBusy(true);
    try {
        if (on)
            co_await repository->registerDevice(deviceTokenAt(m_clock()));
        else
            co_await repository->unregisterDevice();
        // Reached only when the request did not throw. The saved value is what setLocalSettings()
        // reads at the next start.
        if (self && self->m_pushOn != on) {
            self->m_pushOn = on;
            self->m_settings->setValue(QString::fromLatin1(pushRegisteredKey), on);
            Q_EMIT self->pushOnChanged();
        }
    } catch (const ApiException &e) {
        if (self)
            Messages::instance().show(e.firstError());
    } catch (...) {
        // Nothing to show for an answer we could not read.
    }
    if (self) {
        self->setPushBusy(false);
        // The switch shows the kept position again after a refusal.
        Q_EMIT self->pushOnChanged();
    }
}

// Does nothing when no mail URL can be made from the configured address.
void SettingsPageState::openSupport()
{
    if (const std::optional<QUrl> url = SupportMail::mailtoUrl(supportEmail()))
        m_opener(*url);
}

void SettingsPageState::deleteAccount()
{
    if (m_deleting || !m_repository)
        return;
    runDelete();
}

// Every outcome leads out of the account. The screen, if still there, emits accountDeleted;
// otherwise SessionEnd opens the login screen directly.
QCoro::Task<> SettingsPageState::runDelete()
{
    QPointer<SettingsPageState> self(this);
    ZelvaroRepository *repository = m_repository->get();
    setDeleting(true);
    // Stays empty after a success and after an error that is not an ApiException; then no message
    // is shown here.
    QString refusal;
    try {
        co_await repository->deleteAccount();
    } catch (const ApiException &e) {
        // The token is already gone: say why, then leave like a success.
        refusal = e.firstError();
    } catch (...) {
    }
    if (!self) {
        // The screen was left meanwhile; the signed-in shell holds no token
        // any more, so the login screen opens all the same.
        SessionEnd::toLogin(refusal);
        co_return;
    }
    if (!refusal.isEmpty())
        Messages::instance().show(refusal);
    self->setDeleting(false);
    // Comes last, so nothing here touches the object after a handler has closed the screen.
    Q_EMIT self->accountDeleted();
}
