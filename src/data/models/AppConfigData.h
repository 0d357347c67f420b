#pragma once

#include "data/models/JsonRead.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

// The server's remote configuration, fixed once read. Read strictly: a value
// of another JSON type rejects the whole answer.
struct AppConfigData
{
    Q_GADGET
    Q_PROPERTY(QString min MEMBER min)
    Q_PROPERTY(QString latest MEMBER latest)
    Q_PROPERTY(bool update_required MEMBER update_required)
    Q_PROPERTY(QVariant android_url READ androidUrlValue)
    Q_PROPERTY(QVariant ios_url READ iosUrlValue)
    Q_PROPERTY(bool push_enabled MEMBER push_enabled)
    Q_PROPERTY(QVariant oneid_url READ oneidUrlValue)
    Q_PROPERTY(QVariant support_email READ supportEmailValue)
    Q_PROPERTY(bool oneidEnabled READ oneidEnabled)
public:
    QString min = QStringLiteral("1.0.0");
    QString latest = QStringLiteral("1.0.0");
    bool update_required = false;
    std::optional<QString> android_url;
    std::optional<QString> ios_url;
    bool push_enabled = false;
    std::optional<QString> oneid_url;
    std::optional<QString> support_email;

    static AppConfigData fromJson(const Json::Object &o);

    bool oneidEnabled() const { return oneid_url && !oneid_url->isEmpty(); }
    QVariant androidUrlValue() const { return Json::toVariant(android_url); }
    QVariant iosUrlValue() const { return Json::toVariant(ios_url); }
    QVariant oneidUrlValue() const { return Json::toVariant(oneid_url); }
    QVariant supportEmailValue() const { return Json::toVariant(support_email); }
    bool operator==(const AppConfigData &) const = default;
};

// The realtime channel's settings: read for validation and dropped, since
// this client uses no realtime channel.
struct RealtimeConfig
{
    std::optional<QString> key;
    std::optional<QString> host;
    std::optional<qint64> port;
    std::optional<QString> scheme;
    std::optional<QString> auth_endpoint;

    static RealtimeConfig fromJson(const Json::Object &o);
};
