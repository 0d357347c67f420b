/*
 * Holds the editable work history as a list model whose rows are the entries themselves. Setters
 * ignore a row outside the list and a value that is already there; otherwise they store it and
 * report through changed(). Structural changes are wrapped in the model's begin and end calls.
 * Each change ends in edited(), which the profile form uses to work out again whether it has
 * unsaved edits.
 */
#include "CvWorkListModel.h"

#include "core/utils/NumberText.h"
#include "data/models/JsonRead.h"

CvWorkListModel::CvWorkListModel(QObject *parent) : QAbstractListModel(parent) {}

int CvWorkListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant CvWorkListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !valid(index.row()))
        return {};
    const WorkExperience &entry = m_entries.at(index.row());
    switch (role) {
    case OrgRole:
        return entry.org;
    case PositionRole:
        return entry.position;
    case FromYearRole:
        // The view gets years as text, so a missing year shows as an empty field.
        return yearText(entry.from_year);
    case ToYearRole:
        return yearText(entry.to_year);
    case LeadershipRole:
        return entry.is_leadership;
    default:
        return {};
    }
}

QHash<int, QByteArray> CvWorkListModel::roleNames() const
{
    return {{OrgRole, "org"},
            {PositionRole, "position"},
            {FromYearRole, "fromYear"},
            {ToYearRole, "toYear"},
            {LeadershipRole, "isLeadership"}};
}

void CvWorkListModel::setEntries(const QList<WorkExperience> &entries)
{
    beginResetModel();
    // The copy must sit between the begin and end calls, so that views drop their old rows before
    // reading the new ones.
    m_entries = entries;
    endResetModel();
    Q_EMIT countChanged();
    Q_EMIT edited();
}

void CvWorkListModel::append()
{
    const int row = int(m_entries.size());
    // The new row's number is the old size: with three entries it is row 3. It has to be announced
    // before the list grows.
    beginInsertRows({}, row, row);
    m_entries.append(WorkExperience{});
    endInsertRows();
    Q_EMIT countChanged();
    Q_EMIT edited();
}

void CvWorkListModel::remove(int row)
{
    if (!valid(row))
        return;
    beginRemoveRows({}, row, row);
    m_entries.removeAt(row);
    endRemoveRows();
    Q_EMIT countChanged();
    Q_EMIT edited();
}

// Expects a row the caller has already checked. Naming the one role lets a view refresh that value
// alone.
void CvWorkListModel::changed(int row, int role)
{
    const QModelIndex at = index(row);
    Q_EMIT dataChanged(at, at, {role});
    Q_EMIT edited();
}

void CvWorkListModel::setOrg(int row, const QString &org)
{
    if (!valid(row) || m_entries[row].org == org)
        return;
    // Writing detaches the list, so copies handed out by entries() keep their old values.
    m_entries[row].org = org;
    changed(row, OrgRole);
}

void CvWorkListModel::setPosition(int row, const QString &position)
{
    if (!valid(row) || m_entries[row].position == position)
        return;
    m_entries[row].position = position;
    changed(row, PositionRole);
}

void CvWorkListModel::setFromYear(int row, const QString &text)
{
    if (!valid(row))
        return;
    const std::optional<qint64> year = wholeNumber(text);
    // Compares the years as read, not the texts: going from one unreadable text to another leaves
    // the entry without a year and emits nothing.
    if (m_entries[row].from_year == year)
        return;
    m_entries[row].from_year = year;
    changed(row, FromYearRole);
}

void CvWorkListModel::setToYear(int row, const QString &text)
{
    if (!valid(row))
        return;
    const std::optional<qint64> year = wholeNumber(text);
    if (m_entries[row].to_year == year)
        return;
    m_entries[row].to_year = year;
    changed(row, ToYearRole);
}

void CvWorkListModel::setLeadership(int row, bool leadership)
{
    if (!valid(row) || m_entries[row].is_leadership == leadership)
        return;
    m_entries[row].is_leadership = leadership;
    changed(row, LeadershipRole);
}

QString CvWorkListModel::yearText(const std::optional<qint64> &year)
{
    return year ? NumberText::digits(*year) : QString();
}

std::optional<qint64> CvWorkListModel::wholeNumber(const QString &text)
{
    // Goes through the JSON reader so that typed numbers follow the same rule as received ones;
    // the form's number fields use this method too.
    const Json::Value value(Json::fromQString(text));
    return Json::toInt(&value);
}
