/*
 * Holds the data behind the profile form: the profile with its work history, the id and name
 * entries its id fields can point to, and the request and answer of the AI text rewrite. These are
 * plain values, copied and compared as a whole; fromJson builds one from a server answer and
 * toJson builds a request body, each only where that direction is needed. Optional fields keep "no
 * value" apart from an empty text or a zero, and small getters turn them into QVariant, since QML
 * cannot read std::optional. A property with READ alone cannot be written from QML, so C++ has to
 * change those fields.
 */
#pragma once

#include "data/models/AccountRecords.h"
#include "data/models/JsonRead.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// One entry of the work history. Mutable: the edit form changes it in place.
struct WorkExperience
{
    // A gadget has no change signals: QML bindings do not follow an edit of a field, so the
    // changed value has to be handed to QML again.
    Q_GADGET
    Q_PROPERTY(QString org MEMBER org)
    Q_PROPERTY(QString position MEMBER position)
    Q_PROPERTY(QVariant from_year READ fromYearValue)
    Q_PROPERTY(QVariant to_year READ toYearValue)
    Q_PROPERTY(bool is_leadership MEMBER is_leadership)
public:
    QString org;
    QString position;
    // Either year can be missing on its own. An entry from 2015 with no to_year is not equal to
    // one whose to_year is 0, since an empty optional differs from every held value.
    std::optional<qint64> from_year;
    std::optional<qint64> to_year;
    bool is_leadership = false;

    static WorkExperience fromJson(const Json::Object &o);
    // Years without a value are left out, never sent as null.
    Json::Object toJson() const;

    QVariant fromYearValue() const { return Json::toVariant(from_year); }
    QVariant toYearValue() const { return Json::toVariant(to_year); }
    // CvProfile's comparison uses this for its work_experiences list, so one edited entry makes
    // the whole profile differ.
    bool operator==(const WorkExperience &) const = default;
};

// The CV-style profile. Mutable: the edit form works on a copy and sends it
// back whole.
struct CvProfile
{
    // A new field needs a property here as well as a member, and an optional one needs a getter
    // too; without them QML cannot see it.
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QVariant phone READ phoneValue)
    Q_PROPERTY(QVariant position READ positionValue)
    Q_PROPERTY(QVariant birth_date READ birthDateValue)
    Q_PROPERTY(QVariant gender READ genderValue)
    Q_PROPERTY(QVariant birth_place READ birthPlaceValue)
    Q_PROPERTY(QVariant nationality READ nationalityValue)
    Q_PROPERTY(QVariant citizenship READ citizenshipValue)
    Q_PROPERTY(QVariant height READ heightValue)
    Q_PROPERTY(QVariant weight READ weightValue)
    Q_PROPERTY(QVariant passport_series READ passportSeriesValue)
    Q_PROPERTY(QVariant passport_number READ passportNumberValue)
    Q_PROPERTY(QVariant passport_issue_date READ passportIssueDateValue)
    Q_PROPERTY(QVariant passport_expire_date READ passportExpireDateValue)
    Q_PROPERTY(QVariant jshshir READ jshshirValue)
    Q_PROPERTY(QVariant residence_address READ residenceAddressValue)
    Q_PROPERTY(QVariant residence_region_id READ residenceRegionIdValue)
    Q_PROPERTY(QVariant residence_district_id READ residenceDistrictIdValue)
    Q_PROPERTY(QVariant residence_quarter_id READ residenceQuarterIdValue)
    Q_PROPERTY(QVariant organization_id READ organizationIdValue)
    Q_PROPERTY(QVariant edu_bachelor_university READ eduBachelorUniversityValue)
    Q_PROPERTY(QVariant edu_bachelor_specialty READ eduBachelorSpecialtyValue)
    Q_PROPERTY(QVariant edu_bachelor_graduation_year READ eduBachelorGraduationYearValue)
    Q_PROPERTY(QVariant edu_bachelor_diploma_number READ eduBachelorDiplomaNumberValue)
    Q_PROPERTY(QVariant edu_master_university READ eduMasterUniversityValue)
    Q_PROPERTY(QVariant edu_master_specialty READ eduMasterSpecialtyValue)
    Q_PROPERTY(QVariant edu_master_graduation_year READ eduMasterGraduationYearValue)
    Q_PROPERTY(QVariant edu_master_diploma_number READ eduMasterDiplomaNumberValue)
    Q_PROPERTY(QVariant edu_phd_title READ eduPhdTitleValue)
    Q_PROPERTY(QVariant edu_phd_university READ eduPhdUniversityValue)
    Q_PROPERTY(QVariant edu_phd_specialty READ eduPhdSpecialtyValue)
    Q_PROPERTY(QVariant edu_phd_graduation_year READ eduPhdGraduationYearValue)
    Q_PROPERTY(QVariant achievements READ achievementsValue)
    Q_PROPERTY(QVariant courses READ coursesValue)
    Q_PROPERTY(QStringList languages MEMBER languages)
    Q_PROPERTY(QList<WorkExperience> work_experiences MEMBER work_experiences)
    Q_PROPERTY(ProfileStatusNs::ProfileStatus profile_status MEMBER profile_status)
