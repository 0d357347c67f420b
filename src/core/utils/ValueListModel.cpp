/*
 * Wraps each change of the value list in the begin and end calls that Qt's views rely on, and
 * emits countChanged() after the rows are final.
 */
#include "ValueListModel.h"

void ValueListModel::reset(QVariantList values)
{
    beginResetModel();
    m_values = std::move(values);
    endResetModel();
    Q_EMIT countChanged();
}

void ValueListModel::prepend(QVariant value)
{
    beginInsertRows({}, 0, 0);
    m_values.prepend(std::move(value));
    endInsertRows();
    Q_EMIT countChanged();
}

void ValueListModel::append(QVariant value)
{
    // Taken before the append: with three rows, the new one is row 3.
    const int row = count();
    beginInsertRows({}, row, row);
    m_values.append(std::move(value));
    endInsertRows();
    Q_EMIT countChanged();
}

int ValueListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant ValueListModel::data(const QModelIndex &index, int role) const
{
    if (role != EntryRole
        || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return m_values.at(index.row());
}

QHash<int, QByteArray> ValueListModel::roleNames() const
{
    return {{EntryRole, "entry"}};
}
