// Contests, applications and the test sessions that produce results.
#include "Grading.h"
#include "Http.h"
#include "Server.h"
#include "Views.h"

namespace zv {
namespace {

const Contest *visibleContest(Ctx &ctx, std::optional<std::int64_t> id)
{
    if (!id || !ctx.user.seesContests)
        return nullptr;
    return ctx.store.contest(*id);
}

void listContests(Ctx &ctx)
{
    bj::array list;
    if (ctx.user.seesContests)
        for (const auto &c : ctx.store.contests)
            list.push_back(contestJson(ctx.user, c));
    bj::object answer;
    answer["contests"] = std::move(list);
    sendJson(ctx.res, 200, answer);
}

void apply(Ctx &ctx)
{
    const Contest *contest = visibleContest(ctx, pathId(ctx.req));
    if (!contest)
        return sendGeneral(ctx.res, 404, "Tanlov topilmadi.");
    if (applicationStatus(ctx.user, contest->id))
        return sendGeneral(ctx.res, 409, "Siz bu tanlovga allaqachon ariza topshirgansiz.");
    if (!contest->acceptsApplications)
        return sendGeneral(ctx.res, 422, "Bu tanlovga arizalar qabul qilinmaydi.");
    if (ctx.user.profileStatus != "approved")
        return sendGeneral(ctx.res, 422, "Ariza berish uchun profilingiz tasdiqlangan bo'lishi kerak.");

    const std::string status = contest->autoApprove ? "approved" : "pending";
    ctx.user.applications[contest->id] = status;
    if (contest->autoApprove)
        ctx.store.notify(ctx.user, "contest", "Arizangiz tasdiqlandi",
                         "\"" + contest->title + "\" tanlovi uchun arizangiz tasdiqlandi. Test ochiq.");
    else
        ctx.store.notify(ctx.user, "contest", "Arizangiz qabul qilindi",
                         "\"" + contest->title + "\" tanlovi uchun arizangiz ko'rib chiqilmoqda.");

    bj::object application;
    application["contest_id"] = contest->id;
    application["status"] = status;
    bj::object answer;
    answer["message"] = contest->autoApprove ? "Ariza yuborildi va tasdiqlandi." : "Ariza yuborildi.";
    answer["application"] = std::move(application);
    sendJson(ctx.res, 201, answer);
}

void start(Ctx &ctx)
{
    const Contest *contest = visibleContest(ctx, pathId(ctx.req));
    if (!contest)
        return sendGeneral(ctx.res, 404, "Tanlov topilmadi.");
    if (completedSessionId(ctx.user, contest->id))
        return sendGeneral(ctx.res, 409, "Siz bu testni allaqachon topshirgansiz.");
    if (applicationStatus(ctx.user, contest->id) != std::optional<std::string>("approved"))
        return sendGeneral(ctx.res, 422, "Testni faqat tasdiqlangan ariza bilan boshlash mumkin.");
    if (!contest->isRunning)
        return sendGeneral(ctx.res, 422, "Test hozircha ochiq emas.");
    if (contest->questions.empty())
        return sendGeneral(ctx.res, 422, "Test savollari hali tayyorlanmagan.");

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
    ctx.user.sessions.push_back(session);
    bj::object answer;
    answer["session"] = testSessionJson(*contest, session);
    sendJson(ctx.res, 201, answer);
}

std::pair<TestSession *, const Contest *> findSession(Ctx &ctx)
{
    const auto id = pathId(ctx.req);
    TestSession *session = id ? ctx.user.session(*id) : nullptr;
    if (!session)
        return {nullptr, nullptr};
    return {session, ctx.store.contest(session->contestId)};
}

void questions(Ctx &ctx)
{
    auto [session, contest] = findSession(ctx);
    if (!session || !contest)
        return sendGeneral(ctx.res, 404, "Test sessiyasi topilmadi.");
    bj::array list;
    for (const auto &q : contest->questions)
        list.push_back(questionJson(q));
    bj::object answer;
    answer["session"] = testSessionJson(*contest, *session);
    answer["questions"] = std::move(list);
    sendJson(ctx.res, 200, answer);
}

void answerQuestion(Ctx &ctx)
{
    auto [session, contest] = findSession(ctx);
    if (!session || !contest)
        return sendGeneral(ctx.res, 404, "Test sessiyasi topilmadi.");
    if (session->status != "in_progress") {
        ++session->lateAnswers;
        return sendGeneral(ctx.res, 409, "Test yakunlangan, javobni o'zgartirib bo'lmaydi.");
    }
    auto body = bodyObject(ctx.req, ctx.res);
    if (!body)
        return;

    FieldErrors errors;
    const bj::value *qv = body->if_contains("question_id");
    const bj::value *ov = body->if_contains("option_id");
    const auto questionId = qv ? asInteger(*qv) : std::nullopt;
    const auto optionId = ov ? asInteger(*ov) : std::nullopt;
    if (!questionId)
        errors.add("question_id", "Savol ko'rsatilmagan.");
    if (!optionId)
        errors.add("option_id", "Javob varianti tanlanmagan.");
    if (!errors.empty())
        return errors.send(ctx.res);

    const Question *question = nullptr;
    for (const auto &q : contest->questions)
        if (q.id == *questionId)
            question = &q;
    if (!question) {
        errors.add("question_id", "Bu savol ushbu testga tegishli emas.");
        return errors.send(ctx.res);
    }
    if (question->oral) {
        errors.add("question_id", "Og'zaki savolga variant tanlab javob berilmaydi.");
        return errors.send(ctx.res);
    }
    bool known = false;
    for (const auto &o : question->options)
        known = known || o.id == *optionId;
    if (!known) {
        errors.add("option_id", "Bunday javob varianti yo'q.");
        return errors.send(ctx.res);
    }
    session->answers[*questionId] = *optionId;
    session->answerLog.emplace_back(*questionId, *optionId);

    bj::object saved;
    saved["question_id"] = *questionId;
    saved["option_id"] = *optionId;
    bj::object answer;
    answer["message"] = "Javob saqlandi.";
    answer["answer"] = std::move(saved);
    sendJson(ctx.res, 200, answer);
}

void finish(Ctx &ctx)
{
    auto [session, contest] = findSession(ctx);
    if (!session || !contest)
        return sendGeneral(ctx.res, 404, "Test sessiyasi topilmadi.");
    if (session->status != "in_progress")
        return sendGeneral(ctx.res, 409, "Test allaqachon yakunlangan.");

    session->status = "completed";
    Result result = gradeSession(*contest, *session, ctx.now);
    const std::int64_t resultId = result.id;
    ctx.user.results.insert(ctx.user.results.begin(), std::move(result));
    publishResult(ctx.store, ctx.user, *ctx.user.result(resultId));

    bj::object answer;
    answer["session"] = testSessionJson(*contest, *session);
    answer["result"] = summaryJson(ctx.store, ctx.user, *ctx.user.result(resultId));
    sendJson(ctx.res, 200, answer);
}

} // namespace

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
