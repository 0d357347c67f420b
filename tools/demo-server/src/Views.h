#pragma once

#include "Language.h"
#include "Store.h"

namespace zv {

// JSON forms of the records, shared by the routes that answer with them.

bj::object userJson(const Store &store, const User &user);
bj::object deviceJson(const DeviceSession &device, bool current);

std::string attendanceLabel(const std::string &status);
bj::object dayJson(const AttendanceDay &day);
// Today as the attendance card shows it, also before the check-in.
bj::object todayJson(const Store &store, User &user);
std::optional<double> workedHours(const AttendanceDay &day);

std::optional<std::string> applicationStatus(const User &user, std::int64_t contestId);
std::optional<std::int64_t> completedSessionId(const User &user, std::int64_t contestId);
bj::object contestJson(const User &user, const Contest &contest);
bj::object contestSummaryJson(const User &user, const Contest &contest);
bj::object testSessionJson(const Contest &contest, const TestSession &session);
bj::object questionJson(const Question &question);

std::optional<std::string> gradeFor(double percentage);
// The state words of an assessed oral answer and a filed appeal.
Label assessedLabel();
Label underReviewLabel();
std::optional<std::string> gradeLabel(const std::optional<std::string> &grade);
bj::object summaryJson(const Store &store, const User &user, const Result &result);
bj::object resultDetailJson(const Store &store, const User &user, const Result &result);
bj::object objectionJson(const Objection &objection);

std::string verifyUrl(const Store &store, const Certificate &cert);
bj::object certificateJson(const Store &store, const Certificate &cert);
bj::object notificationJson(const Notification &n);
bj::object supportMessageJson(const SupportMessage &m);

} // namespace zv
