/*
 * Writes the JSON answers and reads the body, bearer token and numeric ids out of requests. Errors
 * from sendGeneral and FieldErrors::send both pass through sendError and then sendJson, so they
 * share one shape with "message" and "errors". Unusable input comes back as an empty optional or
 * an empty string for the caller to check. The text helpers keep no state.
 */
#include "Http.h"
#include "Language.h"

#include <cctype>
#include <charconv>

namespace zv {

void sendJson(httplib::Response &res, int status, const bj::value &body)
{
    res.status = status;
    res.set_content(dumpJson(body), "application/json; charset=utf-8");
}

void sendError(httplib::Response &res, int status, const std::string &message, bj::object errors)
{
    bj::object body;
    body["message"] = message;
    body["errors"] = std::move(errors);
    sendJson(res, status, body);
}

// The same text goes into "message" and into errors.general, so a client that reads only one of
// them still finds it.
void sendGeneral(httplib::Response &res, int status, const std::string &message)
{
    bj::object errors;
    bj::array general;
    general.emplace_back(message);
    errors["general"] = std::move(general);
    sendError(res, status, message, std::move(errors));
}

// Fields keep the order in which they were first added, and later messages join their field's
// entry: adding a, b, a gives a two messages and b one.
void FieldErrors::add(const std::string &field, const std::string &message)
{
    for (auto &entry : m_fields) {
        if (entry.first == field) {
            entry.second.push_back(message);
            return;
        }
    }
    m_fields.push_back({field, {message}});
}

bool FieldErrors::has(const std::string &field) const
{
    for (const auto &entry : m_fields)
        if (entry.first == field)
            return true;
    return false;
}

void FieldErrors::send(httplib::Response &res) const
{
    bj::object errors;
    for (const auto &[field, messages] : m_fields) {
        bj::array list;
        for (const auto &m : messages)
            list.emplace_back(m);
        errors[field] = std::move(list);
    }
    // The headline is the first message of the first field added. An entry is created with a
    // message already in it, so only the outer list needs the empty check.
    const std::string message =
        m_fields.empty() ? std::string("Ma'lumotlar noto'g'ri.") : m_fields.front().second.front();
    sendError(res, 422, message, std::move(errors));
}

// A blank body counts as an empty object, not as a parse error. When nullopt is returned the 400
// answer is already written, so the caller should simply return.
std::optional<bj::object> bodyObject(const httplib::Request &req, httplib::Response &res)
{
    if (trimmed(req.body).empty())
        return bj::object{};
    auto obj = parseObject(req.body);
    if (!obj) {
        sendGeneral(res, 400, say("So'rov tanasi JSON obyekt bo'lishi kerak.", "Тело запроса должно быть объектом JSON.", "The request body must be a JSON object."));
        return std::nullopt;
    }
    return obj;
}

std::string bearerToken(const httplib::Request &req)
{
    const std::string header = req.get_header_value("Authorization");
    // Seven is the length of "bearer " with its space; the check also keeps substr(7) below from
    // throwing on a shorter header.
    if (header.size() < 7)
        return {};
    std::string scheme = header.substr(0, 7);
    for (auto &c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "bearer ")
        return {};
    // Cut from the original header, not the lowercased copy, because the token's letter case must
    // survive.
    return trimmed(std::string_view(header).substr(7));
}

std::string trimmed(std::string_view text)
{
    const char *ws = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(ws);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(ws);
    return std::string(text.substr(first, last - first + 1));
}

// Counts code points by skipping continuation bytes (10xxxxxx): "Да" is four bytes but counts as
// 2. The text is not checked for being valid UTF-8.
std::size_t utf8Length(std::string_view text)
{
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

std::optional<std::int64_t> pathId(const httplib::Request &req, std::size_t group)
{
    if (req.matches.size() <= group)
        return std::nullopt;
    const std::string text = req.matches[group].str();
    std::int64_t value = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole segment must be a number: "12a" stops at the "a", and an empty or overflowing
    // value sets ec. A negative number such as "-5" does pass.
    if (res.ec != std::errc() || res.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Works in one pass over the input, so the "&" of an inserted entity is not escaped again.
std::string htmlEscape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace zv
