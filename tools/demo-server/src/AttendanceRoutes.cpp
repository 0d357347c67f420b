// Attendance overview, check-in and check-out.
#include "Http.h"
#include "Server.h"
#include "Views.h"
#include "Language.h"

namespace zv {
namespace {

// Minutes after local midnight, so 540. The "09:00" in the overview settings and in the late
// notice is separate text and must be changed along with it.
constexpr int kWorkStart = 9 * 60;

// Counts the days of the current local month by status. A day whose status is none of the five
// names still adds to total_days and worked_hours, so the five counts can come to less than the
// total.
bj::object monthStats(const Store &store, const User &user)
{
    const CivilDate today = civilFromDays(localDay(store.clock.now()));
    std::int64_t counts[5] = {0, 0, 0, 0, 0};
    // Runs parallel to counts: the same index links a status, its counter and its key in the
    // answer.
    const char *names[5] = {"present", "late", "absent", "half_day", "excused"};
    std::int64_t total = 0;
    double hours = 0;
    for (const auto &day : user.attendance) {
        const CivilDate d = civilFromDays(day.day);
        // The year is compared too, or the same month of an earlier year would be counted in.
        if (d.year != today.year || d.month != today.month)
            continue;
        for (int i = 0; i < 5; ++i)
            if (day.status == names[i])
                ++counts[i];
        ++total;
        // A day for which workedHours has no value adds zero hours but still counts as a day.
        hours += workedHours(day).value_or(0);
    }
    bj::object stats;
    for (int i = 0; i < 5; ++i)
        stats[names[i]] = counts[i];
    stats["total_days"] = total;
    // Rounding waits for the full sum, so small errors from single days do not add up.
    stats["worked_hours"] = round1(hours);
    return stats;
}

// Blocks only users who must use a face check and have not registered one; everybody else passes.
bool faceBlocked(const User &user) { return user.requireFace && !user.faceRegisteredAt; }

void overview(Ctx &ctx)
{
    bj::array history;
    for (const auto &day : ctx.user.attendance)
        history.push_back(dayJson(day));

    bj::object settings;
    settings["work_start_time"] = "09:00";
    settings["work_end_time"] = "18:00";
    settings["require_location"] = false;
    settings["require_face_verification"] = ctx.user.requireFace;

    bj::object face;
    face["registered"] = ctx.user.faceRegisteredAt.has_value();
    // Without a registered face the "registered_at" key is left out, not sent as null.
    if (ctx.user.faceRegisteredAt)
        face["registered_at"] = isoTime(*ctx.user.faceRegisteredAt);

    bj::object answer;
    answer["today"] = todayJson(ctx.store, ctx.user);
    answer["history"] = std::move(history);
    answer["month_stats"] = monthStats(ctx.store, ctx.user);
    answer["settings"] = std::move(settings);
    answer["face_id"] = std::move(face);
    sendJson(ctx.res, 200, answer);
}

// Reads the day afresh through todayJson, so callers must finish their changes to the attendance
// list first.
void answerToday(Ctx &ctx, const std::string &message)
{
    bj::object answer;
    answer["message"] = message;
    answer["today"] = todayJson(ctx.store, ctx.user);
    sendJson(ctx.res, 200, answer);
}

// The face rule is tested before the duplicate check, so a blocked user gets 422 even after
// checking in that day. Neither refusal changes any data.
void checkIn(Ctx &ctx)
{
    if (faceBlocked(ctx.user))
        return sendGeneral(ctx.res, 422, say("Davomatni belgilash uchun avval Face ID ni sozlang.", "Чтобы отмечать посещаемость, сначала настройте Face ID.", "Set up Face ID before you check in or out."));
    const std::int64_t today = localDay(ctx.now);
    if (AttendanceDay *day = ctx.user.today(today); day && day->checkIn)
        return sendGeneral(ctx.res, 409, say("Bugun ishga kelganingiz allaqachon belgilangan (" + clockTime(*day->checkIn) + ").",
                                             "Приход сегодня уже отмечен (" + clockTime(*day->checkIn) + ").",
                                             "You have already checked in today (" + clockTime(*day->checkIn) + ")."));

    AttendanceDay day;
    day.id = ctx.store.nextId();
    day.day = today;
    day.checkIn = ctx.now;
    // The comparison is strict and in whole minutes: minute 540 is still "present", minute 541 is
    // "late".
    day.status = localMinuteOfDay(ctx.now) > kWorkStart ? "late" : "present";
    day.faceVerified = ctx.user.requireFace;
    // New days go to the front, and overview sends the list in this stored order. The list takes a
    // copy, so day can still be read below.
    ctx.user.attendance.insert(ctx.user.attendance.begin(), day);

    // The notice texts are passed as lambdas, so say runs when inEveryLanguage calls them and not
    // at this point.
    if (day.status == "late")
        ctx.store.notify(ctx.user, "attendance",
                         inEveryLanguage([] { return say("Kechikish qayd etildi", "Зафиксировано опоздание", "Late arrival recorded"); }),
                         inEveryLanguage([&] {
                             const std::string at = clockTime(ctx.now);
                             return say("Ishga " + at + " da keldingiz. Ish kuni 09:00 da boshlanadi.",
                                        "Вы пришли в " + at + ". Рабочий день начинается в 09:00.",
                                        "You arrived at " + at + ". The working day starts at 09:00.");
                         }));
    answerToday(ctx, say("Ish boshlandi. Xayrli kun!", "Приход отмечен. Хорошего дня!", "You have checked in. Have a good day!"));
}

// Completes the entry made by checkIn, changing it in place through the pointer. No check-in today
// gives 422, and a second check-out gives 409, leaving the first time as it was.
void checkOut(Ctx &ctx)
{
    if (faceBlocked(ctx.user))
        return sendGeneral(ctx.res, 422, say("Davomatni belgilash uchun avval Face ID ni sozlang.", "Чтобы отмечать посещаемость, сначала настройте Face ID.", "Set up Face ID before you check in or out."));
    AttendanceDay *day = ctx.user.today(localDay(ctx.now));
    if (!day || !day->checkIn)
        return sendGeneral(ctx.res, 422, say("Avval ishga kelganingizni belgilang.", "Сначала отметьте приход.", "Check in first."));
    if (day->checkOut)
        return sendGeneral(ctx.res, 409, say("Bugun ishdan ketish allaqachon belgilangan (" + clockTime(*day->checkOut) + ").",
                                             "Уход сегодня уже отмечен (" + clockTime(*day->checkOut) + ").",
                                             "You have already checked out today (" + clockTime(*day->checkOut) + ")."));
    day->checkOut = ctx.now;
    // Must follow the line that sets checkOut, so that the hours take in the departure. Under 4.0
    // hours the status is overwritten, so a "late" day of 3.9 hours becomes "half_day"; at exactly
    // 4.0 it stays "late".
    if (workedHours(*day).value_or(0) < 4.0)
        day->status = "half_day";
    answerToday(ctx, say("Ish kuni yakunlandi. Rahmat!", "Уход отмечен. Спасибо!", "You have checked out. Thank you!"));
}

} // namespace

// Both check routes are POST because they change the attendance list; the GET route only reads it.
void registerAttendanceRoutes(Routes &routes)
{
    routes.add(Method::Get, "/attendance", overview);
    routes.add(Method::Post, "/attendance/check-in", checkIn);
    routes.add(Method::Post, "/attendance/check-out", checkOut);
}

} // namespace zv
