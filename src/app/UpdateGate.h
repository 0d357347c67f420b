#pragma once

#include "data/models/AppConfigData.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QQmlEngine;
class QJSEngine;

enum class UpdateStatus { none, optional, required };

// Negative when a is older than b, zero when equal, positive when newer. The
// part after "+" is ignored; a piece that is not a whole number counts as 0.
qint64 compareVersions(const QString &a, const QString &b);

UpdateStatus updateStatus(const std::optional<AppConfigData> &config,
                          const QString &appVersion);
// The configuration has no desktop link: the same choice is made on every
// platform, android_url first, else ios_url.
std::optional<QString> platformDownloadUrl(const std::optional<AppConfigData> &config);
// The link as a URL we are willing to hand to the browser: only http and
// https with a host; anything else (file:, custom schemes) counts as
// unparsable.
std::optional<QUrl> openableLink(const std::optional<QString> &link);

using UrlOpener = std::function<bool(const QUrl &)>;
// Hands the download link to the opener; false when there was none to open.
bool openDownload(const std::optional<AppConfigData> &config, const UrlOpener &opener);

// The update gate over AppConfigStore, for QML. The configuration is fixed
// for the run, so the answers do not change once it has arrived.
class UpdateGate : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool required READ isRequired NOTIFY changed)
    Q_PROPERTY(bool offered READ isOffered NOTIFY changed)
    Q_PROPERTY(QString appVersion READ appVersion CONSTANT)
    Q_PROPERTY(QString latest READ latest NOTIFY changed)
    Q_PROPERTY(QString requiredMessage READ requiredMessage NOTIFY changed)
    Q_PROPERTY(QString currentVersionNote READ currentVersionNote CONSTANT)
    Q_PROPERTY(QString offeredVersions READ offeredVersions NOTIFY changed)

public:
    // No default constructor: Qt 6.4 would let QML build its own copy
    // instead of asking create() for the one instance.
    explicit UpdateGate(QObject *parent);

    static UpdateGate &instance();
    static UpdateGate *create(QQmlEngine *, QJSEngine *);

    UpdateStatus status() const;
    bool isRequired() const { return status() == UpdateStatus::required; }
    bool isOffered() const { return status() == UpdateStatus::optional; }
    static QString appVersion();
    // Empty when no configuration is held.
    QString latest() const;
    QString requiredMessage() const;
    static QString currentVersionNote();
    QString offeredVersions() const;

    // Where links go; the browser unless a test says otherwise.
    void setOpener(UrlOpener opener) { m_opener = std::move(opener); }

    Q_INVOKABLE void openDownload();

Q_SIGNALS:
    void changed();

private:
    UrlOpener m_opener;
};
