#pragma once

#include "data/models/AccountRecords.h"
#include "data/models/JsonRead.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>

// Field key to proposed value, in the order the form lists them.
using RecordChanges = QList<std::pair<QString, QString>>;

// The employee's entry in the personnel database, read only.
struct PersonnelRecord
{
    Q_GADGET
    Q_PROPERTY(QString full_name MEMBER full_name)
    Q_PROPERTY(QVariant birth_date READ birthDateValue)
    Q_PROPERTY(QVariant current_position READ currentPositionValue)
    Q_PROPERTY(QVariant position_since READ positionSinceValue)
    Q_PROPERTY(bool hasOrganization READ hasOrganization)
    Q_PROPERTY(QString organizationName READ organizationName)
    Q_PROPERTY(QVariant residence READ residenceValue)
    Q_PROPERTY(QVariant updated_at READ updatedAtValue)
    Q_PROPERTY(QVariantList extra READ extraValue)
public:
    QString full_name;
    std::optional<QString> birth_date;
    std::optional<QString> current_position;
    std::optional<QString> position_since;
    std::optional<OrgRef> organization;
    std::optional<QString> residence;
    std::optional<QString> updated_at;
    // Every other member holding a non-empty text, in the answer's order.
    QList<std::pair<QString, QString>> extra;

    static PersonnelRecord fromJson(const Json::Object &o);

    QVariant birthDateValue() const { return Json::toVariant(birth_date); }
    QVariant currentPositionValue() const { return Json::toVariant(current_position); }
    QVariant positionSinceValue() const { return Json::toVariant(position_since); }
    bool hasOrganization() const { return organization.has_value(); }
    QString organizationName() const { return organization ? organization->name : QString(); }
    QVariant residenceValue() const { return Json::toVariant(residence); }
    QVariant updatedAtValue() const { return Json::toVariant(updated_at); }
    // For QML: one {name, value} map per entry, in order.
    QVariantList extraValue() const;
    bool operator==(const PersonnelRecord &) const = default;
};

// A change of the personnel record that the employee proposed.
struct PendingChange
{
    Q_GADGET
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString changes MEMBER changes)
    Q_PROPERTY(QVariant rejection_reason READ rejectionReasonValue)
public:
    QString status = QStringLiteral("pending");
    // The plain text form of whatever the server sent; "" for null.
    QString changes;
    std::optional<QString> rejection_reason;

    static PendingChange fromJson(const Json::Object &o);

    QVariant rejectionReasonValue() const { return Json::toVariant(rejection_reason); }
    bool operator==(const PendingChange &) const = default;
};

// The answer of the personnel record request.
struct RecordData
{
    Q_GADGET
    Q_PROPERTY(bool hasRecord READ hasRecord)
    Q_PROPERTY(QVariant record READ recordValue)
    Q_PROPERTY(bool hasPendingChange READ hasPendingChange)
    Q_PROPERTY(QVariant pending_change READ pendingChangeValue)
    Q_PROPERTY(QStringList editable_fields MEMBER editable_fields)
public:
    // Nothing when the employee has no record yet.
    std::optional<PersonnelRecord> record;
    std::optional<PendingChange> pending_change;
    QStringList editable_fields;

    static RecordData fromJson(const Json::Object &o);

    bool hasRecord() const { return record.has_value(); }
    QVariant recordValue() const { return Json::toVariant(record); }
    bool hasPendingChange() const { return pending_change.has_value(); }
    QVariant pendingChangeValue() const { return Json::toVariant(pending_change); }
    bool operator==(const RecordData &) const = default;
};
