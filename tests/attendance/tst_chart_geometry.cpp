// The numbers behind the attendance charts: bar heights and labels at each
// step of the grow-in, the average over worked days, and the month's
// segments and legend.
#include "features/attendance/AttendanceChartGeometry.h"
#include "features/attendance/AttendanceLook.h"
#include "core/utils/UiLanguage.h"

#include <QSignalSpy>
#include <QTest>

#include <optional>

namespace {

// The date is the name plus " sana", which is where texts such as "Juma sana · 8.2 soat" in the
// tables get their first part. An empty optional stands for a day without recorded hours.
AttendanceDay day(const QString &name, std::optional<double> hours,
                  AttendanceStatus status = AttendanceStatus::present)
{
    AttendanceDay d;
    d.day_name = name;
    d.date = name + u" sana"_qs;
    d.worked_hours = hours;
    d.status = status;
    return d;
}

// One role of every bar, oldest first.
QVariantList column(const WeeklyHoursGeometry &geometry, int role)
{
    // Goes through the model's public data() by index, the same way a view reads it, so row order
    // is part of what gets compared.
    QVariantList out;
    for (int row = 0; row < geometry.rowCount(); ++row)
        out.append(geometry.data(geometry.index(row), role));
    return out;
}

QStringList texts(const QVariantList &values)
{
    QStringList out;
    for (const QVariant &v : values)
        out.append(v.toString());
    return out;
}

// A value that cannot be converted becomes 0.0, so a role that returns nothing shows up as zeros
// in the comparison.
QList<double> reals(const QVariantList &values)
{
    QList<double> out;
    for (const QVariant &v : values)
        out.append(v.toDouble());
    return out;
}

} // namespace

// Needed as a column type in the row text table, and as the element type of the hours lists.
Q_DECLARE_METATYPE(std::optional<double>)

class ChartGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void barHeightAndValue_data()
    {
        QTest::addColumn<double>("hours");
        QTest::addColumn<double>("progress");
        QTest::addColumn<double>("height");
        QTest::addColumn<QString>("value");
        // A day without hours still gets a bar of the minimum height, 4, and a dash in place of a
        // number.
        QTest::newRow("no hours: grey stub") << 0.0 << 1.0 << 4.0 << u"—"_qs;
        QTest::newRow("negative hours count as none") << -2.0 << 1.0 << 4.0 << u"—"_qs;
        // A full bar is 118 high and stands for 10 hours, so 2.5 hours give 2.5 / 10 * 118 = 29.5.
        QTest::newRow("quarter") << 2.5 << 1.0 << 29.5 << u"2.5"_qs;
        QTest::newRow("half") << 5.0 << 1.0 << 59.0 << u"5.0"_qs;
        QTest::newRow("exactly full") << 10.0 << 1.0 << 118.0 << u"10.0"_qs;
        QTest::newRow("over full is clamped, label is not") << 12.0 << 1.0 << 118.0 << u"12.0"_qs;
        // 0.1 / 10 * 118 is 1.18, which is raised to the minimum of 4.
        QTest::newRow("a sliver never below 4") << 0.1 << 1.0 << 4.0 << u"0.1"_qs;
        // At progress 0 a worked day shows "0.0" and not the dash, because the dash depends on the
        // day's hours and not on the animated value.
        QTest::newRow("start of the grow-in") << 8.0 << 0.0 << 4.0 << u"0.0"_qs;
        // Half of 8 hours is 4, so the label reads 4.0 and the height is 4 / 10 * 118 = 47.2.
        QTest::newRow("half way") << 8.0 << 0.5 << 47.2 << u"4.0"_qs;
    }
    void barHeightAndValue()
    {
        QFETCH(double, hours);
        QFETCH(double, progress);
        QFETCH(double, height);
        QFETCH(QString, value);
        // The 10 is the number of hours that fills the bar. The label takes no such limit, so 12
        // hours read 12.0 on a bar of 118.
        QCOMPARE(AttendanceChart::barHeight(hours, 10, progress), height);
        QCOMPARE(AttendanceChart::barValue(hours, progress), value);
    }

    void hoursFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("line");
        QTest::newRow("uz") << u"uz"_qs << u"7.5"_qs << u"Juma sana · 8.2 soat"_qs;
        QTest::newRow("ru") << u"ru"_qs << u"7,5"_qs << u"Juma sana · 8,2 soat"_qs;
        QTest::newRow("en") << u"en"_qs << u"7.5"_qs << u"Juma sana · 8.2 soat"_qs;
    }
    void hoursFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, value);
        QFETCH(QString, line);
        // The language is shared by the whole process, so both texts are built while the row's
        // language is active and compared later.
        UiLanguage::instance().announce(language);
        const QString bar = AttendanceChart::barValue(7.5, 1.0);
        // The row's line: no catalogue is loaded here, so only the number changes.
        const QString row = AttendanceLook::dateLine(QVariant::fromValue(day(u"Juma"_qs, 8.2)));
        // Restored before the comparisons, because a failing QCOMPARE leaves the method at once
        // and later tests expect a decimal point.
        UiLanguage::instance().announce(u"uz"_qs);
        QCOMPARE(bar, value);
        QCOMPARE(row, line);
    }

    void easingRunsOutCubic()
    {
        QCOMPARE(AttendanceChart::easeOutCubic(0), 0.0);
        // The curve is 1 - (1 - t)^3, so 0.5 gives 1 - 0.125 = 0.875.
        QCOMPARE(AttendanceChart::easeOutCubic(0.5), 0.875);
        QCOMPARE(AttendanceChart::easeOutCubic(1), 1.0);
        // Input above 1 is held at the end value; the bare formula would give 1.125 for 1.5.
        QCOMPARE(AttendanceChart::easeOutCubic(1.5), 1.0);
    }

    void averageCountsOnlyWorkedDays_data()
    {
        QTest::addColumn<QList<std::optional<double>>>("hours");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty history") << QList<std::optional<double>>{} << u"O'rtacha 0.0 s"_qs;
        // With no worked day there is nothing to divide by, and the average reads 0.0.
        QTest::newRow("all-zero week")
            << QList<std::optional<double>>{0.0, std::nullopt, 0.0, 0.0, 0.0, 0.0, 0.0}
            << u"O'rtacha 0.0 s"_qs;
        // (8 + 6) / 2 = 7.0; counting the day with 0 hours would give 4.7.
        QTest::newRow("8, 0 and 6") << QList<std::optional<double>>{8.0, 0.0, 6.0}
                                    << u"O'rtacha 7.0 s"_qs;
        // 23.75 / 3 is about 7.92 and reads 7.9. Dividing by all four days would give 5.9.
        QTest::newRow("partial days, one without hours")
            << QList<std::optional<double>>{7.5, std::nullopt, 8.25, 8.0} << u"O'rtacha 7.9 s"_qs;
    }
    void averageCountsOnlyWorkedDays()
    {
        QFETCH(QList<std::optional<double>>, hours);
        QFETCH(QString, text);
        QList<AttendanceDay> days;
        for (const auto &h : hours)
            days.append(day(u"Dushanba"_qs, h));
        WeeklyHoursGeometry geometry;
        geometry.setDays(days);
        QCOMPARE(geometry.averageText(), text);
        // Days left out of the average still keep their bar.
        QCOMPARE(geometry.count(), int(days.size()));
    }

    void barsRunOldestFirstAndGrowIn()
    {
        // Newest first, as the server sends them.
        const QList<AttendanceDay> days{day(u"Juma"_qs, 12.0, AttendanceStatus::late),
                                        day(u"Payshanba"_qs, 2.5),
                                        day(u"Ch"_qs, 0.0, AttendanceStatus::absent)};
        WeeklyHoursGeometry geometry;
        geometry.setDays(days);
        // The model reverses the list, so the last day passed in is row 0. Labels are cut to three
        // letters, and a shorter name such as "Ch" stays whole.
        QCOMPARE(texts(column(geometry, WeeklyHoursGeometry::LabelRole)), (QStringList{u"Ch"_qs, u"Pay"_qs, u"Jum"_qs}));
        QCOMPARE(column(geometry, WeeklyHoursGeometry::WorkedRole), (QVariantList{false, true, true}));
        // The colour comes from the day's status, so first() belongs to the absent day and last()
        // to the late one.
        QCOMPARE(column(geometry, WeeklyHoursGeometry::ToneRole).first().value<QColor>(),
                 attendanceStatusColor(AttendanceStatus::absent));
        QCOMPARE(column(geometry, WeeklyHoursGeometry::ToneRole).last().value<QColor>(),
                 attendanceStatusColor(AttendanceStatus::late));

        // Progress has not been set yet and starts at 0, so each bar has the minimum height.
        QCOMPARE(reals(column(geometry, WeeklyHoursGeometry::BarHeightRole)), (QList<double>{4, 4, 4}));
        QCOMPARE(texts(column(geometry, WeeklyHoursGeometry::ValueRole)), (QStringList{u"—"_qs, u"0.0"_qs, u"0.0"_qs}));

        geometry.setProgress(1);
        // At full progress 2.5 hours give 29.5 and 12 hours stop at 118, while the label below
        // still says 12.0.
        QCOMPARE(reals(column(geometry, WeeklyHoursGeometry::BarHeightRole)), (QList<double>{4, 29.5, 118}));
        QCOMPARE(texts(column(geometry, WeeklyHoursGeometry::ValueRole)), (QStringList{u"—"_qs, u"2.5"_qs, u"12.0"_qs}));
    }

    // A frame of the grow-in is one notice over every bar, carrying only the
    // two roles that move: each bar then reads its own row, never the list.
    void growInStepIsOneNoticeOverEveryBar()
    {
        QList<AttendanceDay> days;
        for (int i = 0; i < 3000; ++i)
            days.append(day(u"Seshanba"_qs, (i % 12) * 1.0));
        WeeklyHoursGeometry geometry;
        geometry.setDays(days);
        // Both spies are created after setDays, so the notices from loading the list are not
        // counted.
        QSignalSpy changed(&geometry, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&geometry, &QAbstractItemModel::modelReset);
        geometry.setProgress(0.5);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toModelIndex().row(), 0);
        QCOMPARE(changed[0][1].toModelIndex().row(), 2999);
        QCOMPARE(changed[0][2].value<QList<int>>(),
                 (QList<int>{WeeklyHoursGeometry::BarHeightRole, WeeklyHoursGeometry::ValueRole}));
        // A reset would make a view rebuild its items on each frame; a change notice lets it keep
        // them.
        QCOMPARE(reset.size(), 0);
        // Setting the same progress again must stay silent, so the count remains 1.
        geometry.setProgress(0.5);
        QCOMPARE(changed.size(), 1);
    }

    void everyDayGetsABar()
    {
        QList<AttendanceDay> days;
        // Fourteen days, twice a week, show that the chart does not stop at seven. The names are
        // the input positions, so the labels reveal the order.
        for (int i = 0; i < 14; ++i)
            days.append(day(QString::number(i), 8.0));
        WeeklyHoursGeometry geometry;
        geometry.setDays(days);
        QCOMPARE(geometry.count(), 14);
        QCOMPARE(texts(column(geometry, WeeklyHoursGeometry::LabelRole)).first(), u"13"_qs);
        QCOMPARE(texts(column(geometry, WeeklyHoursGeometry::LabelRole)).last(), u"0"_qs);
    }

    void month_data()
    {
        QTest::addColumn<MonthStats>("stats");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QStringList>("legend");
        QTest::addColumn<QList<double>>("widths");

        // With a total of 0 there are no shares to compute, so both the legend and the segments
        // are empty.
        QTest::newRow("all-zero month") << MonthStats{} << u"0 kun"_qs << QStringList{}
                                        << QList<double>{};
        MonthStats usual;
        usual.present = 18;
        usual.late = 2;
        usual.excused = 1;
        // 214 wide, two gaps of 2: 210 shared 18 : 2 : 1.
        QTest::newRow("present, late, excused")
            << usual << u"21 kun"_qs
            << QStringList{u"Keldi · 18"_qs, u"Kechikdi · 2"_qs, u"Sababli · 1"_qs}
            << QList<double>{180, 20, 10};
        MonthStats absentOnly;
        absentOnly.absent = 3;
        // Counts of 0 get neither a segment nor a gap, so a single kind takes the full 214.
        QTest::newRow("only absent fills the bar")
            << absentOnly << u"3 kun"_qs << QStringList{u"Kelmadi · 3"_qs} << QList<double>{214};
        MonthStats all;
        all.present = 1;
        all.late = 1;
        all.absent = 1;
        all.half_day = 1;
        all.excused = 1;
        // Five segments have four gaps of 2 between them: (214 - 8) / 5 = 41.2. The order is the
        // chart's own and not that in which the fields are set above.
        QTest::newRow("chart order puts absent last")
            << all << u"5 kun"_qs
            << QStringList{u"Keldi · 1"_qs, u"Kechikdi · 1"_qs, u"Yarim kun · 1"_qs,
                           u"Sababli · 1"_qs, u"Kelmadi · 1"_qs}
            << QList<double>{41.2, 41.2, 41.2, 41.2, 41.2};
    }
    void month()
    {
        QFETCH(MonthStats, stats);
        QFETCH(QString, total);
        QFETCH(QStringList, legend);
        QFETCH(QList<double>, widths);
        MonthDistributionGeometry geometry;
        geometry.setStats(stats);
        geometry.setBarWidth(214);
        QCOMPARE(geometry.totalText(), total);
        QCOMPARE(geometry.legend(), legend);
        QCOMPARE(geometry.count(), int(legend.size()));
        const QList<double> got = reals(geometry.widths());
        // Must come before the loop, which indexes both lists by the size of one; a mismatch ends
        // the test here.
        QCOMPARE(got.size(), widths.size());
        for (qsizetype i = 0; i < got.size(); ++i)
            QVERIFY2(qAbs(got[i] - widths[i]) < 1e-9, qPrintable(QString::number(got[i])));
    }

    void rowTexts_data()
    {
        QTest::addColumn<QString>("dayName");
        QTest::addColumn<std::optional<double>>("hours");
        QTest::addColumn<QString>("square");
        QTest::addColumn<QString>("line");
        QTest::newRow("no hours") << u"Dushanba"_qs << std::optional<double>()
                                  << u"Dus"_qs << u"Dushanba sana"_qs;
        // Zero hours read like missing hours: the line ends after the date, without a number.
        QTest::newRow("zero hours") << u"Seshanba"_qs << std::optional<double>(0.0) << u"Ses"_qs
                                    << u"Seshanba sana"_qs;
        QTest::newRow("8.5 hours") << u"Juma"_qs << std::optional<double>(8.5) << u"Jum"_qs
                                   << u"Juma sana · 8.5 soat"_qs;
        QTest::newRow("8 hours") << u"Sha"_qs << std::optional<double>(8.0) << u"Sha"_qs
                                 << u"Sha sana · 8.0 soat"_qs;
        // A name shorter than three letters is used as it is in the square.
        QTest::newRow("two-letter name") << u"Ju"_qs << std::optional<double>(7.3) << u"Ju"_qs
                                         << u"Ju sana · 7.3 soat"_qs;
    }
    void rowTexts()
    {
        QFETCH(QString, dayName);
        QFETCH(std::optional<double>, hours);
        QFETCH(QString, square);
        QFETCH(QString, line);
        const AttendanceDay d = day(dayName, hours);
        // These functions take a QVariant, so the day has to be wrapped first.
        QCOMPARE(AttendanceLook::dayShort(QVariant::fromValue(d)), square);
        QCOMPARE(AttendanceLook::dateLine(QVariant::fromValue(d)), line);
        // An empty variant stands for a time not recorded and gives the placeholder; a present
        // time passes through unchanged. Neither depends on the row.
        QCOMPARE(AttendanceLook::time(QVariant()), u"--:--"_qs);
        QCOMPARE(AttendanceLook::time(QVariant(u"08:57"_qs)), u"08:57"_qs);
    }
};

// No window is needed: the geometry is plain numbers and text, and QColor works without a GUI
// application.
QTEST_GUILESS_MAIN(ChartGeometryTest)
#include "tst_chart_geometry.moc"
