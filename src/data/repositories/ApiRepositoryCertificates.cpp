/*
 * Certificate, support and assistant calls of ApiRepository. Each awaits one request on m_client
 * and unpacks the named member of the answer that holds the payload; the certificate file alone is
 * passed on as raw bytes. Outgoing texts are wrapped in a one-field JSON object.
 */
#include "data/api/Api.h"
#include "data/repositories/ApiRepository.h"

QCoro::Task<QList<Certificate>> ApiRepository::certificates()
{
    const auto answer = co_await m_client.getJson(QStringLiteral("/certificates"));
    co_return Json::list(answer, "data", &Certificate::fromJson);
}

QCoro::Task<QByteArray> ApiRepository::certificatePdf(qint64 certificateId)
{
    co_return co_await m_client.getBytes(Api::certificateDownload(certificateId));
}

QCoro::Task<QList<SupportMessage>> ApiRepository::supportMessages()
{
    const auto answer = co_await m_client.getJson(QStringLiteral("/support/conversation"));
    co_return Json::list(answer, "messages", &SupportMessage::fromJson);
}

// The text is taken by value because the coroutine may outlive the caller's own string while it is
// suspended.
QCoro::Task<SupportMessage> ApiRepository::sendSupportMessage(QString body)
{
    boost::json::object request;
    request["body"] = Json::fromQString(body);
    const auto answer = co_await m_client.postJson(QStringLiteral("/support/messages"), std::move(request));
    // The server's stored version of the message is returned, not the text that was sent.
    co_return SupportMessage::fromJson(Json::requiredObject(answer, "message"));
}

QCoro::Task<QString> ApiRepository::aiChat(QString message)
{
    boost::json::object request;
    request["message"] = Json::fromQString(message);
    const auto answer = co_await m_client.postJson(QStringLiteral("/ai/chat"), std::move(request));
    // A server-side failure text is shown like a reply.
    if (auto reply = Json::text(answer, "reply"))
        co_return *reply;
    // Reached when there is no "reply". With no "error" either, the {} fallback makes the result
    // an empty string rather than a failure.
    co_return Json::text(answer, "error", {});
}
