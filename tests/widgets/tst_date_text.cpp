#include "core/utils/DateText.h"
#include "core/utils/UiLanguage.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Dates in every language from one place: Uzbek shows the server's own text,
// the others are written from the ISO date in their own forms.
class DateTextTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { UiLanguage::instance().announce(u"uz"_s); }

    void dayForms_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("serverDate");
        QTest::addColumn<QString>("serverDay");
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("shortDay");

        // Uzbek keeps the server's text exactly, even one it would not write itself.
        QTest::newRow("uz") << u"uz"_s << u"16-dekabr, 2026"_s << u"Chorshanba"_s
                            << u"2026-12-16"_s << u"16-dekabr, 2026"_s << u"Chorshanba"_s
                            << u"Cho"_s;
        QTest::newRow("uz, odd server text")
            << u"uz"_s << u"16 dek."_s << u"Ch"_s << u"2026-12-16"_s << u"16 dek."_s << u"Ch"_s
            << u"Ch"_s;
        QTest::newRow("ru") << u"ru"_s << u"16-dekabr, 2026"_s << u"Chorshanba"_s
                            << u"2026-12-16"_s << u"16 декабря 2026"_s << u"Среда"_s << u"Ср"_s;
        QTest::newRow("en") << u"en"_s << u"16-dekabr, 2026"_s << u"Chorshanba"_s
                            << u"2026-12-16"_s << u"16 December 2026"_s << u"Wednesday"_s
                            << u"Wed"_s;
        // A date-time: only its day counts.
        QTest::newRow("ru, date-time") << u"ru"_s << u"1-mart, 2027"_s << u"Dushanba"_s
                                       << u"2027-03-01T08:30:00+05:00"_s << u"1 марта 2027"_s
                                       << u"Понедельник"_s << u"Пн"_s;
        // Without a readable ISO date the server's text is all there is.
        QTest::newRow("ru, no iso") << u"ru"_s << u"16-dekabr, 2026"_s << u"Chorshanba"_s
                                    << QString() << u"16-dekabr, 2026"_s << u"Chorshanba"_s
                                    << u"Cho"_s;
        QTest::newRow("en, bad iso") << u"en"_s << u"16-dekabr, 2026"_s << u"Chorshanba"_s
                                     << u"2026-13-40"_s << u"16-dekabr, 2026"_s
                                     << u"Chorshanba"_s << u"Cho"_s;
        QTest::newRow("en, words for iso") << u"en"_s << u"bugun"_s << u"Ju"_s << u"bugun"_s
                                           << u"bugun"_s << u"Ju"_s << u"Ju"_s;
    }

    void dayForms()
    {
        QFETCH(QString, language);
        QFETCH(QString, serverDate);
        QFETCH(QString, serverDay);
        QFETCH(QString, iso);
        UiLanguage::instance().announce(language);

        QTEST(DateText::date(serverDate, iso), "date");
        QTEST(DateText::dayName(serverDay, iso), "day");
        QTEST(DateText::shortDayName(serverDay, iso), "shortDay");
    }

    void shortOfDayName_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shortName");

        QTest::newRow("uz") << u"uz"_s << u"Payshanba"_s << u"Pay"_s;
        QTest::newRow("uz, short name") << u"uz"_s << u"Ju"_s << u"Ju"_s;
        QTest::newRow("ru") << u"ru"_s << u"Пятница"_s << u"Пт"_s;
        QTest::newRow("en") << u"en"_s << u"Sunday"_s << u"Sun"_s;
        // The server's Uzbek name, shown because the day had no ISO date.
        QTest::newRow("ru, server's name") << u"ru"_s << u"Shanba"_s << u"Sha"_s;
        QTest::newRow("en, empty") << u"en"_s << QString() << QString();
    }

    void shortOfDayName()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        UiLanguage::instance().announce(language);

        QTEST(DateText::shortOfDayName(name), "shortName");
    }

    void pickerTitleAndHeader_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("monday");
        QTest::addColumn<QString>("sunday");

        QTest::newRow("uz") << u"uz"_s << u"Dekabr 2026"_s << u"Dush"_s << u"Yak"_s;
        QTest::newRow("ru") << u"ru"_s << u"Декабрь 2026"_s << u"пн"_s << u"вс"_s;
        QTest::newRow("en") << u"en"_s << u"December 2026"_s << u"Mon"_s << u"Sun"_s;
    }

    void pickerTitleAndHeader()
    {
        QFETCH(QString, language);
        UiLanguage::instance().announce(language);

        QTEST(DateText::monthTitle(2026, 12), "title");
        const QStringList days = DateText::weekDayNames();
        QCOMPARE(days.size(), 7);
        QTEST(days.first(), "monday");
        QTEST(days.last(), "sunday");
    }
};

QTEST_GUILESS_MAIN(DateTextTest)
#include "tst_date_text.moc"
