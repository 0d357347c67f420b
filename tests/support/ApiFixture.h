#pragma once

#include "Await.h"
#include "MemoryCredentialStore.h"
#include "TestServer.h"

#include "data/api/ApiClient.h"
#include "data/api/TokenStore.h"
#include "data/repositories/ApiRepository.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <boost/json/parse.hpp>

#include <memory>

// A scripted loopback server and a real client stack over it: the network
// manager, a token store over memory and a throw-away settings file, the
// client and the repository.
struct ApiFixture
{
    TestServer server;
    QTemporaryDir settingsDir;
    MemoryCredentialStore *credentials = new MemoryCredentialStore;
    QSettings *settings = new QSettings(settingsDir.filePath(QStringLiteral("settings.ini")),
                                        QSettings::IniFormat);
    TokenStore tokens{std::unique_ptr<CredentialStore>(credentials),
                      std::unique_ptr<QSettings>(settings)};
    QNetworkAccessManager network;
    ApiClient client;
    ApiRepository repository{client, tokens};

    explicit ApiFixture(ApiClient::Timeouts timeouts = {std::chrono::seconds(5),
                                                       std::chrono::seconds(5)})
        : client(&network, server.origin(), [this] { return tokens.token(); }, timeouts)
    {
    }

    // The body of the last request as JSON.
    boost::json::value lastJson() const
    {
        const QByteArray body = server.last().body;
        return boost::json::parse(std::string_view(body.constData(), size_t(body.size())));
    }

    // The keys of the last request's JSON body, in the order sent.
    QStringList lastKeys() const
    {
        QStringList keys;
        const boost::json::value body = lastJson();
        for (const auto &member : body.as_object())
            keys.append(QString::fromUtf8(member.key().data(), qsizetype(member.key().size())));
        return keys;
    }
};
