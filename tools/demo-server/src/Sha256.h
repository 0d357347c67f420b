/*
 * Declares SHA-256 over a byte view, as 32 bytes or text.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zv {

std::array<std::uint8_t, 32> sha256(std::string_view data);
std::string sha256Hex(std::string_view data);

} // namespace zv
