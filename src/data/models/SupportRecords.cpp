/*
 * Builds one support message from its JSON object.
 */
#include "data/models/SupportRecords.h"

// The id is asked for as required but not stored.
SupportMessage SupportMessage::fromJson(const Json::Object &o)
{
    (void)Json::requiredInteger(o, "id");
    SupportMessage m;
    m.sender_type = Json::text(o, "sender_type", m.sender_type);
    m.sender_name = Json::text(o, "sender_name", {});
    m.body = Json::text(o, "body", {});
    m.created_at = Json::text(o, "created_at", {});
    return m;
}
