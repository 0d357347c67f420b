/*
 * Parses an answer body and reads single values out of it under two sets of rules. The tolerant
 * readers turn what they can't use into nothing or false, and also accept numbers written as text.
 * The strict ones find the key, treat absent and null alike, and throw ReadError for another type.
 * Both share the number conversions at the top, which refuse a value that doesn't fit instead of
 * wrapping it. Returned pointers and views point into the caller's JSON object and are valid only
 * while it lives unchanged.
 */
#include "data/models/JsonRead.h"

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace Json {

namespace {

// The expected part completes the sentence "is not …": describe("id", "present") gives "JSON key
// 'id' is not present".
std::string describe(std::string_view key, const char *expected)
{
    return "JSON key '" + std::string(key) + "' is not " + expected;
}

// A double's whole part, when it fits a qint64.
std::optional<qint64> truncated(double d)
{
    // Has to come before the cast below, since converting NaN, an infinity or an out-of-range
    // double to an integer is undefined behaviour.
    if (!std::isfinite(d))
        return std::nullopt;
    // Drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
    const double whole = std::trunc(d);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (whole >= 9223372036854775808.0 || whole < -9223372036854775808.0)
        return std::nullopt;
    return static_cast<qint64>(whole);
}

// Boost.JSON holds a number as signed, unsigned or double, so each kind needs its own range check;
// none means not a number or not within qint64.
std::optional<qint64> numberAsInt(const Value &v)
{
    if (v.is_int64())
        return v.get_int64();
    if (v.is_uint64()) {
        const auto u = v.get_uint64();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return static_cast<qint64>(u);
    }
    if (v.is_double())
        return truncated(v.get_double());
    return std::nullopt;
}

// Call only for a number: whatever is not an integer kind is taken as a double unchecked. Integers
// beyond 2^53 may be rounded.
double numberAsDouble(const Value &v)
{
    if (v.is_int64())
        return static_cast<double>(v.get_int64());
    if (v.is_uint64())
        return static_cast<double>(v.get_uint64());
    return v.get_double();
}

// Accepts outer spaces, one sign and a 0x prefix, and needs the whole rest to be digits: " -0x1F "
// gives -31, while "12.5" and "12a" give nothing.
std::optional<qint64> parseWholeNumber(const QString &raw)
{
    const QByteArray s = raw.trimmed().toUtf8();
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    int base = 10;
    if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Catches an empty text, a lone sign and a bare "0x".
    if (i >= s.size())
        return std::nullopt;
    // Parse the magnitude as unsigned so that the minimum value round-trips.
    std::uint64_t magnitude = 0;
    const char *first = s.constData() + i;
    const char *last = s.constData() + s.size();
    const auto [end, ec] = std::from_chars(first, last, magnitude, base);
    // An unsigned from_chars takes no sign, so "--5" fails here, as do trailing characters and
    // magnitudes beyond 64 bits.
    if (ec != std::errc() || end != last)
        return std::nullopt;
    constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<qint64>::max());
    if (negative) {
        // The negative range reaches one further than the positive, so a magnitude of 2^63 is
        // allowed. It is returned as the minimum directly because it has no positive qint64 to
        // negate.
        if (magnitude > max + 1)
            return std::nullopt;
        return magnitude == max + 1 ? std::numeric_limits<qint64>::min()
                                    : -static_cast<qint64>(magnitude);
    }
    if (magnitude > max)
        return std::nullopt;
    return static_cast<qint64>(magnitude);
}

std::optional<double> parseRealNumber(const QString &raw)
{
    QByteArray s = raw.trimmed().toUtf8();
    // from_chars refuses a leading plus, so it is removed first; the second check stops "+-5" from
    // then being read as -5.
    if (s.startsWith('+')) {
        s.remove(0, 1);
        if (s.startsWith('+') || s.startsWith('-'))
            return std::nullopt;
    }
    if (s.isEmpty())
        return std::nullopt;
    double d = 0;
    const auto [end, ec] = std::from_chars(s.constData(), s.constData() + s.size(), d);
    // from_chars also reads "inf" and "nan", which the finite check turns away.
    if (ec != std::errc() || end != s.constData() + s.size() || !std::isfinite(d))
        return std::nullopt;
    return d;
}

QString doubleText(double d)
{
    // to_chars writes the shortest text that reads back as the same double, which is far shorter
    // than 64 characters.
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, d);
    QString out = QString::fromLatin1(buffer, ec == std::errc() ? end - buffer : 0);
    // A number written with a point keeps it: 2.0 stays "2.0", not "2".
    if (std::isfinite(d) && !out.contains(u'.') && !out.contains(u'e'))
        out += QStringLiteral(".0");
    return out;
}

} // namespace

