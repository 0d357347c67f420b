#pragma once

#include "Json.h"

#include <httplib.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zv {

void sendJson(httplib::Response &res, int status, const bj::value &body);

// The error shape: {"message": text, "errors": {field: [texts]}}.
void sendError(httplib::Response &res, int status, const std::string &message,
               bj::object errors = {});
// A failure not tied to one field: the message is also the first "general" error.
void sendGeneral(httplib::Response &res, int status, const std::string &message);

// Collects validation messages per field, in the order they were found.
class FieldErrors {
public:
    void add(const std::string &field, const std::string &message);
    bool empty() const { return m_fields.empty(); }
    bool has(const std::string &field) const;
    // 422 whose message is the first error found.
    void send(httplib::Response &res) const;

private:
    std::vector<std::pair<std::string, std::vector<std::string>>> m_fields;
};

// The JSON object of a request body; an empty body counts as {}. Anything else
// that is not an object answers 400 and gives nothing.
std::optional<bj::object> bodyObject(const httplib::Request &req, httplib::Response &res);

// Token of "Authorization: Bearer …", empty when there is none.
std::string bearerToken(const httplib::Request &req);

// Leading and trailing white space removed (ASCII white space only).
std::string trimmed(std::string_view text);

// Number of Unicode code points in UTF-8 text.
std::size_t utf8Length(std::string_view text);

std::optional<std::int64_t> pathId(const httplib::Request &req, std::size_t group = 1);

std::string htmlEscape(std::string_view text);

} // namespace zv
