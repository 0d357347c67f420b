/*
 * Turns the server's JSON for the signed-in user, their organisation, face registration and
 * devices into plain value records. AuthUser::fromJson drives the user part: it hands the nested
 * objects to OrgRef and FaceId and the status text to profileStatusFrom. DeviceSession is read on
 * its own. Several keys are read with the result thrown away: the call is there for its check of
 * the answer, and the record has no field for them.
 */
#include "data/models/AccountRecords.h"

#include <QCoreApplication>

#include <array>

namespace {

// Read both ways: by search from text to status, by index from status to text. The rows must
// therefore keep the enum's declaration order and cover each of its values.
constexpr std::array<std::pair<ProfileStatus, const char16_t *>, 4> kProfileStatuses{{
    {ProfileStatus::draft, u"draft"},
    {ProfileStatus::pending, u"pending"},
    {ProfileStatus::approved, u"approved"},
    {ProfileStatus::rejected, u"rejected"},
}};

} // namespace

ProfileStatus profileStatusFrom(const std::optional<QString> &text)
{
    if (text) {
        for (const auto &[status, name] : kProfileStatuses) {
            if (*text == QStringView(name))
                return status;
        }
    }
    return ProfileStatus::draft;
}

QString profileStatusName(ProfileStatus status)
{
    // The enum value is the row number: rejected is 3 and gives "rejected". The index is not
    // range-checked, so status must be a declared value.
    return QString::fromUtf16(kProfileStatuses[size_t(status)].second);
}

OrgRef OrgRef::fromJson(const Json::Object &o)
{
    (void)Json::requiredInteger(o, "id");
    OrgRef org;
    org.name = Json::text(o, "name", {});
    return org;
}

FaceId FaceId::fromJson(const Json::Object *o)
{
    FaceId face;
    if (o == nullptr)
        return face;
    face.registered = Json::flag(*o, "registered", false);
    face.registered_at = Json::text(*o, "registered_at");
    return face;
}

AuthUser AuthUser::fromJson(const Json::Object &o)
{
    (void)Json::requiredInteger(o, "id");
    Json::expectText(o, "username");
    Json::expectText(o, "profile_rejection_reason");
    (void)Json::flag(o, "read_only");
    (void)Json::flag(o, "two_factor_enabled");

    AuthUser user;
    user.name = Json::text(o, "name", {});
    user.email = Json::text(o, "email", {});
    user.phone = Json::text(o, "phone");
    user.position = Json::text(o, "position");
    // An organization that is absent or not an object leaves the field unset, while one that is an
    // object must still carry an id.
    if (const auto *org = Json::find(o, "organization"); org && org->is_object())
        user.organization = OrgRef::fromJson(org->get_object());
    user.profile_status = profileStatusFrom(Json::text(o, "profile_status"));
    user.password_change_required = Json::flag(o, "password_change_required", false);
    user.face_id = FaceId::fromJson(Json::object(o, "face_id"));
    user.avatar_url = Json::text(o, "avatar_url");
    user.unread_notifications = Json::toInt(o, "unread_notifications").value_or(0);
    return user;
}

DeviceSession DeviceSession::fromJson(const Json::Object &o)
{
    DeviceSession session;
    const auto *id = Json::find(o, "id");
    session.id = id ? Json::textForm(*id) : QStringLiteral("null");
    // The fallback name is translated while reading, so the record keeps the language in force at
    // that moment.
    session.device_name =
        Json::text(o, "device_name", QCoreApplication::translate("DeviceSession", "Qurilma"));
    session.current = Json::flag(o, "current", false);
    session.last_used_at = Json::text(o, "last_used_at");
    return session;
}
