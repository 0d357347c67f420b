// Certificates, the support conversation and the AI assistant.
#include "Assistant.h"
#include "Certificates.h"
#include "Http.h"
#include "Server.h"
#include "Views.h"
#include "Language.h"

namespace zv {
namespace {

// Both limits count characters through utf8Length, not bytes, so Cyrillic text, at two bytes a
// letter, gets the same room as Latin. The numbers are also written out in the error texts below
// and must change with them.
constexpr std::size_t kMaxQuestion = 1000;
constexpr std::size_t kMaxSupportMessage = 2000;

void listCertificates(Ctx &ctx)
{
    // A user without certificates gets an empty "data" array with status 200.
    bj::array list;
    for (const auto &c : ctx.user.certificates)
        list.push_back(certificateJson(ctx.store, c));
    bj::object answer;
    answer["data"] = std::move(list);
    sendJson(ctx.res, 200, answer);
}

// Searches only the list of the request's own user, so the id of somebody else's certificate ends
// in the same 404 as an id that does not exist.
void downloadCertificate(Ctx &ctx)
{
    const auto id = pathId(ctx.req);
    for (const auto &c : ctx.user.certificates) {
        // Without a usable id each entry is skipped, and control falls through to the 404 after
        // the loop.
        if (!id || c.id != *id)
            continue;
        ctx.res.status = 200;
        ctx.res.set_header("Content-Disposition", "attachment; filename=\"" + c.number + ".pdf\"");
        ctx.res.set_content(certificatePdf(ctx.store, c), "application/pdf");
        return;
    }
    sendGeneral(ctx.res, 404, say("Sertifikat topilmadi.", "Сертификат не найден.", "Certificate not found."));
}

// There is one conversation per user, reported as open even while it has no messages. The messages
// keep their stored order.
void conversation(Ctx &ctx)
{
    bj::array messages;
    for (const auto &m : ctx.user.support)
        messages.push_back(supportMessageJson(m));
    bj::object conv;
    conv["id"] = ctx.user.supportConversationId;
    conv["status"] = "open";
    bj::object answer;
    answer["conversation"] = std::move(conv);
    answer["messages"] = std::move(messages);
    sendJson(ctx.res, 200, answer);
}

void sendSupport(Ctx &ctx)
{
    auto body = bodyObject(ctx.req, ctx.res);
    if (!body)
        return;
    FieldErrors errors;
    const bj::value *b = body->if_contains("body");
    // A missing, null or non-string "body" becomes an empty string here, so it gets the same field
    // error as a blank message.
    const std::string text = b && b->is_string() ? trimmed(b->get_string()) : std::string();
    if (text.empty())
        errors.add("body", say("Xabar matni bo'sh bo'lmasligi kerak.", "Сообщение не может быть пустым.", "The message cannot be empty."));
    else if (utf8Length(text) > kMaxSupportMessage)
        errors.add("body", say("Xabar ko'pi bilan 2000 belgidan iborat bo'lishi kerak.", "Сообщение должно содержать не более 2000 символов.", "The message must be at most 2000 characters long."));
    if (!errors.empty())
        return errors.send(ctx.res);

    SupportMessage message;
    // Ids count up within one user's list: after a last id of 3 comes 4, and an empty list starts
    // at 1. This relies on new messages being added at the end.
    message.id = ctx.user.support.empty() ? 1 : ctx.user.support.back().id + 1;
    message.senderType = "user";
    message.senderName = ctx.user.name();
    message.body = text;
    message.createdAt = ctx.now;
    ctx.user.support.push_back(message);

    bj::object answer;
    answer["message"] = supportMessageJson(message);
    sendJson(ctx.res, 201, answer);
}

// A blank question is a field error, while one over the limit is a normal 200 answer with a null
// reply.
void aiChat(Ctx &ctx)
{
    auto body = bodyObject(ctx.req, ctx.res);
    if (!body)
        return;
    const bj::value *m = body->if_contains("message");
    const std::string question = m && m->is_string() ? trimmed(m->get_string()) : std::string();
    if (question.empty()) {
        FieldErrors errors;
        errors.add("message", say("Savol matni bo'sh bo'lmasligi kerak.", "Вопрос не может быть пустым.", "The question cannot be empty."));
        return errors.send(ctx.res);
    }
    bj::object answer;
    // Exactly 1000 characters still reach assistantReply; 1001 do not. The "error" key is set only
    // for the long question.
    if (utf8Length(question) > kMaxQuestion) {
        // The assistant declines instead of failing: the answer carries an error text.
        answer["reply"] = nullptr;
        answer["error"] = say("Savol juda uzun. Iltimos, uni 1000 belgidan qisqaroq qilib yozing.",
                              "Вопрос слишком длинный. Сократите его до 1000 символов.",
                              "The question is too long. Please keep it under 1000 characters.");
    } else {
        answer["reply"] = assistantReply(question, ctx.user.name());
    }
    sendJson(ctx.res, 200, answer);
}

// An absent, null or blank field returns nullopt with no error; a non-string, such as 5, returns
// nullopt and records one. The caller must therefore look at errors, not at the result, to spot
// bad input.
std::optional<std::string> optionalText(const bj::object &body, const char *key, FieldErrors &errors)
{
    const bj::value *v = body.if_contains(key);
    if (!v || v->is_null())
        return std::nullopt;
    if (!v->is_string()) {
        errors.add(key, say("Matn bo'lishi kerak.", "Должно быть текстом.", "Must be a text."));
        return std::nullopt;
    }
    std::string text = trimmed(v->get_string());
    if (text.empty())
        return std::nullopt;
    return text;
}

// Gathers the errors of all fields before answering, so one response can name several. Nothing is
// stored on the user: the new texts only travel back in the answer.
void enhance(Ctx &ctx)
{
    auto body = bodyObject(ctx.req, ctx.res);
    if (!body)
        return;
    FieldErrors errors;
    CvInputs in;
    in.achievements = optionalText(*body, "achievements", errors);
    in.courses = optionalText(*body, "courses", errors);
    in.bachelorUniversity = optionalText(*body, "edu_bachelor_university", errors);
    in.bachelorSpecialty = optionalText(*body, "edu_bachelor_specialty", errors);
    in.masterUniversity = optionalText(*body, "edu_master_university", errors);
    in.masterSpecialty = optionalText(*body, "edu_master_specialty", errors);
    if (const bj::value *w = body->if_contains("work_experiences"); w && !w->is_null()) {
        if (!w->is_array()) {
            errors.add("work_experiences", say("Ish tajribasi matnlar ro'yxati bo'lishi kerak.", "Опыт работы должен быть списком текстов.", "Work experience must be a list of texts."));
        } else {
            for (const auto &line : w->get_array()) {
                // Stops at the first bad entry, so the list gets one error however many entries
                // are wrong.
                if (!line.is_string()) {
                    errors.add("work_experiences", say("Ish tajribasi matnlar ro'yxati bo'lishi kerak.", "Опыт работы должен быть списком текстов.", "Work experience must be a list of texts."));
                    break;
                }
                // Blank lines are let through here because enhanceCv drops them.
                in.workLines.emplace_back(line.get_string());
            }
        }
    }
    if (!errors.empty())
        return errors.send(ctx.res);

    auto [achievements, courses] = enhanceCv(in);
    bj::object answer;
    answer["achievements"] = achievements;
    answer["courses"] = courses;
    sendJson(ctx.res, 200, answer);
}

} // namespace

// The handlers have internal linkage, so other source files can reach them only through the routes
// added here.
void registerAssistRoutes(Routes &routes)
{
    routes.add(Method::Get, "/certificates", listCertificates);
    routes.add(Method::Get, R"(/certificates/(\d+)/download)", downloadCertificate);
    routes.add(Method::Get, "/support/conversation", conversation);
    routes.add(Method::Post, "/support/messages", sendSupport);
    routes.add(Method::Post, "/ai/chat", aiChat);
    routes.add(Method::Post, "/ai/enhance-cv", enhance);
}

} // namespace zv
