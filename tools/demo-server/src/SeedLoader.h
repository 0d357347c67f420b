#pragma once

#include "Store.h"

#include <memory>
#include <string_view>

namespace zv {

// The seed compiled into the binary (seed/seed.json).
extern const std::string_view kDefaultSeed;

// Builds the whole state from a seed. Dates in the seed are relative
// ("days_ago", "minutes_ago") and are placed against the clock's today.
// Throws SeedError when the seed is malformed.
std::unique_ptr<Store> loadStore(std::string_view seedJson, const Clock &clock);

} // namespace zv
