// Numbers in each language: Uzbek as the screens were drawn ("7.5", "1200"),
// Russian and English in their own forms.
#include "core/utils/NumberText.h"
#include "core/utils/UiLanguage.h"

#include <QTest>

class NumberTextTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { UiLanguage::instance().announce(u"uz"_qs); }

    void inEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("tiny");

        // 7.45 hours to one place, 12345 people, -0.04 to one place.
        QTest::newRow("uz") << u"uz"_qs << u"7.5"_qs << u"12345"_qs << u"0.0"_qs;
        QTest::newRow("ru") << u"ru"_qs << u"7,5"_qs << u"12\u00a0345"_qs << u"0,0"_qs;
        QTest::newRow("en") << u"en"_qs << u"7.5"_qs << u"12,345"_qs << u"0.0"_qs;
    }

    void inEachLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, hours);
        QFETCH(QString, count);
        QFETCH(QString, tiny);
        UiLanguage::instance().announce(language);
        QCOMPARE(NumberText::decimal(7.45, 1), hours);
        QCOMPARE(NumberText::whole(12345), count);
        QCOMPARE(NumberText::decimal(-0.04, 1), tiny);
        // A year is digits in every language.
        QCOMPARE(NumberText::digits(2026), u"2026"_qs);
    }
};

QTEST_MAIN(NumberTextTest)
#include "tst_number_text.moc"
