// Certificates, support chat, the assistant and concurrent use.
#include "Check.h"
#include "TestSupport.h"

#include <set>
#include <thread>

using namespace zvtest;

// Runs the certificate, support chat, assistant and CV endpoints, plus a load of parallel
// requests, against a real TestServer. Each case starts its own server, signs an Api in as demo
// and then checks the status and JSON of the replies, so what one case posts can't reach another.
// Values from one reply feed the next request: certificate ids from the list drive the downloads,
// and a verify_url leads to the public page. The last case shares one server and one token between
// threads and counts the stored messages afterwards.
TEST_CASE("assist", certificatesListAndDownloadARealPdf)
{
    TestServer server;
    Api api(server);
    api.signIn("demo");
    const Reply list = api.get("/certificates");
    const auto &certs = list.at("data").as_array();
    CHECK_EQ(certs.size(), std::size_t(3));
    // The seed must hold both variants of each optional field. Each flag is set by at least one
    // certificate, so a seed where all of them have a grade, or none has a verify_url, fails even
    // though each entry is valid alone.
    bool graded = false, ungraded = false, verifiable = false, unverifiable = false;
    for (std::size_t i = 0; i < certs.size(); ++i) {
        const std::string p = "data." + std::to_string(i);
        CHECK(isInt(list.at(p + ".id")) && isText(list.at(p + ".certificate_number")) && isText(list.at(p + ".issued_at")));
        CHECK(list.at(p + ".organization").is_null() || isText(list.at(p + ".organization")));
        (list.at(p + ".grade").is_null() ? ungraded : graded) = true;
        (list.at(p + ".verify_url").is_null() ? unverifiable : verifiable) = true;
    }
    CHECK(graded && ungraded && verifiable && unverifiable);

    for (std::size_t i = 0; i < certs.size(); ++i) {
        // The path is built from the listed id, so the test shows that each entry in the list can
        // be downloaded.
        const std::string id = std::to_string(list.integer("data." + std::to_string(i) + ".id"));
        const Reply pdf = api.get("/certificates/" + id + "/download");
        CHECK_EQ(pdf.status, 200);
        CHECK_EQ(pdf.contentType, std::string("application/pdf"));
        std::string why;
        // validPdf puts its reason into why. CHECK only prints the expression text, so the reason
        // is reported as a failure of its own below.
        CHECK(validPdf(pdf.body, why));
        if (!why.empty())
            zvtest::fail(why, __FILE__, __LINE__);
        // The number has to appear byte for byte in the body, which ties the file to its list
        // entry. Writing that text compressed into the PDF would break this search.
        CHECK(pdf.body.find(list.str("data." + std::to_string(i) + ".certificate_number")) != std::string::npos);
    }
    const Reply missing = api.get("/certificates/9999/download");
    CHECK_EQ(missing.status, 404);
    CHECK(!missing.str("message").empty());

    // This needs the first certificate of the list to be one that has a verify_url. Reordering the
    // seed can break it.
    const std::string url = list.str("data.0.verify_url");
    const Reply verify = api.page(url.substr(url.find("/verify/")));
    CHECK_EQ(verify.status, 200);
    CHECK(verify.body.find("haqiqiy") != std::string::npos);
    CHECK_EQ(api.page("/verify/ZV-0000-000000").status, 404);
}

// Checks the five seeded messages first, then a refused post, then an accepted one. The final
// count only fits if the refused one left nothing behind.
TEST_CASE("assist", supportMessagesAreAppendedWithTheServersTime)
{
    TestServer server;
    Api api(server);
    api.signIn("demo");
    const Reply conv = api.get("/support/conversation");
    const auto &messages = conv.at("messages").as_array();
    CHECK_EQ(messages.size(), std::size_t(5));
    // A set drops repeats, so its size is the number of different sender types among the five
    // messages.
    std::set<std::string> senders;
    for (const auto &m : messages) {
        senders.insert(std::string(m.at("sender_type").as_string()));
        CHECK(isInt(m.at("id")) && isText(m.at("body")) && isText(m.at("created_at")) && isText(m.at("sender_name")));
    }
    CHECK_EQ(senders.size(), std::size_t(3)); // user, staff, system

    bj::object body;
    // Three spaces count as no text: the body is trimmed before the emptiness test, and the error
    // is listed under the field name.
    body["body"] = "   ";
    const Reply empty = api.post("/support/messages", body);
    CHECK_EQ(empty.status, 422);
    CHECK(empty.has("errors.body.0"));

    body["body"] = "  Yangi sertifikatim ko'rinmayapti.  ";
    const Reply sent = api.post("/support/messages", body);
    CHECK_EQ(sent.status, 201);
    CHECK_EQ(sent.str("message.sender_type"), std::string("user"));
    CHECK_EQ(sent.str("message.sender_name"), std::string("Dilshod Karimov"));
    // The outer spaces are gone from the stored text, while the inner ones stay.
    CHECK_EQ(sent.str("message.body"), std::string("Yangi sertifikatim ko'rinmayapti."));
    // The time comes from the server's clock, which a default TestServer holds at 16 December
    // 2026, 10:30. The request carries no time.
    CHECK_EQ(sent.str("message.created_at"), std::string("16-dekabr, 2026 10:30"));
    const Reply after = api.get("/support/conversation");
    // Five seeded messages plus the accepted one make six. The blank one isn't stored.
    CHECK_EQ(after.at("messages").as_array().size(), std::size_t(6));
    // Index 5 is the last of six, so new messages go to the end of the conversation, with the same
    // id that the post returned.
    CHECK_EQ(after.str("messages.5.body"), sent.str("message.body"));
    CHECK_EQ(after.integer("messages.5.id"), sent.integer("message.id"));
}

