#pragma once

#include <string>
#include <string_view>

namespace zv {

// Compares without an early exit, so the time taken says nothing about where
// two secrets differ.
bool constantTimeEquals(std::string_view a, std::string_view b);

// Random hex text of 2 * bytes characters from the system's random source.
std::string randomHex(std::size_t bytes);

// A reset code people can type: three groups of four letters and digits.
std::string randomResetCode();

struct PasswordHash {
    std::string salt;
    std::string digest;
};

// A salted digest; a stand-in for a slow password hash in a development tool.
PasswordHash hashPassword(std::string_view password);
bool checkPassword(const PasswordHash &stored, std::string_view password);

// Tokens are kept only as digests, so the store never holds a usable token.
std::string tokenDigest(std::string_view token);

} // namespace zv
