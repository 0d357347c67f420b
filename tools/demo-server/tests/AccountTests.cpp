// Configuration, sign-in, tokens, passwords, account and device sessions.
#include "Check.h"
#include "TestSupport.h"

using namespace zvtest;

namespace {

// Builds the body of a password change. The new password and its confirmation are separate
// arguments so that a test can make them differ.
bj::object passwords(const std::string &current, const std::string &next, const std::string &confirm)
{
    bj::object body;
    body["current_password"] = current;
    body["password"] = next;
    body["password_confirmation"] = confirm;
    return body;
}

} // namespace

// Checks mainly the JSON types of the configuration, since a client that expects a boolean would
// stumble over a text or a null.
TEST_CASE("account", configurationHasTheTypesTheClientDemands)
{
    TestServer server;
    Api api(server);
    const Reply config = api.get("/app/config");
    CHECK_EQ(config.status, 200);
    CHECK(config.at("version.update_required").is_bool());
    CHECK(config.at("push_enabled").is_bool());
    CHECK_EQ(config.str("version.min"), std::string("1.0.0"));
    const std::string oneid = config.str("oneid_url");
    // The port is asked from the running server, so the expected address is built at run time
    // instead of being a fixed text.
    CHECK_EQ(oneid, "http://127.0.0.1:" + std::to_string(server.port()) + "/oneid");
    const Reply page = api.page("/oneid");
    CHECK_EQ(page.status, 200);
    // The sign-in page has to show the code that oneIdCodeSignsInAsDemo sends later.
    CHECK(page.body.find("123456") != std::string::npos);
}

TEST_CASE("account", signInRefusalsAreValidationErrors)
{
    TestServer server;
    Api api(server);
    struct Row {
        const char *login;
        const char *password;
        const char *field;
    };
    // Each row names the field that must carry the error. A wrong password and an unknown login
    // both report under "login", so the reply does not show which of them was wrong. The row of
    // spaces checks that blank text counts as an empty login.
    const Row rows[] = {
        {"demo", "demo-2025", "login"},    // wrong password
        {"nobody", "demo-2026", "login"},  // unknown login: the same answer
        {"", "demo-2026", "login"},
        {"   ", "demo-2026", "login"},
        {"demo", "", "password"},
    };
    for (const auto &row : rows) {
        const Reply r = api.login(row.login, row.password);
        CHECK_EQ(r.status, 422);
        CHECK(r.has(std::string("errors.") + row.field + ".0"));
        CHECK(!r.str("message").empty());
        CHECK(!r.has("token"));
    }
    CHECK_EQ(api.login("demo", "demo-2025").firstError("login"), std::string("Login yoki parol noto'g'ri."));

    // An email works in place of the login, with letter case and surrounding spaces ignored.
    // Store::userByLogin folds the case but does not trim, so the spaces have to be removed before
    // the lookup.
    const Reply byEmail = api.login("  DEMO@zelvaro.uz ", "demo-2026");
    CHECK_EQ(byEmail.status, 200);
    CHECK(isText(byEmail.at("token")) && isText(byEmail.at("expires_at")));
    CHECK(isInt(byEmail.at("user.id")));
    CHECK(byEmail.at("user.password_change_required").is_bool());
    CHECK(byEmail.at("user.face_id.registered").is_bool());
    CHECK(isInt(byEmail.at("user.unread_notifications")));
    CHECK_EQ(byEmail.str("user.profile_status"), std::string("approved"));
    CHECK_EQ(byEmail.str("user.organization.name"), std::string("Iqtisodiyot va moliya boshqarmasi"));

    // The account reader takes optional members as "text or absent": no nulls.
    for (const char *login : {"demo", "yangi"}) {
        Api other(server);
        const Reply r = other.signIn(login);
        // This loop sees only the direct members of the account. The nested face_id object is
        // covered by the separate check below, where registered_at must be absent because neither
        // account has a registered face.
        for (const auto &kv : r.at("user").as_object())
            CHECK(!kv.value().is_null());
        CHECK(!r.has("user.face_id.registered_at"));
    }
}

TEST_CASE("account", tokensAreRefusedWithoutSignInAndAfterSignOut)
{
    TestServer server;
    Api api(server);
    const Reply none = api.get("/auth/me");
    CHECK_EQ(none.status, 401);
    CHECK(!none.str("message").empty());
    CHECK(none.at("errors").is_object());

    // A token that was not issued by this server must be refused just like a missing one.
    api.token = "0123456789abcdef";
    CHECK_EQ(api.get("/dashboard").status, 401);

    api.signIn("demo");
    // Keeps a copy so that the same token can be presented again after sign-out, whatever the
    // sign-out does to the client's own field.
    const std::string token = api.token;
    CHECK_EQ(api.get("/auth/me").str("user.name"), std::string("Dilshod Karimov"));
    CHECK_EQ(api.post("/auth/logout").status, 200);
    // Puts the old token back: the refusal must come from the server having dropped the device,
    // not from a client that sends no token.
    api.token = token;
    const Reply after = api.get("/auth/me");
    CHECK_EQ(after.status, 401);
    CHECK(after.has("errors.general.0"));
    CHECK_EQ(api.get("/notifications").status, 401);
}

