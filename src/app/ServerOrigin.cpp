/*
 * Reads the server's address from the build settings and derives the host name from it.
 */
#include "app/ServerOrigin.h"

#include "app/BuildConfig.h"

QUrl serverOrigin()
{
    return QUrl(QString::fromUtf8(BuildConfig::serverOrigin));
}

QString serviceDomain()
{
    return serverOrigin().host();
}
