#include "data/api/ApiClient.h"

#include "app/ServerOrigin.h"
#include "data/api/ApiAnswer.h"
#include "data/api/TokenStore.h"
#include "data/models/JsonRead.h"

#include <QHttpMultiPart>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <QCoro/QCoroNetworkReply>
#include <boost/json/serialize.hpp>

#include <memory>

namespace {

struct DeleteLater
{
    void operator()(QObject *o) const { o->deleteLater(); }
};

bool isJsonContentType(const QVariant &header)
{
    const QString type = header.toString().section(u';', 0, 0).trimmed().toLower();
    return type == u"application/json" || type == u"text/json" || type.endsWith(u"+json");
}

QByteArray serialized(const boost::json::object &body)
{
    const std::string text = boost::json::serialize(body);
    return QByteArray(text.data(), qsizetype(text.size()));
}

// Quotes a multipart parameter so that a file name cannot break the header.
QByteArray quotedParameter(const QString &value)
{
    QByteArray out = value.toUtf8();
    out.replace('\\', "\\\\").replace('"', "\\\"").replace('\r', ' ').replace('\n', ' ');
    return '"' + out + '"';
}

} // namespace

ApiClient::ApiClient(QNetworkAccessManager *network, const QUrl &origin, TokenSource token,
                     Timeouts timeouts, QObject *parent)
    : QObject(parent), m_network(network), m_token(std::move(token)), m_timeouts(timeouts)
{
    m_base = origin.adjusted(QUrl::StripTrailingSlash | QUrl::RemoveQuery | QUrl::RemoveFragment);
    m_base.setPath(m_base.path() + QStringLiteral("/api/v1"));
}

ApiClient &ApiClient::instance()
{
    // One manager for the whole run: a reply destroyed with its manager never
    // resumes the coroutine that awaits it.
    static auto *network = new QNetworkAccessManager;
    static auto *client =
        new ApiClient(network, serverOrigin(), [] { return TokenStore::instance().token(); });
    return *client;
}

QNetworkRequest ApiClient::request(const QString &path, const QUrlQuery &query) const
{
    QUrl url = m_base;
    url.setPath(m_base.path(QUrl::FullyEncoded) + path, QUrl::TolerantMode);
    if (!query.isEmpty())
        url.setQuery(query);
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "application/json");
    // Qt's default would carry the bearer header to another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    return request;
}

QCoro::Task<ApiClient::Answer> ApiClient::send(QNetworkRequest request, QByteArray verb,
                                               QByteArray body, QHttpMultiPart *multipart)
{
    const QString token = m_token ? m_token() : QString();
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());

    QNetworkReply *raw = nullptr;
    if (multipart)
        raw = m_network->post(request, multipart);
    else if (verb == "GET")
        raw = m_network->get(request);
    else if (verb == "POST")
        raw = m_network->post(request, body);
    else if (verb == "PUT")
        raw = m_network->put(request, body);
    else if (verb == "DELETE")
        raw = m_network->deleteResource(request);
    else
        raw = m_network->sendCustomRequest(request, verb, body);
    std::unique_ptr<QNetworkReply, DeleteLater> reply(raw);
    if (multipart)
        multipart->setParent(raw);

    // Connecting (through the TLS handshake and the request written) and then
    // waiting for each piece of the answer are timed separately.
    bool timedOut = false;
    QTimer connectTimer;
    QTimer receiveTimer;
    connectTimer.setSingleShot(true);
    receiveTimer.setSingleShot(true);
    connectTimer.setInterval(m_timeouts.connect);
    receiveTimer.setInterval(m_timeouts.receive);
    const auto expire = [&] {
        timedOut = true;
        raw->abort();
    };
    connectTimer.callOnTimeout(expire);
    receiveTimer.callOnTimeout(expire);
    connect(raw, &QNetworkReply::requestSent, &connectTimer, [&] {
        connectTimer.stop();
        receiveTimer.start();
    });
    const auto progress = [&] {
        if (!connectTimer.isActive())
            receiveTimer.start();
    };
    connect(raw, &QNetworkReply::metaDataChanged, &receiveTimer, progress);
    connect(raw, &QNetworkReply::readyRead, &receiveTimer, progress);
    connectTimer.start();

    co_await qCoro(raw).waitForFinished();

    connectTimer.stop();
    receiveTimer.stop();
    Answer answer;
    const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (timedOut || !status.isValid())
        co_return answer;
    answer.status = status.toInt();
    answer.body = raw->readAll();
    answer.json = isJsonContentType(raw->header(QNetworkRequest::ContentTypeHeader));
    co_return answer;
}

QCoro::Task<boost::json::object> ApiClient::sendJson(QString path, QByteArray verb,
                                                     std::optional<boost::json::object> body,
                                                     QUrlQuery query)
{
    QNetworkRequest req = request(path, query);
    QByteArray payload;
    if (body) {
        req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        payload = serialized(*body);
    }
    const Answer answer = co_await send(std::move(req), verb, payload);
    if (!answer.status)
        throw ApiException::network();
    if (*answer.status < 200 || *answer.status > 299)
        throw apiErrorFrom(answer);
    co_return apiSuccessObject(answer);
}

QCoro::Task<boost::json::object> ApiClient::getJson(QString path, QUrlQuery query)
{
    return sendJson(std::move(path), "GET", std::nullopt, std::move(query));
}

QCoro::Task<boost::json::object> ApiClient::postJson(QString path,
                                                     std::optional<boost::json::object> body)
{
    return sendJson(std::move(path), "POST", std::move(body));
}

QCoro::Task<boost::json::object> ApiClient::putJson(QString path, boost::json::object body)
{
    return sendJson(std::move(path), "PUT", std::move(body));
}

QCoro::Task<boost::json::object> ApiClient::patchJson(QString path, boost::json::object body)
{
    return sendJson(std::move(path), "PATCH", std::move(body));
}

QCoro::Task<boost::json::object> ApiClient::deleteJson(QString path)
{
    return sendJson(std::move(path), "DELETE", std::nullopt);
}

QCoro::Task<QByteArray> ApiClient::getBytes(QString path)
{
    const Answer answer = co_await send(request(path), "GET", {});
    if (!answer.status)
        throw ApiException::network();
    if (*answer.status < 200 || *answer.status > 299)
        throw apiErrorFrom(answer);
    co_return answer.body;
}

QCoro::Task<> ApiClient::postForm(QString path, FormFields fields, FormFile file)
{
    auto *multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto &[name, value] : fields) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       "form-data; name=" + quotedParameter(name));
        part.setBody(value.toUtf8());
        multipart->append(part);
    }
    QHttpPart filePart;
    filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                       "form-data; name=" + quotedParameter(file.fieldName)
                           + "; filename=" + quotedParameter(file.fileName));
    filePart.setHeader(QNetworkRequest::ContentTypeHeader,
                       QMimeDatabase().mimeTypeForFileNameAndData(file.fileName, file.content).name());
    filePart.setBody(file.content);
    multipart->append(filePart);

    const Answer answer = co_await send(request(path), "POST", {}, multipart);
    if (!answer.status)
        throw ApiException::network();
    if (*answer.status < 200 || *answer.status > 299)
        throw apiErrorFrom(answer);
}
