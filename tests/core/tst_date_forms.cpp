// The server's display dates and the picker's spoken days in each language:
// Uzbek exactly as sent (or as the picker always said it), Russian and
// English in their own forms, anything unreadable as sent.
#include "core/utils/DateForms.h"
#include "core/utils/DateText.h"
#include "core/utils/UiLanguage.h"

#include <QSignalSpy>
#include <QTest>

class DateFormsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { UiLanguage::instance().announce(u"uz"_qs); }

    void serverDatesInEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("shown");

        const QString uzDateTime = u"13-dekabr, 2026 11:42"_qs;
        const QString isoMoment = u"2026-12-16T09:10:00+05:00"_qs;
        QTest::newRow("uz date and time") << u"uz"_qs << uzDateTime << uzDateTime;
        QTest::newRow("uz iso as sent") << u"uz"_qs << isoMoment << isoMoment;
        QTest::newRow("ru date and time") << u"ru"_qs << uzDateTime << u"13 декабря 2026, 11:42"_qs;
        QTest::newRow("en date and time") << u"en"_qs << uzDateTime << u"13 December 2026, 11:42"_qs;
        QTest::newRow("ru date") << u"ru"_qs << u"1-mart, 2027"_qs << u"1 марта 2027"_qs;
        QTest::newRow("en date") << u"en"_qs << u"21-dekabr, 2026"_qs << u"21 December 2026"_qs;
        QTest::newRow("ru without a year") << u"ru"_qs << u"12-aprel"_qs << u"12 апреля"_qs;
        QTest::newRow("ru iso moment keeps its wall clock")
            << u"ru"_qs << isoMoment << u"16 декабря 2026, 09:10"_qs;
        QTest::newRow("en iso with a space") << u"en"_qs << u"2026-12-16 09:10"_qs
                                             << u"16 December 2026, 09:10"_qs;
        QTest::newRow("en iso date") << u"en"_qs << u"2026-02-28"_qs << u"28 February 2026"_qs;
        QTest::newRow("ru 29 February of a leap year")
            << u"ru"_qs << u"29-fevral, 2028"_qs << u"29 февраля 2028"_qs;
        QTest::newRow("ru 29 February of a common year as sent")
            << u"ru"_qs << u"29-fevral, 2027"_qs << u"29-fevral, 2027"_qs;
        QTest::newRow("en unknown month as sent") << u"en"_qs << u"3-dekabrr, 2026"_qs
                                                  << u"3-dekabrr, 2026"_qs;
        QTest::newRow("en impossible hour as sent") << u"en"_qs << u"3-dekabr, 2026 25:10"_qs
                                                    << u"3-dekabr, 2026 25:10"_qs;
        QTest::newRow("ru bare time as sent") << u"ru"_qs << u"10:15"_qs << u"10:15"_qs;
        QTest::newRow("ru numeric date as sent") << u"ru"_qs << u"14.12.2026 11:42"_qs
                                                 << u"14.12.2026 11:42"_qs;
        QTest::newRow("en words as sent") << u"en"_qs << u"Bugun 09:30"_qs << u"Bugun 09:30"_qs;
        QTest::newRow("en empty") << u"en"_qs << QString() << QString();
    }

    void serverDatesInEachLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, sent);
        QFETCH(QString, shown);
        UiLanguage::instance().announce(language);
        QCOMPARE(DateText::dateTime(sent), shown);
    }

    void thePickersSpokenDay_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("uz") << u"uz"_qs << u"5 Yanvar 2000"_qs;
        QTest::newRow("ru") << u"ru"_qs << u"5 января 2000"_qs;
        QTest::newRow("en") << u"en"_qs << u"5 January 2000"_qs;
    }

    void thePickersSpokenDay()
    {
        QFETCH(QString, language);
        QFETCH(QString, spoken);
        UiLanguage::instance().announce(language);
        QCOMPARE(DateText::fullDate(2000, 1, 5), spoken);
    }

    void theScreensHearOfEachChange()
    {
        DateForms forms;
        QSignalSpy changed(&forms, &DateForms::languageChanged);
        UiLanguage::instance().announce(u"en"_qs);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(forms.language(), u"en"_qs);
        QCOMPARE(DateForms::dateTime(QVariant()), QString());
        QCOMPARE(DateForms::dateTime(QVariant::fromValue(nullptr)), QString());
        QCOMPARE(DateForms::dateTime(u"21-dekabr, 2026 10:00"_qs), u"21 December 2026, 10:00"_qs);
    }
};

QTEST_GUILESS_MAIN(DateFormsTest)
#include "tst_date_forms.moc"
