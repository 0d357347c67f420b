/*
 * Value types for the account data, built by their fromJson functions and readable from QML as
 * gadgets. Fields that may be missing are std::optional in C++ and leave through getters that turn
 * them into a QVariant, since QML has no view of std::optional. AuthUser nests the organisation
 * and the face state, and DeviceSession stands alone. The records have no change signals, so a new
 * state means replacing the whole value.
 */
#pragma once

#include "data/models/JsonRead.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace ProfileStatusNs {
// Gives the namespace a meta-object, without which Q_ENUM_NS could not register the enum. C++ code
// uses the short name through the using-declaration below, but the property in AuthUser spells out
// the namespace.
Q_NAMESPACE
// Review state of the user's profile, in this order.
enum class ProfileStatus { draft, pending, approved, rejected };
Q_ENUM_NS(ProfileStatus)
} // namespace ProfileStatusNs
using ProfileStatusNs::ProfileStatus;

// Exact comparison; anything else, absent or null gives draft.
ProfileStatus profileStatusFrom(const std::optional<QString> &text);
// The reverse of profileStatusFrom for the four declared values; the round trip loses unknown
// texts, which come back as "draft".
QString profileStatusName(ProfileStatus status);

// The user's organisation.
struct OrgRef
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
public:
    QString name;

    static OrgRef fromJson(const Json::Object &o);
    bool operator==(const OrgRef &) const = default;
};

// Whether a face template is registered for the user.
struct FaceId
{
    Q_GADGET
    Q_PROPERTY(bool registered MEMBER registered)
    Q_PROPERTY(QVariant registered_at READ registeredAtValue)
public:
    bool registered = false;
    // Read independently of registered, so neither field may be inferred from the other.
    std::optional<QString> registered_at;

    // nullptr (absent object) reads as not registered.
    static FaceId fromJson(const Json::Object *o);
    QVariant registeredAtValue() const { return Json::toVariant(registered_at); }
    bool operator==(const FaceId &) const = default;
};

// The signed-in user as the server describes it.
struct AuthUser
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QVariant phone READ phoneValue)
    Q_PROPERTY(QVariant position READ positionValue)
    Q_PROPERTY(bool hasOrganization READ hasOrganization)
    Q_PROPERTY(QString organizationName READ organizationName)
    Q_PROPERTY(ProfileStatusNs::ProfileStatus profile_status MEMBER profile_status)
    Q_PROPERTY(bool password_change_required MEMBER password_change_required)
    Q_PROPERTY(FaceId face_id MEMBER face_id)
    Q_PROPERTY(QVariant avatar_url READ avatarUrlValue)
    Q_PROPERTY(qint64 unread_notifications MEMBER unread_notifications)
public:
    QString name;
    QString email;
    std::optional<QString> phone;
    std::optional<QString> position;
    // Unset when the answer held no organization object.
    std::optional<OrgRef> organization;
    // The same value profileStatusFrom falls back to, so a default-built user and one with an
    // unknown status look alike.
    ProfileStatus profile_status = ProfileStatus::draft;
    bool password_change_required = false;
    FaceId face_id;
    std::optional<QString> avatar_url;
    qint64 unread_notifications = 0;

    static AuthUser fromJson(const Json::Object &o);

    QVariant phoneValue() const { return Json::toVariant(phone); }
    QVariant positionValue() const { return Json::toVariant(position); }
    bool hasOrganization() const { return organization.has_value(); }
    // Empty both without an organisation and with one whose name is empty; hasOrganization tells
    // the two apart.
    QString organizationName() const { return organization ? organization->name : QString(); }
    QVariant avatarUrlValue() const { return Json::toVariant(avatar_url); }
    // Compares member by member, nested records included, so a newly added field takes part
    // without a change here.
    bool operator==(const AuthUser &) const = default;
};

// One signed-in device of the user.
struct DeviceSession
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString device_name MEMBER device_name)
    Q_PROPERTY(bool current MEMBER current)
    Q_PROPERTY(QVariant last_used_at READ lastUsedAtValue)
public:
    // Holds the text "null" when the answer had no id.
    QString id;
    QString device_name;
    bool current = false;
    std::optional<QString> last_used_at;

    static DeviceSession fromJson(const Json::Object &o);
    QVariant lastUsedAtValue() const { return Json::toVariant(last_used_at); }
    bool operator==(const DeviceSession &) const = default;
};
