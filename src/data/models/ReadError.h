#pragma once

#include <stdexcept>
#include <string>

// An answer that does not fit its record. Deliberately not an ApiException:
// screens show their generic text for it.
class ReadError : public std::runtime_error
{
public:
    explicit ReadError(const std::string &what) : std::runtime_error(what) {}
};
