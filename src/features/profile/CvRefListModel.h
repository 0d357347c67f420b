#pragma once

#include "data/models/ProfileRecords.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One reference list of the profile form (organisations, regions, districts
// or quarters) as its picker offers it: the entries in the server's order,
// narrowed to those whose name holds the typed search text, and whether the
// server has delivered them (still loading, or failed with what to show).
class CvRefListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The profile form owns its reference lists.")
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    // Entries shown under the current filter.
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    // Entries of the whole list.
    Q_PROPERTY(int total READ total NOTIFY countChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY deliveryChanged)
    // The failure's text while the last load failed; empty otherwise.
    Q_PROPERTY(QString error READ error NOTIFY deliveryChanged)

public:
    enum Role { IdRole = Qt::UserRole + 1, NameRole };

    explicit CvRefListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    enum class Delivery { none, loading, delivered, failed };

    QList<NamedRef> entries() const { return m_entries; }
    // Replaces the whole list; it counts as delivered.
    void setEntries(const QList<NamedRef> &entries);
    // Empties the list: not asked for (none) or asked for again (loading).
    void reset(Delivery delivery);
    void setFailed(const QString &error);
    Delivery delivery() const { return m_delivery; }
    bool loading() const { return m_delivery == Delivery::loading; }
    QString error() const { return m_error; }
    // Delivered with entries: one of them can be chosen.
    bool offersChoice() const { return m_delivery == Delivery::delivered && !m_entries.isEmpty(); }
    int total() const { return int(m_entries.size()); }
    QString filter() const { return m_filter; }
    void setFilter(const QString &filter);

    // The name of the entry with this id; empty when the list has none.
    Q_INVOKABLE QString nameOf(const QVariant &id) const;
    Q_INVOKABLE bool contains(const QVariant &id) const;
    // The id of a shown row; 0 outside the rows.
    Q_INVOKABLE qint64 idAt(int row) const;
    // The shown row of this id; -1 when it is not shown.
    Q_INVOKABLE int rowOf(const QVariant &id) const;

Q_SIGNALS:
    void filterChanged();
    void countChanged();
    // The whole list was replaced.
    void entriesChanged();
    void deliveryChanged();

private:
    void refilter();
    void setDelivery(Delivery delivery, const QString &error);

    QList<NamedRef> m_entries;
    QList<int> m_shown; // indexes into m_entries
    QString m_filter;
    Delivery m_delivery = Delivery::none;
    QString m_error;
};
