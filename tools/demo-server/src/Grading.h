#pragma once

#include "Store.h"

namespace zv {

// Scores a finished session: single-choice answers against the key, a fixed
// assessment for each oral question (no recording reaches this server), scores
// per competence and the comparison with the contest's other candidates.
Result gradeSession(const Contest &contest, const TestSession &session, std::int64_t now);

// Tells the user about a new result and issues a certificate for a good one.
void publishResult(Store &store, User &user, const Result &result);

// The development advice for a result, built from its competence scores.
bj::object analyseResult(const Store &store, const Result &result);

} // namespace zv
