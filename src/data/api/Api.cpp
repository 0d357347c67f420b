/*
 * Builds the request paths that ApiClient puts after its base address. Numeric ids are written as
 * they are, since their text form cannot contain a separator, while text ids must go through
 * segment(). Longer paths extend the shorter ones: sessionAnswer(42) is session(42),
 * "/sessions/42", followed by "/answer".
 */
#include "data/api/Api.h"

#include "data/models/ReadError.h"

#include <QUrl>

namespace Api {

// Encodes the slash too, so "a/b" becomes "a%2Fb" and stays one segment. Dots are left alone by
// percent-encoding, which is why "." and ".." have to be refused beforehand. The result is plain
// ASCII, so reading it as Latin-1 loses nothing.
QString segment(const QString &id)
{
    if (id.isEmpty() || id == QLatin1String(".") || id == QLatin1String(".."))
        throw ReadError("identifier cannot be a path segment");
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

QString session(qint64 id) { return QStringLiteral("/sessions/") + QString::number(id); }
QString sessionAnswer(qint64 id) { return session(id) + QStringLiteral("/answer"); }
QString sessionFinish(qint64 id) { return session(id) + QStringLiteral("/finish"); }
QString contestApply(qint64 id) { return QStringLiteral("/contests/") + QString::number(id) + QStringLiteral("/apply"); }
QString contestStart(qint64 id) { return QStringLiteral("/contests/") + QString::number(id) + QStringLiteral("/start"); }
QString result(qint64 id) { return QStringLiteral("/results/") + QString::number(id); }
QString resultObjection(qint64 id) { return result(id) + QStringLiteral("/objection"); }
QString resultAiAnalyze(qint64 id) { return result(id) + QStringLiteral("/ai-analyze"); }
QString certificateDownload(qint64 id)
{
    return QStringLiteral("/certificates/") + QString::number(id) + QStringLiteral("/download");
}
QString notificationRead(const QString &id) { return QStringLiteral("/notifications/") + segment(id) + QStringLiteral("/read"); }
QString authSession(const QString &id) { return QStringLiteral("/auth/sessions/") + segment(id); }
QString districts(qint64 regionId) { return QStringLiteral("/regions/") + QString::number(regionId) + QStringLiteral("/districts"); }
QString quarters(qint64 districtId)
{
    return QStringLiteral("/districts/") + QString::number(districtId) + QStringLiteral("/quarters");
}

} // namespace Api
