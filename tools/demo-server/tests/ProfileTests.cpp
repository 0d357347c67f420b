// Profile, uploads, reference lists and the personnel record.
#include "Check.h"
#include "TestSupport.h"

#include "Pdf.h"

using namespace zvtest;

TEST_CASE("profile", savingMergesOnlyTheSentKeys)
{
    // Each case starts its own server, so what it saves cannot reach another case. It is declared
    // before the client, which reads its port on construction and is destroyed first.
    TestServer server;
    Api api(server);
    api.signIn("demo");
    const Reply before = api.get("/profile");
    CHECK_EQ(before.str("profile_status"), std::string("approved"));
    CHECK(isInt(before.at("height")) && isInt(before.at("residence_quarter_id")));
    // Three languages at the start matter below: after one is sent, a size of 1 shows that a list
    // is replaced as a whole and not merged entry by entry.
    CHECK_EQ(before.at("languages").as_array().size(), std::size_t(3));
    CHECK(before.at("work_experiences.0.is_leadership").is_bool());
    CHECK(before.at("edu_phd_title").is_null());

    bj::object body;
    body["name"] = "Dilshod Karimov";
    body["email"] = "demo@zelvaro.uz";
    body["phone"] = "+998 91 000 00 01";
    body["edu_phd_title"] = "Iqtisodiyot fanlari nomzodi";
    body["languages"] = bj::array{"O'zbek tili"};
    const Reply saved = api.patch("/profile", body);
    CHECK_EQ(saved.status, 200);
    CHECK_EQ(saved.str("phone"), std::string("+998 91 000 00 01"));
    CHECK_EQ(saved.str("edu_phd_title"), std::string("Iqtisodiyot fanlari nomzodi"));
    CHECK_EQ(saved.at("languages").as_array().size(), std::size_t(1));
    // Absent keys keep their values.
    CHECK_EQ(saved.integer("height"), before.integer("height"));
    CHECK_EQ(saved.str("passport_series"), before.str("passport_series"));
    CHECK_EQ(saved.at("work_experiences").as_array().size(), std::size_t(3));
    // The phone is also part of the signed-in user's data, so a save has to show up there and not
    // just in the profile.
    CHECK_EQ(api.get("/auth/me").str("user.phone"), std::string("+998 91 000 00 01"));

    // An explicit null clears a value, whereas a key left out keeps it. The two must stay distinct
    // when the body is read.
    bj::object clear;
    clear["weight"] = nullptr;
    CHECK(api.patch("/profile", clear).at("weight").is_null());
    // Saving alone leaves an approved profile approved; it is submitting that moves it to pending.
    CHECK_EQ(api.get("/profile").str("profile_status"), std::string("approved"));
}

TEST_CASE("profile", invalidValuesAreRefusedAndNothingChanges)
{
    TestServer server;
    Api api(server);
    api.signIn("demo");
    // The raw text is kept rather than the parsed values, so the comparison at the end covers the
    // whole answer, including fields this case does not name.
    const std::string before = api.get("/profile").body;

    struct Row {
        const char *key;
        bj::value value;
        // The key expected under "errors". It equals the sent key except for list entries, where
        // it also gives the index and the inner field.
        const char *field;
    };
    // Each value is acceptable alone; the entry is wrong because it ends in 2018 but begins in
    // 2020, and the error is expected on the later key, to_year.
    bj::object badWork;
    badWork["org"] = "Bank";
    badWork["position"] = "Kassir";
    badWork["from_year"] = 2020;
    badWork["to_year"] = 2018;
    // The rows mix wrong types (a number as phone, a text as height), wrong formats, a height of
    // 1750 that is an integer but out of range, and ids that match no entry.
    const Row rows[] = {
        {"name", "   ", "name"},
        {"email", "demo.zelvaro.uz", "email"},
        {"phone", 998901234567, "phone"},
        {"height", "baland", "height"},
        {"height", 1750, "height"},
        {"birth_date", "05.03.1990", "birth_date"},
        {"gender", "erkak", "gender"},
        {"residence_region_id", 999, "residence_region_id"},
        {"organization_id", 77, "organization_id"},
        {"languages", "O'zbek tili", "languages"},
        {"work_experiences", bj::array{badWork}, "work_experiences.0.to_year"},
    };
    for (const auto &row : rows) {
        bj::object body;
        body["phone"] = "+998 90 999 99 99"; // valid, but must not be saved with a bad neighbour
        // In the phone row this overwrites the valid number set just above, which is why the last
        // check of the loop exempts that row.
        body[row.key] = row.value;
        const Reply r = api.patch("/profile", body);
        CHECK_EQ(r.status, 422);
        // Field names of list entries hold dots themselves ("work_experiences.0.to_year").
        CHECK(r.at("errors").as_object().contains(row.field));
        CHECK(!r.at("errors").as_object().contains("phone") || std::string(row.key) == "phone");
    }
    // One comparison after the loop is enough for all rows: if any refused request had saved its
    // valid phone, the number would still be in this body.
    CHECK_EQ(api.get("/profile").body, before);
}

