#include "data/api/ApiClient.h"

#include "config/ServerOrigin.h"
#include "data/api/ApiAnswer.h"
#include "data/api/ServerReach.h"
#include "data/api/TokenStore.h"
#include "data/models/JsonRead.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <QCoro/QCoroTask>
#include <boost/json/serialize.hpp>

#include <algorithm>
#include <coroutine>
#include <memory>

namespace {

struct DeleteLater
{
    void operator()(QObject *o) const { o->deleteLater(); }
};

// The wait for a reply's end. A reply deleted with its manager never
// finishes (the app keeps one manager for the whole run; a test may let its
// own go first): the wait ends then too, from the event loop rather than
// from inside the manager's destructor. The owner belongs to the waiting
// frame, so a frame destroyed meanwhile is never resumed.
class ReplyEnd
{
public:
    ReplyEnd(QNetworkReply *reply, QObject *owner) : m_reply(reply), m_owner(owner) {}

    bool await_ready() const { return m_reply->isFinished(); }
    void await_suspend(std::coroutine_handle<> waiting)
    {
        m_finished = QObject::connect(m_reply, &QNetworkReply::finished, m_owner,
                                      [waiting] { waiting.resume(); });
        m_deleted = QObject::connect(m_reply, &QObject::destroyed, m_owner, [owner = m_owner, waiting] {
            QMetaObject::invokeMethod(owner, [waiting] { waiting.resume(); }, Qt::QueuedConnection);
        });
    }
    // Whether the reply is still there.
    bool await_resume()
    {
        QObject::disconnect(m_finished);
        QObject::disconnect(m_deleted);
        return !m_reply.isNull();
    }

private:
    QPointer<QNetworkReply> m_reply;
    QObject *m_owner;
    QMetaObject::Connection m_finished;
    QMetaObject::Connection m_deleted;
};

bool isJsonContentType(const QVariant &header)
{
    const QString type = header.toString().section(u';', 0, 0).trimmed().toLower();
    return type == u"application/json" || type == u"text/json" || type.endsWith(u"+json");
}

// Errors of the connection itself, as opposed to the HTTP status errors Qt
// also reports (content, protocol-operation and server errors).
bool isTransportFailure(QNetworkReply::NetworkError error)
{
    // A redirect we refused is the server's 3xx answer, read as such.
    if (error == QNetworkReply::InsecureRedirectError || error == QNetworkReply::TooManyRedirectsError)
        return false;
    return error != QNetworkReply::NoError &&
           (error < QNetworkReply::ContentAccessDenied || error == QNetworkReply::ProtocolFailure);
}

// A token given with the request itself, in place of the store's.
constexpr auto givenTokenAttribute = QNetworkRequest::Attribute(QNetworkRequest::User + 1);

QString tooLargeMessage()
{
    return QCoreApplication::translate("ApiClient", "Serverning javobi juda katta");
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
    // One manager for the whole run: its connections serve every request.
    static auto *network = new QNetworkAccessManager;
    static auto *client = new ApiClient(network, serverOrigin(),
                                        [] { return TokenStore::instance().token(); });
    return *client;
}

void ApiClient::clearCookies()
{
    // The manager owns its jar and deletes the old one.
    m_network->setCookieJar(new QNetworkCookieJar);
}

bool ApiClient::isSendableToken(const QString &token)
{
    return std::all_of(token.cbegin(), token.cend(),
                       [](QChar c) { return c.unicode() > 0x20 && c.unicode() < 0x7f; });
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
                                               QByteArray body, Bounds bounds,
                                               QHttpMultiPart *multipart)
{
    const QVariant given = request.attribute(givenTokenAttribute);
    const QString token = given.isValid() ? given.toString() : m_token ? m_token() : QString();
    const bool carriesToken = !token.isEmpty() && isSendableToken(token);
    if (carriesToken)
        request.setRawHeader("Authorization", "Bearer " + token.toLatin1());
    // Qt would send the operating system's language otherwise.
    const QString language = m_language ? m_language() : QString();
    const bool usable = !language.isEmpty() && isSendableToken(language);
    request.setRawHeader("Accept-Language", usable ? language.toLatin1() : QByteArrayLiteral("uz"));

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
    // The network thread reads no further ahead of us than this, so an
    // answer past its limit is dropped after a bounded amount however busy
    // this thread is (without it, megabytes pile up before the abort lands).
    raw->setReadBufferSize(1024 * 1024);
    if (multipart)
        multipart->setParent(raw);

    // Connecting (through the TLS handshake and the request written), each
    // wait for a piece of the answer, and the whole request are timed apart.
    bool timedOut = false;
    bool tooLarge = false;
    QByteArray received;
    QTimer connectTimer;
    QTimer receiveTimer;
    QTimer totalTimer;
    for (QTimer *timer : {&connectTimer, &receiveTimer, &totalTimer})
        timer->setSingleShot(true);
    connectTimer.setInterval(m_timeouts.connect);
    receiveTimer.setInterval(m_timeouts.receive);
    totalTimer.setInterval(bounds.total);
    const auto expire = [&] {
        timedOut = true;
        raw->abort();
    };
    // With the reply as context, a timer that fires after the reply went
    // touches nothing.
    connectTimer.callOnTimeout(raw, expire);
    receiveTimer.callOnTimeout(raw, expire);
    totalTimer.callOnTimeout(raw, expire);
    const auto connected = [&] {
        connectTimer.stop();
        receiveTimer.start();
    };
    connect(raw, &QNetworkReply::requestSent, &connectTimer, connected);
    // A body still going out is progress too: a slow upload is not a silent
    // server.
    connect(raw, &QNetworkReply::uploadProgress, &receiveTimer, [&](qint64 sent, qint64) {
        if (sent > 0)
            connected();
    });
    const auto refuseOversize = [&] {
        tooLarge = true;
        raw->abort();
    };
    connect(raw, &QNetworkReply::metaDataChanged, &receiveTimer, [&] {
        if (!connectTimer.isActive())
            receiveTimer.start();
        const QVariant length = raw->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > bounds.maxBytes)
            refuseOversize();
    });
    connect(raw, &QNetworkReply::readyRead, &receiveTimer, [&] {
        if (!connectTimer.isActive())
            receiveTimer.start();
        received += raw->read(bounds.maxBytes + 1 - received.size());
        if (received.size() > bounds.maxBytes)
            refuseOversize();
    });
    connectTimer.start();
    totalTimer.start();

