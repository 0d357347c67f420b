#pragma once

#include <QString>

#include <exception>

// What a screen shows for a failure: the server's first error for an
// ApiException, the generic text for anything else (a record that cannot be
// read included).
namespace ErrorText {

QString generic();
QString of(std::exception_ptr error);

} // namespace ErrorText
