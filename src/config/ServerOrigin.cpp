#include "config/ServerOrigin.h"

#include "config/BuildConfig.h"

#include <QHostAddress>

#include <optional>

namespace {

// A development or end-to-end run may point the client at a server on this
// machine (ZELVARO_SERVER_ORIGIN); never anywhere else, so the bearer token
// cannot be sent off the machine by an environment variable.
std::optional<QUrl> loopbackOverride()
{
    const QString text = qEnvironmentVariable("ZELVARO_SERVER_ORIGIN");
    if (text.isEmpty())
        return std::nullopt;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https"))
        return std::nullopt;
    const QString host = url.host();
    if (host != u"localhost" && !QHostAddress(host).isLoopback())
        return std::nullopt;
    return url;
}

} // namespace

QUrl serverOrigin()
{
    if (const std::optional<QUrl> local = loopbackOverride())
        return *local;
    return QUrl(QString::fromUtf8(BuildConfig::serverOrigin));
}

QString serviceDomain()
{
    return serverOrigin().host();
}
