#pragma once

#include "data/models/ReadError.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <optional>
#include <string_view>

// The rules by which every record reads the server's JSON.
//
// Tolerant rules (toInt, toDouble, toBool, list) never fail; strict readers
// accept absent/null or exactly the named JSON type and throw ReadError for
// anything else.
namespace Json {

using Value = boost::json::value;
using Object = boost::json::object;
using Array = boost::json::array;

// An answer body as JSON, or nothing when it is not JSON. The values live in
// one arena that is released with them: reading a large answer makes
// thousands of small strings.
std::optional<Value> parse(std::string_view text);

// nullptr when the key is absent.
const Value *find(const Object &object, std::string_view key);

inline bool isNullish(const Value *v) { return v == nullptr || v->is_null(); }

QString toQString(const boost::json::string &s);
boost::json::string fromQString(const QString &s);

// ---- tolerant ----
std::optional<qint64> toInt(const Value *v);
std::optional<double> toDouble(const Value *v);
bool toBool(const Value *v);

template <typename Reader>
auto list(const Value *v, Reader read) -> QList<decltype(read(std::declval<const Object &>()))>
{
    QList<decltype(read(std::declval<const Object &>()))> out;
    if (v == nullptr || !v->is_array())
        return out;
    const Array &array = v->get_array();
    out.reserve(qsizetype(array.size()));
    for (const Value &element : array) {
        if (element.is_object())
            out.append(read(element.get_object()));
    }
    return out;
}

inline std::optional<qint64> toInt(const Object &o, std::string_view key) { return toInt(find(o, key)); }
inline std::optional<double> toDouble(const Object &o, std::string_view key) { return toDouble(find(o, key)); }
inline bool toBool(const Object &o, std::string_view key) { return toBool(find(o, key)); }
template <typename Reader>
auto list(const Object &o, std::string_view key, Reader read)
{
    return list(find(o, key), read);
}

// ---- strict ----
std::optional<QString> text(const Object &o, std::string_view key);
// The text as it stands in the answer, without a copy.
std::optional<std::string_view> textView(const Object &o, std::string_view key);
// Checks a key that is not kept: absent, null or a text.
void expectText(const Object &o, std::string_view key);
QString text(const Object &o, std::string_view key, const QString &fallback);
// A JSON number kept as a whole number: truncated toward zero.
std::optional<qint64> integer(const Object &o, std::string_view key);
qint64 integer(const Object &o, std::string_view key, qint64 fallback);
// A JSON number that must be present.
qint64 requiredInteger(const Object &o, std::string_view key);
std::optional<double> number(const Object &o, std::string_view key);
double number(const Object &o, std::string_view key, double fallback);
std::optional<bool> flag(const Object &o, std::string_view key);
bool flag(const Object &o, std::string_view key, bool fallback);
// nullptr when absent or null.
const Object *object(const Object &o, std::string_view key);
const Array *array(const Object &o, std::string_view key);
// A JSON object that must be present: a record under a key.
const Object &requiredObject(const Object &o, std::string_view key);
// A strict list whose elements become their text forms.
QStringList textList(const Object &o, std::string_view key);

// Plain text form of any JSON value: strings unquoted, 2.0 stays "2.0",
// lists as "[a, b]", objects as "{k: v}", null as "null".
QString textForm(const Value &v);

// Optional fields reach QML as an undefined QVariant when absent.
template <typename T>
QVariant toVariant(const std::optional<T> &v)
{
    return v ? QVariant::fromValue(*v) : QVariant();
}

} // namespace Json