// Submitting is a change of state: the profile and the dashboard both report pending afterwards,
// and a second submission is a conflict (409) rather than a repeated success.
TEST_CASE("profile", submittingMakesTheProfilePending)
{
    TestServer server;
    Api demo(server);
    demo.signIn("demo");
    CHECK_EQ(demo.post("/profile/submit").status, 200);
    CHECK_EQ(demo.get("/profile").str("profile_status"), std::string("pending"));
    CHECK_EQ(demo.get("/dashboard").str("profileStatus"), std::string("pending"));
    CHECK_EQ(demo.post("/profile/submit").status, 409);

    // A second client on the same server with its own token. This account starts with a rejection
    // reason, and submitting again has to clear it on the dashboard.
    Api rejected(server);
    rejected.signIn("yuz");
    CHECK(isText(rejected.get("/profile").at("profile_rejection_reason")));
    CHECK_EQ(rejected.post("/profile/submit").status, 200);
    CHECK(rejected.get("/dashboard").at("profileRejectionReason").is_null());
}

TEST_CASE("profile", diplomaUploadTakesAPdfOnly)
{
    TestServer server;
    Api api(server);
    api.signIn("demo");
    const std::string pdf = zv::onePagePdf("Diplom", {{"Diplom", 20, true, 300}});
    // Each part is name, content, file name and content type. A plain form field such as "type"
    // leaves the last two empty.
    const Reply ok = api.upload("/profile/documents",
                                {{"type", "bachelor_diploma", "", ""}, {"file", pdf, "diplom.pdf", "application/pdf"}});
    CHECK_EQ(ok.status, 201);
    CHECK_EQ(api.get("/profile").str("documents.0.file_name"), std::string("diplom.pdf"));

    struct Row {
        httplib::MultipartFormDataItems items;
        const char *field;
    };
    // The rows are a file that is no PDF, no file, no type, and a type that is not accepted. Each
    // leaves the rest of the form valid, so the error can be tied to one field.
    const Row rows[] = {
        {{{"type", "bachelor_diploma", "", ""}, {"file", "salom", "diplom.txt", "text/plain"}}, "file"},
        {{{"type", "bachelor_diploma", "", ""}}, "file"},
        {{{"file", pdf, "diplom.pdf", "application/pdf"}}, "type"},
        {{{"type", "passport", "", ""}, {"file", pdf, "diplom.pdf", "application/pdf"}}, "type"},
    };
    for (const auto &row : rows) {
        const Reply r = api.upload("/profile/documents", row.items);
        CHECK_EQ(r.status, 422);
        // Errors are lists of messages per field, so ".0" asks for the first. The dotted path
        // works here because these field names contain no dots.
        CHECK(r.has(std::string("errors.") + row.field + ".0"));
    }
    // With no body given, post sends an empty one marked as JSON, so this covers a request that
    // has no form parts to look through.
    CHECK_EQ(api.post("/profile/documents").status, 422); // not multipart at all
}

// Each list is fetched with an id from the level above: region 1 has district 101 as its first
// entry, and 101 then selects the quarters.
TEST_CASE("profile", referenceListsCascade)
{
    TestServer server;
    Api api(server);
    api.signIn("demo");
    const Reply regions = api.get("/regions");
    CHECK_EQ(regions.at("data").as_array().size(), std::size_t(4));
    CHECK(isInt(regions.at("data.0.id")) && isText(regions.at("data.0.name")));
    const Reply districts = api.get("/regions/1/districts");
    CHECK_EQ(districts.at("data").as_array().size(), std::size_t(3));
    CHECK_EQ(districts.integer("data.0.id"), std::int64_t(101));
    const Reply quarters = api.get("/districts/101/quarters");
    CHECK_EQ(quarters.at("data").as_array().size(), std::size_t(3));
    // A minimum rather than an exact count, so organizations can be added to the seed without
    // touching this case.
    CHECK(api.get("/organizations").at("data").as_array().size() >= 5);
    // An unknown parent must give 404 and not an empty list, which would look like a region
    // without districts.
    CHECK_EQ(api.get("/regions/99/districts").status, 404);
    CHECK_EQ(api.get("/districts/99/quarters").status, 404);
}

