// The personnel record and the change proposals made against it.
#include "Http.h"
#include "Server.h"
#include "Views.h"

#include "Language.h"

#include <algorithm>
#include <optional>

namespace zv {
namespace {

// The label is in whatever language is current at the call, so a text meant for several languages
// has to call this anew for each. Unknown keys give an empty result, and propose then shows the
// key itself.
std::optional<std::string> fieldLabel(const std::string &key)
{
    if (key == "phone") return say("Telefon", "Телефон", "Phone");
    if (key == "birth_place") return say("Tug'ilgan joy", "Место рождения", "Place of birth");
    if (key == "nationality") return say("Millati", "Национальность", "Nationality");
    if (key == "party") return say("Partiyaviyligi", "Партийность", "Party membership");
    if (key == "graduated") return say("Bitirgan (ta'lim muassasalari)", "Окончил (учебные заведения)", "Graduated from (institutions)");
    if (key == "specialty") return say("Mutaxassislik", "Специальность", "Specialty");
    if (key == "academic_degree") return say("Ilmiy daraja", "Учёная степень", "Academic degree");
    if (key == "academic_title") return say("Ilmiy unvon", "Учёное звание", "Academic title");
    if (key == "languages") return say("Tillar", "Языки", "Languages");
    if (key == "education") return say("Ma'lumoti", "Образование", "Education");
    return std::nullopt;
}

// Doubles as the list of accepted education codes: propose refuses a value for which this returns
// nothing. A code added here is therefore accepted there at once.
std::optional<std::string> educationLabel(const std::string &code)
{
    if (code == "oliy") return say("Oliy", "Высшее", "Higher");
    if (code == "tugallanmagan_oliy") return say("Tugallanmagan oliy", "Неоконченное высшее", "Incomplete higher");
    if (code == "orta_maxsus") return say("O'rta maxsus", "Среднее специальное", "Specialised secondary");
    if (code == "orta") return say("O'rta", "Среднее", "Secondary");
    return std::nullopt;
}

// The stored record in the request's language; its labelled rows become
// members named by their label, after the record's own members.
bj::value recordJson(const bj::value &stored)
{
    // Anything but an object, such as the null of a user without a record, is passed on unchanged.
    if (!stored.is_object())
        return stored;
    bj::object record;
    const bj::value *rows = nullptr;
    for (const auto &kv : stored.get_object()) {
        // The rows are only remembered here and expanded after the loop, so they come last
        // wherever "rows" stands in the stored object. A "rows" member that is not an array is
        // treated like an ordinary one.
        if (kv.key() == "rows" && kv.value().is_array())
            rows = &kv.value();
        else
            record[kv.key()] = shownValue(kv.value());
    }
    if (rows) {
        for (const auto &row : rows->get_array()) {
            const bj::object *r = row.if_object();
            const bj::value *label = r ? r->if_contains("label") : nullptr;
            const bj::value *value = r ? r->if_contains("value") : nullptr;
            const bj::value name = label ? shownValue(*label) : bj::value();
            // A row without a value or a readable label is skipped. Since the label becomes the
            // key, a row whose label equals an existing member replaces that member's value, and
            // of two rows with the same label the later one wins.
            if (name.is_string() && value)
                record[name.get_string()] = shownValue(*value);
        }
    }
    return record;
}

void getRecord(Ctx &ctx)
{
    bj::array editable;
    for (const auto &f : ctx.user.editableFields)
        editable.emplace_back(f);
    bj::object answer;
    answer["record"] = recordJson(ctx.user.record);
    // Sent whatever its status, so the client must look at "status" before treating it as open.
    answer["pending_change"] = shownValue(ctx.user.pendingChange);
    answer["editable_fields"] = std::move(editable);
    sendJson(ctx.res, 200, answer);
}

// True only for an object whose status is the text "pending". A proposal with another status may
// still be stored; it does not block a new one, which then overwrites it.
bool hasPending(const User &user)
{
    if (!user.pendingChange.is_object())
        return false;
    const bj::value *status = user.pendingChange.get_object().if_contains("status");
    return status && status->is_string() && status->get_string() == "pending";
}

// Checks run from the general to the particular: a record must exist, no proposal may be open, the
// body must be readable, then each field is judged. Nothing is stored until all fields pass.
void propose(Ctx &ctx)
{
    if (ctx.user.record.is_null())
        return sendGeneral(ctx.res, 404, say("Ma'lumotnoma topilmadi.", "Личный листок не найден.",
                                             "No personnel record was found."));
    if (hasPending(ctx.user))
        return sendGeneral(ctx.res, 409, say("Sizda ko'rib chiqilayotgan taklif bor. Avval uni bekor qiling.",
                                             "У вас уже есть предложение на рассмотрении. Сначала отзовите его.",
                                             "You already have a proposal under review. Withdraw it first."));
    auto body = bodyObject(ctx.req, ctx.res);
    if (!body)
        return;

    FieldErrors errors;
    // The list belongs to the user, so two users may be allowed to propose changes to different
    // fields.
    const auto &editable = ctx.user.editableFields;
    std::vector<std::pair<std::string, std::string>> accepted;
    bj::object fields;
    for (const auto &kv : *body) {
        const std::string key(kv.key());
        // A field outside the list is an error, unlike in mergeProfile, where unknown members are
        // ignored.
        if (std::find(editable.begin(), editable.end(), key) == editable.end()) {
            errors.add(key, say("Bu maydonni o'zgartirish taklif qilinmaydi.",
                                "Изменение этого поля предложить нельзя.",
                                "A change to this field cannot be proposed."));
            continue;
        }
        if (!kv.value().is_string() || trimmed(kv.value().get_string()).empty()) {
            errors.add(key, say("Qiymat bo'sh bo'lmagan matn bo'lishi kerak.",
                                "Значение должно быть непустым текстом.",
                                "The value must be a non-empty text."));
            continue;
        }
        // Trimmed before measuring, so surrounding blanks do not count towards the 500 characters
        // and are not stored.
        std::string value = trimmed(kv.value().get_string());
        if (utf8Length(value) > 500) {
            errors.add(key, say("Qiymat juda uzun: ko'pi bilan 500 belgi.",
                                "Значение слишком длинное: не более 500 символов.",
                                "The value is too long: 500 characters at most."));
            continue;
        }
        if (key == "education" && !educationLabel(value)) {
            errors.add(key, say("Ma'lumot darajasi noto'g'ri.", "Неверный уровень образования.",
                                "The education level is not valid."));
            continue;
        }
        // The same pair is kept twice: accepted feeds the readable summary in the order of the
        // body, and fields goes into the stored change with raw values.
        accepted.emplace_back(key, value);
        fields[key] = value;
    }
    // An empty body never enters the loop and so produces no message there; without this test it
    // would become a proposal with no changes.
    if (body->empty())
        errors.add("general", say("Hech bo'lmasa bitta maydon kiriting.", "Заполните хотя бы одно поле.",
                                  "Fill in at least one field."));
    if (!errors.empty())
        return errors.send(ctx.res);

    // The text is built anew for each language, because the field and education labels differ. In
    // English, a phone of 123 and an education of "oliy" give "Phone: 123, Education: Higher".
    const Label summary = inEveryLanguage([&accepted] {
        std::string text;
        for (const auto &[key, value] : accepted) {
            // The dereference holds because the loop above refused education codes without a
            // label.
            const std::string shown = key == "education" ? *educationLabel(value) : value;
            text += (text.empty() ? "" : ", ") + fieldLabel(key).value_or(key) + ": " + shown;
        }
        return text;
    });
    const std::int64_t now = ctx.now;
    bj::object change;
    change["id"] = ctx.store.nextId();
    change["status"] = "pending";
    change["changes"] = labelJson(summary);
    // Keeps codes such as "oliy" as sent, while "changes" carries the translated wording. The move
    // is fine because fields is not used again.
    change["fields"] = std::move(fields);
    change["rejection_reason"] = nullptr;
    change["comment"] = nullptr;
    // The date is written out per language like the summary, so a later reader in another language
    // gets it in theirs.
    change["created_at"] = labelJson(inEveryLanguage([now] { return dateTimeText(now); }));
    change["reviewed_at"] = nullptr;
    // Copied rather than moved, as change is read again for the answer below.
    ctx.user.pendingChange = change;

    bj::object answer;
    answer["message"] = say("Taklif kadrlar bo'limiga yuborildi.", "Предложение отправлено в отдел кадров.",
                            "The proposal has been sent to the HR department.");
    answer["pending_change"] = shownValue(change);
    sendJson(ctx.res, 201, answer);
}

// Only an open proposal can be withdrawn; one with another status gives 404 and stays stored.
void cancelPending(Ctx &ctx)
{
    if (!hasPending(ctx.user))
        return sendGeneral(ctx.res, 404, say("Ko'rib chiqilayotgan taklif yo'q.", "Нет предложения на рассмотрении.",
                                             "There is no proposal under review."));
    // Removes the proposal entirely instead of marking it, after which hasPending is false and
    // propose accepts a new one.
    ctx.user.pendingChange = nullptr;
    bj::object answer;
    answer["message"] = say("Taklif bekor qilindi.", "Предложение отозвано.", "The proposal has been withdrawn.");
    sendJson(ctx.res, 200, answer);
}

} // namespace

void registerRecordRoutes(Routes &routes)
{
    routes.add(Method::Get, "/record", getRecord);
    routes.add(Method::Post, "/record/changes", propose);
    // The path needs no id because a user has at most one proposal.
    routes.add(Method::Delete, "/record/changes/pending", cancelPending);
}

} // namespace zv
