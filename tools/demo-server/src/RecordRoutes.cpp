// The personnel record and the change proposals made against it.
#include "Http.h"
#include "Server.h"
#include "Views.h"

#include <algorithm>
#include <map>

namespace zv {
namespace {

const std::map<std::string, std::string> &fieldLabels()
{
    static const std::map<std::string, std::string> labels = {
        {"phone", "Telefon"},
        {"birth_place", "Tug'ilgan joy"},
        {"nationality", "Millati"},
        {"party", "Partiyaviyligi"},
        {"graduated", "Bitirgan (ta'lim muassasalari)"},
        {"specialty", "Mutaxassislik"},
        {"academic_degree", "Ilmiy daraja"},
        {"academic_title", "Ilmiy unvon"},
        {"languages", "Tillar"},
        {"education", "Ma'lumoti"},
    };
    return labels;
}

const std::map<std::string, std::string> &educationLabels()
{
    static const std::map<std::string, std::string> labels = {
        {"oliy", "Oliy"},
        {"tugallanmagan_oliy", "Tugallanmagan oliy"},
        {"orta_maxsus", "O'rta maxsus"},
        {"orta", "O'rta"},
    };
    return labels;
}

void getRecord(Ctx &ctx)
{
    bj::array editable;
    for (const auto &f : ctx.user.editableFields)
        editable.emplace_back(f);
    bj::object answer;
    answer["record"] = ctx.user.record;
    answer["pending_change"] = ctx.user.pendingChange;
    answer["editable_fields"] = std::move(editable);
    sendJson(ctx.res, 200, answer);
}

bool hasPending(const User &user)
{
    if (!user.pendingChange.is_object())
        return false;
    const bj::value *status = user.pendingChange.get_object().if_contains("status");
    return status && status->is_string() && status->get_string() == "pending";
}

void propose(Ctx &ctx)
{
    if (ctx.user.record.is_null())
        return sendGeneral(ctx.res, 404, "Ma'lumotnoma topilmadi.");
    if (hasPending(ctx.user))
        return sendGeneral(ctx.res, 409, "Sizda ko'rib chiqilayotgan taklif bor. Avval uni bekor qiling.");
    auto body = bodyObject(ctx.req, ctx.res);
    if (!body)
        return;

    FieldErrors errors;
    const auto &editable = ctx.user.editableFields;
    std::string summary;
    bj::object fields;
    for (const auto &kv : *body) {
        const std::string key(kv.key());
        if (std::find(editable.begin(), editable.end(), key) == editable.end()) {
            errors.add(key, "Bu maydonni o'zgartirish taklif qilinmaydi.");
            continue;
        }
        if (!kv.value().is_string() || trimmed(kv.value().get_string()).empty()) {
            errors.add(key, "Qiymat bo'sh bo'lmagan matn bo'lishi kerak.");
            continue;
        }
        std::string value = trimmed(kv.value().get_string());
        if (utf8Length(value) > 500) {
            errors.add(key, "Qiymat juda uzun: ko'pi bilan 500 belgi.");
            continue;
        }
        if (key == "education") {
            auto it = educationLabels().find(value);
            if (it == educationLabels().end()) {
                errors.add(key, "Ma'lumot darajasi noto'g'ri.");
                continue;
            }
            summary += (summary.empty() ? "" : ", ") + fieldLabels().at(key) + ": " + it->second;
        } else {
            const auto label = fieldLabels().find(key);
            summary += (summary.empty() ? "" : ", ")
                       + (label != fieldLabels().end() ? label->second : key) + ": " + value;
        }
        fields[key] = value;
    }
    if (body->empty())
        errors.add("general", "Hech bo'lmasa bitta maydon kiriting.");
    if (!errors.empty())
        return errors.send(ctx.res);

    bj::object change;
    change["id"] = ctx.store.nextId();
    change["status"] = "pending";
    change["changes"] = summary;
    change["fields"] = std::move(fields);
    change["rejection_reason"] = nullptr;
    change["comment"] = nullptr;
    change["created_at"] = uzDateTime(ctx.now);
    change["reviewed_at"] = nullptr;
    ctx.user.pendingChange = change;

    bj::object answer;
    answer["message"] = "Taklif kadrlar bo'limiga yuborildi.";
    answer["pending_change"] = std::move(change);
    sendJson(ctx.res, 201, answer);
}

void cancelPending(Ctx &ctx)
{
    if (!hasPending(ctx.user))
        return sendGeneral(ctx.res, 404, "Ko'rib chiqilayotgan taklif yo'q.");
    ctx.user.pendingChange = nullptr;
    bj::object answer;
    answer["message"] = "Taklif bekor qilindi.";
    sendJson(ctx.res, 200, answer);
}

} // namespace

void registerRecordRoutes(Routes &routes)
{
    routes.add(Method::Get, "/record", getRecord);
    routes.add(Method::Post, "/record/changes", propose);
    routes.add(Method::Delete, "/record/changes/pending", cancelPending);
}

} // namespace zv
