#pragma once

#include "app/UpdateGate.h"
#include "data/models/AppConfigData.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class QSettings;
class RepositoryHandle;

// The settings screen: the push and e-mail switches, the support address,
// and the account's deletion. Theme and language are the controllers' own.
class SettingsPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RepositoryHandle *repository READ repository WRITE setRepository NOTIFY
                   repositoryChanged)
    Q_PROPERTY(bool pushOn READ pushOn NOTIFY pushOnChanged)
    Q_PROPERTY(bool emailOn READ emailOn WRITE setEmailOn NOTIFY emailOnChanged)
    Q_PROPERTY(bool pushBusy READ pushBusy NOTIFY pushBusyChanged)
    Q_PROPERTY(bool deleting READ deleting NOTIFY deletingChanged)
    Q_PROPERTY(QString pushSubtitle READ pushSubtitle NOTIFY configChanged)
    // Empty when the configuration names none.
    Q_PROPERTY(QString supportEmail READ supportEmail NOTIFY configChanged)
    Q_PROPERTY(QString versionCaption READ versionCaption NOTIFY textsChanged)
    // {mode, label, icon} of the three theme lines, mode as ThemeController's.
    Q_PROPERTY(QVariantList themeOptions READ themeOptions NOTIFY textsChanged)

public:
    using ConfigSource = std::function<std::optional<AppConfigData>()>;
    using Clock = std::function<qint64()>;

    explicit SettingsPageState(QObject *parent = nullptr);
    ~SettingsPageState() override;

    RepositoryHandle *repository() const { return m_repository; }
    void setRepository(RepositoryHandle *repository);
    bool pushOn() const { return m_pushOn; }
    bool emailOn() const { return m_emailOn; }
    void setEmailOn(bool on);
    bool pushBusy() const { return m_pushBusy; }
    bool deleting() const { return m_deleting; }
    QString pushSubtitle() const;
    QString supportEmail() const;
    static QString versionCaption();
    static QVariantList themeOptions();

    // "web-" and the milliseconds since 1970 (UTC).
    static QString deviceTokenAt(qint64 msSinceEpoch);

    // Tests replace the mail program, the configuration and the clock.
    void setUrlOpener(UrlOpener opener) { m_opener = std::move(opener); }
    void setConfigSource(ConfigSource source);
    void setClock(Clock clock) { m_clock = std::move(clock); }
    // Where this device's last push registration is kept: the per-user
    // settings beside the language unless a test gives its own.
    void setLocalSettings(std::unique_ptr<QSettings> settings);
    static constexpr auto pushRegisteredKey = "zv_push_registered";

    // Registers or unregisters this device; the switch moves only when the
    // server agreed. Ignored while one runs.
    Q_INVOKABLE void togglePush(bool on);
    // Hands the support address to the mail program as a mailto link.
    Q_INVOKABLE void openSupport();
    // Deletes the account (after the dialog's yes). The token is cleared
    // whatever the server says, so the screen leaves for the login in every
    // case; a refusal is shown first. Ignored while one runs.
    Q_INVOKABLE void deleteAccount();

Q_SIGNALS:
    void repositoryChanged();
    // The captions composed here, in a new language.
    void textsChanged();
    void pushOnChanged();
    void emailOnChanged();
    void pushBusyChanged();
    void deletingChanged();
    void configChanged();
    // Open the login screen with the history cleared.
    void accountDeleted();

private:
    void setPushBusy(bool busy);
    void setDeleting(bool deleting);
    QCoro::Task<> runTogglePush(bool on);
    QCoro::Task<> runDelete();

    QPointer<RepositoryHandle> m_repository;
    bool m_pushOn = false;
    bool m_emailOn = false;
    bool m_pushBusy = false;
    bool m_deleting = false;
    UrlOpener m_opener;
    ConfigSource m_config;
    Clock m_clock;
    std::unique_ptr<QSettings> m_settings;
};
