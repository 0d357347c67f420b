/*
 * Binds the repository to its client and token store, and fetches the app configuration with one
 * GET.
 */
#include "data/repositories/ApiRepository.h"

ApiRepository::ApiRepository(ApiClient &client, TokenStore &tokens)
    : m_client(client), m_tokens(tokens)
{
}

QCoro::Task<AppConfigData> ApiRepository::appConfig()
{
    const auto answer = co_await m_client.getJson(QStringLiteral("/app/config"));
    co_return AppConfigData::fromJson(answer);
}