public:
    // Name and email are plain texts: unlike the optional fields below, they cannot tell a missing
    // value from an empty one.
    QString name;
    QString email;
    std::optional<QString> phone;
    std::optional<QString> position;
    // Dates stay texts, here and in the passport fields; code that needs to compare or calculate
    // with them has to parse them first.
    std::optional<QString> birth_date;
    std::optional<QString> gender;
    std::optional<QString> birth_place;
    std::optional<QString> nationality;
    std::optional<QString> citizenship;
    // Whole numbers only: a value such as 72.5 does not fit these two fields.
    std::optional<qint64> height;
    std::optional<qint64> weight;
    // Series and number are separate texts, so leading zeros survive: "0012345" stays as it is.
    std::optional<QString> passport_series;
    std::optional<QString> passport_number;
    std::optional<QString> passport_issue_date;
    std::optional<QString> passport_expire_date;
    std::optional<QString> jshshir;
    std::optional<QString> residence_address;
    // The three ids go from wide to narrow. Setting a new region does not touch the other two, so
    // they keep pointing to the old choice until they are set or reset as well.
    std::optional<qint64> residence_region_id;
    std::optional<qint64> residence_district_id;
    std::optional<qint64> residence_quarter_id;
    // Just the id is kept; the name to show has to be looked up in a list of NamedRef.
    std::optional<qint64> organization_id;
    // The education fields are flat groups, one per degree, and not quite alike: a diploma number
    // exists only for bachelor and master, a title only for the PhD.
    std::optional<QString> edu_bachelor_university;
    std::optional<QString> edu_bachelor_specialty;
    std::optional<qint64> edu_bachelor_graduation_year;
    std::optional<QString> edu_bachelor_diploma_number;
    std::optional<QString> edu_master_university;
    std::optional<QString> edu_master_specialty;
    std::optional<qint64> edu_master_graduation_year;
    std::optional<QString> edu_master_diploma_number;
    std::optional<QString> edu_phd_title;
    std::optional<QString> edu_phd_university;
    std::optional<QString> edu_phd_specialty;
    std::optional<qint64> edu_phd_graduation_year;
    // These two free texts also have a place in CvEnhanceRequest, and their rewritten forms in
    // CvEnhancement.
    std::optional<QString> achievements;
    std::optional<QString> courses;
    // Order counts in both lists: the same entries in another order make two profiles unequal.
    QStringList languages;
    QList<WorkExperience> work_experiences;
    // A profile not read from an answer starts as a draft. As a save leaves the status out,
    // setting it here does not change it on the server.
    ProfileStatus profile_status = ProfileStatus::draft;

    // A profile answer: the fields from its "profile" object when there is
    // one, else from the answer itself; the status always from the top.
    static CvProfile fromJson(const Json::Object &answer);
    // The body of a save. Values without a value are left out (a save never
    // clears a server value); the status is never sent.
    Json::Object toJson() const;

    // Each getter wraps its own field and returns a separate QVariant, so changing the result does
    // not change the profile.
    QVariant phoneValue() const { return Json::toVariant(phone); }
    QVariant positionValue() const { return Json::toVariant(position); }
    QVariant birthDateValue() const { return Json::toVariant(birth_date); }
    QVariant genderValue() const { return Json::toVariant(gender); }
    QVariant birthPlaceValue() const { return Json::toVariant(birth_place); }
    QVariant nationalityValue() const { return Json::toVariant(nationality); }
    QVariant citizenshipValue() const { return Json::toVariant(citizenship); }
    QVariant heightValue() const { return Json::toVariant(height); }
    QVariant weightValue() const { return Json::toVariant(weight); }
    QVariant passportSeriesValue() const { return Json::toVariant(passport_series); }
    QVariant passportNumberValue() const { return Json::toVariant(passport_number); }
    QVariant passportIssueDateValue() const { return Json::toVariant(passport_issue_date); }
    QVariant passportExpireDateValue() const { return Json::toVariant(passport_expire_date); }
    QVariant jshshirValue() const { return Json::toVariant(jshshir); }
    QVariant residenceAddressValue() const { return Json::toVariant(residence_address); }
    QVariant residenceRegionIdValue() const { return Json::toVariant(residence_region_id); }
    QVariant residenceDistrictIdValue() const { return Json::toVariant(residence_district_id); }
    QVariant residenceQuarterIdValue() const { return Json::toVariant(residence_quarter_id); }
    QVariant organizationIdValue() const { return Json::toVariant(organization_id); }
    QVariant eduBachelorUniversityValue() const { return Json::toVariant(edu_bachelor_university); }
    QVariant eduBachelorSpecialtyValue() const { return Json::toVariant(edu_bachelor_specialty); }
    QVariant eduBachelorGraduationYearValue() const { return Json::toVariant(edu_bachelor_graduation_year); }
    QVariant eduBachelorDiplomaNumberValue() const { return Json::toVariant(edu_bachelor_diploma_number); }
    QVariant eduMasterUniversityValue() const { return Json::toVariant(edu_master_university); }
    QVariant eduMasterSpecialtyValue() const { return Json::toVariant(edu_master_specialty); }
    QVariant eduMasterGraduationYearValue() const { return Json::toVariant(edu_master_graduation_year); }
    QVariant eduMasterDiplomaNumberValue() const { return Json::toVariant(edu_master_diploma_number); }
    QVariant eduPhdTitleValue() const { return Json::toVariant(edu_phd_title); }
    QVariant eduPhdUniversityValue() const { return Json::toVariant(edu_phd_university); }
    QVariant eduPhdSpecialtyValue() const { return Json::toVariant(edu_phd_specialty); }
    QVariant eduPhdGraduationYearValue() const { return Json::toVariant(edu_phd_graduation_year); }
    QVariant achievementsValue() const { return Json::toVariant(achievements); }
    QVariant coursesValue() const { return Json::toVariant(courses); }
    // Covers profile_status too: two profiles can differ here although their save bodies would be
    // the same.
    bool operator==(const CvProfile &) const = default;
};