// Follows one proposal through its life: refused when invalid, pending once accepted, a conflict
// when sent again, then withdrawn, after which there is nothing left to withdraw.
TEST_CASE("profile", recordChangeProposalCanBeWithdrawn)
{
    TestServer server;
    Api api(server);
    api.signIn("demo");
    const Reply record = api.get("/record");
    CHECK_EQ(record.str("record.full_name"), std::string("Karimov Dilshod Bahodirovich"));
    CHECK_EQ(record.str("record.Partiyaviyligi"), std::string("partiyasiz"));
    CHECK(record.at("pending_change").is_null());
    // The list is searched instead of compared by position, so the order of the editable fields is
    // free.
    bool education = false;
    for (const auto &f : record.at("editable_fields").as_array())
        education = education || f.as_string() == "education";
    CHECK(education);

    struct Row {
        bj::object body;
        const char *field;
    };
    // Four ways to be refused: nothing sent, a field that cannot be proposed, a blank text, and an
    // education level outside the accepted ones. An error that belongs to no single field is
    // reported under "general".
    bj::object empty, foreign, blank, level;
    foreign["full_name"] = "Boshqa odam";
    blank["phone"] = "  ";
    level["education"] = "doktorantura";
    const Row refusals[] = {{empty, "general"}, {foreign, "full_name"}, {blank, "phone"}, {level, "education"}};
    for (const auto &row : refusals) {
        const Reply r = api.post("/record/changes", row.body);
        CHECK_EQ(r.status, 422);
        CHECK(r.has(std::string("errors.") + row.field + ".0"));
    }
    CHECK_EQ(api.post("/record/changes", empty).firstError("general"), std::string("Hech bo'lmasa bitta maydon kiriting."));

    // The server turns the proposal into one readable text with a label for each key, and the
    // education code is shown by its name: "oliy" becomes "Ma'lumoti: Oliy".
    bj::object change;
    change["phone"] = "+998 90 765 43 21";
    change["nationality"] = "o'zbek";
    change["education"] = "oliy";
    const Reply proposed = api.post("/record/changes", change);
    CHECK_EQ(proposed.status, 201);
    CHECK_EQ(proposed.str("pending_change.status"), std::string("pending"));
    CHECK_EQ(proposed.str("pending_change.changes"),
             std::string("Telefon: +998 90 765 43 21, Millati: o'zbek, Ma'lumoti: Oliy"));
    CHECK(isInt(proposed.at("pending_change.id")));
    CHECK_EQ(api.get("/record").str("pending_change.status"), std::string("pending"));
    // The same body was accepted a moment ago, so the 409 comes from the open proposal and not
    // from the values.
    CHECK_EQ(api.post("/record/changes", change).status, 409);

    CHECK_EQ(api.del("/record/changes/pending").status, 200);
    CHECK(api.get("/record").at("pending_change").is_null());
    CHECK_EQ(api.del("/record/changes/pending").status, 404);
}

TEST_CASE("profile", recordStatesOfTheOtherAccounts)
{
    TestServer server;
    Api newcomer(server);
    newcomer.signIn("yangi");
    // An account without a personnel record still gets an answer: the record is null and the list
    // of editable fields is empty, so both keys must be present.
    const Reply none = newcomer.get("/record");
    CHECK(none.at("record").is_null());
    CHECK(none.at("editable_fields").as_array().empty());

    Api rejected(server);
    rejected.signIn("yuz");
    const Reply r = rejected.get("/record");
    CHECK_EQ(r.str("pending_change.status"), std::string("rejected"));
    CHECK(isText(r.at("pending_change.rejection_reason")));
    CHECK_EQ(rejected.del("/record/changes/pending").status, 404); // only a pending one can be withdrawn

    // This account's proposal is pending straight from the seed; nothing is posted in this case
    // before it is read.
    Api waiting(server);
    waiting.signIn("faol");
    CHECK_EQ(waiting.get("/record").str("pending_change.status"), std::string("pending"));
}
