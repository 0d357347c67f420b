/*
 * Reads the profile, its work entries and small id-and-name records from JSON, and writes the
 * profile and the enhancement request back. Texts are read strictly, so a wrong type throws
 * ReadError, while years, ids and measures are read tolerantly and become none when unusable. On
 * writing, an optional field without a value leaves its key out instead of sending null. Keys are
 * spelled out separately in fromJson and toJson, so a new field has to be added to both or it is
 * lost on a read and write.
 */
#include "data/models/ProfileRecords.h"

namespace {

// Leaves the object untouched for none. An empty text counts as set and is written as "".
void putIfSet(Json::Object &o, std::string_view key, const std::optional<QString> &value)
{
    if (value)
        o[key] = Json::fromQString(*value);
}

// A set 0 is written; only none is left out.
void putIfSet(Json::Object &o, std::string_view key, const std::optional<qint64> &value)
{
    if (value)
        o[key] = *value;
}

} // namespace

// An unusable year is dropped without rejecting the entry: "2015" gives 2015, while "since 2015"
// gives none. A missing is_leadership reads as false.
WorkExperience WorkExperience::fromJson(const Json::Object &o)
{
    WorkExperience work;
    work.org = Json::text(o, "org", {});
    work.position = Json::text(o, "position", {});
    work.from_year = Json::toInt(o, "from_year");
    work.to_year = Json::toInt(o, "to_year");
    work.is_leadership = Json::toBool(o, "is_leadership");
    return work;
}

// Always writes org, position and is_leadership, even when empty or false; only the years can be
// missing.
Json::Object WorkExperience::toJson() const
{
    Json::Object o;
    o["org"] = Json::fromQString(org);
    o["position"] = Json::fromQString(position);
    putIfSet(o, "from_year", from_year);
    putIfSet(o, "to_year", to_year);
    o["is_leadership"] = is_leadership;
    return o;
}

// Accepts the fields either under a "profile" key or directly in the answer.
CvProfile CvProfile::fromJson(const Json::Object &answer)
{
    // Absent or null selects the flat form; a "profile" of any other type but an object throws.
    const Json::Object *nested = Json::object(answer, "profile");
    const Json::Object &o = nested ? *nested : answer;

    CvProfile p;
    p.name = Json::text(o, "name", {});
    p.email = Json::text(o, "email", {});
    p.phone = Json::text(o, "phone");
    p.position = Json::text(o, "position");
    p.birth_date = Json::text(o, "birth_date");
    p.gender = Json::text(o, "gender");
    p.birth_place = Json::text(o, "birth_place");
    p.nationality = Json::text(o, "nationality");
    p.citizenship = Json::text(o, "citizenship");
    // The tolerant reader takes 180, "180" and 180.7 alike as 180, and turns an unreadable value
    // into none instead of rejecting the profile.
    p.height = Json::toInt(o, "height");
    p.weight = Json::toInt(o, "weight");
    p.passport_series = Json::text(o, "passport_series");
    p.passport_number = Json::text(o, "passport_number");
    p.passport_issue_date = Json::text(o, "passport_issue_date");
    p.passport_expire_date = Json::text(o, "passport_expire_date");
    p.jshshir = Json::text(o, "jshshir");
    p.residence_address = Json::text(o, "residence_address");
    p.residence_region_id = Json::toInt(o, "residence_region_id");
    p.residence_district_id = Json::toInt(o, "residence_district_id");
    p.residence_quarter_id = Json::toInt(o, "residence_quarter_id");
    p.organization_id = Json::toInt(o, "organization_id");
    p.edu_bachelor_university = Json::text(o, "edu_bachelor_university");
    p.edu_bachelor_specialty = Json::text(o, "edu_bachelor_specialty");
    p.edu_bachelor_graduation_year = Json::toInt(o, "edu_bachelor_graduation_year");
    p.edu_bachelor_diploma_number = Json::text(o, "edu_bachelor_diploma_number");
    p.edu_master_university = Json::text(o, "edu_master_university");
    p.edu_master_specialty = Json::text(o, "edu_master_specialty");
    p.edu_master_graduation_year = Json::toInt(o, "edu_master_graduation_year");
    p.edu_master_diploma_number = Json::text(o, "edu_master_diploma_number");
    p.edu_phd_title = Json::text(o, "edu_phd_title");
    p.edu_phd_university = Json::text(o, "edu_phd_university");
    p.edu_phd_specialty = Json::text(o, "edu_phd_specialty");
    p.edu_phd_graduation_year = Json::toInt(o, "edu_phd_graduation_year");
    p.achievements = Json::text(o, "achievements");
    p.courses = Json::text(o, "courses");
    // A value that is not a list throws here, whereas the work_experiences below would merely come
    // out empty. Elements that are not texts are kept in their text form.
    p.languages = Json::textList(o, "languages");
    p.work_experiences = Json::list(o, "work_experiences", &WorkExperience::fromJson);
    // Read from the outer answer, not from o: when the fields are nested, the status is expected
    // beside "profile" and one inside it is ignored.
    p.profile_status = profileStatusFrom(Json::text(answer, "profile_status"));
    return p;
}

