/*
 * Prepares the configuration object for the client. defaultConfig or configFromFile supplies an
 * object that may still hold placeholders, and resolveConfig then fills them in on a copy, leaving
 * its input unchanged. resolveConfig and resolveValue call each other, so texts inside nested
 * objects and arrays are reached as well.
 */
#include "Config.h"

#include <array>

namespace zv {
namespace {

constexpr std::array<const char *, 5> kVersionKeys = {"min", "latest", "update_required",
                                                      "android_url", "ios_url"};

void replaceAll(std::string &text, const std::string &from, const std::string &to)
{
    // The search resumes after the inserted text, so a replacement that contains the placeholder
    // is not expanded again. An empty from would never let the loop end.
    for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

bj::value resolveValue(const bj::value &v, const std::string &origin, int port)
{
    if (v.is_string()) {
        std::string text(v.get_string());
        replaceAll(text, "{origin}", origin);
        replaceAll(text, "{port}", std::to_string(port));
        return bj::value(text);
    }
    if (v.is_object())
        return resolveConfig(v.get_object(), origin, port);
    if (v.is_array()) {
        bj::array out;
        for (const auto &item : v.get_array())
            out.push_back(resolveValue(item, origin, port));
        return out;
    }
    // Numbers, booleans and null hold no placeholders and are kept as they are.
    return v;
}

// Only adds a warning: a missing key is accepted, and a value of the wrong type stays in the
// configuration.
void checkType(const bj::object &obj, const char *key, bool wantBool, std::string &warnings)
{
    const bj::value *v = obj.if_contains(key);
    if (!v)
        return;
    if (wantBool ? !v->is_bool() : !v->is_string())
        warnings += std::string("config: \"") + key + "\" is not a JSON " + (wantBool ? "boolean" : "text")
                    + "; the client will reject this configuration\n";
}

} // namespace

bj::object defaultConfig()
{
    bj::object version;
    version["min"] = "1.0.0";
    version["latest"] = "1.0.0";
    version["update_required"] = false;
    bj::object config;
    config["version"] = std::move(version);
    config["push_enabled"] = true;
    config["oneid_url"] = "{origin}/oneid";
    config["support_email"] = "yordam@zelvaro.uz";
    config["locales"] = bj::array{"uz", "ru", "en"};
    return config;
}

bj::object configFromFile(const bj::object &file, std::string &warnings)
{
    bj::object version;
    if (const auto *v = file.if_contains("version"); v && v->is_object())
        version = v->get_object();
    bj::object config;
    // The "version" object was copied first, so a flat key wins over the same key inside it: a
    // flat "min" of "2.0.0" replaces a nested "1.0.0".
    for (const auto &kv : file) {
        bool versionKey = false;
        for (const char *k : kVersionKeys)
            versionKey = versionKey || kv.key() == k;
        if (versionKey)
            version[kv.key()] = kv.value();
        else if (kv.key() != "version")
            config[kv.key()] = kv.value();
    }
    // Rebuilt so that "version" comes first, as objects keep insertion order. Without any version
    // key no empty "version" is added.
    if (!version.empty()) {
        bj::object out;
        out["version"] = version;
        for (const auto &kv : config)
            out[kv.key()] = kv.value();
        config = std::move(out);
    }
    for (const char *k : {"min", "latest", "android_url", "ios_url"})
        checkType(version, k, false, warnings);
    checkType(version, "update_required", true, warnings);
    checkType(config, "push_enabled", true, warnings);
    checkType(config, "oneid_url", false, warnings);
    checkType(config, "support_email", false, warnings);
    return config;
}

bj::object resolveConfig(const bj::object &config, const std::string &origin, int port)
{
    bj::object out;
    for (const auto &kv : config)
        out[kv.key()] = resolveValue(kv.value(), origin, port);
    return out;
}

} // namespace zv
