#pragma once

#include <QString>

#include <exception>

// What a screen shows for a failure: the server's first error for an
// ApiException, the generic text for anything else (a record that cannot be
// read included).
namespace ErrorText {

QString generic();
QString of(std::exception_ptr error);
// Whether the failure was that no answer came (no connection, a broken or
// timed-out one), as opposed to an answer that said no.
bool isUnreached(std::exception_ptr error);

} // namespace ErrorText
