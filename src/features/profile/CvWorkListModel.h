#pragma once

#include "data/models/ProfileRecords.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The working copy's work history, one card per entry. Each change names its
// row, and removing a row tells the view which one went, so the cards of the
// other entries stay as they are, bound to their own entries.
class CvWorkListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The profile form owns its work history.")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { OrgRole = Qt::UserRole + 1, PositionRole, FromYearRole, ToYearRole, LeadershipRole };

    explicit CvWorkListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<WorkExperience> entries() const { return m_entries; }
    void setEntries(const QList<WorkExperience> &entries);

    // A new entry at the end: empty texts, no years, not a leadership post.
    Q_INVOKABLE void append();
    Q_INVOKABLE void remove(int row);
    // Texts as typed, untrimmed.
    Q_INVOKABLE void setOrg(int row, const QString &org);
    Q_INVOKABLE void setPosition(int row, const QString &position);
    // Read as a whole number; anything else (an empty field too) is no year.
    Q_INVOKABLE void setFromYear(int row, const QString &text);
    Q_INVOKABLE void setToYear(int row, const QString &text);
    Q_INVOKABLE void setLeadership(int row, bool leadership);

    // A year as the card's field starts with it: decimal, or empty.
    static QString yearText(const std::optional<qint64> &year);
    // The whole-number rule of the server's texts.
    static std::optional<qint64> wholeNumber(const QString &text);

Q_SIGNALS:
    void countChanged();
    // Any entry changed, was added or removed.
    void edited();

private:
    bool valid(int row) const { return row >= 0 && row < m_entries.size(); }
    void changed(int row, int role);

    QList<WorkExperience> m_entries;
};
