#pragma once

#include "Http.h"
#include "Store.h"

namespace zv {

// Keeps only the profile members we know, in their fixed order, without nulls.
bj::object cleanProfile(const bj::object &raw);

// The profile answer: every member (null when unset), then the review state.
bj::object profileJson(const Store &store, const User &user);

// Checks every member the body carries; when all are valid, writes them into
// the profile (a member that is absent keeps its value, null clears it).
// Returns false with the messages in errors otherwise.
bool mergeProfile(const Store &store, User &user, const bj::object &body, FieldErrors &errors);

// Required members for sending the profile to review.
void checkProfileComplete(const User &user, FieldErrors &errors);

} // namespace zv
