#pragma once

#include "Json.h"

#include <string>

namespace zv {

// The answer of GET /app/config when no file replaces it. "{origin}" in a text
// stands for the server's own address (known once the port is bound).
bj::object defaultConfig();

// A configuration file: the flat keys (oneid_url, update_required, min, latest,
// android_url, ios_url, push_enabled, support_email) and/or a "version" object.
// The five version keys are moved under "version"; other keys pass unchanged,
// so a test can also serve a deliberately malformed configuration.
bj::object configFromFile(const bj::object &file, std::string &warnings);

// Replaces "{origin}" and "{port}" in every text of the configuration.
bj::object resolveConfig(const bj::object &config, const std::string &origin, int port);

} // namespace zv
