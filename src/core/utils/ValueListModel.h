#pragma once

#include <QAbstractListModel>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// A list of values (records as gadgets), newest first for a view laid out
// from the bottom up such as a chat (the newest row sits at the view's
// origin, where its place is exact and needs no estimate of the rows above),
// or oldest first for one laid out top down.
// A delegate reads only its own row, as the role "entry" (a list property
// would hand every delegate the whole list again). A new row tells the view
// about itself only, so the view keeps its place and the delegates it has
// built (and what is selected in them); a new list replaces all.
class ValueListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { EntryRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    int count() const { return int(m_values.size()); }
    const QVariantList &values() const { return m_values; }
    // The values newest first.
    void reset(QVariantList values);
    // A new newest row, newest first.
    void prepend(QVariant value);
    // A new newest row, oldest first.
    void append(QVariant value);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QVariantList m_values;
};
