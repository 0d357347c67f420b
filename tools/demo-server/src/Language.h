#pragma once

#include "Json.h"

#include <functional>
#include <string>
#include <string_view>

namespace zv {

// The languages the server writes its display texts in; anything a client
// asks for beyond these gets Uzbek.
enum class Language { Uz, Ru, En };

// The best supported language of an Accept-Language header ("ru-RU,ru;q=0.9,en;q=0.5").
Language languageFromHeader(std::string_view acceptLanguage);
std::string_view languageCode(Language language);

// The language of the request being answered on this thread. Each request is
// handled on one thread from start to end, so the handlers and the views they
// call need not pass it along.
Language currentLanguage();

class LanguageScope {
public:
    explicit LanguageScope(Language language);
    ~LanguageScope();
    LanguageScope(const LanguageScope &) = delete;
    LanguageScope &operator=(const LanguageScope &) = delete;

private:
    Language m_previous;
};

// One display text in the current language.
std::string say(std::string_view uz, std::string_view ru, std::string_view en);

// A display text kept in all three languages (seed labels, texts composed
// once and shown later).
struct Label {
    std::string uz;
    std::string ru;
    std::string en;

    static Label same(const std::string &text) { return {text, text, text}; }
    const std::string &shown() const;
    bool operator==(const Label &) const = default;
};

// Composes a text once in every language.
Label inEveryLanguage(const std::function<std::string()> &compose);

// A seed text: a plain string (the same in every language) or an object
// {"uz": …, "ru": …, "en": …}; a missing form falls back to the Uzbek one.
std::optional<Label> readLabel(const bj::value &value);

bj::object labelJson(const Label &label);
// A stored value with every {"uz", "ru", "en"} object in it replaced by its
// text in the current language.
bj::value shownValue(const bj::value &value);

} // namespace zv
