/*
 * Writes JSON values out as text and reads typed members from JSON objects. The writing side is
 * one recursive function behind dumpJson, with its own number formatting. On the reading side, the
 * required readers throw SeedError when a key is missing, while the optional ones treat a missing
 * key and an explicit null alike but still throw on a wrong type. asInteger and parseObject report
 * bad input with an empty optional instead.
 */
#include "Json.h"

#include <charconv>
#include <cmath>

namespace zv {
namespace {

// Appends to out instead of returning text, so nested arrays and objects share one growing string.
void write(std::string &out, const bj::value &value)
{
    switch (value.kind()) {
    case bj::kind::null:
        out += "null";
        break;
    case bj::kind::bool_:
        out += value.get_bool() ? "true" : "false";
        break;
    case bj::kind::int64:
        out += std::to_string(value.get_int64());
        break;
    case bj::kind::uint64:
        out += std::to_string(value.get_uint64());
        break;
    case bj::kind::double_: {
        const double d = value.get_double();
        // JSON cannot express NaN or infinity, so those become null.
        if (!std::isfinite(d)) {
            out += "null";
            break;
        }
        char buf[64];
        // Without a precision, to_chars gives the shortest text that reads back as the same
        // double: 86.7 stays "86.7", but 8.0 gives a bare "8".
        const auto res = std::to_chars(buf, buf + sizeof buf, d);
        std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
        out += text;
        // A bare "8" would read as an integer, so it becomes "8.0". Text that already has a point
        // or an exponent is left alone, since ".0" after an exponent would not be valid JSON.
        if (text.find_first_of(".eE") == std::string_view::npos)
            out += ".0";
        break;
    }
    case bj::kind::string:
        out += bj::serialize(value.get_string());
        break;
    case bj::kind::array: {
        out += '[';
        bool first = true;
        for (const auto &item : value.get_array()) {
            if (!first)
                out += ',';
            first = false;
            write(out, item);
        }
        out += ']';
        break;
    }
    case bj::kind::object: {
        out += '{';
        bool first = true;
        for (const auto &kv : value.get_object()) {
            if (!first)
                out += ',';
            first = false;
            out += bj::serialize(bj::string_view(kv.key()));
            out += ':';
            write(out, kv.value());
        }
        out += '}';
        break;
    }
    }
}

// Being noreturn, it lets the readers below use a value right after their check, without an else
// branch.
[[noreturn]] void seedFail(std::string_view key, const char *what)
{
    throw SeedError("seed member \"" + std::string(key) + "\" " + what);
}

} // namespace

std::string dumpJson(const bj::value &value)
{
    std::string out;
    write(out, value);
    return out;
}

std::optional<bj::object> parseObject(std::string_view text, std::string *error)
{
    boost::system::error_code ec;
    bj::value value = bj::parse(text, ec);
    if (ec) {
        if (error)
            *error = ec.message();
        return std::nullopt;
    }
    if (!value.is_object()) {
        if (error)
            *error = "not a JSON object";
        return std::nullopt;
    }
    // Moves the object out of the local value, which spares a deep copy.
    return std::move(value.get_object());
}

// Halves go away from zero: 86.66 becomes 866.6, then 867, then 86.7, and 0.25 becomes 0.3.
double round1(double value) { return std::round(value * 10.0) / 10.0; }

// The reference points into obj, so it must not outlive obj or a change to it. A key holding null
// counts as present here; the required readers then refuse it by its type.
const bj::value &member(const bj::object &obj, std::string_view key)
{
    const bj::value *v = obj.if_contains(key);
    if (!v)
        seedFail(key, "is missing");
    return *v;
}

std::string reqString(const bj::object &obj, std::string_view key)
{
    const bj::value &v = member(obj, key);
    if (!v.is_string())
        seedFail(key, "must be a text");
    return std::string(v.get_string());
}

std::int64_t reqInt(const bj::object &obj, std::string_view key)
{
    auto n = asInteger(member(obj, key));
    if (!n)
        seedFail(key, "must be a whole number");
    return *n;
}

const bj::array &reqArray(const bj::object &obj, std::string_view key)
{
    const bj::value &v = member(obj, key);
    if (!v.is_array())
        seedFail(key, "must be a list");
    return v.get_array();
}

const bj::object &reqObject(const bj::object &obj, std::string_view key)
{
    const bj::value &v = member(obj, key);
    if (!v.is_object())
        seedFail(key, "must be an object");
    return v.get_object();
}

std::string optString(const bj::object &obj, std::string_view key, std::string fallback)
{
    auto s = maybeString(obj, key);
    return s ? *s : fallback;
}

std::optional<std::string> maybeString(const bj::object &obj, std::string_view key)
{
    const bj::value *v = obj.if_contains(key);
    if (!v || v->is_null())
        return std::nullopt;
    if (!v->is_string())
        seedFail(key, "must be a text or null");
    return std::string(v->get_string());
}

std::int64_t optInt(const bj::object &obj, std::string_view key, std::int64_t fallback)
{
    auto n = maybeInt(obj, key);
    return n ? *n : fallback;
}

std::optional<std::int64_t> maybeInt(const bj::object &obj, std::string_view key)
{
    const bj::value *v = obj.if_contains(key);
    if (!v || v->is_null())
        return std::nullopt;
    auto n = asInteger(*v);
    if (!n)
        seedFail(key, "must be a whole number or null");
    return n;
}

std::optional<double> maybeNumber(const bj::object &obj, std::string_view key)
{
    const bj::value *v = obj.if_contains(key);
    if (!v || v->is_null())
        return std::nullopt;
    if (!v->is_number())
        seedFail(key, "must be a number or null");
    return v->to_number<double>();
}

bool optBool(const bj::object &obj, std::string_view key, bool fallback)
{
    const bj::value *v = obj.if_contains(key);
    if (!v || v->is_null())
        return fallback;
    if (!v->is_bool())
        seedFail(key, "must be true or false");
    return v->get_bool();
}

std::optional<std::int64_t> asInteger(const bj::value &value)
{
    if (value.is_int64())
        return value.get_int64();
    if (value.is_uint64()) {
        // A larger value would not fit the signed result, so it is refused, not wrapped.
        if (value.get_uint64() > static_cast<std::uint64_t>(INT64_MAX))
            return std::nullopt;
        return static_cast<std::int64_t>(value.get_uint64());
    }
    if (value.is_double()) {
        const double d = value.get_double();
        // 7.0 passes and gives 7; 7.5 fails because trunc gives 7. The bound lies just under 2^53
        // (about 9.007e15), up to which a double holds whole numbers exactly, and it also keeps
        // the cast in range.
        if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 9.0e15)
            return static_cast<std::int64_t>(d);
    }
    return std::nullopt;
}

bj::value nullable(const std::optional<std::string> &text)
{
    return text ? bj::value(*text) : bj::value(nullptr);
}

bj::value nullable(const std::optional<double> &number)
{
    return number ? bj::value(*number) : bj::value(nullptr);
}

bj::value nullable(const std::optional<std::int64_t> &number)
{
    return number ? bj::value(*number) : bj::value(nullptr);
}

} // namespace zv
