// Contests, applications and the test sessions that produce results.
#include "Grading.h"
#include "Http.h"
#include "Server.h"
#include "Views.h"
#include "Language.h"

namespace zv {
namespace {

// Gives null for a missing id as well as for a user without seesContests. Callers answer null with
// one 404, so such a user gets the same reply as for a contest that was not found.
const Contest *visibleContest(Ctx &ctx, std::optional<std::int64_t> id)
{
    if (!id || !ctx.user.seesContests)
        return nullptr;
    return ctx.store.contest(*id);
}

void listContests(Ctx &ctx)
{
    bj::array list;
    // A user who may not see contests gets an empty list with status 200, not an error.
    if (ctx.user.seesContests)
        for (const auto &c : ctx.store.contests)
            list.push_back(contestJson(ctx.user, c));
    bj::object answer;
    answer["contests"] = std::move(list);
    sendJson(ctx.res, 200, answer);
}

// Each refusal returns before anything is stored. The order of the checks decides the reply: a
// second application gets 409 even if the contest has stopped accepting applications in the
// meantime.
void apply(Ctx &ctx)
{
    const Contest *contest = visibleContest(ctx, pathId(ctx.req));
    if (!contest)
        return sendGeneral(ctx.res, 404, say("Tanlov topilmadi.", "Конкурс не найден.", "Contest not found."));
    // Only the presence of a status counts here, not its value; start is the one that asks for
    // "approved".
    if (applicationStatus(ctx.user, contest->id))
        return sendGeneral(ctx.res, 409, say("Siz bu tanlovga allaqachon ariza topshirgansiz.", "Вы уже подали заявку на этот конкурс.", "You have already applied to this contest."));
    if (!contest->acceptsApplications)
        return sendGeneral(ctx.res, 422, say("Bu tanlovga arizalar qabul qilinmaydi.", "Заявки на этот конкурс не принимаются.", "This contest is not accepting applications."));
    if (ctx.user.profileStatus != "approved")
        return sendGeneral(ctx.res, 422, say("Ariza berish uchun profilingiz tasdiqlangan bo'lishi kerak.", "Чтобы подать заявку, ваш профиль должен быть одобрен.", "Your profile must be approved before you can apply."));

    // One value serves both the stored application and the reply, so the two agree. With "pending"
    // the user cannot start the test yet.
    const std::string status = contest->autoApprove ? "approved" : "pending";
    ctx.user.applications[contest->id] = status;
    // The texts go in as functions, because say yields a single language at the moment it runs.
    if (contest->autoApprove)
        ctx.store.notify(ctx.user, "contest",
                         inEveryLanguage([] { return say("Arizangiz tasdiqlandi", "Заявка одобрена", "Application approved"); }),
                         inEveryLanguage([&] {
                             return say("\"" + contest->title + "\" tanlovi uchun arizangiz tasdiqlandi. Test ochiq.",
                                        "Ваша заявка на конкурс «" + contest->title + "» одобрена. Тест открыт.",
                                        "Your application to \"" + contest->title + "\" has been approved. The test is open.");
                         }));
    else
        ctx.store.notify(ctx.user, "contest",
                         inEveryLanguage([] { return say("Arizangiz qabul qilindi", "Заявка принята", "Application received"); }),
                         inEveryLanguage([&] {
                             return say("\"" + contest->title + "\" tanlovi uchun arizangiz ko'rib chiqilmoqda.",
                                        "Ваша заявка на конкурс «" + contest->title + "» на рассмотрении.",
                                        "Your application to \"" + contest->title + "\" is under review.");
                         }));

    bj::object application;
    application["contest_id"] = contest->id;
    application["status"] = status;
    bj::object answer;
    answer["message"] = contest->autoApprove ? say("Ariza yuborildi va tasdiqlandi.", "Заявка отправлена и одобрена.", "Application sent and approved.") : say("Ariza yuborildi.", "Заявка отправлена.", "Application sent.");
    answer["application"] = std::move(application);
    sendJson(ctx.res, 201, answer);
}

// Answers 200 with the session already in progress or 201 with a new one, so repeating the request
// does not create a second open session for the contest.
void start(Ctx &ctx)
{
    const Contest *contest = visibleContest(ctx, pathId(ctx.req));
    if (!contest)
        return sendGeneral(ctx.res, 404, say("Tanlov topilmadi.", "Конкурс не найден.", "Contest not found."));
    // Checked before the application and isRunning, so someone who has finished the test gets 409
    // even after it closes.
    if (completedSessionId(ctx.user, contest->id))
        return sendGeneral(ctx.res, 409, say("Siz bu testni allaqachon topshirgansiz.", "Вы уже прошли этот тест.", "You have already taken this test."));
    // An absent status also differs from "approved", so a user who never applied is refused here
    // too.
    if (applicationStatus(ctx.user, contest->id) != std::optional<std::string>("approved"))
        return sendGeneral(ctx.res, 422, say("Testni faqat tasdiqlangan ariza bilan boshlash mumkin.", "Начать тест можно только с одобренной заявкой.", "You can start the test only once your application is approved."));
    // Tested only when starting or resuming. The /sessions routes go by the session itself, so a
    // test already begun can still be answered and finished after this turns false.
    if (!contest->isRunning)
        return sendGeneral(ctx.res, 422, say("Test hozircha ochiq emas.", "Тест пока не открыт.", "The test is not open yet."));
    if (contest->questions.empty())
        return sendGeneral(ctx.res, 422, say("Test savollari hali tayyorlanmagan.", "Вопросы теста ещё не готовы.", "The test questions are not ready yet."));

    // A test left half-way is continued, not started again.
    for (const auto &s : ctx.user.sessions) {
        if (s.contestId == contest->id && s.status == "in_progress") {
            bj::object answer;
            answer["session"] = testSessionJson(*contest, s);
            return sendJson(ctx.res, 200, answer);
        }
    }
    TestSession session;
    session.id = ctx.store.nextId();
    session.contestId = contest->id;
    session.status = "in_progress";
    session.startedAt = ctx.now;
    // The list gets its own copy; the local one is only used for the reply below.
    ctx.user.sessions.push_back(session);
    bj::object answer;
    answer["session"] = testSessionJson(*contest, session);
    sendJson(ctx.res, 201, answer);
}

// Searches only the current user's sessions, so another user's session id leads to the same 404 as
// an unknown one. The contest may be null although the session was found, which is why callers
// test both. The session pointer leads to the stored object, so changes made through it last.
std::pair<TestSession *, const Contest *> findSession(Ctx &ctx)
{
    const auto id = pathId(ctx.req);
    TestSession *session = id ? ctx.user.session(*id) : nullptr;
    if (!session)
        return {nullptr, nullptr};
    return {session, ctx.store.contest(session->contestId)};
}

// Does not look at the status, so the questions of a completed session can still be read.
void questions(Ctx &ctx)
{
    auto [session, contest] = findSession(ctx);
    if (!session || !contest)
        return sendGeneral(ctx.res, 404, say("Test sessiyasi topilmadi.", "Тест не найден.", "Test not found."));
    bj::array list;
    for (const auto &q : contest->questions)
        list.push_back(questionJson(q));
    bj::object answer;
    answer["session"] = testSessionJson(*contest, *session);
    answer["questions"] = std::move(list);
    sendJson(ctx.res, 200, answer);
}

// Checks go from the session to the body, then the question, then the option. Missing fields are
// reported together, while the later checks stop at the first failure because each needs the one
// before it.
void answerQuestion(Ctx &ctx)
{
    auto [session, contest] = findSession(ctx);
    if (!session || !contest)
        return sendGeneral(ctx.res, 404, say("Test sessiyasi topilmadi.", "Тест не найден.", "Test not found."));
    if (session->status != "in_progress") {
        // Counted before the body is read, so a late request counts even if its content is
        // malformed.
        ++session->lateAnswers;
        return sendGeneral(ctx.res, 409, say("Test yakunlangan, javobni o'zgartirib bo'lmaydi.", "Тест завершён, ответ изменить нельзя.", "The test has ended; the answer cannot be changed."));
    }
    auto body = bodyObject(ctx.req, ctx.res);
    if (!body)
        return;

    FieldErrors errors;
    const bj::value *qv = body->if_contains("question_id");
    const bj::value *ov = body->if_contains("option_id");
    // A field that is present but is not an integer is treated like a missing one.
    const auto questionId = qv ? asInteger(*qv) : std::nullopt;
    const auto optionId = ov ? asInteger(*ov) : std::nullopt;
    if (!questionId)
        errors.add("question_id", say("Savol ko'rsatilmagan.", "Не указан вопрос.", "No question was given."));
    if (!optionId)
        errors.add("option_id", say("Javob varianti tanlanmagan.", "Не выбран вариант ответа.", "No answer option was chosen."));
    if (!errors.empty())
        return errors.send(ctx.res);

    const Question *question = nullptr;
    for (const auto &q : contest->questions)
        if (q.id == *questionId)
            question = &q;
    if (!question) {
        errors.add("question_id", say("Bu savol ushbu testga tegishli emas.", "Этот вопрос не относится к данному тесту.", "This question is not part of this test."));
        return errors.send(ctx.res);
    }
    // gradeSession scores oral questions without looking at the answers, so a saved option would
    // have no effect.
    if (question->oral) {
        errors.add("question_id", say("Og'zaki savolga variant tanlab javob berilmaydi.", "На устный вопрос нельзя ответить выбором варианта.", "An oral question cannot be answered by choosing an option."));
        return errors.send(ctx.res);
    }
    // Compared with the options of this question only, so an option id that belongs to another
    // question is refused.
    bool known = false;
    for (const auto &o : question->options)
        known = known || o.id == *optionId;
    if (!known) {
        errors.add("option_id", say("Bunday javob varianti yo'q.", "Такого варианта ответа нет.", "There is no such answer option."));
        return errors.send(ctx.res);
    }
    // Choosing again overwrites the earlier choice, and gradeSession reads only this map. The log
    // keeps each accepted choice in order: option 5 and then 7 for question 3 leaves answers[3] at
    // 7 and two log entries.
    session->answers[*questionId] = *optionId;
    session->answerLog.emplace_back(*questionId, *optionId);

    // The reply repeats the saved ids and does not tell whether the choice was correct.
    bj::object saved;
    saved["question_id"] = *questionId;
    saved["option_id"] = *optionId;
    bj::object answer;
    answer["message"] = say("Javob saqlandi.", "Ответ сохранён.", "Answer saved.");
    answer["answer"] = std::move(saved);
    sendJson(ctx.res, 200, answer);
}

void finish(Ctx &ctx)
{
    auto [session, contest] = findSession(ctx);
    if (!session || !contest)
        return sendGeneral(ctx.res, 404, say("Test sessiyasi topilmadi.", "Тест не найден.", "Test not found."));
    if (session->status != "in_progress")
        return sendGeneral(ctx.res, 409, say("Test allaqachon yakunlangan.", "Тест уже завершён.", "The test has already ended."));

    // Set before grading, so a repeated request gets 409 and no second result, and the session in
    // the reply already shows as completed.
    session->status = "completed";
    Result result = gradeSession(*contest, *session, ctx.now);
    // Kept aside because result is moved from in the next line; from then on the stored result is
    // looked up by this id.
    const std::int64_t resultId = result.id;
    // Goes to the front, which keeps the newest result first.
    ctx.user.results.insert(ctx.user.results.begin(), std::move(result));
    publishResult(ctx.store, ctx.user, *ctx.user.result(resultId));

    bj::object answer;
    answer["session"] = testSessionJson(*contest, *session);
    answer["result"] = summaryJson(ctx.store, ctx.user, *ctx.user.result(resultId));
    sendJson(ctx.res, 200, answer);
}

} // namespace

// The /contests paths carry a contest id, the /sessions paths the session id that start returned.
// \d+ sets no limit on the number of digits, so the handlers still check whether pathId gave a
// value.
void registerContestRoutes(Routes &routes)
{
    routes.add(Method::Get, "/contests", listContests);
    routes.add(Method::Post, R"(/contests/(\d+)/apply)", apply);
    routes.add(Method::Post, R"(/contests/(\d+)/start)", start);
    routes.add(Method::Get, R"(/sessions/(\d+))", questions);
    routes.add(Method::Post, R"(/sessions/(\d+)/answer)", answerQuestion);
    routes.add(Method::Post, R"(/sessions/(\d+)/finish)", finish);
}

} // namespace zv
