// Sign-in, password, account, push device and device-session operations.
#include "Http.h"
#include "Server.h"
#include "Views.h"
#include "Language.h"

#include <algorithm>

namespace zv {
namespace {

// Counted in characters through utf8Length, not in bytes. The messages in checkNewPassword spell
// out the 8 themselves, so they have to change along with this value.
constexpr std::size_t kMinPassword = 8;

std::string deviceNameOf(const bj::object &body)
{
    // The name is optional: when it is absent, not a text or blank, a general name is used, and
    // sign-in does not fail over it.
    const bj::value *v = body.if_contains("device_name");
    if (v && v->is_string() && !trimmed(v->get_string()).empty())
        return trimmed(v->get_string()).substr(0, 120);
    return say("Noma'lum qurilma", "Неизвестное устройство", "Unknown device");
}

// A text member, or nothing when it is absent or not a text.
std::optional<std::string> textMember(const bj::object &body, std::string_view key)
{
    // A member of another kind, such as a number or null, counts as absent. Callers then report it
    // as a missing field, and get_string is called on strings only.
    const bj::value *v = body.if_contains(key);
    if (!v || !v->is_string())
        return std::nullopt;
    return std::string(v->get_string());
}

// The shared last step of login and loginOneId. It checks nothing itself, so the caller must have
// verified the password or the code first.
void answerSignIn(Store &store, User &user, const bj::object &body, httplib::Response &res)
{
    const std::string token = store.signIn(user, deviceNameOf(body));
    bj::object answer;
    answer["token"] = token;
    answer["token_type"] = "Bearer";
    // Read only after signIn, because the last entry in devices is taken to be the session just
    // added.
    answer["expires_at"] = isoTime(user.devices.back().expiresAt);
    answer["user"] = userJson(store, user);
    sendJson(res, 200, answer);
}

// New password and its confirmation, as both password screens send them.
void checkNewPassword(const bj::object &body, FieldErrors &errors)
{
    // Adds at most one error, the first that applies: a 7-character password with a different
    // confirmation is reported only as too short. The password is not trimmed, so spaces count. If
    // this adds no error, "password" is present and a text, which lets callers dereference
    // textMember for it without another check.
    const auto password = textMember(body, "password");
    const auto confirmation = textMember(body, "password_confirmation");
    if (!password || password->empty())
        errors.add("password", say("Yangi parol kiritilishi shart.", "Введите новый пароль.", "Enter a new password."));
    else if (utf8Length(*password) < kMinPassword)
        errors.add("password", say("Parol kamida 8 belgidan iborat bo'lishi kerak.", "Пароль должен содержать не менее 8 символов.", "The password must be at least 8 characters long."));
    else if (utf8Length(*password) > 128)
        errors.add("password", say("Parol ko'pi bilan 128 belgidan iborat bo'lishi kerak.", "Пароль должен содержать не более 128 символов.", "The password must be at most 128 characters long."));
    else if (!confirmation || *confirmation != *password)
        errors.add("password_confirmation", say("Parollar mos kelmadi.", "Пароли не совпадают.", "The passwords do not match."));
}

void login(Store &store, const httplib::Request &req, httplib::Response &res)
{
    // On an empty result the handler just returns; bodyObject was given res, and the answer is
    // left to it.
    auto body = bodyObject(req, res);
    if (!body)
        return;
    // Both fields are checked before anything is sent, so one answer can name both.
    FieldErrors errors;
    const auto loginText = textMember(*body, "login");
    const auto password = textMember(*body, "password");
    // Spaces around the login are ignored, while the password is taken exactly as typed.
    if (!loginText || trimmed(*loginText).empty())
        errors.add("login", say("Login yoki email kiritilishi shart.", "Введите логин или e-mail.", "Enter your username or e-mail."));
    if (!password || password->empty())
        errors.add("password", say("Parol kiritilishi shart.", "Введите пароль.", "Enter your password."));
    if (!errors.empty())
        return errors.send(res);

    User *user = store.userByLogin(trimmed(*loginText));
    // Same answer for an unknown login and a wrong password.
    if (!user || !checkPassword(user->password, *password)) {
        // The error goes under "login" in both cases, so the field does not give away which part
        // was wrong either.
        FieldErrors wrong;
        wrong.add("login", say("Login yoki parol noto'g'ri.", "Неверный логин или пароль.", "Wrong username or password."));
        return wrong.send(res);
    }
    answerSignIn(store, *user, *body, res);
}

void loginOneId(Store &store, const httplib::Request &req, httplib::Response &res)
{
    auto body = bodyObject(req, res);
    if (!body)
        return;
    const auto code = textMember(*body, "code");
    FieldErrors errors;
    if (!code || trimmed(*code).empty()) {
        errors.add("code", say("OneID kodi kiritilishi shart.", "Введите код OneID.", "Enter the OneID code."));
        return errors.send(res);
    }
    // The request does not choose the account: the code signs in the one user whose id the store
    // holds.
    User *user = store.userById(store.oneIdUserId);
    // With no code set in the store, each attempt is refused. A missing user gets the same message
    // as a wrong code, and this test must come before user is dereferenced below.
    if (store.oneIdCode.empty() || !constantTimeEquals(trimmed(*code), store.oneIdCode) || !user) {
        errors.add("code", say("OneID kodi noto'g'ri yoki muddati o'tgan.", "Код OneID неверен или устарел.", "The OneID code is wrong or has expired."));
        return errors.send(res);
    }
    answerSignIn(store, *user, *body, res);
}

void me(Ctx &ctx)
{
    bj::object answer;
    // Wrapped in "user", as in the sign-in and password change answers.
    answer["user"] = userJson(ctx.store, ctx.user);
    sendJson(ctx.res, 200, answer);
}

void logout(Ctx &ctx)
{
    auto &devices = ctx.user.devices;
    // Copied before the erase: if ctx.device refers to an entry of this list, remove_if may
    // overwrite it while ids are still being compared. For the same reason ctx.device is not used
    // afterwards.
    const std::int64_t id = ctx.device.id;
    devices.erase(std::remove_if(devices.begin(), devices.end(),
                                 [id](const DeviceSession &d) { return d.id == id; }),
                  devices.end());
    bj::object answer;
    answer["message"] = say("Tizimdan chiqdingiz.", "Вы вышли из системы.", "You have signed out.");
    sendJson(ctx.res, 200, answer);
}

void forgotPassword(Store &store, const httplib::Request &req, httplib::Response &res)
{
    auto body = bodyObject(req, res);
    if (!body)
        return;
    const auto email = textMember(*body, "email");
    FieldErrors errors;
    // An address needs an "@" here, so a plain username is turned down, although login accepts
    // one.
    if (!email || trimmed(*email).empty())
        errors.add("email", say("Email kiritilishi shart.", "Введите e-mail.", "Enter an e-mail address."));
    else if (trimmed(*email).find('@') == std::string::npos)
        errors.add("email", say("Email manzili noto'g'ri.", "Неверный адрес e-mail.", "The e-mail address is not valid."));
    if (!errors.empty())
        return errors.send(res);

    // The answer never tells whether the address belongs to an account.
    User *user = store.userByLogin(trimmed(*email));
    // An account whose own address has no "@" cannot be mailed. It is passed over silently and the
    // answer stays the same.
    if (user && user->email().find('@') != std::string::npos) {
        const std::string code = randomResetCode();
        const std::int64_t now = store.clock.now();
        // The store keeps only a digest of the code; the code itself goes into the mail.
        // resetPassword asks for an expiry later than now, so a code made at 1000 expires at 4600
        // and last works at 4599.
        store.resets.push_back({tokenDigest(code), user->id, now + 3600, false});
        store.mailbox.push_back({user->email(), "Parolni tiklash", code, now});
    }
    bj::object answer;
    answer["message"] = say("Agar bu manzil ro'yxatdan o'tgan bo'lsa, tiklash havolasi yuborildi.", "Если этот адрес зарегистрирован, на него отправлен код восстановления.", "If this address is registered, a reset code has been sent to it.");
    sendJson(res, 200, answer);
}

void resetPassword(Store &store, const httplib::Request &req, httplib::Response &res)
{
    auto body = bodyObject(req, res);
    if (!body)
        return;
    FieldErrors errors;
    const auto token = textMember(*body, "token");
    const auto email = textMember(*body, "email");
    if (!token || trimmed(*token).empty())
        errors.add("token", say("Tiklash kodi kiritilishi shart.", "Введите код восстановления.", "Enter the reset code."));
    if (!email || trimmed(*email).empty())
        errors.add("email", say("Email kiritilishi shart.", "Введите e-mail.", "Enter an e-mail address."));
    // Adds to the same list, so a missing code, a missing address and a bad new password are
    // reported in one answer.
    checkNewPassword(*body, errors);
    if (!errors.empty())
        return errors.send(res);

    // Codes are stored as digests, so the typed code is trimmed and digested the same way before
    // it is compared.
    const std::string digest = tokenDigest(trimmed(*token));
    const std::int64_t now = store.clock.now();
    User *user = store.userByLogin(trimmed(*email));
    // Points into store.resets, so nothing may be added to or removed from that list until the
    // match has been marked as used.
    ResetRequest *match = nullptr;
    // The request must also belong to the account named by the address: a valid code sent with
    // someone else's address finds no match.
    for (auto &r : store.resets)
        if (!r.used && r.expiresAt > now && constantTimeEquals(r.codeDigest, digest) && user
            && r.userId == user->id)
            match = &r;
    // An unknown address, a wrong code, a used one and an expired one all get this one message.
    // Past this point user is not null, because the loop accepts no match without a user.
    if (!match) {
        errors.add("token", say("Tiklash kodi noto'g'ri yoki muddati o'tgan.", "Код восстановления неверен или устарел.", "The reset code is wrong or has expired."));
        return errors.send(res);
    }
    // Marked only once the new password has passed its checks, so a rejected password does not use
    // up the code.
    match->used = true;
    // The dereference relies on checkNewPassword having refused a missing password.
    user->password = hashPassword(*textMember(*body, "password"));
    user->passwordChangeRequired = false;
    // Every device signs in again with the new password.
    user->devices.clear();
    bj::object answer;
    answer["message"] = say("Parol tiklandi. Endi yangi parol bilan kiring.", "Пароль восстановлен. Войдите с новым паролем.", "Your password has been reset. Sign in with the new password.");
    sendJson(res, 200, answer);
}

void changePassword(Ctx &ctx)
{
    auto body = bodyObject(ctx.req, ctx.res);
    if (!body)
        return;
    FieldErrors errors;
    const auto current = textMember(*body, "current_password");
    // The stored hash is consulted only when a password was sent, so an empty field is reported as
    // missing and not as wrong.
    if (!current || current->empty())
        errors.add("current_password", say("Joriy parol kiritilishi shart.", "Введите текущий пароль.", "Enter your current password."));
    else if (!checkPassword(ctx.user.password, *current))
        errors.add("current_password", say("Joriy parol noto'g'ri.", "Текущий пароль неверен.", "The current password is wrong."));
    checkNewPassword(*body, errors);
    // Runs only when there are no errors so far, which guarantees that both passwords are present.
    // Plain texts are compared here, before the new one is hashed.
    if (errors.empty() && current && *textMember(*body, "password") == *current)
        errors.add("password", say("Yangi parol joriy paroldan farq qilishi kerak.", "Новый пароль должен отличаться от текущего.", "The new password must differ from the current one."));
    if (!errors.empty())
        return errors.send(ctx.res);

    // Unlike resetPassword, this leaves the list of devices alone, so the other sessions stay
    // signed in.
    ctx.user.password = hashPassword(*textMember(*body, "password"));
    ctx.user.passwordChangeRequired = false;
    bj::object answer;
    answer["message"] = say("Parol o'zgartirildi.", "Пароль изменён.", "Your password has been changed.");
    answer["user"] = userJson(ctx.store, ctx.user);
    sendJson(ctx.res, 200, answer);
}

void deleteAccount(Ctx &ctx)
{
    // The user's record is marked and stays in the store; only the sessions are removed.
    // ctx.device must not be used after the clear, as its session may be gone.
    ctx.user.deleted = true;
    ctx.user.devices.clear();
    bj::object answer;
    answer["message"] = say("Akkaunt o'chirildi.", "Аккаунт удалён.", "Your account has been deleted.");
    sendJson(ctx.res, 200, answer);
}

void registerDevice(Ctx &ctx)
{
    auto body = bodyObject(ctx.req, ctx.res);
    if (!body)
        return;
    FieldErrors errors;
    const auto token = textMember(*body, "token");
    const auto platform = textMember(*body, "platform");
    // The 512 limit counts bytes. Trimming serves only the test for a blank token; the token is
    // stored as sent.
    if (!token || trimmed(*token).empty())
        errors.add("token", say("Qurilma tokeni kiritilishi shart.", "Не передан токен устройства.", "The device token is missing."));
    else if (token->size() > 512)
        errors.add("token", say("Qurilma tokeni juda uzun.", "Токен устройства слишком длинный.", "The device token is too long."));
    // A separate test, so a bad token and a bad platform are reported together. The match is
    // exact: "Android" is refused.
    if (!platform || (*platform != "android" && *platform != "ios" && *platform != "web"))
        errors.add("platform", say("Platforma android, ios yoki web bo'lishi kerak.", "Платформа должна быть android, ios или web.", "The platform must be android, ios or web."));
    if (!errors.empty())
        return errors.send(ctx.res);

    // Tokens belong to the session and go with it on sign-out, revocation or password reset.
    // Registering the same token again adds nothing and gets the same answer, so a client may
    // repeat the call.
    auto &tokens = ctx.device.pushTokens;
    if (std::find(tokens.begin(), tokens.end(), *token) == tokens.end())
        tokens.push_back(*token);
    bj::object answer;
    answer["message"] = say("Bildirishnomalar bu qurilmada yoqildi.", "Уведомления на этом устройстве включены.", "Notifications are on for this device.");
    sendJson(ctx.res, 200, answer);
}

void unregisterDevice(Ctx &ctx)
{
    // Drops all the tokens of this session without reading a body; the user's other sessions keep
    // theirs.
    ctx.device.pushTokens.clear();
    bj::object answer;
    answer["message"] = say("Bildirishnomalar bu qurilmada o'chirildi.", "Уведомления на этом устройстве отключены.", "Notifications are off for this device.");
    sendJson(ctx.res, 200, answer);
}

void listSessions(Ctx &ctx)
{
    // Pointers are sorted instead of the sessions, which keeps the stored order as it is. They
    // stay valid because the list does not change in this handler.
    std::vector<const DeviceSession *> devices;
    for (const auto &d : ctx.user.devices)
        devices.push_back(&d);
    // The current device first, then the most recently used.
    std::stable_sort(devices.begin(), devices.end(), [&](const DeviceSession *a, const DeviceSession *b) {
        // With current session 5 last used at 100, session 7 at 300 and session 9 at 200, the
        // order is 5, 7, 9. Comparing an entry with itself gives false, as the sort requires, and
        // equal times keep their stored order.
        const bool ca = a->id == ctx.device.id, cb = b->id == ctx.device.id;
        if (ca != cb)
            return ca;
        return a->lastUsedAt > b->lastUsedAt;
    });
    bj::array list;
    for (const auto *d : devices)
        list.push_back(deviceJson(*d, d->id == ctx.device.id));
    bj::object answer;
    answer["sessions"] = std::move(list);
    sendJson(ctx.res, 200, answer);
}

void revokeSession(Ctx &ctx)
{
    const auto id = pathId(ctx.req);
    auto &devices = ctx.user.devices;
    // Only the caller's own sessions are searched, so another user's session id gives the same 404
    // as an unknown one. A path that yields no id matches nothing and ends there too.
    auto it = std::find_if(devices.begin(), devices.end(),
                           [&](const DeviceSession &d) { return id && d.id == *id; });
    if (it == devices.end())
        return sendGeneral(ctx.res, 404, say("Qurilma topilmadi.", "Сеанс не найден.", "Session not found."));
    // Ending the current session is left to logout.
    if (it->id == ctx.device.id)
        return sendGeneral(ctx.res, 422, say("Joriy qurilmadan bu yerda chiqib bo'lmaydi. Profil sahifasidagi \"Chiqish\" tugmasidan foydalaning.", "Текущий сеанс здесь завершить нельзя. Воспользуйтесь кнопкой «Выйти» на странице профиля.", "You cannot end the current session here. Use \"Sign out\" on the profile page."));
    // The comparison with ctx.device comes before this, since erasing may move the remaining
    // sessions.
    devices.erase(it);
    bj::object answer;
    answer["message"] = say("Qurilmadan chiqarildi.", "Сеанс завершён.", "The session has been ended.");
    sendJson(ctx.res, 200, answer);
}

} // namespace

void registerAccountRoutes(Routes &routes)
{
    // Handlers added with addPublic get the store, request and response, and find the user
    // themselves. Those added with add get a Ctx that already holds the signed-in user and device,
    // so a handler that needs either belongs there.
    routes.addPublic(Method::Post, "/auth/login", login);
    routes.addPublic(Method::Post, "/auth/oneid", loginOneId);
    routes.addPublic(Method::Post, "/auth/forgot-password", forgotPassword);
    routes.addPublic(Method::Post, "/auth/reset-password", resetPassword);
    routes.add(Method::Get, "/auth/me", me);
    routes.add(Method::Post, "/auth/logout", logout);
    routes.add(Method::Put, "/auth/password", changePassword);
    routes.add(Method::Delete, "/auth/account", deleteAccount);
    routes.add(Method::Post, "/devices", registerDevice);
    routes.add(Method::Delete, "/devices", unregisterDevice);
    routes.add(Method::Get, "/auth/sessions", listSessions);
    // The pattern takes any segment without a slash, not just digits, so revokeSession has to cope
    // with a path that yields no id.
    routes.add(Method::Delete, R"(/auth/sessions/([^/]+))", revokeSession);
}

} // namespace zv
