/*
 * Fills a Store from the JSON seed, turning relative times into instants counted from a single
 * reading of the clock. loadStore reads references and contests first, then merges each account's
 * dataset with its overrides and passes the result to loadUserData, which builds the profile,
 * attendance, results, certificates and messages. That order matters, because certificates look up
 * organizations in the store and names in the profile. Small readers such as moment, daysAgo and
 * maybeLabel separate an absent member from a malformed one: the first gives an empty value, the
 * second throws SeedError.
 */
#include "SeedLoader.h"

#include "Profile.h"
#include "Views.h"

#include <algorithm>

namespace zv {
namespace {

// Gives minutes since midnight: "09:05" becomes 9 * 60 + 5 = 545. The shape check demands two
// digits' room on each side, so "9:05" is refused; text that is no number makes std::stoi throw
// instead.
int parseClock(const std::string &text)
{
    if (text.size() != 5 || text[2] != ':')
        throw SeedError("time \"" + text + "\" must look like 09:05");
    return std::stoi(text.substr(0, 2)) * 60 + std::stoi(text.substr(3, 2));
}

// {"days_ago": n, "time": "HH:MM"} or {"minutes_ago": n}.
std::int64_t moment(const bj::object &obj, std::int64_t now)
{
    // minutes_ago wins when both forms are present, and days_ago and time are then not read.
    // Otherwise days_ago is required and counts local calendar days, not spans of 24 hours: 2 with
    // "14:30" means minute 870 of the day before yesterday.
    if (auto minutes = maybeInt(obj, "minutes_ago"))
        return now - *minutes * 60;
    const std::int64_t day = localDay(now) - reqInt(obj, "days_ago");
    return epochAt(day, parseClock(optString(obj, "time", "09:00")));
}

// Absent and null both mean "no time"; any other value that is not an object is an error.
std::optional<std::int64_t> optionalMoment(const bj::object &obj, std::string_view key, std::int64_t now)
{
    const bj::value *v = obj.if_contains(key);
    if (!v || v->is_null())
        return std::nullopt;
    if (!v->is_object())
        throw SeedError("seed member \"" + std::string(key) + "\" must be an object or null");
    return moment(v->get_object(), now);
}

// Used where the seed gives a day without a time: the moment is placed at 10:00 on that day, so 0
// means today at 10:00 even if that is still ahead of now.
std::optional<std::int64_t> daysAgo(const bj::object &obj, std::string_view key, std::int64_t now)
{
    auto n = maybeInt(obj, key);
    if (!n)
        return std::nullopt;
    return epochAt(localDay(now) - *n, 10 * 60);
}

// A display label: one text for every language, or its three forms.
std::optional<Label> maybeLabel(const bj::object &obj, std::string_view key)
{
    const bj::value *v = obj.if_contains(key);
    if (!v || v->is_null())
        return std::nullopt;
    // A label that is present but unreadable throws rather than counting as missing, so a mistake
    // in the seed does not silently drop a text.
    auto label = readLabel(*v);
    if (!label)
        throw SeedError("seed member \"" + std::string(key) + "\" must be a text or {\"uz\", \"ru\", \"en\"}");
    return label;
}

Label reqLabel(const bj::object &obj, std::string_view key)
{
    auto label = maybeLabel(obj, key);
    if (!label)
        throw SeedError("seed member \"" + std::string(key) + "\" is missing");
    return *label;
}

// Flattens the nested regions, districts and quarters into three lists. The third value of each
// entry is the id of its parent: the region for a district, the district for a quarter, and 0 for
// organizations and regions, which have none.
void loadReferences(Store &store, const bj::object &seed)
{
    for (const auto &v : reqArray(seed, "organizations")) {
        const auto &o = v.as_object();
        store.organizations.push_back({reqInt(o, "id"), reqString(o, "name"), 0});
    }
    for (const auto &rv : reqArray(seed, "regions")) {
        const auto &r = rv.as_object();
        const std::int64_t regionId = reqInt(r, "id");
        store.regions.push_back({regionId, reqString(r, "name"), 0});
        for (const auto &dv : reqArray(r, "districts")) {
            const auto &d = dv.as_object();
            const std::int64_t districtId = reqInt(d, "id");
            store.districts.push_back({districtId, reqString(d, "name"), regionId});
            for (const auto &qv : reqArray(d, "quarters")) {
                const auto &q = qv.as_object();
                store.quarters.push_back({reqInt(q, "id"), reqString(q, "name"), districtId});
            }
        }
    }
}

// A type other than "oral" is treated as a choice question and must have options. Oral questions
// skip the options altogether, even if the seed lists some.
Question loadQuestion(const bj::object &q)
{
    Question question;
    question.id = reqInt(q, "id");
    question.text = reqString(q, "text");
    question.oral = optString(q, "type", "single") == "oral";
    question.indicator = optString(q, "indicator");
    if (!question.oral) {
        for (const auto &ov : reqArray(q, "options")) {
            const auto &o = ov.as_object();
            question.options.push_back({reqInt(o, "id"), reqString(o, "text")});
            // The id is kept, not the position. If several options are marked correct, the last
            // one wins.
            if (optBool(o, "correct", false))
                question.correctOption = question.options.back().id;
        }
        // 0 stands for "no correct option", so a correct option cannot itself have the id 0.
        if (question.options.empty() || question.correctOption == 0)
            throw SeedError("question " + std::to_string(question.id) + " needs options and a correct one");
    }
    return question;
}

void loadContests(Store &store, const bj::object &seed, std::int64_t now)
{
    for (const auto &cv : reqArray(seed, "contests")) {
        const auto &c = cv.as_object();
        Contest contest;
        contest.id = reqInt(c, "id");
        contest.title = reqString(c, "title");
        contest.description = maybeString(c, "description");
        contest.status = reqString(c, "status");
        contest.statusLabel = reqLabel(c, "status_label");
        contest.startAt = optionalMoment(c, "start", now);
        contest.endAt = optionalMoment(c, "end", now);
        contest.secondsPerQuestion = optInt(c, "seconds_per_question", 60);
        contest.acceptsApplications = optBool(c, "accepts_applications", false);
        contest.isRunning = optBool(c, "is_running", false);
        contest.autoApprove = optBool(c, "auto_approve", false);
        // Questions and cohort are optional; a value that is not an array is passed over without
        // an error.
        if (const auto *qs = c.if_contains("questions"); qs && qs->is_array())
            for (const auto &qv : qs->get_array())
                contest.questions.push_back(loadQuestion(qv.as_object()));
        if (const auto *cohort = c.if_contains("cohort"); cohort && cohort->is_array())
            for (const auto &s : cohort->get_array())
                contest.cohort.push_back(s.to_number<double>());
        // Has to follow the loop above, since the number of loaded questions is the fallback. With
        // question_count set to 30 and no questions listed, the contest still shows 30.
        contest.questionCount =
            optInt(c, "question_count", static_cast<std::int64_t>(contest.questions.size()));
        store.contests.push_back(std::move(contest));
    }
}

// Empty when the profile has no organization_id or when the id is not among the loaded
// organizations, so loadReferences must have run before.
std::optional<std::string> orgName(const Store &store, const User &user)
{
    if (auto id = user.profileInt("organization_id"))
        if (const auto *org = store.organization(*id))
            return org->name;
    return std::nullopt;
}

// The history entries carry no dates; their position in the array decides the day, so inserting
// one moves all later entries further back.
void loadAttendance(User &user, const bj::object &a, std::int64_t now)
{
    user.requireFace = optBool(a, "require_face_verification", false);
    user.faceRegisteredAt = daysAgo(a, "face_registered_days_ago", now);

    // Working days (Monday to Friday) before today, newest first.
    std::int64_t day = localDay(now);
    // Numbers the entries from 1 for the id below.
    std::int64_t n = 0;
    for (const auto &ev : reqArray(a, "history")) {
        const auto &e = ev.as_object();
        // Steps back at least one day, then on past Sunday (0) and Saturday (6). If today is
        // Monday, the first entry lands on Friday.
        do {
            --day;
        } while (weekdayFromDays(day) == 0 || weekdayFromDays(day) == 6);
        AttendanceDay d;
        // User 7's third entry gets 700003. Ids of different users stay apart as long as a history
        // has fewer than 100000 entries.
        d.id = user.id * 100000 + (++n);
        d.day = day;
        d.status = reqString(e, "status");
        if (auto in = maybeString(e, "in"))
            d.checkIn = epochAt(day, parseClock(*in));
        if (auto out = maybeString(e, "out"))
            d.checkOut = epochAt(day, parseClock(*out));
        // Depends on requireFace, read at the top of the function, and on the check-in just
        // parsed; a day without a check-in is never marked as verified.
        d.faceVerified = user.requireFace && d.checkIn.has_value();
        user.attendance.push_back(d);
    }
}

// Scores and counts that the seed leaves out stay empty rather than becoming 0, so "not known"
// remains distinct from a real zero. The indicator scores are the exception and fall back to 0.
Result loadResult(const bj::object &r, std::int64_t now)
{
    Result result;
    result.id = reqInt(r, "id");
    result.contestId = reqInt(r, "contest_id");
    result.finishedAt = moment(reqObject(r, "finished"), now);
    result.percentage = maybeNumber(r, "percentage");
    result.totalScore = maybeNumber(r, "total_score");
    result.grade = maybeString(r, "grade");
    result.answersCount = maybeInt(r, "answers_count");
    result.correctAnswersCount = maybeInt(r, "correct_answers_count");
    result.interviewScore = maybeNumber(r, "interview_score");
    result.cameraViolations = optInt(r, "camera_violations", 0);
    for (const auto &iv : reqArray(r, "indicators")) {
        const auto &i = iv.as_object();
        result.indicators.push_back({reqString(i, "indicator"), maybeNumber(i, "score").value_or(0),
                                     maybeNumber(i, "max_score").value_or(0)});
    }
    // Oral answers have no ids in the seed, so they are derived from the result: result 12 numbers
    // its answers 121, 122 and so on. Up to ten answers fit before the range of result 13 begins
    // at 131.
    std::int64_t oralId = result.id * 10;
    for (const auto &ov : reqArray(r, "oral_answers")) {
        const auto &o = ov.as_object();
        OralAnswer a;
        a.id = ++oralId;
        a.questionText = reqString(o, "question_text");
        a.indicator = maybeString(o, "indicator");
        a.score = maybeNumber(o, "score");
        a.maxScore = maybeInt(o, "max_score");
        // An answer without a status counts as already assessed.
        a.status = maybeLabel(o, "status").value_or(assessedLabel());
        a.feedback = maybeLabel(o, "content_feedback");
        result.oralAnswers.push_back(std::move(a));
    }
    if (const auto *b = r.if_contains("benchmark"); b && b->is_object()) {
        const auto &bo = b->get_object();
        result.benchmark = Benchmark{reqInt(bo, "participants"), maybeInt(bo, "percentile"),
                                     maybeNumber(bo, "average")};
    }
    // A seeded objection takes the id of its result. Its presence also makes the objection route
    // answer 409 for this result.
    if (const auto *o = r.if_contains("objection"); o && o->is_object()) {
        const auto &oo = o->get_object();
        result.objection = Objection{result.id, reqLabel(oo, "status"), reqString(oo, "message"),
                                     *daysAgo(oo, "days_ago", now)};
    }
    return result;
}

// A seed date {"date": "1990-03-05"} as a display text in every language.
std::optional<bj::value> seedDate(const bj::value &value)
{
    // Only an object whose single member is "date" counts as a date; anything else gives an empty
    // result, which tells loadRecord to keep the value as it is. Once the shape matches, an
    // unreadable date is an error.
    if (!value.is_object() || value.get_object().size() != 1 || !value.get_object().contains("date"))
        return std::nullopt;
    const bj::value &iso = value.get_object().at("date");
    const auto at = iso.is_string() ? parseIsoTime(iso.get_string()) : std::nullopt;
    if (!at)
        throw SeedError("record date must be {\"date\": \"YYYY-MM-DD\"}");
    // Moves a plain date from the edge of the day to its middle, so that a time-zone shift of less
    // than twelve hours leaves the same date.
    const std::int64_t noon = *at + 12 * 3600;
    return bj::value(labelJson(inEveryLanguage([noon] { return dateText(noon); })));
}

// An empty time becomes JSON null, so the key stays in the answer.
bj::value momentLabel(std::optional<std::int64_t> at, bool withTime)
{
    if (!at)
        return nullptr;
    return labelJson(inEveryLanguage([&] { return withTime ? dateTimeText(*at) : dateText(*at); }));
}

// Kept with its texts in every language; recordJson() picks one per request.
bj::value loadRecord(const bj::object &data, std::int64_t now)
{
    const bj::value *v = data.if_contains("record");
    if (!v || !v->is_object())
        return nullptr;
    bj::object record;
    for (const auto &kv : v->get_object()) {
        // This member changes its name as well as its form: the day count goes in and a date text
        // without a time comes out as updated_at. It is tested first so that the raw number is not
        // copied by the last branch.
        if (kv.key() == "updated_days_ago")
            record["updated_at"] = momentLabel(daysAgo(v->get_object(), "updated_days_ago", now), false);
        else if (auto date = seedDate(kv.value()))
            record[kv.key()] = *date;
        else
            record[kv.key()] = kv.value();
    }
    return record;
}

// Gives null when the account has no pending change. A change not yet reviewed simply omits
// reviewed_days_ago and gets a null reviewed_at.
bj::value loadPendingChange(const bj::object &data, std::int64_t now)
{
    const bj::value *v = data.if_contains("pending_change");
    if (!v || !v->is_object())
        return nullptr;
    const auto &p = v->get_object();
    bj::object change;
    change["id"] = reqInt(p, "id");
    change["status"] = reqString(p, "status");
    change["changes"] = labelJson(reqLabel(p, "changes"));
    change["rejection_reason"] = nullable(maybeString(p, "rejection_reason"));
    change["comment"] = nullable(maybeString(p, "comment"));
    change["created_at"] = momentLabel(daysAgo(p, "created_days_ago", now), true);
    change["reviewed_at"] = momentLabel(daysAgo(p, "reviewed_days_ago", now), true);
    return change;
}

// Expects the store to hold the references already and data to have its overrides applied. The
// profile is read first because user.name(), profileText() and orgName() draw on it further down.
void loadUserData(Store &store, User &user, const bj::object &data, std::int64_t now)
{
    user.profile = cleanProfile(reqObject(data, "profile"));
    user.profileStatus = reqString(data, "profile_status");
    user.rejectionReason = maybeString(data, "profile_rejection_reason");
    user.rank = maybeInt(data, "rank");
    user.seesContests = optBool(data, "sees_contests", true);
    user.record = loadRecord(data, now);
    user.pendingChange = loadPendingChange(data, now);
    for (const auto &f : reqArray(data, "editable_fields"))
        user.editableFields.emplace_back(f.as_string());
    for (const auto &p : reqArray(data, "practice_activity"))
        user.practiceActivity.push_back(p.to_number<std::int64_t>());

    loadAttendance(user, reqObject(data, "attendance"), now);

    for (const auto &av : reqArray(data, "applications")) {
        const auto &a = av.as_object();
        // Keyed by contest, so a second application to the same contest replaces the status of the
        // first.
        user.applications[reqInt(a, "contest_id")] = reqString(a, "status");
    }
    for (const auto &rv : reqArray(data, "results")) {
        user.results.push_back(loadResult(rv.as_object(), now));
        // Seeded ids are reported to the store so that ids drawn later from nextId() do not repeat
        // them.
        store.reserveIds(user.results.back().id);
    }
    // Newest first, whatever the order in the seed. The sort is not stable, so results with the
    // same finish time come in no fixed order.
    std::sort(user.results.begin(), user.results.end(),
              [](const Result &a, const Result &b) { return a.finishedAt > b.finishedAt; });

    for (const auto &cv : reqArray(data, "certificates")) {
        const auto &c = cv.as_object();
        Certificate cert;
        cert.id = reqInt(c, "id");
        cert.number = reqString(c, "number");
        cert.issuedAt = *daysAgo(c, "issued_days_ago", now);
        // Name, position and organization are copied as texts, so the certificate keeps them if
        // the profile changes later.
        cert.userName = user.name();
        cert.position = user.profileText("position");
        cert.organization = orgName(store, user);
        cert.grade = maybeString(c, "grade");
        cert.percentage = maybeNumber(c, "percentage");
        cert.totalScore = maybeNumber(c, "total_score");
        cert.contestTitle = maybeString(c, "contest_title");
        cert.verifiable = optBool(c, "verifiable", false);
        cert.resultId = maybeInt(c, "result_id");
        store.reserveIds(cert.id);
        user.certificates.push_back(std::move(cert));
    }

    for (const auto &nv : reqArray(data, "notifications")) {
        const auto &n = nv.as_object();
        Notification note;
        // Ids are drawn in seed order, before the sort below rearranges the list by time.
        note.id = store.newNotificationId(user);
        note.type = maybeString(n, "type");
        note.title = reqLabel(n, "title");
        note.body = reqLabel(n, "body");
        note.createdAt = now - reqInt(n, "minutes_ago") * 60;
        if (optBool(n, "read", false))
            note.readAt = note.createdAt + 600;
        user.notifications.push_back(std::move(note));
    }
    // Newest first; a stable sort keeps the seed order for notifications created in the same
    // minute.
    std::stable_sort(user.notifications.begin(), user.notifications.end(),
                     [](const Notification &a, const Notification &b) { return a.createdAt > b.createdAt; });

    const auto &support = reqObject(data, "support");
    user.supportConversationId = reqInt(support, "conversation_id");
    // Message ids start again at 1 for each user. The messages are not sorted, so the seed must
    // list them in the order they should be kept.
    std::int64_t messageId = 0;
    for (const auto &mv : reqArray(support, "messages")) {
        const auto &m = mv.as_object();
        SupportMessage msg;
        msg.id = ++messageId;
        msg.senderType = reqString(m, "sender_type");
        // The user's own messages take the name from the profile and need no sender_name; for
        // other sender types it is required.
        msg.senderName = msg.senderType == "user" ? user.name() : reqString(m, "sender_name");
        msg.body = reqString(m, "body");
        msg.createdAt = now - reqInt(m, "minutes_ago") * 60;
        user.support.push_back(std::move(msg));
    }

    for (const auto &dv : reqArray(data, "devices")) {
        const auto &d = dv.as_object();
        DeviceSession device;
        // Drawn from the shared counter, which is why loadStore reserves its range before reading
        // accounts.
        device.id = store.nextId();
        device.deviceName = reqString(d, "device_name");
        device.lastUsedAt = now - reqInt(d, "minutes_ago") * 60;
        user.devices.push_back(std::move(device));
    }
}

} // namespace

std::unique_ptr<Store> loadStore(std::string_view seedJson, const Clock &clock)
{
    std::string error;
    auto parsed = parseObject(seedJson, &error);
    if (!parsed)
        throw SeedError("seed is not a JSON object: " + error);
    const bj::object &seed = *parsed;

    auto store = std::make_unique<Store>();
    store->clock = clock;
    // Read once and passed to every loader, so a load that runs across midnight still places all
    // dates against the same day.
    const std::int64_t now = clock.now();

    loadReferences(*store, seed);
    loadContests(*store, seed, now);
    // Must come before the accounts, because their devices take ids from nextId() while loading.
    store->reserveIds(10000);

    const auto &datasets = reqObject(seed, "datasets");
    for (const auto &av : reqArray(seed, "accounts")) {
        const auto &a = av.as_object();
        auto user = std::make_unique<User>();
        user->id = reqInt(a, "id");
        user->login = reqString(a, "login");
        user->password = hashPassword(reqString(a, "password"));
        user->passwordChangeRequired = optBool(a, "password_change_required", false);
        user->avatarUrl = maybeString(a, "avatar_url");

        // A copy, since several accounts may name the same dataset and the overrides of one must
        // not reach the others.
        bj::object data = reqObject(datasets, reqString(a, "dataset"));
        // Overrides replace whole top-level members and do not merge into them: an override of
        // "attendance" has to carry the full object, history included.
        if (const auto *overrides = a.if_contains("overrides"); overrides && overrides->is_object())
            for (const auto &kv : overrides->get_object())
                data[kv.key()] = kv.value();
        // Both handlers add the login, so a seed error points to its account. The second one
        // catches what the JSON library and std::stoi throw on a wrong type or number.
        try {
            loadUserData(*store, *user, data, now);
        } catch (const SeedError &e) {
            throw SeedError("account \"" + user->login + "\": " + e.what());
        } catch (const std::exception &e) {
            throw SeedError("account \"" + user->login + "\": malformed data (" + e.what() + ")");
        }
        store->users.push_back(std::move(user));
    }

    // Comes after the accounts because the login is looked up among the users already loaded.
    // Without a "oneid" object, the code and user id keep their defaults.
    if (const auto *oneid = seed.if_contains("oneid"); oneid && oneid->is_object()) {
        store->oneIdCode = reqString(oneid->get_object(), "code");
        const User *u = store->userByLogin(reqString(oneid->get_object(), "login"));
        if (!u)
            throw SeedError("oneid.login names no account");
        store->oneIdUserId = u->id;
    }
    return store;
}

} // namespace zv
