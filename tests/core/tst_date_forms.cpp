// The picker's spoken days in each language, and the screens told of each
// language change.
#include "core/utils/DateForms.h"
#include "core/utils/DateText.h"
#include "core/utils/UiLanguage.h"

#include <QSignalSpy>
#include <QTest>

// Announces languages through the shared UiLanguage instance and checks the full date DateText
// builds and the change signal DateForms sends; cleanup announces Uzbek again after each test, so
// that no language leaks into the next.
class DateFormsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { UiLanguage::instance().announce(u"uz"_qs); }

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
        // The spy is attached before this announcement, so the single signal it counts belongs to
        // this change.
        UiLanguage::instance().announce(u"en"_qs);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(forms.language(), u"en"_qs);
    }
};

QTEST_GUILESS_MAIN(DateFormsTest)
#include "tst_date_forms.moc"
