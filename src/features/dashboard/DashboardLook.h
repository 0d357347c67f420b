#pragma once

#include "data/models/AccountRecords.h"
#include "data/models/DashboardRecords.h"
#include "data/models/SessionSummary.h"

#include "core/utils/NumberText.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <optional>

// One column of the activity chart.
struct DashboardBar
{
    Q_GADGET
    Q_PROPERTY(QString date MEMBER date CONSTANT)
    Q_PROPERTY(double height MEMBER height CONSTANT)
    // A day with at least one test gets the gradient; the others a grey stub.
    Q_PROPERTY(bool active MEMBER active CONSTANT)
public:
    QString date;
    double height = 0;
    bool active = false;
    bool operator==(const DashboardBar &) const = default;
};

// One upcoming contest as its tile shows it.
struct DashboardContestTile
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT)
    Q_PROPERTY(QString pillLabel MEMBER pillLabel CONSTANT)
    Q_PROPERTY(QColor pillColor MEMBER pillColor CONSTANT)
public:
    QString title;
    QString subtitle;
    QString pillLabel;
    QColor pillColor;
};

// One recent result as its tile shows it.
struct DashboardResultTile
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id CONSTANT)
    Q_PROPERTY(QString letter MEMBER letter CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT)
    Q_PROPERTY(QString percentText MEMBER percentText CONSTANT)
    Q_PROPERTY(QColor percentColor MEMBER percentColor CONSTANT)
public:
    qint64 id = 0;
    QString letter;
    QColor color;        // the letter and its tile (at 12 %)
    QString title;
    QString subtitle;
    QString percentText;
    QColor percentColor;
};

// One row of the dashboard's scrolling list: its head (greeting, profile
// state, statistics, activity), a section's heading or one tile, and the
// space that follows it.
struct DashboardRow
{
    Q_GADGET
    // "head", "contestsHeader", "contest", "resultsHeader" or "result".
    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
    // A DashboardContestTile or DashboardResultTile; none for a heading.
    Q_PROPERTY(QVariant tile MEMBER tile CONSTANT)
    Q_PROPERTY(double gapAfter MEMBER gapAfter CONSTANT)
public:
    QString kind;
    QVariant tile;
    double gapAfter = 0;
};

// What the dashboard shows once loaded: the user, the answer, and every text,
// colour and size derived from them.
struct DashboardView
{
    Q_GADGET
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QVariant avatarUrl READ avatarUrl CONSTANT)
    Q_PROPERTY(int profileStatus READ profileStatus CONSTANT)
    Q_PROPERTY(QString rejectionReason READ rejectionReason CONSTANT)
    Q_PROPERTY(QString testsText READ testsText CONSTANT)
    Q_PROPERTY(QString avgScoreText READ avgScoreText CONSTANT)
    Q_PROPERTY(QString rankText READ rankText CONSTANT)
    Q_PROPERTY(QVariantList bars READ bars CONSTANT)
    // The head, the upcoming contests under their heading, then the recent
    // results under theirs, as one list (a ListView builds only the rows in
    // sight).
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
public:
    AuthUser user;
    DashboardData data;

    QString name() const { return user.name; }
    QVariant avatarUrl() const { return user.avatarUrlValue(); }
    int profileStatus() const { return int(data.profileStatus); }
    // Empty when there is none; shown below the status whatever it is.
    QString rejectionReason() const { return data.profileRejectionReason.value_or(QString()); }
    QString testsText() const { return NumberText::whole(data.stats.tests_count); }
    QString avgScoreText() const;
    QString rankText() const;
    QVariantList bars() const;
    QVariantList rows() const;
};

namespace DashboardLook {

// The highest bar and the stub of a day without tests.
inline constexpr double barMax = 62;
inline constexpr double barMin = 4;

// "" for none (no badge), "1" … "9", then "9+".
QString badgeText(qint64 count);
// Rounded half away from zero, no decimals.
QString wholeNumber(double value);
QString rankText(std::optional<qint64> rank);
QList<DashboardBar> bars(const QList<ActivityPoint> &points);
DashboardContestTile contestTile(const ContestSummary &contest);
DashboardResultTile resultTile(const SessionSummary &session);

} // namespace DashboardLook