// One entry of a reference list (organisation, region, district, quarter).
struct NamedRef
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
public:
    // Equality looks at this alone: {7, "A"} equals {7, "B"}, and two entries left at 0 are equal.
    // Comparing two lists therefore does not notice a renamed entry.
    qint64 id = 0;
    QString name;

    static NamedRef fromJson(const Json::Object &o);
    // The same entry whatever its name: pickers match a stored id by this.
    bool operator==(const NamedRef &other) const { return id == other.id; }
};

// What the AI rewrite of the two free texts is given. Inputs without a
// value are left out of the request.
struct CvEnhanceRequest
{
    // A selection from the profile: PhD fields, graduation years and diploma numbers have no place
    // here. Without Q_GADGET the request is not visible to QML and is filled in C++.
    std::optional<QString> achievements;
    std::optional<QString> courses;
    std::optional<QString> edu_bachelor_university;
    std::optional<QString> edu_bachelor_specialty;
    std::optional<QString> edu_master_university;
    std::optional<QString> edu_master_specialty;
    // One text per entry, not WorkExperience records: the caller has to put the entries into words
    // first.
    QStringList work_experiences;

    Json::Object toJson() const;
    bool operator==(const CvEnhanceRequest &) const = default;
};

// The AI's new free texts; a text it did not send is empty.
struct CvEnhancement
{
    Q_GADGET
    Q_PROPERTY(QString achievements MEMBER achievements)
    Q_PROPERTY(QString courses MEMBER courses)
public:
    // A missing text and an empty one look the same here, so code that copies them into a profile
    // has to test for empty first, or it would replace an existing text with nothing.
    QString achievements;
    QString courses;

    static CvEnhancement fromJson(const Json::Object &o);
    bool operator==(const CvEnhancement &) const = default;
};
