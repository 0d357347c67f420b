/*
 * Carries out the account operations: sign-in, sign-out, password changes, device registration and
 * the list of sign-in sessions. Both ways of signing in end in signIn, which checks and stores the
 * token, and both ways of leaving end in endSession, which removes it. The remaining operations
 * send one request and do not touch the token store themselves. The two helpers hold the store by
 * reference, so it has to live until their tasks finish.
 */
#include "config/BuildConfig.h"
#include "data/api/Api.h"
#include "data/repositories/ApiRepository.h"

#include <exception>

namespace {

const auto kDeviceName = "Zelvaro mobil";

// The sign-in answer: the token is kept before the user is read, so an
// unreadable user still leaves the client signed in.
QCoro::Task<AuthUser> signIn(TokenStore &tokens, QCoro::Task<boost::json::object> request)
{
    // A failed request throws here, before the store is touched.
    const auto answer = co_await std::move(request);
    const auto *token = Json::find(answer, "token");
    if (token == nullptr || !token->is_string())
        throw ReadError("sign-in answer without a token");
    // Tested before the save, so a token that could not be sent is not stored either.
    if (!ApiClient::isSendableToken(Json::toQString(token->get_string())))
        throw ReadError("sign-in answer with a token that cannot travel in a header");
    auto expiresAt = Json::text(answer, "expires_at");
    co_await tokens.save(Json::toQString(token->get_string()), std::move(expiresAt));
    // Throwing here does not undo the save above.
    co_return AuthUser::fromJson(Json::requiredObject(answer, "user"));
}

// Sign-out and account deletion: the token leaves memory and the credential
// store before the server is told, so a server that never answers, or a
// window closed meanwhile, cannot leave it behind. The request carries the
// token it ends; cookies go with the sign-in.
QCoro::Task<> endSession(ApiClient &client, TokenStore &tokens, QByteArray verb, QString path)
{
    // A copy, because the store no longer has the token once clear has run.
    const QString token = tokens.token();
    client.clearCookies();
    co_await tokens.clear();
    // The failure is held back so that the second cookie clearing runs on success and on error
    // alike; the caller still gets the exception afterwards.
    std::exception_ptr failure;
    try {
        co_await client.sendWithToken(std::move(verb), std::move(path), token);
    } catch (...) {
        failure = std::current_exception();
    }
    // Cleared again because the answer to the last request may have set new cookies.
    client.clearCookies();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace

QCoro::Task<AuthUser> ApiRepository::login(QString login, QString password)
{
    boost::json::object body;
    body["login"] = Json::fromQString(login);
    body["password"] = Json::fromQString(password);
    body["device_name"] = kDeviceName;
    co_return co_await signIn(m_tokens, m_client.postJson(QStringLiteral("/auth/login"), std::move(body)));
}

QCoro::Task<AuthUser> ApiRepository::loginOneId(QString code)
{
    boost::json::object body;
    body["code"] = Json::fromQString(code);
    body["device_name"] = kDeviceName;
    co_return co_await signIn(m_tokens, m_client.postJson(QStringLiteral("/auth/oneid"), std::move(body)));
}

QCoro::Task<AuthUser> ApiRepository::me()
{
    const auto answer = co_await m_client.getJson(QStringLiteral("/auth/me"));
    co_return AuthUser::fromJson(Json::requiredObject(answer, "user"));
}

// After an exception from here the user is signed out on this device all the same; only the
// server's part is uncertain.
QCoro::Task<> ApiRepository::logout()
{
    co_await endSession(m_client, m_tokens, "POST", QStringLiteral("/auth/logout"));
}

QCoro::Task<> ApiRepository::forgotPassword(QString email)
{
    boost::json::object body;
    body["email"] = Json::fromQString(email);
    co_await m_client.postJson(QStringLiteral("/auth/forgot-password"), std::move(body));
}

// The token is the caller's argument and travels in the body; it is not the sign-in token from the
// store.
QCoro::Task<> ApiRepository::resetPassword(QString token, QString email, QString password,
                                           QString confirmation)
{
    boost::json::object body;
    body["token"] = Json::fromQString(token);
    body["email"] = Json::fromQString(email);
    body["password"] = Json::fromQString(password);
    body["password_confirmation"] = Json::fromQString(confirmation);
    co_await m_client.postJson(QStringLiteral("/auth/reset-password"), std::move(body));
}

QCoro::Task<AuthUser> ApiRepository::changePassword(QString currentPassword, QString password,
                                                    QString confirmation)
{
    boost::json::object body;
    body["current_password"] = Json::fromQString(currentPassword);
    body["password"] = Json::fromQString(password);
    body["password_confirmation"] = Json::fromQString(confirmation);
    // Only the user is read from the answer, so the stored token stays as it was.
    const auto answer = co_await m_client.putJson(QStringLiteral("/auth/password"), std::move(body));
    co_return AuthUser::fromJson(Json::requiredObject(answer, "user"));
}

QCoro::Task<> ApiRepository::deleteAccount()
{
    co_await endSession(m_client, m_tokens, "DELETE", QStringLiteral("/auth/account"));
}

// The body's "token" is the device token passed in, not the sign-in token.
QCoro::Task<> ApiRepository::registerDevice(QString deviceToken)
{
    boost::json::object body;
    body["token"] = Json::fromQString(deviceToken);
    body["platform"] = "android";
    body["app_version"] = BuildConfig::appVersion;
    co_await m_client.postJson(QStringLiteral("/devices"), std::move(body));
}

QCoro::Task<> ApiRepository::unregisterDevice()
{
    co_await m_client.deleteJson(QStringLiteral("/devices"));
}

QCoro::Task<QList<DeviceSession>> ApiRepository::sessions()
{
    const auto answer = co_await m_client.getJson(QStringLiteral("/auth/sessions"));
    // The answer wraps the list in a "sessions" member, and each entry is read by
    // DeviceSession::fromJson.
    co_return Json::list(answer, "sessions", &DeviceSession::fromJson);
}

QCoro::Task<> ApiRepository::revokeSession(QString id)
{
    co_await m_client.deleteJson(Api::authSession(id));
}