// Each known topic must bring its own phrase into the reply. Sending the same question twice must
// give identical bodies, so neither chance nor earlier questions may change an answer.
TEST_CASE("assist", assistantAnswersFromTheQuestion)
{
    TestServer server;
    Api api(server);
    api.signIn("demo");
    auto ask = [&](const std::string &text) {
        bj::object body;
        body["message"] = text;
        return api.post("/ai/chat", body);
    };
    struct Row {
        const char *question;
        const char *expect;
    };
    // The first three rows hit a topic the assistant knows. The last one matches none, and its
    // reply is expected to quote the question back.
    const Row rows[] = {{"Tanlovga qanday ariza beraman?", "Ariza berish"},
                        {"Testga qanday tayyorlanaman?", "mashq testlari"},
                        {"Natijamni qanday yaxshilayman?", "AI tahlili"},
                        {"Oshxona qayerda?", "Oshxona qayerda?"}};
    for (const auto &row : rows) {
        const Reply r = ask(row.question);
        CHECK_EQ(r.status, 200);
        CHECK(r.str("reply").find(row.expect) != std::string::npos);
        CHECK_EQ(ask(row.question).body, r.body);
    }
    CHECK_EQ(ask("  ").status, 422);
    // An overlong message isn't a validation error. The status stays 200, reply is null and error
    // carries the text, so a client has to look at the body and not just at the status.
    const Reply tooLong = ask(std::string(1200, 'a'));
    CHECK_EQ(tooLong.status, 200);
    CHECK(tooLong.at("reply").is_null());
    CHECK(isText(tooLong.at("error")));
}

TEST_CASE("assist", cvRewriteUsesTheInputs)
{
    TestServer server;
    Api api(server);
    api.signIn("demo");
    bj::object body;
    // The semicolon separates two achievements. Each comes back as its own bullet with a capital
    // letter and a full stop: "loyihani boshqardim" becomes "• Loyihani boshqardim."
    body["achievements"] = "loyihani boshqardim; hisobotni raqamlashtirdim";
    body["work_experiences"] = bj::array{"Bosh mutaxassis, Moliya boshqarmasi"};
    body["edu_bachelor_university"] = "Toshkent moliya instituti";
    const Reply r = api.post("/ai/enhance-cv", body);
    CHECK_EQ(r.status, 200);
    const std::string achievements = r.str("achievements");
    CHECK(achievements.find("• Loyihani boshqardim.") != std::string::npos);
    CHECK(achievements.find("• Hisobotni raqamlashtirdim.") != std::string::npos);
    // The work experience is woven into the achievements text, and the university further down
    // into the courses text.
    CHECK(achievements.find("Bosh mutaxassis, Moliya boshqarmasi") != std::string::npos);
    CHECK(r.str("courses").find("Toshkent moliya instituti") != std::string::npos);

    bj::object bad;
    // A plain string where an array is expected must be refused with an error for that field, not
    // treated as a list of one.
    bad["work_experiences"] = "bitta matn";
    CHECK(api.post("/ai/enhance-cv", bad).has("errors.work_experiences.0"));
    CHECK_EQ(api.post("/ai/enhance-cv").status, 200); // nothing given still gives texts
}

// Four threads write and read through the same account at once. Lost messages or repeated ids
// would show up as a smaller set at the end.
TEST_CASE("assist", concurrentRequestsKeepTheStateConsistent)
{
    TestServer server;
    Api first(server);
    first.signIn("demo");
    const std::string token = first.token;
    constexpr int kThreads = 4, kEach = 15;
    std::vector<std::thread> threads;
    // One counter per thread: no two threads write to the same element, so no lock is needed.
    std::vector<int> failures(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop changes it while the threads run. The rest is
        // captured by reference, which holds because the threads are joined before those locals go
        // away.
        threads.emplace_back([&, t]() {
            // Each thread has its own Api and only takes over the token, so the client object
            // isn't shared.
            Api api(server);
            api.token = token;
            for (int i = 0; i < kEach; ++i) {
                bj::object body;
                body["body"] = "Xabar " + std::to_string(t) + "-" + std::to_string(i);
                if (api.post("/support/messages", body).status != 201)
                    ++failures[static_cast<std::size_t>(t)];
                if (api.get("/dashboard").status != 200)
                    ++failures[static_cast<std::size_t>(t)];
            }
        });
    }
    // The counters may only be read after the joins. Checks run on the main thread alone; the
    // workers just count.
    for (auto &th : threads)
        th.join();
    for (int f : failures)
        CHECK_EQ(f, 0);
    const Reply conv = first.get("/support/conversation");
    std::set<std::int64_t> ids;
    for (const auto &m : conv.at("messages").as_array())
        ids.insert(m.at("id").as_int64());
    // Expects 5 + 4 * 15 = 65 different ids. A duplicate id would collapse in the set and a lost
    // message would be absent, so either lowers the number.
    CHECK_EQ(ids.size(), std::size_t(5 + kThreads * kEach));
}
