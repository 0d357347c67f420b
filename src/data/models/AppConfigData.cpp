/*
 * Reads the remote configuration into AppConfigData. The version fields come from the nested
 * "version" object and the rest from the top level. Version texts pass through versionText, which
 * turns a malformed one into the built-in default, while the other fields use the shared Json
 * readers. The locales and realtime parts are read and then dropped.
 */
#include "data/models/AppConfigData.h"

#include <QRegularExpression>

namespace {

// A version is compared and shown: only a short text of digits and dots
// counts as one; anything else is read as no version.
std::optional<QString> versionText(const Json::Object &o, std::string_view key)
{
    // One to four groups of one to nine digits: "12" and "1.0.0" match, "1..2" and "1.0-beta" do
    // not. Nine digits keep each group within a 32-bit int.
    static const QRegularExpression shape(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,9}){0,3}$"));
    const Json::Value *value = Json::find(o, key);
    // 39 is the longest text the pattern can describe: 4 groups of 9 digits plus 3 dots. Longer
    // input is dropped before it is converted.
    if (value == nullptr || !value->is_string() || value->get_string().size() > 39)
        return std::nullopt;
    QString text = Json::toQString(value->get_string());
    if (!shape.match(text).hasMatch())
        return std::nullopt;
    return text;
}

} // namespace

AppConfigData AppConfigData::fromJson(const Json::Object &o)
{
    static const Json::Object empty;
    const Json::Object *version = Json::object(o, "version");
    // Without a version object the same reads run on an empty one, so no separate branch is
    // needed.
    const Json::Object &v = version ? *version : empty;

    AppConfigData config;
    // The fallback is the member's own initial value, so "min": "abc" leaves "1.0.0" in place.
    config.min = versionText(v, "min").value_or(config.min);
    config.latest = versionText(v, "latest").value_or(config.latest);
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
