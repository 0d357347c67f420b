#pragma once

#include "data/api/ApiAnswer.h"
#include "data/api/ApiException.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <QCoro/QCoroTask>
#include <boost/json/object.hpp>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

class QNetworkAccessManager;
class QNetworkRequest;
class QHttpMultiPart;

// One text part and one file part of a multipart upload.
struct FormFile
{
    QString fieldName;
    QString fileName;
    QByteArray content;
};
using FormFields = QList<std::pair<QString, QString>>;

// Connecting (through the request written) and each wait for the answer.
struct ApiTimeouts
{
    std::chrono::milliseconds connect{20'000};
    std::chrono::milliseconds receive{30'000};
};

// The one channel to the REST server: base address, time-outs, the bearer
// header, and the mapping of every failure to ApiException.
class ApiClient : public QObject
{
    Q_OBJECT

public:
    using Timeouts = ApiTimeouts;
    // Read anew for every request; an empty text sends no Authorization.
    using TokenSource = std::function<QString()>;

    // origin: scheme://host[:port]; "/api/v1" is appended.
    ApiClient(QNetworkAccessManager *network, const QUrl &origin, TokenSource token,
              Timeouts timeouts = {}, QObject *parent = nullptr);

    // The run's client, over the build-time origin and TokenStore.
    static ApiClient &instance();

    QUrl baseUrl() const { return m_base; }

    // path: relative to the base, already percent-encoded (see Api).
    QCoro::Task<boost::json::object> getJson(QString path, QUrlQuery query = {});
    QCoro::Task<boost::json::object> postJson(QString path,
                                              std::optional<boost::json::object> body = {});
    QCoro::Task<boost::json::object> putJson(QString path, boost::json::object body);
    QCoro::Task<boost::json::object> patchJson(QString path, boost::json::object body);
    QCoro::Task<boost::json::object> deleteJson(QString path);
    QCoro::Task<QByteArray> getBytes(QString path);
    QCoro::Task<> postForm(QString path, FormFields fields, FormFile file);

    using Answer = ApiAnswer;

private:
    QNetworkRequest request(const QString &path, const QUrlQuery &query = {}) const;
    QCoro::Task<Answer> send(QNetworkRequest request, QByteArray verb, QByteArray body,
                             QHttpMultiPart *multipart = nullptr);
    QCoro::Task<boost::json::object> sendJson(QString path, QByteArray verb,
                                              std::optional<boost::json::object> body,
                                              QUrlQuery query = {});

    QNetworkAccessManager *m_network;
    QUrl m_base;
    TokenSource m_token;
    Timeouts m_timeouts;
};
