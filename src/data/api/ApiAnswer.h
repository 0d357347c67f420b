#pragma once

#include "data/api/ApiException.h"

#include <QByteArray>

#include <boost/json/object.hpp>

#include <optional>

// What came back for one request, before any reading.
struct ApiAnswer
{
    std::optional<int> status; // nothing when no answer came back
    QByteArray body;
    bool json = false; // labelled as JSON
};

// The exception for a non-2xx answer: its message and field errors when the
// body is a JSON object, else the status's own text.
ApiException apiErrorFrom(const ApiAnswer &answer);

// The object a 2xx answer stands for: the object itself, a list wrapped as
// {"data": [...]}, or an empty object when the answer is not labelled JSON, is
// empty, or is another kind of value. A body labelled JSON that does not decode is a
// ReadError: it must never pass for an empty record.
boost::json::object apiSuccessObject(const ApiAnswer &answer);
