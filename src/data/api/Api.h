#pragma once

#include <QString>

// Paths relative to the API base. Ids from the server become exactly one
// percent-encoded path segment; an id that would still move the path
// ("", ".", "..") is refused with a ReadError before any request.
namespace Api {
QString session(qint64 id);
QString sessionAnswer(qint64 id);
QString sessionFinish(qint64 id);
QString contestApply(qint64 id);
QString contestStart(qint64 id);
QString result(qint64 id);
QString resultObjection(qint64 id);
QString resultAiAnalyze(qint64 id);
QString certificateDownload(qint64 id);
QString notificationRead(const QString &id);
QString authSession(const QString &id);
QString districts(qint64 regionId);
QString quarters(qint64 districtId);

// One path segment, percent-encoded.
QString segment(const QString &id);
} // namespace Api
