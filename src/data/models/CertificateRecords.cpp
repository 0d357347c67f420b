/*
 * Reads one certificate from its JSON object; the id is required, and the grade text is turned
 * into a Grade by gradeFrom.
 */
#include "data/models/CertificateRecords.h"

Certificate Certificate::fromJson(const Json::Object &o)
{
    Certificate c;
    c.id = Json::requiredInteger(o, "id");
    c.certificate_number = Json::text(o, "certificate_number", {});
    c.issued_at = Json::text(o, "issued_at", {});
    c.user_name = Json::text(o, "user_name");
    c.position = Json::text(o, "position");
    c.organization = Json::text(o, "organization");
    c.grade = gradeFrom(Json::text(o, "grade"));
    c.grade_label = Json::text(o, "grade_label");
    c.percentage = Json::toDouble(o, "percentage");
    c.contest_title = Json::text(o, "contest_title");
    c.verify_url = Json::text(o, "verify_url");
    // Checked only: Certificate has no field for the qr text.
    Json::expectText(o, "qr");
    return c;
}