std::optional<Value> parse(std::string_view text)
{
    boost::system::error_code ec;
    // The arena frees nothing piecemeal. The parsed value shares its ownership, so the memory
    // stays valid after this function returns.
    auto arena = boost::json::make_shared_resource<boost::json::monotonic_resource>();
    Value value = boost::json::parse(text, ec, std::move(arena));
    if (ec)
        return std::nullopt;
    return value;
}

const Value *find(const Object &object, std::string_view key)
{
    return object.if_contains(key);
}

QString toQString(const boost::json::string &s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

boost::json::string fromQString(const QString &s)
{
    const QByteArray utf8 = s.toUtf8();
    return boost::json::string(std::string_view(utf8.constData(), size_t(utf8.size())));
}

// Text is parsed more strictly than a number is converted: 2.9 gives 2, but the text "2.9" gives
// nothing. Flags, lists and objects give nothing too.
std::optional<qint64> toInt(const Value *v)
{
    if (v == nullptr)
        return std::nullopt;
    if (v->is_number())
        return numberAsInt(*v);
    if (v->is_string())
        return parseWholeNumber(toQString(v->get_string()));
    return std::nullopt;
}

std::optional<double> toDouble(const Value *v)
{
    if (v == nullptr)
        return std::nullopt;
    if (v->is_number())
        return numberAsDouble(*v);
    if (v->is_string())
        return parseRealNumber(toQString(v->get_string()));
    return std::nullopt;
}

// A number is true when it isn't zero, but of the texts only "1" and "true" in any case count, so
// 2 is true and "2" is false.
bool toBool(const Value *v)
{
    if (v == nullptr)
        return false;
    if (v->is_bool())
        return v->get_bool();
    if (v->is_number())
        return numberAsDouble(*v) != 0.0;
    if (v->is_string()) {
        const QString s = toQString(v->get_string());
        return s == u"1" || s.compare(u"true", Qt::CaseInsensitive) == 0;
    }
    return false;
}

// An empty text is a value of its own and comes back as an empty QString, not as none.
std::optional<QString> text(const Object &o, std::string_view key)
{
    const Value *v = find(o, key);
    if (isNullish(v))
        return std::nullopt;
    if (!v->is_string())
        throw ReadError(describe(key, "a text"));
    return toQString(v->get_string());
}

// The view points into the object's string, so it must not outlive the object or a change to that
// key.
std::optional<std::string_view> textView(const Object &o, std::string_view key)
{
    const Value *v = find(o, key);
    if (isNullish(v))
        return std::nullopt;
    if (!v->is_string())
        throw ReadError(describe(key, "a text"));
    return std::string_view(v->get_string());
}

void expectText(const Object &o, std::string_view key)
{
    (void)textView(o, key);
}

// The fallback replaces only an absent or null key; a wrong type still throws. The other overloads
// with a fallback work the same way.
QString text(const Object &o, std::string_view key, const QString &fallback)
{
    return text(o, key).value_or(fallback);
}

std::optional<qint64> integer(const Object &o, std::string_view key)
{
    const Value *v = find(o, key);
    if (isNullish(v))
        return std::nullopt;
    if (!v->is_number())
        throw ReadError(describe(key, "a number"));
    const auto whole = numberAsInt(*v);
    // The type was checked above, so only the range can fail: 1e19 throws here, where the tolerant
    // toInt gives none.
    if (!whole)
        throw ReadError(describe(key, "a number in range"));
    return whole;
}

qint64 integer(const Object &o, std::string_view key, qint64 fallback)
{
    return integer(o, key).value_or(fallback);
}

// A null is reported as not present, the same as a missing key.
qint64 requiredInteger(const Object &o, std::string_view key)
{
    const auto whole = integer(o, key);
    if (!whole)
        throw ReadError(describe(key, "present"));
    return *whole;
}

std::optional<double> number(const Object &o, std::string_view key)
{
    const Value *v = find(o, key);
    if (isNullish(v))
        return std::nullopt;
    if (!v->is_number())
        throw ReadError(describe(key, "a number"));
    return numberAsDouble(*v);
}

double number(const Object &o, std::string_view key, double fallback)
{
    return number(o, key).value_or(fallback);
}

// Unlike toBool, throws for 1 or "true"; only a JSON true or false passes.
std::optional<bool> flag(const Object &o, std::string_view key)
{
    const Value *v = find(o, key);
    if (isNullish(v))
        return std::nullopt;
    if (!v->is_bool())
        throw ReadError(describe(key, "a flag"));
    return v->get_bool();
}

bool flag(const Object &o, std::string_view key, bool fallback)
{
    return flag(o, key).value_or(fallback);
}

const Object *object(const Object &o, std::string_view key)
{
    const Value *v = find(o, key);
    if (isNullish(v))
        return nullptr;
    if (!v->is_object())
        throw ReadError(describe(key, "an object"));
    return &v->get_object();
}

const Array *array(const Object &o, std::string_view key)
{
    const Value *v = find(o, key);
    if (isNullish(v))
        return nullptr;
    if (!v->is_array())
        throw ReadError(describe(key, "a list"));
    return &v->get_array();
}

// Null throws here just as a missing key does, while object() gives nullptr for both.
const Object &requiredObject(const Object &o, std::string_view key)
{
    const Value *v = find(o, key);
    if (v == nullptr || !v->is_object())
        throw ReadError(describe(key, "an object"));
    return v->get_object();
}

// Strict about the list itself but not its elements: none is skipped, and a null element becomes
// the text "null". An absent or null key gives an empty list.
QStringList textList(const Object &o, std::string_view key)
{
    QStringList out;
    if (const Array *a = array(o, key)) {
        out.reserve(qsizetype(a->size()));
        for (const Value &element : *a)
            out.append(textForm(element));
    }
    return out;
}

// Calls itself for nested values. Texts are neither quoted nor escaped, so the result can't be
// parsed back: ["a, b"] and ["a", "b"] both give "[a, b]".
QString textForm(const Value &v)
{
    switch (v.kind()) {
    case boost::json::kind::null:
        return QStringLiteral("null");
    case boost::json::kind::bool_:
        return v.get_bool() ? QStringLiteral("true") : QStringLiteral("false");
    case boost::json::kind::int64:
        return QString::number(v.get_int64());
    case boost::json::kind::uint64:
        return QString::number(v.get_uint64());
    case boost::json::kind::double_:
        return doubleText(v.get_double());
    case boost::json::kind::string:
        return toQString(v.get_string());
    case boost::json::kind::array: {
        QStringList parts;
        for (const Value &element : v.get_array())
            parts.append(textForm(element));
        return u'[' + parts.join(QStringLiteral(", ")) + u']';
    }
    case boost::json::kind::object: {
        QStringList parts;
        for (const auto &member : v.get_object())
            parts.append(QString::fromUtf8(member.key().data(), qsizetype(member.key().size()))
                         + QStringLiteral(": ") + textForm(member.value()));
        return u'{' + parts.join(QStringLiteral(", ")) + u'}';
    }
    }
    return {};
}

} // namespace Json
