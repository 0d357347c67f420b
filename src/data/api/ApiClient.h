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

// One text part and one file part of a multipart upload. The file is read
// from disk as it goes out, never whole into memory, and travels under its
// own name (without folders).
struct FormFile
{
    QString fieldName;
    QString path;
};
using FormFields = QList<std::pair<QString, QString>>;

// Connecting (through the request written), each wait for the answer, and
// the whole request: a server that trickles its answer a byte at a time
// keeps the receive timer going, so every request also has a deadline.
struct ApiTimeouts
{
    std::chrono::milliseconds connect{20'000};
    std::chrono::milliseconds receive{30'000};
    std::chrono::milliseconds jsonTotal{120'000};
    // A file down or up (a certificate's PDF, a diploma) on a slow line.
    std::chrono::milliseconds fileTotal{600'000};
};

// The most an answer may hold; beyond it the request fails and the
// connection is dropped. A file sent may not exceed fileBytes either: it is
// refused before anything goes out.
struct ApiLimits
{
    static constexpr qint64 jsonBytes = 8 * 1024 * 1024;
    static constexpr qint64 fileBytes = 32 * 1024 * 1024;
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
    // The language the server should answer in ("uz", "ru", "en").
    using LanguageSource = std::function<QString()>;
    // Told of a token the server refused (401 to a request that carried it).
    using RejectedTokenHandler = std::function<void(const QString &token)>;

    // origin: scheme://host[:port]; "/api/v1" is appended.
    ApiClient(QNetworkAccessManager *network, const QUrl &origin, TokenSource token,
              Timeouts timeouts = {}, QObject *parent = nullptr);

    // The run's client, over the build-time origin and TokenStore; the app
    // gives it the language.
    static ApiClient &instance();

    QUrl baseUrl() const { return m_base; }

    // Without one, "uz": never the operating system's language.
    void setLanguageSource(LanguageSource language) { m_language = std::move(language); }

    void setRejectedTokenHandler(RejectedTokenHandler handler) { m_rejected = std::move(handler); }

    // Cookies the server set live for one sign-in only.
    void clearCookies();

    // Whether a text may travel as a bearer token: visible ASCII only, so a
    // token can never add a line to a request's headers.
    static bool isSendableToken(const QString &token);

    // path: relative to the base, already percent-encoded (see Api).
    QCoro::Task<boost::json::object> getJson(QString path, QUrlQuery query = {});
    QCoro::Task<boost::json::object> postJson(QString path,
                                              std::optional<boost::json::object> body = {});
    QCoro::Task<boost::json::object> putJson(QString path, boost::json::object body);
    QCoro::Task<boost::json::object> patchJson(QString path, boost::json::object body);
    QCoro::Task<boost::json::object> deleteJson(QString path);
    QCoro::Task<QByteArray> getBytes(QString path);
    // Fails before sending, without a status, when the file cannot be read
    // or exceeds ApiLimits::fileBytes.
    QCoro::Task<> postForm(QString path, FormFields fields, FormFile file);
    static QString unreadableFileMessage();
    static QString fileTooLargeMessage();
    // Sign-out and account deletion: the token has left the store before the
    // request goes, so it travels with the request (verb and path, no body).
    QCoro::Task<boost::json::object> sendWithToken(QByteArray verb, QString path, QString token);

    using Answer = ApiAnswer;

private:
    QNetworkRequest request(const QString &path, const QUrlQuery &query = {}) const;
    struct Bounds
    {
        std::chrono::milliseconds total;
        qint64 maxBytes;
    };
    Bounds jsonBounds() const { return {m_timeouts.jsonTotal, ApiLimits::jsonBytes}; }
    // g++ 12 for Windows (MinGW-w64, -O1 and above) miscompiles coroutines
    // that keep a QNetworkRequest across a co_await: it destroyed a garbage
    // argument temporary after resuming when the send() call stood inside the
    // co_await expression, and its exception cleanup called through a
    // clobbered register when the awaited answer threw (any unreachable
    // server). So requests are built in plain functions, send() is called
    // outside any co_await expression, and the coroutines that await its
    // answer (jsonOf, bytesOf) hold nothing but the task. postForm checks
    // its answer itself: awaiting bytesOf there, the rethrown refusal
    // escaped every handler.
    QCoro::Task<Answer> send(QNetworkRequest request, QByteArray verb, QByteArray body,
                             Bounds bounds, QHttpMultiPart *multipart = nullptr);
    QCoro::Task<boost::json::object> sendJson(QString path, QByteArray verb,
                                              std::optional<boost::json::object> body,
                                              QUrlQuery query = {});
    static QCoro::Task<boost::json::object> jsonOf(QCoro::Task<Answer> sent);
    static QCoro::Task<QByteArray> bytesOf(QCoro::Task<Answer> sent);
    static boost::json::object jsonResult(const Answer &answer);

    QNetworkAccessManager *m_network;
    QUrl m_base;
    TokenSource m_token;
    LanguageSource m_language;
    RejectedTokenHandler m_rejected;
    Timeouts m_timeouts;
};