TEST_CASE("account", unknownRoutesAndBadBodiesKeepTheErrorShape)
{
    TestServer server;
    Api api(server);
    api.signIn("demo");
    const Reply missing = api.get("/no-such-thing");
    CHECK_EQ(missing.status, 404);
    CHECK_EQ(missing.str("message"), std::string("Topilmadi."));
    // The body breaks off in the middle of the object. Unreadable JSON is a 400, unlike the 422
    // given for readable input with a wrong value.
    const Reply garbled = api.postRaw("/support/messages", "{\"body\": ", "application/json");
    CHECK_EQ(garbled.status, 400);
    CHECK(garbled.has("errors.general.0"));
    CHECK_EQ(api.get("/results/999999").status, 404);
    // Twenty nines do not fit in a signed 64-bit integer, whose maximum has 19 digits. Such an id
    // must end as "not found", the same as a well-formed id that does not exist.
    CHECK_EQ(api.get("/results/99999999999999999999").status, 404);
}

TEST_CASE("account", oneIdCodeSignsInAsDemo)
{
    TestServer server;
    Api api(server);
    bj::object wrong;
    wrong["code"] = "654321";
    wrong["device_name"] = "Zelvaro mobil";
    const Reply refused = api.post("/auth/oneid", wrong);
    CHECK_EQ(refused.status, 422);
    CHECK(refused.has("errors.code.0"));

    bj::object right;
    right["code"] = "123456";
    right["device_name"] = "Zelvaro mobil";
    const Reply ok = api.post("/auth/oneid", right);
    CHECK_EQ(ok.status, 200);
    CHECK_EQ(ok.str("user.username"), std::string("demo"));
    // The token from this reply is used for a further request, which proves that the code opened a
    // real session and did not just return account data.
    api.token = ok.str("token");
    CHECK_EQ(api.get("/auth/me").status, 200);
}

TEST_CASE("account", temporaryPasswordMustBeChanged)
{
    TestServer server;
    Api api(server);
    const Reply signIn = api.signIn("yangi");
    CHECK(signIn.at("user.password_change_required").as_bool());

    struct Row {
        bj::object body;
        const char *field;
    };
    // Each row breaks one rule: a wrong current password, a new one that is too short, a
    // confirmation that differs, and a new password equal to the current one. The field beside it
    // is where the error must appear.
    const Row rows[] = {
        {passwords("noto'g'ri-parol", "yangi-parol-1", "yangi-parol-1"), "current_password"},
        {passwords("vaqtincha-1", "qisqa", "qisqa"), "password"},
        {passwords("vaqtincha-1", "yangi-parol-1", "yangi-parol-2"), "password_confirmation"},
        {passwords("vaqtincha-1", "vaqtincha-1", "vaqtincha-1"), "password"},
    };
    for (const auto &row : rows) {
        const Reply r = api.put("/auth/password", row.body);
        CHECK_EQ(r.status, 422);
        CHECK(r.has(std::string("errors.") + row.field + ".0"));
    }
    // Four refused attempts must leave the obligation to change the password in place.
    CHECK(api.get("/auth/me").at("user.password_change_required").as_bool());

    const Reply changed = api.put("/auth/password", passwords("vaqtincha-1", "yangi-parol-1", "yangi-parol-1"));
    CHECK_EQ(changed.status, 200);
    CHECK(!changed.at("user.password_change_required").as_bool());
    CHECK_EQ(api.get("/auth/me").status, 200); // the changing device stays signed in

    // A second client starts without a token, so its sign-ins depend only on the password. The old
    // one must fail and the new one must work, with the change no longer demanded.
    Api other(server);
    CHECK_EQ(other.login("yangi", "vaqtincha-1").status, 422);
    CHECK_EQ(other.login("yangi", "yangi-parol-1").status, 200);
    CHECK(!other.get("/auth/me").at("user.password_change_required").as_bool());
}

