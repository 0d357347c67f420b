/*
 * Turns the answer of the personnel record request into records. RecordData::fromJson picks the
 * two nested objects and hands each to its own reader. The record reader fills the named fields
 * first and then collects the remaining texts in extra, which extraValue reshapes for QML.
 */
#include "data/models/RecordRecords.h"

#include <array>

namespace {

// Members of the record object that have fields of their own.
constexpr std::array<std::string_view, 8> kKnownMembers{
    "id", "full_name", "birth_date", "current_position",
    "position_since", "organization", "residence", "updated_at",
};

// The match is exact and case-sensitive. A member that gets its own field must also join the list,
// or its text would show up a second time in extra. "id" is listed without a field, which keeps a
// text id out of extra.
bool isKnownMember(std::string_view key)
{
    for (const std::string_view known : kKnownMembers) {
        if (key == known)
            return true;
    }
    return false;
}

} // namespace

PersonnelRecord PersonnelRecord::fromJson(const Json::Object &o)
{
    PersonnelRecord record;
    record.full_name = Json::text(o, "full_name", {});
    record.birth_date = Json::text(o, "birth_date");
    record.current_position = Json::text(o, "current_position");
    record.position_since = Json::text(o, "position_since");
    // An organization that is missing, null or not an object leaves the field empty instead of
    // failing the record.
    if (const auto *org = Json::find(o, "organization"); org && org->is_object())
        record.organization = OrgRef::fromJson(org->get_object());
    record.residence = Json::text(o, "residence");
    record.updated_at = Json::text(o, "updated_at");
    for (const auto &member : o) {
        const std::string_view key = member.key();
        // The type test must come before get_string, which is unchecked. From {"full_name": "A",
        // "rank": "II", "note": "", "age": 40} only rank reaches extra.
        if (isKnownMember(key) || !member.value().is_string() || member.value().get_string().empty())
            continue;
        record.extra.append({QString::fromUtf8(key.data(), qsizetype(key.size())),
                             Json::toQString(member.value().get_string())});
    }
    return record;
}

QVariantList PersonnelRecord::extraValue() const
{
    QVariantList out;
    out.reserve(extra.size());
    for (const auto &[name, value] : extra)
        out.append(QVariantMap{{QStringLiteral("name"), name}, {QStringLiteral("value"), value}});
    return out;
}

PendingChange PendingChange::fromJson(const Json::Object &o)
{
    PendingChange change;
    // The fallback is the field's own default, "pending".
    change.status = Json::text(o, "status", change.status);
    const auto *changes = Json::find(o, "changes");
    // The pointer is null when the member is missing, so it is followed only after the test.
    change.changes = Json::isNullish(changes) ? QString() : Json::textForm(*changes);
    change.rejection_reason = Json::text(o, "rejection_reason");
    // PendingChange has no fields for these three, so nothing of them is kept; the calls matter
    // only for rejecting an answer.
    Json::expectText(o, "comment");
    Json::expectText(o, "created_at");
    Json::expectText(o, "reviewed_at");
    return change;
}

RecordData RecordData::fromJson(const Json::Object &o)
{
    RecordData data;
    // An empty optional is what hasRecord later reports as false.
    if (const auto *record = Json::find(o, "record"); record && record->is_object())
        data.record = PersonnelRecord::fromJson(record->get_object());
    if (const auto *pending = Json::find(o, "pending_change"); pending && pending->is_object())
        data.pending_change = PendingChange::fromJson(pending->get_object());
    data.editable_fields = Json::textList(o, "editable_fields");
    return data;
}
