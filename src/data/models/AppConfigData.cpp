#include "data/models/AppConfigData.h"

AppConfigData AppConfigData::fromJson(const Json::Object &o)
{
    static const Json::Object empty;
    const Json::Object *version = Json::object(o, "version");
    const Json::Object &v = version ? *version : empty;

    AppConfigData config;
    config.min = Json::text(v, "min", config.min);
    config.latest = Json::text(v, "latest", config.latest);
    config.update_required = Json::flag(v, "update_required", false);
    config.android_url = Json::text(v, "android_url");
    config.ios_url = Json::text(v, "ios_url");
    config.push_enabled = Json::flag(o, "push_enabled", false);
    config.oneid_url = Json::text(o, "oneid_url");
    config.support_email = Json::text(o, "support_email");
    (void)Json::textList(o, "locales");
    if (const auto *realtime = Json::find(o, "realtime"); realtime && realtime->is_object())
        (void)RealtimeConfig::fromJson(realtime->get_object());
    return config;
}

RealtimeConfig RealtimeConfig::fromJson(const Json::Object &o)
{
    RealtimeConfig realtime;
    realtime.key = Json::text(o, "key");
    realtime.host = Json::text(o, "host");
    realtime.port = Json::toInt(o, "port");
    realtime.scheme = Json::text(o, "scheme");
    realtime.auth_endpoint = Json::text(o, "auth_endpoint");
    return realtime;
}
