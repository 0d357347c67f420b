// The CV-style profile, diploma uploads and the reference lists of its pickers.
#include "Http.h"
#include "Profile.h"
#include "Server.h"
#include "Views.h"
#include "Language.h"

#include <array>

namespace zv {
namespace {

// In bytes, with the limit itself allowed: 10,485,760 passes and one more is refused. The message
// in uploadDocument spells out 10 MB, so change the two together.
constexpr std::size_t kMaxDocument = 10 * 1024 * 1024;

void getProfile(Ctx &ctx) { sendJson(ctx.res, 200, profileJson(ctx.store, ctx.user)); }

void saveProfile(Ctx &ctx)
{
    // bodyObject receives ctx.res because the error answer is its job; nothing is sent here when
    // it returns empty.
    auto body = bodyObject(ctx.req, ctx.res);
    if (!body)
        return;
    FieldErrors errors;
    // On failure the user is unchanged, so the client can correct the named members and send the
    // same body again. profileStatus plays no part in saving.
    if (!mergeProfile(ctx.store, ctx.user, *body, errors))
        return errors.send(ctx.res);
    // Certificates keep the name they were issued to; only the account changes.
    sendJson(ctx.res, 200, profileJson(ctx.store, ctx.user));
}

// Moves the profile to "pending". The completeness check reads what is stored, so edits must be
// saved through saveProfile beforehand.
void submitProfile(Ctx &ctx)
{
    // Only "pending" blocks; from any other status the profile can be sent, or sent again.
    if (ctx.user.profileStatus == "pending")
        return sendGeneral(ctx.res, 409, say("Profil allaqachon ko'rib chiqilmoqda.", "Профиль уже на рассмотрении.", "Your profile is already under review."));
    FieldErrors errors;
    checkProfileComplete(ctx.user, errors);
    if (!errors.empty())
        return errors.send(ctx.res);
    ctx.user.profileStatus = "pending";
    // Clears the reason of an earlier rejection, which profileJson would otherwise still show next
    // to the new "pending" status.
    ctx.user.rejectionReason.reset();
    bj::object answer;
    answer["message"] = say("Profil kadrlar bo'limiga tasdiqlash uchun yuborildi.", "Профиль отправлен в отдел кадров на согласование.", "Your profile has been sent to the HR department for approval.");
    answer["profile_status"] = ctx.user.profileStatus;
    sendJson(ctx.res, 200, answer);
}

// Problems with the type and with the file are collected separately, so one answer can report
// both. The user is touched only once both are in order.
void uploadDocument(Ctx &ctx)
{
    FieldErrors errors;
    // Returns at once, because the lookups below read the parts of a parsed multipart form.
    if (!ctx.req.is_multipart_form_data()) {
        errors.add("file", say("Fayl multipart/form-data ko'rinishida yuborilishi kerak.", "Файл нужно отправить как multipart/form-data.", "The file must be sent as multipart/form-data."));
        return errors.send(ctx.res);
    }
    static constexpr std::array<const char *, 3> kTypes = {"bachelor_diploma", "master_diploma", "phd_diploma"};
    // The type is an ordinary form field, but httplib keeps the parts of a multipart form
    // together, so it is read with the same calls as a file.
    const std::string type = ctx.req.has_file("type") ? trimmed(ctx.req.get_file_value("type").content) : "";
    bool knownType = false;
    for (const char *t : kTypes)
        knownType = knownType || type == t;
    if (type.empty())
        errors.add("type", say("Hujjat turi ko'rsatilmagan.", "Не указан тип документа.", "No document type was given."));
    else if (!knownType)
        errors.add("type", say("Hujjat turi bachelor_diploma, master_diploma yoki phd_diploma bo'lishi kerak.", "Тип документа должен быть bachelor_diploma, master_diploma или phd_diploma.", "The document type must be bachelor_diploma, master_diploma or phd_diploma."));

    if (!ctx.req.has_file("file")) {
        errors.add("file", say("Fayl tanlanmagan.", "Файл не выбран.", "No file was chosen."));
    } else {
        const auto &file = ctx.req.get_file_value("file");
        // The checks form a chain from empty to size to signature, so a file gets at most one
        // message. rfind with position 0 compares only the start of the content, so the marker
        // must be the very first bytes and a large file is not scanned.
        if (file.content.empty())
            errors.add("file", say("Fayl bo'sh.", "Файл пуст.", "The file is empty."));
        else if (file.content.size() > kMaxDocument)
            errors.add("file", say("Fayl hajmi 10 MB dan oshmasligi kerak.", "Размер файла не должен превышать 10 МБ.", "The file must not be larger than 10 MB."));
        else if (file.content.rfind("%PDF-", 0) != 0)
            errors.add("file", say("Faqat PDF fayl qabul qilinadi.", "Принимаются только файлы PDF.", "Only PDF files are accepted."));
    }
    if (!errors.empty())
        return errors.send(ctx.res);

    // Only the description is kept; the bytes never reach the disk.
    const auto &file = ctx.req.get_file_value("file");
    UploadedDocument doc;
    // Drawn after validation, so a refused upload uses up no id.
    doc.id = ctx.store.nextId();
    doc.type = type;
    // A missing name gets a fixed one. The 200 counts bytes, not characters.
    doc.fileName = file.filename.empty() ? "hujjat.pdf" : file.filename.substr(0, 200);
    doc.size = file.content.size();
    doc.uploadedAt = ctx.now;
    auto &docs = ctx.user.documents;
    // A user holds one document per type: a second bachelor_diploma replaces the first and moves
    // to the end of the list, while the other types stay.
    std::erase_if(docs, [&](const UploadedDocument &d) { return d.type == type; });
    docs.push_back(doc);

    // Has the same members as an entry of "documents" in profileJson; keep the two alike so
    // clients can treat them as one shape.
    bj::object document;
    document["id"] = doc.id;
    document["type"] = doc.type;
    document["file_name"] = doc.fileName;
    document["size"] = static_cast<std::int64_t>(doc.size);
    document["uploaded_at"] = dateTimeText(doc.uploadedAt);
    bj::object answer;
    answer["message"] = say("Diplom yuklandi.", "Диплом загружен.", "Diploma uploaded.");
    answer["document"] = std::move(document);
    sendJson(ctx.res, 201, answer);
}

// When filter is false the parent argument is ignored, which is why organizations and regions can
// pass 0. With no match the answer is still 200, with an empty "data" list.
void sendRefs(httplib::Response &res, const std::vector<NamedRef> &refs, std::int64_t parent, bool filter)
{
    bj::array list;
    for (const auto &r : refs) {
        if (filter && r.parent != parent)
            continue;
        bj::object item;
        item["id"] = r.id;
        item["name"] = r.name;
        list.push_back(std::move(item));
    }
    bj::object answer;
    answer["data"] = std::move(list);
    sendJson(res, 200, answer);
}

void organizations(Ctx &ctx) { sendRefs(ctx.res, ctx.store.organizations, 0, false); }

void regions(Ctx &ctx) { sendRefs(ctx.res, ctx.store.regions, 0, false); }

void districts(Ctx &ctx)
{
    const auto id = pathId(ctx.req);
    // Tells an unknown region, which gives 404, from a known one without districts, which gives an
    // empty list.
    if (!id || !ctx.store.region(*id))
        return sendGeneral(ctx.res, 404, say("Viloyat topilmadi.", "Область не найдена.", "Region not found."));
    sendRefs(ctx.res, ctx.store.districts, *id, true);
}

void quarters(Ctx &ctx)
{
    const auto id = pathId(ctx.req);
    // Works as in districts, one level down: the id names a district, and the quarters whose
    // parent it is are listed.
    if (!id || !ctx.store.district(*id))
        return sendGeneral(ctx.res, 404, say("Tuman topilmadi.", "Район не найден.", "District not found."));
    sendRefs(ctx.res, ctx.store.quarters, *id, true);
}

} // namespace

void registerProfileRoutes(Routes &routes)
{
    routes.add(Method::Get, "/profile", getProfile);
    routes.add(Method::Patch, "/profile", saveProfile);
    routes.add(Method::Post, "/profile/submit", submitProfile);
    routes.add(Method::Post, "/profile/documents", uploadDocument);
    routes.add(Method::Get, "/organizations", organizations);
    routes.add(Method::Get, "/regions", regions);
    // The pattern captures digits only, so a path like /regions/abc/districts does not match this
    // route. The handler reads the number through pathId.
    routes.add(Method::Get, R"(/regions/(\d+)/districts)", districts);
    routes.add(Method::Get, R"(/districts/(\d+)/quarters)", quarters);
}

} // namespace zv
