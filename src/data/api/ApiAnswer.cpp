/*
 * Turns a raw answer into either an exception to throw or a JSON object to read. ApiClient picks
 * the function by status: apiErrorFrom() tolerates a body it cannot use and falls back on the
 * status, while apiSuccessObject() throws when a labelled body does not decode. Texts taken from
 * an error body are cut to a bounded length and number.
 */
#include "data/api/ApiAnswer.h"

#include "data/models/JsonRead.h"
#include "data/models/ReadError.h"

#include <cmath>

namespace {

// A server's message is laid out on a screen: a few lines are all anyone
// reads, and an unbounded one freezes the layout.
constexpr qsizetype maxShownText = 500;
// With both limits, one answer yields at most 50 x 10 = 500 field messages.
constexpr qsizetype maxFields = 50;
constexpr qsizetype maxMessagesPerField = 10;

QString bounded(QString text)
{
    if (text.size() <= maxShownText)
        return text;
    qsizetype cut = maxShownText;
    // A character outside the basic plane takes two units. If the cut falls between them, at index
    // 499, the first half goes too, leaving 499 units and the ellipsis.
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    text.truncate(cut);
    return text + QChar(0x2026);
}

// The parser reads the answer's bytes in place, so the answer must outlive the call. Nothing comes
// back when the body does not decode.
std::optional<Json::Value> parsed(const ApiAnswer &answer)
{
    return Json::parse(std::string_view(answer.body.constData(), size_t(answer.body.size())));
}

// A field error as shown: a text as it is, a finite number in its text form;
// anything else (objects, non-finite numbers) is left out.
std::optional<QString> fieldMessage(const Json::Value &element)
{
    if (element.is_double() && !std::isfinite(element.get_double()))
        return std::nullopt;
    if (element.is_object() || element.is_array())
        return std::nullopt;
    return bounded(Json::textForm(element));
}

} // namespace

ApiException apiErrorFrom(const ApiAnswer &answer)
{
    // 0 stands for an answer without a status.
    const int status = answer.status.value_or(0);
    std::optional<QString> message;
    FieldErrors fieldErrors;
    if (answer.json) {
        if (auto value = parsed(answer); value && value->is_object()) {
            const auto &body = value->get_object();
            if (const auto *m = body.if_contains("message"); m && m->is_string())
                message = bounded(Json::toQString(m->get_string()));
            if (const auto *errors = body.if_contains("errors"); errors && errors->is_object()) {
                for (const auto &entry : errors->get_object()) {
                    if (fieldErrors.size() == maxFields)
                        break;
                    // Entries that are not lists are passed over and do not count towards
                    // maxFields.
                    if (!entry.value().is_array())
                        continue;
                    QStringList texts;
                    for (const auto &element : entry.value().get_array()) {
                        if (texts.size() == maxMessagesPerField)
                            break;
                        if (auto text = fieldMessage(element))
                            texts.append(*text);
                    }
                    fieldErrors.append(
                        {bounded(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size()))),
                         texts});
                }
            }
        }
    }
    // Reached without a message when the body is not labelled JSON, does not decode, is no object,
    // or has no text under "message". Field errors found on the way are kept.
    if (!message)
        return ApiException::withoutMessage(status, std::move(fieldErrors));
    return ApiException(apiErrorKindForStatus(status), *message, status, std::move(fieldErrors));
}

boost::json::object apiSuccessObject(const ApiAnswer &answer)
{
    // An empty body (204, or 200 with nothing) is an empty object.
    if (!answer.json || answer.body.trimmed().isEmpty())
        return {};
    // The empty body has to be ruled out before this, since it is not valid JSON and would end in
    // the ReadError below.
    auto value = parsed(answer);
    if (!value)
        throw ReadError("the answer is labelled JSON but does not decode");
    if (value->is_object())
        return std::move(value->get_object());
    // [1, 2] becomes {"data": [1, 2]}, so callers can read lists and records through the same
    // object type.
    if (value->is_array()) {
        boost::json::object wrapped;
        wrapped.emplace("data", std::move(*value));
        return wrapped;
    }
    // A bare text, number, boolean or null decodes but has no fields to offer.
    return {};
}
