/*
 * Keeps a reference list and shows the rows whose names match the filter. m_entries holds the
 * whole list, and m_shown the positions of the rows on show. A change of entries or filter runs
 * refilter(), which rebuilds m_shown and resets the view. The delivery state moves separately
 * through setDelivery(). Lookups by id go through idFrom(), so ids may arrive from QML as any
 * convertible variant.
 */
#include "CvRefListModel.h"

#include <optional>

namespace {

std::optional<qint64> idFrom(const QVariant &id)
{
    // A null variant of a number type would otherwise convert to 0 and pass as an id.
    if (!id.isValid() || id.isNull())
        return std::nullopt;
    bool ok = false;
    const qint64 value = id.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

CvRefListModel::CvRefListModel(QObject *parent) : QAbstractListModel(parent) {}

int CvRefListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant CvRefListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_shown.size())
        return {};
    const NamedRef &entry = m_entries.at(m_shown.at(index.row()));
    switch (role) {
    case IdRole:
        return entry.id;
    case Qt::DisplayRole:
    case NameRole:
        return entry.name;
    default:
        return {};
    }
}

QHash<int, QByteArray> CvRefListModel::roleNames() const
{
    return {{IdRole, "refId"}, {NameRole, "name"}};
}

void CvRefListModel::setEntries(const QList<NamedRef> &entries)
{
    m_entries = entries;
    // m_shown still holds positions in the previous list until this runs, so it must follow each
    // change of m_entries.
    refilter();
    Q_EMIT entriesChanged();
    setDelivery(Delivery::delivered, {});
}

void CvRefListModel::reset(Delivery delivery)
{
    // An already empty list skips the model reset; the delivery state is still updated below.
    if (!m_entries.isEmpty()) {
        m_entries.clear();
        refilter();
        Q_EMIT entriesChanged();
    }
    setDelivery(delivery, {});
}

void CvRefListModel::setFailed(const QString &error)
{
    setDelivery(Delivery::failed, error);
}

void CvRefListModel::setDelivery(Delivery delivery, const QString &error)
{
    if (m_delivery == delivery && m_error == error)
        return;
    m_delivery = delivery;
    m_error = error;
    Q_EMIT deliveryChanged();
}

void CvRefListModel::setFilter(const QString &filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    refilter();
    Q_EMIT filterChanged();
}

void CvRefListModel::refilter()
{
    // Only the search is trimmed, m_filter keeps the text as typed. A filter of spaces shows the
    // whole list.
    const QString needle = m_filter.trimmed();
    beginResetModel();
    m_shown.clear();
    for (int i = 0; i < m_entries.size(); ++i) {
        if (needle.isEmpty() || m_entries.at(i).name.contains(needle, Qt::CaseInsensitive))
            m_shown.append(i);
    }
    endResetModel();
    // Also announces total, which shares this signal.
    Q_EMIT countChanged();
}

QString CvRefListModel::nameOf(const QVariant &id) const
{
    const std::optional<qint64> wanted = idFrom(id);
    if (!wanted)
        return {};
    // Searches the whole list, so a chosen entry keeps its name while the filter hides it.
    for (const NamedRef &entry : m_entries) {
        if (entry.id == *wanted)
            return entry.name;
    }
    return {};
}

bool CvRefListModel::contains(const QVariant &id) const
{
    const std::optional<qint64> wanted = idFrom(id);
    if (!wanted)
        return false;
    for (const NamedRef &entry : m_entries) {
        if (entry.id == *wanted)
            return true;
    }
    return false;
}

qint64 CvRefListModel::idAt(int row) const
{
    if (row < 0 || row >= m_shown.size())
        return 0;
    // The row counts shown entries: with m_shown {2, 5}, row 1 gives the id of m_entries[5].
    return m_entries.at(m_shown.at(row)).id;
}

int CvRefListModel::rowOf(const QVariant &id) const
{
    const std::optional<qint64> wanted = idFrom(id);
    if (!wanted)
        return -1;
    for (int row = 0; row < m_shown.size(); ++row) {
        if (m_entries.at(m_shown.at(row)).id == *wanted)
            return row;
    }
    return -1;
}
