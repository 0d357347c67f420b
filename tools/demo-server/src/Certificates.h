#pragma once

#include "Store.h"

#include <string>

namespace zv {

// The printable certificate: a one-page PDF made on request.
std::string certificatePdf(const Store &store, const Certificate &cert);

} // namespace zv