    const bool replyLeft = co_await ReplyEnd(raw, &totalTimer);

    connectTimer.stop();
    receiveTimer.stop();
    totalTimer.stop();
    Answer answer;
    if (!replyLeft) {
        reply.release();
        co_return answer;
    }
    if (tooLarge)
        throw ApiException::ofOwnText(ApiErrorKind::unknown, tooLargeMessage);
    const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A transfer that broke after the headers is no answer at all.
    const bool answered = !timedOut && status.isValid() && !isTransportFailure(raw->error());
    ServerReach::instance().note(answered);
    if (!answered)
        co_return answer;
    received += raw->read(bounds.maxBytes + 1 - received.size());
    if (received.size() > bounds.maxBytes)
        throw ApiException::ofOwnText(ApiErrorKind::unknown, tooLargeMessage);
    answer.status = status.toInt();
    // The server no longer takes the store's token. A token given with the
    // request (a sign-out's) has left the store already.
    if (*answer.status == 401 && carriesToken && !given.isValid() && m_rejected)
        m_rejected(token);
    answer.body = std::move(received);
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
    return jsonOf(send(std::move(req), verb, payload, jsonBounds()));
}

QCoro::Task<boost::json::object> ApiClient::jsonOf(QCoro::Task<Answer> sent)
{
    co_return jsonResult(co_await std::move(sent));
}

boost::json::object ApiClient::jsonResult(const Answer &answer)
{
    if (!answer.status)
        throw ApiException::network();
    if (*answer.status < 200 || *answer.status > 299)
        throw apiErrorFrom(answer);
    return apiSuccessObject(answer);
}

QCoro::Task<boost::json::object> ApiClient::sendWithToken(QByteArray verb, QString path,
                                                          QString token)
{
    QNetworkRequest req = request(path);
    req.setAttribute(givenTokenAttribute, token);
    return jsonOf(send(std::move(req), verb, {}, jsonBounds()));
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
    return bytesOf(send(request(path), "GET", {}, {m_timeouts.fileTotal, ApiLimits::fileBytes}));
}

QCoro::Task<QByteArray> ApiClient::bytesOf(QCoro::Task<Answer> sent)
{
    const Answer answer = co_await std::move(sent);
    if (!answer.status)
        throw ApiException::network();
    if (*answer.status < 200 || *answer.status > 299)
        throw apiErrorFrom(answer);
    co_return answer.body;
}

QString ApiClient::unreadableFileMessage()
{
    return QCoreApplication::translate("ApiClient", "Faylni o'qib bo'lmadi");
}

QString ApiClient::fileTooLargeMessage()
{
    return QCoreApplication::translate("ApiClient", "Fayl hajmi %1 MB dan oshmasligi kerak").arg(ApiLimits::fileBytes / (1024 * 1024));
}

QCoro::Task<> ApiClient::postForm(QString path, FormFields fields, FormFile file)
{
    auto body = std::make_unique<QFile>(file.path);
    if (!QFileInfo(file.path).isFile() || !body->open(QIODevice::ReadOnly))
        throw ApiException::ofOwnText(ApiErrorKind::unknown, unreadableFileMessage);
    if (body->size() > ApiLimits::fileBytes)
        throw ApiException::ofOwnText(ApiErrorKind::unknown, fileTooLargeMessage);

    auto *multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto &[name, value] : fields) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       "form-data; name=" + quotedParameter(name));
        part.setBody(value.toUtf8());
        multipart->append(part);
    }
    const QString fileName = QFileInfo(file.path).fileName();
    QHttpPart filePart;
    filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                       "form-data; name=" + quotedParameter(file.fieldName)
                           + "; filename=" + quotedParameter(fileName));
    filePart.setHeader(QNetworkRequest::ContentTypeHeader,
                       QMimeDatabase().mimeTypeForFileNameAndData(fileName, body.get()).name());
    // The part reads the file as the request goes out; the multipart, which
    // lives as long as the reply, owns it.
    filePart.setBodyDevice(body.get());
    body.release()->setParent(multipart);
    multipart->append(filePart);

    auto sent = send(request(path), "POST", {}, {m_timeouts.fileTotal, ApiLimits::jsonBytes},
                     multipart);
    const Answer answer = co_await std::move(sent);
    if (!answer.status)
        throw ApiException::network();
    if (*answer.status < 200 || *answer.status > 299)
        throw apiErrorFrom(answer);
}
