#pragma once

#include <boost/json.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zv {

namespace bj = boost::json;

// Compact JSON text. Decimals always keep a point ("8.0", "86.7") so readers that
// tell integers from decimals see what we meant, and nothing like "8E0" appears.
std::string dumpJson(const bj::value &value);

// Parses text that must hold one JSON object.
std::optional<bj::object> parseObject(std::string_view text, std::string *error = nullptr);

double round1(double value);

// Seed reading: a missing or mistyped member throws SeedError naming the key.
struct SeedError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const bj::value &member(const bj::object &obj, std::string_view key);
std::string reqString(const bj::object &obj, std::string_view key);
std::int64_t reqInt(const bj::object &obj, std::string_view key);
const bj::array &reqArray(const bj::object &obj, std::string_view key);
const bj::object &reqObject(const bj::object &obj, std::string_view key);
std::string optString(const bj::object &obj, std::string_view key, std::string fallback = {});
std::optional<std::string> maybeString(const bj::object &obj, std::string_view key);
std::int64_t optInt(const bj::object &obj, std::string_view key, std::int64_t fallback);
std::optional<std::int64_t> maybeInt(const bj::object &obj, std::string_view key);
std::optional<double> maybeNumber(const bj::object &obj, std::string_view key);
bool optBool(const bj::object &obj, std::string_view key, bool fallback);

// Request reading: integral JSON numbers only (7 and 7.0, not 7.5 or "7").
std::optional<std::int64_t> asInteger(const bj::value &value);

bj::value nullable(const std::optional<std::string> &text);
bj::value nullable(const std::optional<double> &number);
bj::value nullable(const std::optional<std::int64_t> &number);

} // namespace zv
