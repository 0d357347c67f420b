// Results, objections and the AI analysis of a result.
#include "Grading.h"
#include "Http.h"
#include "Server.h"
#include "Views.h"
#include "Language.h"

namespace zv {
namespace {

// Keeps the order of user.results; an account without results gets an empty data array, not an
// error.
void listResults(Ctx &ctx)
{
    bj::array list;
    for (const auto &r : ctx.user.results)
        list.push_back(summaryJson(ctx.store, ctx.user, r));
    bj::object answer;
    answer["data"] = std::move(list);
    sendJson(ctx.res, 200, answer);
}

// Searches the signed-in user's results rather than the whole store, so an id belonging to someone
// else ends in the same 404 as an unknown one. Callers must test for nullptr before using the
// pointer, which refers to the live result and not to a copy.
Result *findResult(Ctx &ctx)
{
    const auto id = pathId(ctx.req);
    return id ? ctx.user.result(*id) : nullptr;
}

void detail(Ctx &ctx)
{
    Result *result = findResult(ctx);
    if (!result)
        return sendGeneral(ctx.res, 404, say("Natija topilmadi.", "Результат не найден.", "Result not found."));
    sendJson(ctx.res, 200, resultDetailJson(ctx.store, ctx.user, *result));
}

// Files at most one objection per result. The checks run from cheap to specific: 404 for the
// result, 409 for a repeat, then the body and its message; nothing is stored until all have
// passed.
void objection(Ctx &ctx)
{
    Result *result = findResult(ctx);
    if (!result)
        return sendGeneral(ctx.res, 404, say("Natija topilmadi.", "Результат не найден.", "Result not found."));
    if (result->objection)
        return sendGeneral(ctx.res, 409, say("Bu natijaga e'tiroz allaqachon yuborilgan.", "Апелляция по этому результату уже подана.", "An appeal against this result has already been filed."));
    // bodyObject is handed the response too, so this handler adds no answer of its own when it
    // gets no object back.
    auto body = bodyObject(ctx.req, ctx.res);
    if (!body)
        return;
    FieldErrors errors;
    // A missing or non-string message becomes an empty text and so fails the minimum length below.
    // After trimming, a length of 9 is refused, while 10 and 2000 are both accepted.
    const bj::value *m = body->if_contains("message");
    const std::string message = m && m->is_string() ? trimmed(m->get_string()) : std::string();
    if (utf8Length(message) < 10)
        errors.add("message", say("E'tiroz matni kamida 10 belgidan iborat bo'lishi kerak.", "Текст апелляции должен содержать не менее 10 символов.", "The appeal must be at least 10 characters long."));
    else if (utf8Length(message) > 2000)
        errors.add("message", say("E'tiroz matni ko'pi bilan 2000 belgidan iborat bo'lishi kerak.", "Текст апелляции должен содержать не более 2000 символов.", "The appeal must be at most 2000 characters long."));
    if (!errors.empty())
        return errors.send(ctx.res);

    // Setting this field is what makes the next attempt end in 409. The time is ctx.now, the same
    // instant already written to the device's lastUsedAt.
    result->objection = Objection{ctx.store.nextId(), underReviewLabel(), message, ctx.now};
    bj::object answer;
    answer["message"] = say("E'tirozingiz qabul qilindi. Javob 5 ish kunida beriladi.", "Апелляция принята. Ответ будет дан в течение 5 рабочих дней.", "Your appeal has been received. You will get an answer within 5 working days.");
    answer["objection"] = objectionJson(*result->objection);
    sendJson(ctx.res, 201, answer);
}

void aiAnalyze(Ctx &ctx)
{
    Result *result = findResult(ctx);
    if (!result)
        return sendGeneral(ctx.res, 404, say("Natija topilmadi.", "Результат не найден.", "Result not found."));
    sendJson(ctx.res, 200, analyseResult(ctx.store, *result));
}

} // namespace

void registerResultRoutes(Routes &routes)
{
    // The patterns are matched against the whole path, so /results/7/objection does not match the
    // detail pattern.
    routes.add(Method::Get, "/results", listResults);
    routes.add(Method::Get, R"(/results/(\d+))", detail);
    routes.add(Method::Post, R"(/results/(\d+)/objection)", objection);
    routes.add(Method::Post, R"(/results/(\d+)/ai-analyze)", aiAnalyze);
}

} // namespace zv