// Writes the flat form, without a "profile" wrapper, and leaves out profile_status, so reading the
// result back does not restore the status.
Json::Object CvProfile::toJson() const
{
    Json::Object o;
    o["name"] = Json::fromQString(name);
    o["email"] = Json::fromQString(email);
    // Clearing a field to none drops its key from the output; to send an emptied field, it must
    // hold an empty text.
    putIfSet(o, "phone", phone);
    putIfSet(o, "position", position);
    putIfSet(o, "birth_date", birth_date);
    putIfSet(o, "gender", gender);
    putIfSet(o, "birth_place", birth_place);
    putIfSet(o, "nationality", nationality);
    putIfSet(o, "citizenship", citizenship);
    putIfSet(o, "height", height);
    putIfSet(o, "weight", weight);
    putIfSet(o, "passport_series", passport_series);
    putIfSet(o, "passport_number", passport_number);
    putIfSet(o, "passport_issue_date", passport_issue_date);
    putIfSet(o, "passport_expire_date", passport_expire_date);
    putIfSet(o, "jshshir", jshshir);
    putIfSet(o, "residence_address", residence_address);
    putIfSet(o, "residence_region_id", residence_region_id);
    putIfSet(o, "residence_district_id", residence_district_id);
    putIfSet(o, "residence_quarter_id", residence_quarter_id);
    putIfSet(o, "organization_id", organization_id);
    putIfSet(o, "edu_bachelor_university", edu_bachelor_university);
    putIfSet(o, "edu_bachelor_specialty", edu_bachelor_specialty);
    putIfSet(o, "edu_bachelor_graduation_year", edu_bachelor_graduation_year);
    putIfSet(o, "edu_bachelor_diploma_number", edu_bachelor_diploma_number);
    putIfSet(o, "edu_master_university", edu_master_university);
    putIfSet(o, "edu_master_specialty", edu_master_specialty);
    putIfSet(o, "edu_master_graduation_year", edu_master_graduation_year);
    putIfSet(o, "edu_master_diploma_number", edu_master_diploma_number);
    putIfSet(o, "edu_phd_title", edu_phd_title);
    putIfSet(o, "edu_phd_university", edu_phd_university);
    putIfSet(o, "edu_phd_specialty", edu_phd_specialty);
    putIfSet(o, "edu_phd_graduation_year", edu_phd_graduation_year);
    putIfSet(o, "achievements", achievements);
    putIfSet(o, "courses", courses);

    // Both lists are written even when empty, as [], unlike the optional fields above. Their order
    // is kept.
    Json::Array langs;
    langs.reserve(size_t(languages.size()));
    for (const QString &language : languages)
        langs.emplace_back(Json::fromQString(language));
    o["languages"] = std::move(langs);

    Json::Array works;
    works.reserve(size_t(work_experiences.size()));
    for (const WorkExperience &work : work_experiences)
        works.emplace_back(work.toJson());
    o["work_experiences"] = std::move(works);
    return o;
}

// An id that is missing or unreadable becomes 0, so 0 can't be told apart from a real id of 0. The
// name is strict and throws when it is not a text.
NamedRef NamedRef::fromJson(const Json::Object &o)
{
    NamedRef ref;
    ref.id = Json::toInt(o, "id").value_or(0);
    ref.name = Json::text(o, "name", {});
    return ref;
}

// Here work_experiences is a list of plain texts, not of objects as in CvProfile, though the key
// is the same. It is sent even when empty, while the optional fields are left out.
Json::Object CvEnhanceRequest::toJson() const
{
    Json::Object o;
    putIfSet(o, "achievements", achievements);
    putIfSet(o, "courses", courses);
    Json::Array lines;
    lines.reserve(size_t(work_experiences.size()));
    for (const QString &line : work_experiences)
        lines.emplace_back(Json::fromQString(line));
    o["work_experiences"] = std::move(lines);
    putIfSet(o, "edu_bachelor_university", edu_bachelor_university);
    putIfSet(o, "edu_bachelor_specialty", edu_bachelor_specialty);
    putIfSet(o, "edu_master_university", edu_master_university);
    putIfSet(o, "edu_master_specialty", edu_master_specialty);
    return o;
}

// Absent or null texts become empty, so a caller can't tell an omitted result from an empty one.
CvEnhancement CvEnhancement::fromJson(const Json::Object &o)
{
    CvEnhancement result;
    result.achievements = Json::text(o, "achievements", {});
    result.courses = Json::text(o, "courses", {});
    return result;
}
