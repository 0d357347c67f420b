/*
 * Picks a language from a request header and turns three-language texts into the one to show. A
 * LanguageScope puts the chosen language in a thread-local variable, which say, Label::shown and
 * shownValue read instead of taking a parameter. Outside a scope, or on a new thread, that
 * variable holds Uzbek. Labels are built by inEveryLanguage or readLabel, and the form is chosen
 * at the moment of showing.
 */
#include "Language.h"

#include <cctype>
#include <cstdlib>

namespace zv {
namespace {

thread_local Language t_language = Language::Uz;

std::string lowered(std::string_view text)
{
    std::string out(text);
    // tolower needs a value that fits unsigned char, and a plain char can be negative for
    // non-ASCII bytes, hence the inner cast.
    for (char &c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view trimmedView(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::optional<Language> supported(std::string_view tag)
{
    // Only the part before the first hyphen counts, so "ru-RU" becomes "ru". Without a hyphen,
    // find gives npos and substr takes the whole tag.
    const std::string primary = lowered(tag.substr(0, tag.find('-')));
    if (primary == "uz") return Language::Uz;
    if (primary == "ru") return Language::Ru;
    if (primary == "en") return Language::En;
    return std::nullopt;
}

// The weight of one range: "q=0.5" gives 0.5; no weight is 1; an unreadable one 0.
double weightOf(std::string_view params)
{
    const auto q = params.find("q=");
    if (q == std::string_view::npos)
        return 1.0;
    const std::string number(trimmedView(params.substr(q + 2)));
    char *end = nullptr;
    const double weight = std::strtod(number.c_str(), &end);
    return end == number.c_str() ? 0.0 : weight;
}

// Strict, so that ordinary data objects are not taken for labels: one to three members, no other
// keys, texts only, and "uz" present. readLabel relies on this when it reads the forms without
// checking them again.
bool isLabelObject(const bj::object &o)
{
    if (o.empty() || o.size() > 3)
        return false;
    for (const auto &kv : o)
        if ((kv.key() != "uz" && kv.key() != "ru" && kv.key() != "en") || !kv.value().is_string())
            return false;
    return o.contains("uz");
}

} // namespace

Language languageFromHeader(std::string_view header)
{
    Language best = Language::Uz;
    // Starting at zero with a strict comparison means a range with q=0 is not chosen. For
    // "en;q=0.5,ru;q=0.9" English leads with 0.5, then Russian replaces it with 0.9.
    double bestWeight = 0.0;
    while (!header.empty()) {
        const auto comma = header.find(',');
        const std::string_view range = header.substr(0, comma);
        header = comma == std::string_view::npos ? std::string_view() : header.substr(comma + 1);
        const auto semicolon = range.find(';');
        const std::string_view tag = trimmedView(range.substr(0, semicolon));
        const double weight = semicolon == std::string_view::npos ? 1.0 : weightOf(range.substr(semicolon + 1));
        const auto language = supported(tag);
        // The first of equal weights wins, as the client listed them.
        if (language && weight > bestWeight) {
            best = *language;
            bestWeight = weight;
        }
    }
    return best;
}

std::string_view languageCode(Language language)
{
    switch (language) {
    case Language::Ru: return "ru";
    case Language::En: return "en";
    case Language::Uz: break;
    }
    return "uz";
}

Language currentLanguage() { return t_language; }

LanguageScope::LanguageScope(Language language) : m_previous(t_language) { t_language = language; }

// Puts back the former language instead of resetting to Uzbek, so scopes can nest; it also runs
// when an exception leaves the scope.
LanguageScope::~LanguageScope() { t_language = m_previous; }

std::string say(std::string_view uz, std::string_view ru, std::string_view en)
{
    switch (t_language) {
    case Language::Ru: return std::string(ru);
    case Language::En: return std::string(en);
    case Language::Uz: break;
    }
    return std::string(uz);
}

const std::string &Label::shown() const
{
    switch (t_language) {
    case Language::Ru: return ru;
    case Language::En: return en;
    case Language::Uz: break;
    }
    return uz;
}

// Runs compose three times, so any side effect in it happens three times. Each inner block ends
// its scope before the next one begins.
Label inEveryLanguage(const std::function<std::string()> &compose)
{
    Label label;
    {
        LanguageScope scope(Language::Uz);
        label.uz = compose();
    }
    {
        LanguageScope scope(Language::Ru);
        label.ru = compose();
    }
    {
        LanguageScope scope(Language::En);
        label.en = compose();
    }
    return label;
}

std::optional<Label> readLabel(const bj::value &value)
{
    if (value.is_string())
        return Label::same(std::string(value.get_string()));
    if (!value.is_object() || !isLabelObject(value.get_object()))
        return std::nullopt;
    const bj::object &o = value.get_object();
    Label label;
    label.uz = std::string(o.at("uz").get_string());
    // label.uz must be set before this is called, as it stands in for an absent form.
    const auto form = [&](const char *key) {
        const bj::value *v = o.if_contains(key);
        return v ? std::string(v->get_string()) : label.uz;
    };
    label.ru = form("ru");
    label.en = form("en");
    return label;
}

bj::object labelJson(const Label &label)
{
    bj::object o;
    o["uz"] = label.uz;
    o["ru"] = label.ru;
    o["en"] = label.en;
    return o;
}

bj::value shownValue(const bj::value &value)
{
    if (value.is_array()) {
        bj::array out;
        for (const auto &item : value.get_array())
            out.push_back(shownValue(item));
        return out;
    }
    if (!value.is_object())
        return value;
    const bj::object &o = value.get_object();
    // Must come before the member-by-member copy, which would keep the label as an object. In
    // Russian, {"title": {"uz": "A", "ru": "B"}} gives {"title": "B"}; in English it gives "A",
    // the Uzbek fallback.
    if (isLabelObject(o))
        return bj::value(readLabel(value)->shown());
    bj::object out;
    for (const auto &kv : o)
        out[kv.key()] = shownValue(kv.value());
    return out;
}

} // namespace zv
