/*
 * Weighs the running version against the server's configuration to tell whether an update is
 * required, offered or not needed, and opens its download link. The free functions work only on
 * what they are passed; UpdateGate feeds them the configuration AppConfigStore holds at that
 * moment. No answer is cached, so the store's configChanged is passed on as changed() to make QML
 * bindings read again.
 */
#include "app/UpdateGate.h"

#include "app/AppConfigStore.h"
#include "config/BuildConfig.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QQmlEngine>

#include <boost/json/value.hpp>

#include <limits>

namespace {

// The part after "+" is cut off before splitting, so dots inside it add no pieces: "1.4.2+7.1"
// gives 1, 4, 2.
QList<qint64> versionNumbers(const QString &version)
{
    const QString main = version.section(QLatin1Char('+'), 0, 0);
    QList<qint64> numbers;
    for (const QString &piece : main.split(QLatin1Char('.'))) {
        const Json::Value text = Json::fromQString(piece);
        numbers.append(Json::toInt(&text).value_or(0));
    }
    return numbers;
}

// a - b without overflow: versions are texts from the server.
qint64 difference(qint64 a, qint64 b)
{
    qint64 result = 0;
    if (!__builtin_sub_overflow(a, b, &result))
        return result;
    // Subtraction overflows only when the signs differ, so the larger operand tells which end to
    // clamp to. The size is lost but the sign, which updateStatus() tests, stays right.
    return a > b ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

} // namespace

qint64 compareVersions(const QString &a, const QString &b)
{
    const QList<qint64> left = versionNumbers(a);
    const QList<qint64> right = versionNumbers(b);
    const qsizetype length = std::max(left.size(), right.size());
    for (qsizetype i = 0; i < length; ++i) {
        // The shorter version is filled up with zeros, so 1.2 equals 1.2.0. Pieces compare as
        // numbers, not text: 1.10 against 1.9 gives 10 - 9 = 1, newer.
        const qint64 x = i < left.size() ? left[i] : 0;
        const qint64 y = i < right.size() ? right[i] : 0;
        if (x != y)
            return difference(x, y);
    }
    return 0;
}

UpdateStatus updateStatus(const std::optional<AppConfigData> &config, const QString &appVersion)
{
    if (!config)
        return UpdateStatus::none;
    // Tested before the optional case, since a version below min is usually below latest too. With
    // min 2.0 and latest 2.3, version 1.9 is required, 2.1 optional and 2.3 none; update_required
    // overrides the comparison even for 2.3.
    if (config->update_required || compareVersions(appVersion, config->min) < 0)
        return UpdateStatus::required;
    if (compareVersions(appVersion, config->latest) < 0)
        return UpdateStatus::optional;
    return UpdateStatus::none;
}

std::optional<QString> platformDownloadUrl(const std::optional<AppConfigData> &config)
{
    if (!config)
        return std::nullopt;
    return config->android_url ? config->android_url : config->ios_url;
}

std::optional<QUrl> openableLink(const std::optional<QString> &link)
{
    if (!link || link->isEmpty())
        return std::nullopt;
    // Strict parsing rejects malformed text, where the default mode would try to repair it into
    // some other link.
    const QUrl url(*link, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if ((scheme != u"https" && scheme != u"http") || url.host().isEmpty())
        return std::nullopt;
    return url;
}

bool openDownload(const std::optional<AppConfigData> &config, const UrlOpener &opener)
{
    const std::optional<QUrl> url = openableLink(platformDownloadUrl(config));
    // What it downloads runs on the user's machine: never over plain HTTP.
    if (!url || url->scheme().toLower() != u"https")
        return false;
    return opener(*url);
}

UpdateGate::UpdateGate(QObject *parent)
    : QObject(parent), m_opener([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    connect(&AppConfigStore::instance(), &AppConfigStore::configChanged, this,
            &UpdateGate::changed);
}

UpdateGate &UpdateGate::instance()
{
    // Created on first use and never deleted, so references to it hold until the process exits.
    static auto *gate = new UpdateGate(nullptr);
    return *gate;
}

UpdateGate *UpdateGate::create(QQmlEngine *, QJSEngine *)
{
    // QML would otherwise take ownership of what create() returns and delete it with the engine,
    // while instance() still hands it out.
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

UpdateStatus UpdateGate::status() const
{
    return updateStatus(AppConfigStore::instance().config(), appVersion());
}

QString UpdateGate::appVersion()
{
    return QString::fromLatin1(BuildConfig::appVersion);
}

QString UpdateGate::latest() const
{
    const auto &config = AppConfigStore::instance().config();
    return config ? config->latest : QString();
}

QString UpdateGate::requiredMessage() const
{
    return QCoreApplication::translate(
               "UpdateGate", "Ilovaning yangi versiyasi (%1) mavjud. Davom etish uchun ilovani yangilang.")
        .arg(latest());
}

QString UpdateGate::currentVersionNote()
{
    return QCoreApplication::translate("UpdateGate", "Joriy versiya: %1").arg(appVersion());
}

QString UpdateGate::offeredVersions() const
{
    return appVersion() + QStringLiteral(" → ") + latest();
}

// The leading :: picks the free function, which this method's name hides. Its result is dropped,
// so callers do not learn whether a link was opened.
void UpdateGate::openDownload()
{
    ::openDownload(AppConfigStore::instance().config(), m_opener);
}
