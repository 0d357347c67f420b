/*
 * Looks up and changes the demo server's in-memory records. Lookups are linear scans that return
 * pointers into the store's own containers, or null when nothing matches, so a later insertion
 * into the same vector can leave such a pointer dangling. Sign-in stores only the digest of a new
 * token, and authentication digests the presented token again to find its device. Nothing here
 * takes the mutex, so the caller must hold it during the call and while using the result.
 */
#include "Store.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace zv {
namespace {

std::string lower(std::string_view text)
{
    std::string out(text);
    for (auto &c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

template <class T>
const T *findById(const std::vector<T> &items, std::int64_t id)
{
    for (const auto &item : items)
        if (item.id == id)
            return &item;
    return nullptr;
}

} // namespace

std::string User::name() const { return profileText("name").value_or(""); }

std::string User::email() const { return profileText("email").value_or(""); }

std::optional<std::string> User::profileText(std::string_view key) const
{
    const bj::value *v = profile.if_contains(key);
    if (!v || !v->is_string())
        return std::nullopt;
    return std::string(v->get_string());
}

std::optional<std::int64_t> User::profileInt(std::string_view key) const
{
    const bj::value *v = profile.if_contains(key);
    if (!v)
        return std::nullopt;
    return asInteger(*v);
}

std::int64_t User::unreadCount() const
{
    return std::count_if(notifications.begin(), notifications.end(),
                         [](const Notification &n) { return !n.readAt; });
}

AttendanceDay *User::today(std::int64_t day)
{
    for (auto &d : attendance)
        if (d.day == day)
            return &d;
    return nullptr;
}

Result *User::result(std::int64_t id)
{
    for (auto &r : results)
        if (r.id == id)
            return &r;
    return nullptr;
}

TestSession *User::session(std::int64_t id)
{
    for (auto &s : sessions)
        if (s.id == id)
            return &s;
    return nullptr;
}

// Moves the counter past an id already in use and never lowers it: with the counter at 1000,
// reserving 1500 makes the next id 1501, while reserving 400 changes nothing.
void Store::reserveIds(std::int64_t above)
{
    if (m_nextId <= above)
        m_nextId = above + 1;
}

User *Store::userById(std::int64_t id)
{
    for (auto &u : users)
        if (u->id == id && !u->deleted)
            return u.get();
    return nullptr;
}

User *Store::userByLogin(std::string_view loginOrEmail)
{
    const std::string wanted = lower(loginOrEmail);
    // A user without an email yields an empty string, which an empty search text would match
    // below.
    if (wanted.empty())
        return nullptr;
    for (auto &u : users) {
        if (u->deleted)
            continue;
        if (lower(u->login) == wanted || lower(u->email()) == wanted)
            return u.get();
    }
    return nullptr;
}

std::pair<User *, DeviceSession *> Store::authenticate(std::string_view token)
{
    if (token.empty())
        return {nullptr, nullptr};
    const std::string digest = tokenDigest(token);
    const std::int64_t now = clock.now();
    for (auto &u : users) {
        if (u->deleted)
            continue;
        for (auto &d : u->devices) {
            if (!d.tokenDigest.empty() && constantTimeEquals(d.tokenDigest, digest)) {
                // Expiry is exclusive: a token whose expiresAt equals the current second is
                // already refused.
                if (d.expiresAt <= now)
                    return {nullptr, nullptr};
                return {u.get(), &d};
            }
        }
    }
    return {nullptr, nullptr};
}

const Contest *Store::contest(std::int64_t id) const { return findById(contests, id); }
const NamedRef *Store::organization(std::int64_t id) const { return findById(organizations, id); }
const NamedRef *Store::region(std::int64_t id) const { return findById(regions, id); }
const NamedRef *Store::district(std::int64_t id) const { return findById(districts, id); }
const NamedRef *Store::quarter(std::int64_t id) const { return findById(quarters, id); }

// User 12 with sequence 7 gets 9c1f0012-5e2a-4b7d-9a3e-000000000007. The sequence is shared by the
// whole store, so users 12 and 10012 still get different ids.
std::string Store::newNotificationId(const User &user)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "9c1f%04lld-5e2a-4b7d-9a3e-%012lld",
                  static_cast<long long>(user.id % 10000), static_cast<long long>(m_notificationSeq++));
    return buf;
}

void Store::notify(User &user, std::string type, Label title, Label body)
{
    Notification n;
    n.id = newNotificationId(user);
    n.type = std::move(type);
    n.title = std::move(title);
    n.body = std::move(body);
    n.createdAt = clock.now();
    // Inserting at the front keeps the list newest first.
    user.notifications.insert(user.notifications.begin(), std::move(n));
}

std::string Store::signIn(User &user, const std::string &deviceName)
{
    const std::string token = randomHex(32);
    DeviceSession d;
    d.id = nextId();
    d.deviceName = deviceName;
    d.lastUsedAt = clock.now();
    d.tokenDigest = tokenDigest(token);
    d.expiresAt = clock.now() + 30LL * 24 * 3600;
    // Growing the vector can move the user's other devices, so a DeviceSession pointer obtained
    // earlier must not be used after this.
    user.devices.push_back(std::move(d));
    return token;
}

} // namespace zv
