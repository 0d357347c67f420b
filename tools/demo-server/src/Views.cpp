/*
 * Turns the store's records into the JSON objects that routes answer with. The functions read the
 * records and change nothing, and larger views are built from smaller ones: a result's detail
 * wraps its summary, which looks up the contest title and the grade label. Status and grade codes
 * often go out beside a label, so a client can test the code and show the text. Missing values are
 * mostly sent as null, whereas the account object leaves them out. Records are read by reference,
 * so the store's mutex must stay held until the call returns.
 */
#include "Views.h"

#include "Language.h"

#include <cmath>

namespace zv {

bj::object userJson(const Store &store, const User &user)
{
    // Optional members are left out rather than sent as null: the client's
    // account reader takes them as "text or absent".
    auto putText = [](bj::object &o, const char *key, const std::optional<std::string> &text) {
        if (text)
            o[key] = *text;
    };
    bj::object u;
    u["id"] = user.id;
    u["username"] = user.login;
    u["name"] = user.name();
    u["email"] = user.email();
    putText(u, "phone", user.profileText("phone"));
    putText(u, "position", user.profileText("position"));
    // The organization is sent only if the profile holds an id that the store can resolve. A
    // missing or unknown id drops the whole member, in keeping with the rule above.
    if (auto id = user.profileInt("organization_id")) {
        if (const NamedRef *org = store.organization(*id)) {
            bj::object o;
            o["id"] = org->id;
            o["name"] = org->name;
            u["organization"] = std::move(o);
        }
    }
    u["profile_status"] = user.profileStatus;
    putText(u, "profile_rejection_reason", user.rejectionReason);
    u["password_change_required"] = user.passwordChangeRequired;
    bj::object face;
    // The registered flag is present in both cases, while the time joins it only once a face is
    // registered.
    face["registered"] = user.faceRegisteredAt.has_value();
    if (user.faceRegisteredAt)
        face["registered_at"] = isoTime(*user.faceRegisteredAt);
    u["face_id"] = std::move(face);
    putText(u, "avatar_url", user.avatarUrl);
    u["unread_notifications"] = user.unreadCount();
    u["read_only"] = false;
    u["two_factor_enabled"] = false;
    return u;
}

// The caller says whether this is the current device, because the record itself does not know
// which token made the request.
bj::object deviceJson(const DeviceSession &device, bool current)
{
    bj::object d;
    d["id"] = device.id;
    d["device_name"] = device.deviceName;
    d["current"] = current;
    d["last_used_at"] = isoTime(device.lastUsedAt);
    return d;
}

std::string attendanceLabel(const std::string &status)
{
    if (status == "present") return say("Keldi", "Явка", "Present");
    if (status == "late") return say("Kechikdi", "Опоздание", "Late");
    if (status == "absent") return say("Kelmadi", "Неявка", "Absent");
    if (status == "half_day") return say("Yarim kun", "Неполный день", "Half day");
    if (status == "excused") return say("Sababli", "По уважительной причине", "Excused");
    // A status outside the five known codes still gets a readable label instead of an empty one.
    return say("Belgilanmagan", "Не отмечено", "Not marked");
}

// Gives the hours between check-in and check-out, rounded to two decimals, or nothing while either
// time is missing. From 09:00 to 18:00 is 9 hours, less one for lunch, so 8. A span of exactly 6
// hours loses nothing, because the deduction starts above 6.
std::optional<double> workedHours(const AttendanceDay &day)
{
    if (!day.checkIn || !day.checkOut)
        return std::nullopt;
    double hours = static_cast<double>(*day.checkOut - *day.checkIn) / 3600.0;
    if (hours > 6.0)
        hours -= 1.0; // lunch break
    // A check-out earlier than the check-in counts as zero hours, so clients do not receive a
    // negative number.
    if (hours < 0)
        hours = 0;
    return std::round(hours * 100.0) / 100.0;
}

bj::object dayJson(const AttendanceDay &day)
{
    // Minute 720 of the day stands for the whole day, so the date, its text and the weekday name
    // are all taken from one instant far from midnight.
    const std::int64_t noon = epochAt(day.day, 12 * 60);
    bj::object d;
    d["id"] = day.id;
    d["iso"] = isoDate(noon);
    d["date"] = dateText(noon);
    d["day_name"] = dayNameText(noon);
    // Both branches are wrapped in bj::value because the conditional operator needs a common type
    // for a text and a null.
    d["check_in_at"] = day.checkIn ? bj::value(clockTime(*day.checkIn)) : bj::value(nullptr);
    d["check_out_at"] = day.checkOut ? bj::value(clockTime(*day.checkOut)) : bj::value(nullptr);
    d["status"] = day.status;
    d["status_label"] = attendanceLabel(day.status);
    d["worked_hours"] = nullable(workedHours(day));
    d["face_verified"] = day.faceVerified;
    return d;
}

bj::object todayJson(const Store &store, User &user)
{
    const std::int64_t now = store.clock.now();
    if (AttendanceDay *day = user.today(localDay(now)))
        return dayJson(*day);
    // Nothing marked yet: before the end of the working day the status is open.
    AttendanceDay open;
    open.id = 0;
    open.day = localDay(now);
    open.status = "absent";
    bj::object d = dayJson(open);
    d.erase("id");
    // The limit is minute 1080, or 18:00 local time. At 17:59 the label says the day is not marked
    // yet, and from 18:00 the absence label set by dayJson stays. The status code is "absent" in
    // both cases, so only the label tells them apart.
    if (localMinuteOfDay(now) < 18 * 60)
        d["status_label"] = say("Hali belgilanmagan", "Ещё не отмечено", "Not marked yet");
    return d;
}

std::optional<std::string> applicationStatus(const User &user, std::int64_t contestId)
{
    auto it = user.applications.find(contestId);
    if (it == user.applications.end())
        return std::nullopt;
    return it->second;
}

// Returns the first match, which is the latest attempt because results are kept newest first. A
// result shares its id with the session it came from, so the value serves as a session id.
std::optional<std::int64_t> completedSessionId(const User &user, std::int64_t contestId)
{
    for (const auto &r : user.results) // newest first
        if (r.contestId == contestId)
            return r.id;
    return std::nullopt;
}

bj::object contestJson(const User &user, const Contest &contest)
{
    bj::object c;
    c["id"] = contest.id;
    c["title"] = contest.title;
    c["description"] = nullable(contest.description);
    c["status"] = contest.status;
    c["status_label"] = contest.statusLabel.shown();
    c["start_at"] = contest.startAt ? bj::value(dateTimeText(*contest.startAt)) : bj::value(nullptr);
    c["end_at"] = contest.endAt ? bj::value(dateTimeText(*contest.endAt)) : bj::value(nullptr);
    // One lookup feeds both the nested application object and the flat application_status below,
    // so the two agree. Without an application both are null.
    const auto status = applicationStatus(user, contest.id);
    if (status) {
        bj::object app;
        app["status"] = *status;
        c["application"] = std::move(app);
    } else {
        c["application"] = nullptr;
    }
    c["application_status"] = nullable(status);
    c["question_count"] = contest.questionCount;
    c["seconds_per_question"] = contest.secondsPerQuestion;
    c["accepts_applications"] = contest.acceptsApplications;
    c["is_running"] = contest.isRunning;
    c["completed_session_id"] = nullable(completedSessionId(user, contest.id));
    return c;
}

bj::object contestSummaryJson(const User &user, const Contest &contest)
{
    bj::object c;
    c["id"] = contest.id;
    c["title"] = contest.title;
    c["status"] = contest.status;
    c["status_label"] = contest.statusLabel.shown();
    c["start_at"] = contest.startAt ? bj::value(dateTimeText(*contest.startAt)) : bj::value(nullptr);
    c["application_status"] = nullable(applicationStatus(user, contest.id));
    return c;
}

bj::object testSessionJson(const Contest &contest, const TestSession &session)
{
    bj::object s;
    s["id"] = session.id;
    s["contest_id"] = session.contestId;
    s["status"] = session.status;
    s["seconds_per_question"] = contest.secondsPerQuestion;
    s["started_at"] = isoTime(session.startedAt);
    // The deadline is the start plus the time for each question the contest holds: 20 questions at
    // 60 seconds give 1200 seconds, so a session started at 10:00 expires at 10:20. The factor is
    // the size of the question list, not questionCount.
    s["expires_at"] = isoTime(session.startedAt
                              + contest.secondsPerQuestion * static_cast<std::int64_t>(contest.questions.size()));
    return s;
}

// Copies the question without correctOption, so the reply does not tell the client which option is
// right. Keep that in mind when adding members here.
bj::object questionJson(const Question &question)
{
    bj::object q;
    q["id"] = question.id;
    q["text"] = question.text;
    q["type"] = question.oral ? "oral" : "single";
    // An empty indicator means there is none and goes out as null rather than as an empty text.
    q["indicator"] = question.indicator.empty() ? bj::value(nullptr) : bj::value(question.indicator);
    bj::array options;
    for (const auto &o : question.options) {
        bj::object opt;
        opt["id"] = o.id;
        opt["text"] = o.text;
        options.push_back(std::move(opt));
    }
    q["options"] = std::move(options);
    return q;
}

// The lower bounds are inclusive and must be tested from the highest down, since the first match
// wins: 85 gives A, 84.9 gives B, and 49.9 gives no grade at all.
std::optional<std::string> gradeFor(double percentage)
{
    if (percentage >= 95) return "A+";
    if (percentage >= 85) return "A";
    if (percentage >= 70) return "B";
    if (percentage >= 60) return "C";
    if (percentage >= 50) return "D";
    return std::nullopt;
}

Label assessedLabel() { return {"baholandi", "оценено", "assessed"}; }

Label underReviewLabel() { return {"ko'rib chiqilmoqda", "на рассмотрении", "under review"}; }

// Accepts the codes that gradeFor produces. A missing grade and an unknown code both give no
// label, so a new grade has to be added in both functions.
std::optional<std::string> gradeLabel(const std::optional<std::string> &grade)
{
    if (!grade)
        return std::nullopt;
    if (*grade == "A+") return say("Namunali", "Превосходно", "Outstanding");
    if (*grade == "A") return say("A'lo", "Отлично", "Excellent");
    if (*grade == "B") return say("Yaxshi", "Хорошо", "Good");
    if (*grade == "C") return say("Qoniqarli", "Удовлетворительно", "Satisfactory");
    if (*grade == "D") return say("Past", "Слабо", "Weak");
    return std::nullopt;
}

bj::object summaryJson(const Store &store, const User &user, const Result &result)
{
    const Contest *contest = store.contest(result.contestId);
    bj::object s;
    s["id"] = result.id;
    s["contest_id"] = result.contestId;
    // A result can name a contest the store does not hold. The id is still sent then, with a null
    // title.
    s["contest_title"] = contest ? bj::value(contest->title) : bj::value(nullptr);
    s["finished_at"] = dateTimeText(result.finishedAt);
    s["total_score"] = nullable(result.totalScore);
    s["percentage"] = nullable(result.percentage);
    s["grade"] = nullable(result.grade);
    s["grade_label"] = nullable(gradeLabel(result.grade));
    s["answers_count"] = nullable(result.answersCount);
    s["correct_answers_count"] = nullable(result.correctAnswersCount);
    s["interview_score"] = nullable(result.interviewScore);
    s["camera_violations"] = result.cameraViolations;
    bj::value certificate = nullptr;
    for (const auto &c : user.certificates) {
        // resultId is optional, and an empty optional compares unequal to a plain id, so
        // certificates not tied to a result are skipped here.
        if (c.resultId == result.id) {
            bj::object ref;
            ref["id"] = c.id;
            ref["certificate_number"] = c.number;
            certificate = std::move(ref);
        }
    }
    s["certificate"] = std::move(certificate);
    return s;
}

bj::object objectionJson(const Objection &objection)
{
    bj::object o;
    o["id"] = objection.id;
    o["status"] = objection.status.shown();
    o["message"] = objection.message;
    o["created_at"] = dateTimeText(objection.createdAt);
    return o;
}

// Builds on summaryJson, placed under "session", and adds the parts that only the detail page
// needs. A result without indicators or oral answers sends empty arrays, while a missing benchmark
// or objection is sent as null.
bj::object resultDetailJson(const Store &store, const User &user, const Result &result)
{
    bj::object d;
    d["session"] = summaryJson(store, user, result);
    bj::array indicators;
    for (const auto &i : result.indicators) {
        bj::object o;
        o["indicator"] = i.indicator;
        o["score"] = i.score;
        o["max_score"] = i.maxScore;
        // The check avoids dividing by zero when an indicator has no maximum score. A score of 7.5
        // out of 10 gives 75.
        o["percentage"] = i.maxScore > 0 ? round1(i.score / i.maxScore * 100.0) : 0.0;
        indicators.push_back(std::move(o));
    }
    d["indicatorScores"] = std::move(indicators);
    bj::array oral;
    for (const auto &a : result.oralAnswers) {
        bj::object o;
        o["id"] = a.id;
        o["question_text"] = a.questionText;
        o["indicator"] = nullable(a.indicator);
        o["score"] = nullable(a.score);
        o["max_score"] = nullable(a.maxScore);
        o["status"] = a.status.shown();
        o["content_feedback"] = a.feedback ? bj::value(a.feedback->shown()) : bj::value(nullptr);
        oral.push_back(std::move(o));
    }
    d["oralAnswers"] = std::move(oral);
    if (result.benchmark) {
        bj::object b;
        b["participants"] = result.benchmark->participants;
        b["percentile"] = nullable(result.benchmark->percentile);
        b["average"] = nullable(result.benchmark->average);
        d["benchmark"] = std::move(b);
    } else {
        d["benchmark"] = nullptr;
    }
    d["objection"] = result.objection ? bj::value(objectionJson(*result.objection)) : bj::value(nullptr);
    return d;
}

std::string verifyUrl(const Store &store, const Certificate &cert)
{
    return store.origin + "/verify/" + cert.number;
}

bj::object certificateJson(const Store &store, const Certificate &cert)
{
    bj::object c;
    c["id"] = cert.id;
    c["certificate_number"] = cert.number;
    c["issued_at"] = dateText(cert.issuedAt);
    c["user_name"] = cert.userName;
    c["position"] = nullable(cert.position);
    c["organization"] = nullable(cert.organization);
    c["grade"] = nullable(cert.grade);
    c["grade_label"] = nullable(gradeLabel(cert.grade));
    c["total_score"] = nullable(cert.totalScore);
    c["percentage"] = nullable(cert.percentage);
    c["contest_title"] = nullable(cert.contestTitle);
    // Only verifiable certificates get a link. The QR member carries the same text, so both are
    // filled or both are null.
    const std::optional<std::string> url =
        cert.verifiable ? std::optional<std::string>(verifyUrl(store, cert)) : std::nullopt;
    c["verify_url"] = nullable(url);
    c["qr"] = nullable(url);
    return c;
}

bj::object notificationJson(const Notification &n)
{
    bj::object o;
    o["id"] = n.id;
    o["type"] = nullable(n.type);
    o["title"] = n.title.shown();
    o["body"] = n.body.shown();
    // Null marks an unread notification, by the same readAt test that User::unreadCount uses for
    // its total.
    o["read_at"] = n.readAt ? bj::value(isoTime(*n.readAt)) : bj::value(nullptr);
    o["created_at"] = dateTimeText(n.createdAt);
    return o;
}

bj::object supportMessageJson(const SupportMessage &m)
{
    bj::object o;
    o["id"] = m.id;
    o["sender_type"] = m.senderType;
    o["sender_name"] = m.senderName;
    o["body"] = m.body;
    o["created_at"] = dateTimeText(m.createdAt);
    return o;
}

} // namespace zv
