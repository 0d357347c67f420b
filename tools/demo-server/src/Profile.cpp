/*
 * Checks, stores and renders a user's profile, driven by one table that gives the name and kind of
 * each member. A request body enters through mergeProfile, which first runs checkField on the
 * table members present and collects messages in FieldErrors, and writes to user.profile only if
 * none were added. That order matters, because the writing step reads values without testing their
 * types again. cleanProfile then rebuilds the object in table order, and profileJson walks the
 * same table to answer. checkProfileComplete stands apart: it looks at the stored user, not at a
 * body.
 */
#include "Profile.h"
#include "Language.h"

#include "Clock.h"

#include <array>

namespace zv {
namespace {

// The kind selects both the check in checkField and the way mergeProfile stores the value. Kinds
// without a case of their own fall through to the whole-number path in both places, so a new kind
// that is not a number needs a branch in each.
enum class Kind { Text, LongText, Date, Gender, Int, Year, RegionId, DistrictId, QuarterId, OrgId, Languages, Work };

// The key serves as the member name in the request body, in user.profile, in the answer and in
// error messages, so renaming one also orphans values already stored under the old name.
struct Field {
    const char *key;
    Kind kind;
};

// The order here is the member order of cleanProfile and profileJson. The size must match the
// number of entries: too many fail to compile, while too few leave a last entry with a null key
// that the loops would still visit.
constexpr std::array<Field, 37> kFields = {{
    {"name", Kind::Text},
    {"email", Kind::Text},
    {"phone", Kind::Text},
    {"position", Kind::Text},
    {"birth_date", Kind::Date},
    {"gender", Kind::Gender},
    {"birth_place", Kind::Text},
    {"nationality", Kind::Text},
    {"citizenship", Kind::Text},
    {"height", Kind::Int},
    {"weight", Kind::Int},
    {"passport_series", Kind::Text},
    {"passport_number", Kind::Text},
    {"passport_issue_date", Kind::Date},
    {"passport_expire_date", Kind::Date},
    {"jshshir", Kind::Text},
    {"residence_address", Kind::LongText},
    {"residence_region_id", Kind::RegionId},
    {"residence_district_id", Kind::DistrictId},
    {"residence_quarter_id", Kind::QuarterId},
    {"organization_id", Kind::OrgId},
    {"edu_bachelor_university", Kind::Text},
    {"edu_bachelor_specialty", Kind::Text},
    {"edu_bachelor_graduation_year", Kind::Year},
    {"edu_bachelor_diploma_number", Kind::Text},
    {"edu_master_university", Kind::Text},
    {"edu_master_specialty", Kind::Text},
    {"edu_master_graduation_year", Kind::Year},
    {"edu_master_diploma_number", Kind::Text},
    {"edu_phd_title", Kind::Text},
    {"edu_phd_university", Kind::Text},
    {"edu_phd_specialty", Kind::Text},
    {"edu_phd_graduation_year", Kind::Year},
    {"achievements", Kind::LongText},
    {"courses", Kind::LongText},
    {"languages", Kind::Languages},
    {"work_experiences", Kind::Work},
}};

bool validDate(const std::string &text)
{
    // Limits the input to a bare date before parsing. "2024-05-01" has 10 characters and goes on,
    // while "2024-05-01T10:00:00" has 19 and stops here. Empty text fails too, so a date is
    // cleared with null rather than "".
    if (text.size() != 10)
        return false;
    auto t = parseIsoTime(text);
    return t.has_value();
}

bool validEmail(const std::string &text)
{
    // The shape needed is one "@" that is not the first character, then a host with a dot inside
    // it.
    const auto at = text.find('@');
    if (at == std::string::npos || at == 0 || text.find('@', at + 1) != std::string::npos)
        return false;
    const auto dot = text.find('.', at);
    return dot != std::string::npos && dot > at + 1 && dot + 1 < text.size()
           && text.find(' ') == std::string::npos;
}

// Both bounds are allowed values. The key may be a dotted path such as
// work_experiences.0.from_year, which is how checkWork uses it.
void checkRange(FieldErrors &errors, const std::string &key, std::int64_t v, std::int64_t lo, std::int64_t hi)
{
    if (v < lo || v > hi)
        errors.add(key, say("Qiymat " + std::to_string(lo) + " va " + std::to_string(hi) + " oralig'ida bo'lishi kerak.",
                            "Значение должно быть от " + std::to_string(lo) + " до " + std::to_string(hi) + ".",
                            "The value must be between " + std::to_string(lo) + " and " + std::to_string(hi) + "."));
}

// Only reports; normalizedWork does the reshaping later. Missing or null members of a workplace
// are accepted here because normalizedWork fills in defaults for them.
void checkWork(const bj::value &value, FieldErrors &errors)
{
    if (!value.is_array()) {
        errors.add("work_experiences", say("Ish tajribasi ro'yxat bo'lishi kerak.", "Опыт работы должен быть списком.", "Work experience must be a list."));
        return;
    }
    std::size_t i = 0;
    for (const auto &item : value.get_array()) {
        // The counter moves on for items that are refused as well, so the index in the error key
        // matches the position in the list the client sent.
        const std::string prefix = "work_experiences." + std::to_string(i++) + ".";
        if (!item.is_object()) {
            // Cuts the trailing dot, since the message is about the item itself:
            // "work_experiences.2." becomes "work_experiences.2".
            errors.add(prefix.substr(0, prefix.size() - 1), say("Ish joyi obyekt bo'lishi kerak.", "Место работы должно быть объектом.", "A workplace must be an object."));
            continue;
        }
        const auto &w = item.get_object();
        for (const char *key : {"org", "position"}) {
            const bj::value *v = w.if_contains(key);
            if (v && !v->is_null() && !v->is_string())
                errors.add(prefix + key, say("Matn bo'lishi kerak.", "Должно быть текстом.", "Must be a text."));
        }
        // Slot 0 holds the start year and slot 1 the end year; a slot stays empty when the year is
        // missing, null or not a whole number.
        std::optional<std::int64_t> years[2];
        int n = 0;
        for (const char *key : {"from_year", "to_year"}) {
            const bj::value *v = w.if_contains(key);
            if (v && !v->is_null()) {
                auto year = asInteger(*v);
                if (!year)
                    errors.add(prefix + key, say("Yil butun son bo'lishi kerak.", "Год должен быть целым числом.", "The year must be a whole number."));
                else
                    checkRange(errors, prefix + key, *year, 1950, 2100);
                years[n] = year;
            }
            // Stands outside the null test so that a missing from_year still leaves to_year in
            // slot 1.
            ++n;
        }
        // Compared only when both years were read, so a job without an end year passes. Equal
        // years pass as well: 2015 to 2015 is fine, 2015 to 2014 is not.
        if (years[0] && years[1] && *years[1] < *years[0])
            errors.add(prefix + "to_year", say("Tugash yili boshlanish yilidan oldin bo'lmasligi kerak.", "Год окончания не может быть раньше года начала.", "The end year cannot be before the start year."));
        const bj::value *lead = w.if_contains("is_leadership");
        if (lead && !lead->is_null() && !lead->is_bool())
            errors.add(prefix + "is_leadership", say("true yoki false bo'lishi kerak.", "Должно быть true или false.", "Must be true or false."));
    }
}

// Gives each workplace the same five members and drops unknown ones. mergeProfile sends a work
// list through here twice, directly and again by way of cleanProfile, so the output has to remain
// valid input.
bj::array normalizedWork(const bj::array &items)
{
    bj::array out;
    for (const auto &item : items) {
        if (!item.is_object())
            continue;
        const auto &w = item.get_object();
        bj::object entry;
        const bj::value *org = w.if_contains("org");
        const bj::value *pos = w.if_contains("position");
        // The type is tested again because cleanProfile also takes raw objects that need not have
        // passed checkWork; a value of the wrong type becomes the default instead of failing.
        entry["org"] = org && org->is_string() ? *org : bj::value("");
        entry["position"] = pos && pos->is_string() ? *pos : bj::value("");
        for (const char *key : {"from_year", "to_year"}) {
            const bj::value *v = w.if_contains(key);
            const auto year = v ? asInteger(*v) : std::nullopt;
            entry[key] = year ? bj::value(*year) : bj::value(nullptr);
        }
        const bj::value *lead = w.if_contains("is_leadership");
        entry["is_leadership"] = lead && lead->is_bool() ? lead->get_bool() : false;
        out.push_back(std::move(entry));
    }
    return out;
}

// The body must contain the field's key, because at() throws otherwise; mergeProfile tests that
// first. A wrong type ends the check at once, since the later tests read the value as that type.
void checkField(const Store &store, const User &user, const bj::object &body, const Field &field,
                FieldErrors &errors)
{
    const std::string key = field.key;
    const bj::value &value = body.at(key);

    // Null is a request to clear the member, so no type check applies. Only name and email refuse
    // it.
    if (value.is_null()) {
        if (key == "name")
            errors.add(key, say("F.I.O. kiritilishi shart.", "Введите Ф.И.О.", "Enter your full name."));
        else if (key == "email")
            errors.add(key, say("Email kiritilishi shart.", "Введите e-mail.", "Enter an e-mail address."));
        return;
    }

    switch (field.kind) {
    case Kind::Text:
    case Kind::LongText:
    case Kind::Date:
    case Kind::Gender: {
        if (!value.is_string()) {
            errors.add(key, say("Matn bo'lishi kerak.", "Должно быть текстом.", "Must be a text."));
            return;
        }
        const std::string text(value.get_string());
        // The limit counts characters, not bytes: 255 Cyrillic letters fit although they take 510
        // bytes in UTF-8.
        const std::size_t limit = field.kind == Kind::LongText ? 5000 : 255;
        if (utf8Length(text) > limit)
            errors.add(key, say("Matn juda uzun: ko'pi bilan " + std::to_string(limit) + " belgi.",
                                "Текст слишком длинный: не более " + std::to_string(limit) + " символов.",
                                "The text is too long: " + std::to_string(limit) + " characters at most."));
        if (key == "name" && trimmed(text).empty())
            errors.add(key, say("F.I.O. kiritilishi shart.", "Введите Ф.И.О.", "Enter your full name."));
        if (key == "email") {
            if (trimmed(text).empty())
                errors.add(key, say("Email kiritilishi shart.", "Введите e-mail.", "Enter an e-mail address."));
            else if (!validEmail(text))
                errors.add(key, say("Email manzili noto'g'ri.", "Неверный адрес e-mail.", "The e-mail address is not valid."));
        }
        // This and the tests around it are not exclusive, so a date of 300 characters gets both
        // the length message and the format message.
        if (field.kind == Kind::Date && !validDate(text))
            errors.add(key, say("Sana YYYY-MM-DD ko'rinishida bo'lishi kerak.", "Дата должна быть в формате ГГГГ-ММ-ДД.", "The date must be written as YYYY-MM-DD."));
        if (field.kind == Kind::Gender && text != "male" && text != "female")
            errors.add(key, say("Jins \"male\" yoki \"female\" bo'lishi kerak.", "Пол должен быть \"male\" или \"female\".", "Gender must be \"male\" or \"female\"."));
        return;
    }
    case Kind::Languages: {
        if (!value.is_array()) {
            errors.add(key, say("Tillar ro'yxat bo'lishi kerak.", "Языки должны быть списком.", "Languages must be a list."));
            return;
        }
        for (const auto &item : value.get_array())
            if (!item.is_string() || trimmed(item.get_string()).empty()) {
                // One message for the whole list is enough, so the loop stops at the first bad
                // name. An empty list passes.
                errors.add(key, say("Til nomi bo'sh bo'lmagan matn bo'lishi kerak.", "Название языка должно быть непустым текстом.", "A language name must be a non-empty text."));
                return;
            }
        return;
    }
    case Kind::Work:
        checkWork(value, errors);
        return;
    // What remains are the kinds stored as whole numbers, which share the conversion below and are
    // told apart in the second switch.
    default:
        break;
    }

    auto number = asInteger(value);
    if (!number) {
        errors.add(key, say("Butun son bo'lishi kerak.", "Должно быть целым числом.", "Must be a whole number."));
        return;
    }
    switch (field.kind) {
    case Kind::Int:
        // Height is 50 to 250 and the other branch, now weight, 20 to 300. A further Int member
        // would silently take the weight range unless it gets its own test.
        if (key == "height")
            checkRange(errors, key, *number, 50, 250);
        else
            checkRange(errors, key, *number, 20, 300);
        break;
    case Kind::Year:
        checkRange(errors, key, *number, 1950, 2100);
        break;
    // For the id kinds a well-formed number is not enough: the store must know an entry with that
    // id.
    case Kind::RegionId:
        if (!store.region(*number))
            errors.add(key, say("Bunday viloyat topilmadi.", "Такая область не найдена.", "No such region."));
        break;
    case Kind::DistrictId:
        if (!store.district(*number))
            errors.add(key, say("Bunday tuman topilmadi.", "Такой район не найден.", "No such district."));
        break;
    case Kind::QuarterId:
        if (!store.quarter(*number))
            errors.add(key, say("Bunday mahalla topilmadi.", "Такая махалля не найдена.", "No such neighbourhood."));
        break;
    case Kind::OrgId:
        if (!store.organization(*number))
            errors.add(key, say("Bunday tashkilot topilmadi.", "Такая организация не найдена.", "No such organisation."));
        break;
    default:
        break;
    }
    (void)user;
}

} // namespace

// Copies into a fresh object in table order instead of editing in place, which is what fixes the
// order and drops unknown members.
bj::object cleanProfile(const bj::object &raw)
{
    bj::object out;
    for (const auto &field : kFields) {
        const bj::value *v = raw.if_contains(field.key);
        if (!v || v->is_null())
            continue;
        // A work value that is not an array is copied as it is, because get_array needs an array.
        if (field.kind == Kind::Work && v->is_array())
            out[field.key] = normalizedWork(v->get_array());
        else
            out[field.key] = *v;
    }
    return out;
}

bj::object profileJson(const Store &store, const User &user)
{
    (void)store;
    bj::object out;
    for (const auto &field : kFields) {
        const bj::value *v = user.profile.if_contains(field.key);
        // An unset member still appears in the answer: the two lists as [], name and email as "",
        // the rest as null. Clients can thus rely on each key being there.
        if (v)
            out[field.key] = *v;
        else if (field.kind == Kind::Languages || field.kind == Kind::Work)
            out[field.key] = bj::array{};
        else if (field.kind == Kind::Text && (std::string_view(field.key) == "name"
                                              || std::string_view(field.key) == "email"))
            out[field.key] = "";
        else
            out[field.key] = nullptr;
    }
    out["profile_status"] = user.profileStatus;
    out["profile_rejection_reason"] = nullable(user.rejectionReason);
    bj::array docs;
    for (const auto &d : user.documents) {
        bj::object doc;
        doc["id"] = d.id;
        doc["type"] = d.type;
        doc["file_name"] = d.fileName;
        doc["size"] = static_cast<std::int64_t>(d.size);
        doc["uploaded_at"] = dateTimeText(d.uploadedAt);
        docs.push_back(std::move(doc));
    }
    out["documents"] = std::move(docs);
    return out;
}

bool mergeProfile(const Store &store, User &user, const bj::object &body, FieldErrors &errors)
{
    // Walks the table rather than the body, so members the table does not know are ignored without
    // an error.
    for (const auto &field : kFields)
        if (body.contains(field.key))
            checkField(store, user, body, field, errors);
    // Nothing has been written up to here, so one bad member leaves the whole profile unchanged.
    // The test covers the container as passed in, so callers should hand over an empty one.
    if (!errors.empty())
        return false;

    for (const auto &field : kFields) {
        const bj::value *v = body.if_contains(field.key);
        if (!v)
            continue;
        if (v->is_null()) {
            // Boost.JSON's erase moves the last member into the gap, which is one more reason for
            // the reordering at the end. Name and email do not get here, as checkField refuses
            // null for them.
            user.profile.erase(field.key);
        } else if (field.kind == Kind::Work) {
            user.profile[field.key] = normalizedWork(v->get_array());
        } else if (field.kind == Kind::Text || field.kind == Kind::LongText) {
            // The text is stored as sent, untrimmed.
            user.profile[field.key] = v->get_string();
        } else if (field.kind == Kind::Languages || field.kind == Kind::Date || field.kind == Kind::Gender) {
            user.profile[field.key] = *v;
        } else {
            // The dereference relies on the first pass having refused anything asInteger cannot
            // convert.
            user.profile[field.key] = *asInteger(*v);
        }
    }
    // Keep the members in their fixed order after inserts.
    user.profile = cleanProfile(user.profile);
    return true;
}

void checkProfileComplete(const User &user, FieldErrors &errors)
{
    // Trimming makes a name or e-mail of blanks count as missing. The function only adds messages;
    // the caller decides by looking at errors.
    if (trimmed(user.name()).empty())
        errors.add("name", say("F.I.O. kiritilishi shart.", "Введите Ф.И.О.", "Enter your full name."));
    if (trimmed(user.email()).empty())
        errors.add("email", say("Email kiritilishi shart.", "Введите e-mail.", "Enter an e-mail address."));
    if (!user.profileText("phone"))
        errors.add("phone", say("Telefon raqami kiritilishi shart.", "Введите номер телефона.", "Enter a phone number."));
}

} // namespace zv
