/*
 * Runs DateText against tables of inputs, one table per kind of text. Each test slot takes a row
 * from its _data partner, announces the row's language on the shared UiLanguage instance and only
 * then asks DateText for the text, since the language is not passed as an argument. What cannot be
 * read as an ISO date must not be lost: moments come back unchanged, and weekday labels fall back
 * on the server's name.
 */
#include "core/utils/DateText.h"
#include "core/utils/UiLanguage.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// The dates the client writes itself, in every language: short weekday labels
// and the moments the server sends only as ISO values.
class DateTextTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after every data row, so no row starts in the language the previous one
    // announced.
    void cleanup() { UiLanguage::instance().announce(u"uz"_s); }

    void shortDayName_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("serverName");
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QString>("shortName");

        // Uzbek cuts the server's own name, even one it would not write itself.
        QTest::newRow("uz") << u"uz"_s << u"Chorshanba"_s << u"2026-12-16"_s << u"Cho"_s;
        // A name shorter than the three-letter cut comes back whole.
        QTest::newRow("uz, short name") << u"uz"_s << u"Ch"_s << u"2026-12-16"_s << u"Ch"_s;
        // 16 December 2026 is a Wednesday, and the label comes from that date: cutting the name
        // would give three letters, as in the row without a date.
        QTest::newRow("ru") << u"ru"_s << u"Среда"_s << u"2026-12-16"_s << u"Ср"_s;
        QTest::newRow("en") << u"en"_s << u"Wednesday"_s << u"2026-12-16"_s << u"Wed"_s;
        QTest::newRow("ru, date-time") << u"ru"_s << u"Понедельник"_s
                                       << u"2027-03-01T08:30:00+05:00"_s << u"Пн"_s;
        // Without a readable ISO date the server's name is all there is.
        QTest::newRow("ru, no iso") << u"ru"_s << u"Среда"_s << QString() << u"Сре"_s;
        // There is no month 13, so the label is the first three letters of the server's name.
        QTest::newRow("en, bad iso") << u"en"_s << u"Wednesday"_s << u"2026-13-40"_s << u"Wed"_s;
        QTest::newRow("en, empty") << u"en"_s << QString() << u"bugun"_s << QString();
    }

    void shortDayName()
    {
        QFETCH(QString, language);
        QFETCH(QString, serverName);
        QFETCH(QString, iso);
        UiLanguage::instance().announce(language);

        // QTEST compares with the named column of the current row, so shortName needs no QFETCH.
        QTEST(DateText::shortDayName(serverName, iso), "shortName");
    }

    void isoMoments_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QString>("shown");

        const QString moment = u"2026-12-16T09:10:00+05:00"_s;
        QTest::newRow("uz") << u"uz"_s << moment << u"16-dekabr, 2026 09:10"_s;
        QTest::newRow("ru") << u"ru"_s << moment << u"16 декабря 2026, 09:10"_s;
        QTest::newRow("en") << u"en"_s << moment << u"16 December 2026, 09:10"_s;
        // The wall clock as written, not moved to this machine's zone.
        QTest::newRow("ru, utc") << u"ru"_s << u"2026-01-10T23:30:00Z"_s << u"10 января 2026, 23:30"_s;
        QTest::newRow("en, with a space") << u"en"_s << u"2026-12-16 09:10"_s
                                          << u"16 December 2026, 09:10"_s;
        // A value without a time gets no clock, and the day loses its leading zero: 03-01 becomes
        // 1-mart.
        QTest::newRow("uz, date") << u"uz"_s << u"2026-03-01"_s << u"1-mart, 2026"_s;
        QTest::newRow("en, date") << u"en"_s << u"2026-02-28"_s << u"28 February 2026"_s;
        QTest::newRow("ru, 29 February of a leap year") << u"ru"_s << u"2028-02-29"_s
                                                        << u"29 февраля 2028"_s;
        QTest::newRow("ru, 29 February of a common year as sent") << u"ru"_s << u"2027-02-29"_s
                                                                  << u"2027-02-29"_s;
        // One bad part rejects the whole value: the date is valid, but hour 25 sends everything
        // back untouched.
        QTest::newRow("en, impossible hour as sent") << u"en"_s << u"2026-12-03T25:10"_s
                                                     << u"2026-12-03T25:10"_s;
        QTest::newRow("ru, numeric date as sent") << u"ru"_s << u"14.12.2026 11:42"_s
                                                  << u"14.12.2026 11:42"_s;
        QTest::newRow("uz, words as sent") << u"uz"_s << u"bugun"_s << u"bugun"_s;
        QTest::newRow("en, empty") << u"en"_s << QString() << QString();
    }

    void isoMoments()
    {
        QFETCH(QString, language);
        QFETCH(QString, iso);
        UiLanguage::instance().announce(language);

        QTEST(DateText::moment(iso), "shown");
    }

    void pickerTitleAndHeader_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("monday");
        QTest::addColumn<QString>("sunday");

        // Picker labels are separate from shortDayName(): Monday has four letters here, while that
        // method cuts Uzbek names to three.
        QTest::newRow("uz") << u"uz"_s << u"Dekabr 2026"_s << u"Dush"_s << u"Yak"_s;
        QTest::newRow("ru") << u"ru"_s << u"Декабрь 2026"_s << u"пн"_s << u"вс"_s;
        QTest::newRow("en") << u"en"_s << u"December 2026"_s << u"Mon"_s << u"Sun"_s;
    }

    void pickerTitleAndHeader()
    {
        QFETCH(QString, language);
        UiLanguage::instance().announce(language);

        // Months count from 1, so 12 is December.
        QTEST(DateText::monthTitle(2026, 12), "title");
        const QStringList days = DateText::weekDayNames();
        // Checked first because first() and last() need a non-empty list; a failed QCOMPARE leaves
        // the function.
        QCOMPARE(days.size(), 7);
        QTEST(days.first(), "monday");
        QTEST(days.last(), "sunday");
    }
};

QTEST_GUILESS_MAIN(DateTextTest)
#include "tst_date_text.moc"