TEST_CASE("account", resetLinkAndResetCode)
{
    TestServer server;
    Api api(server);
    Api reader(server);
    // This session is opened before the reset, so that its token can be tried again at the end of
    // the test.
    const std::string demoToken = api.signIn("demo").str("token");

    bj::object unknown;
    unknown["email"] = "hech-kim@zelvaro.uz";
    CHECK_EQ(api.post("/auth/forgot-password", unknown).status, 200); // does not reveal accounts
    // The unknown address got the same 200 as a known one, and the empty mailbox shows that no
    // message was written for it.
    CHECK_EQ(reader.page("/demo/mailbox.json").at("data").as_array().size(), std::size_t(0));
    bj::object empty;
    empty["email"] = "";
    CHECK_EQ(api.post("/auth/forgot-password", empty).status, 422);

    bj::object email;
    email["email"] = "demo@zelvaro.uz";
    CHECK_EQ(api.post("/auth/forgot-password", email).status, 200);
    const Reply mail = reader.page("/demo/mailbox.json");
    CHECK_EQ(mail.str("data.0.to"), std::string("demo@zelvaro.uz"));
    const std::string code = mail.str("data.0.code");
    // Three groups of four characters and two hyphens make 14, the shape of the made-up code
    // AAAA-BBBB-CCCC used below.
    CHECK_EQ(code.size(), std::size_t(14));

    // Sends the same text as password and confirmation, so a refusal cannot come from a mismatch
    // between the two.
    auto reset = [&](const std::string &token, const std::string &mail, const std::string &password) {
        bj::object body;
        body["token"] = token;
        body["email"] = mail;
        body["password"] = password;
        body["password_confirmation"] = password;
        return api.post("/auth/reset-password", body);
    };
    CHECK_EQ(reset("AAAA-BBBB-CCCC", "demo@zelvaro.uz", "tiklangan-1").firstError("token"),
             std::string("Tiklash kodi noto'g'ri yoki muddati o'tgan."));
    // The order of these calls matters. A wrong address and a too short password are refused
    // first, and the same code must still work afterwards, so failed attempts do not use it up.
    // Only the successful reset does, which the last call confirms.
    CHECK_EQ(reset(code, "yuz@zelvaro.uz", "tiklangan-1").status, 422); // someone else's address
    CHECK(reset(code, "demo@zelvaro.uz", "qisqa").has("errors.password.0"));
    CHECK_EQ(reset(code, "demo@zelvaro.uz", "tiklangan-1").status, 200);
    CHECK_EQ(reset(code, "demo@zelvaro.uz", "tiklangan-2").status, 422); // used once only

    api.token = demoToken;
    CHECK_EQ(api.get("/auth/me").status, 401); // every device signs in again
    CHECK_EQ(api.login("demo", "demo-2026").status, 422);
    CHECK_EQ(api.login("demo", "tiklangan-1").status, 200);
}

TEST_CASE("account", deletedAccountIsGone)
{
    TestServer server;
    Api api(server);
    api.signIn("yuz");
    CHECK_EQ(api.del("/auth/account").status, 200);
    // The token was valid until the deletion. Store::authenticate skips deleted users, so their
    // devices no longer count.
    CHECK_EQ(api.get("/auth/me").status, 401);
    CHECK_EQ(api.login("yuz", "demo-2026").status, 422);
    Api demo(server);
    CHECK_EQ(demo.login("demo", "demo-2026").status, 200); // others are untouched
}

TEST_CASE("account", deviceSessionsCanBeListedAndRevoked)
{
    TestServer server;
    Api phone(server);
    phone.signIn("demo");
    Api desktop(server);
    desktop.signIn("demo");

    const Reply list = desktop.get("/auth/sessions");
    CHECK_EQ(list.status, 200);
    const auto &sessions = list.at("sessions").as_array();
    CHECK_EQ(sessions.size(), std::size_t(4)); // two seeded devices and two sign-ins
    int current = 0;
    std::int64_t phoneId = 0;
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        const std::string p = "sessions." + std::to_string(i);
        CHECK(isInt(list.at(p + ".id")) && isText(list.at(p + ".device_name")) && isText(list.at(p + ".last_used_at")));
        if (list.at(p + ".current").as_bool())
            ++current;
    }
    // Both sign-ins belong to the same user, yet only the device that asked may be marked as
    // current.
    CHECK_EQ(current, 1);
    CHECK(list.at("sessions.0.current").as_bool());
    // The current device is listed first, so the first entry of the phone's own list gives the
    // phone's id.
    phoneId = phone.get("/auth/sessions").integer("sessions.0.id");

    // The current device cannot be revoked through this route and gives 422, while an id that does
    // not exist gives 404. Neither call removes a device, so the count at the end falls from 4 to
    // 3 through the phone alone.
    CHECK_EQ(desktop.del("/auth/sessions/" + std::to_string(list.integer("sessions.0.id"))).status, 422);
    CHECK_EQ(desktop.del("/auth/sessions/424242").status, 404);
    CHECK_EQ(desktop.del("/auth/sessions/" + std::to_string(phoneId)).status, 200);
    CHECK_EQ(phone.get("/auth/me").status, 401);
    CHECK_EQ(desktop.get("/auth/sessions").at("sessions").as_array().size(), std::size_t(3));
}

TEST_CASE("account", pushDeviceRegistration)
{
    TestServer server;
    Api api(server);
    api.signIn("demo");
    bj::object body;
    body["token"] = "web-1765863000000";
    body["platform"] = "android";
    body["app_version"] = "1.0.0";
    CHECK_EQ(api.post("/devices", body).status, 200);
    body["token"] = "";
    CHECK(api.post("/devices", body).has("errors.token.0"));
    // The token is filled in again so that the platform is the only wrong field in this request.
    body["token"] = "web-1";
    body["platform"] = "symbian";
    CHECK(api.post("/devices", body).has("errors.platform.0"));
    CHECK_EQ(api.del("/devices").status, 200);
}
