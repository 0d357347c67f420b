#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zv {

struct Options {
    int port = 8787;
    int latencyMs = 0;
    std::string configFile;
    std::string dataFile;
    std::optional<std::int64_t> now; // fixed clock, seconds since 1970 UTC
    bool quiet = false;
    bool help = false;
};

// Reads the command line (without the program name). On a mistake gives nothing
// and puts the reason in error.
std::optional<Options> parseOptions(const std::vector<std::string> &args, std::string &error);

std::string usageText();

} // namespace zv
