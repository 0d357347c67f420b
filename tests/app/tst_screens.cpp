// Every screen of the module loads inside a repository scope over the fake
// repository, in both themes, without a single QML warning.
#include "ScreenStates.h"
#include "ScreenTest.h"

#include "theme/ThemeController.h"
#include "data/models/CertificateRecords.h"

#include <QTest>

namespace {

// Screens that are pushed with arguments, and what they are built with here.
QVariantMap argumentsFor(const QString &screen)
{
    // Keyed by page name. A screen that cannot be built without arguments needs an entry here.
    static const QHash<QString, QVariantMap> arguments{
        {u"ResultDetailPage"_qs, {{u"sessionId"_qs, 1}}},
        {u"TestSessionPage"_qs, {{u"sessionId"_qs, 1}}},
        {u"CertificateDetailPage"_qs, {{u"certificate"_qs, QVariant::fromValue(Certificate{})}}},
    };
    // A screen not listed gets an empty map.
    return arguments.value(screen);
}

} // namespace

// The list of warnings is shared, so each loading test clears it first. The host lives in an inner
// block and is destroyed before the list is checked, so warnings raised during teardown count too.
class ScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ScreenWarnings::install();
        // Guards against an empty list of screens, which would give the load test no rows and so
        // check nothing.
        QVERIFY(ScreenHost::screens().contains(u"SplashPage"_qs));
        QVERIFY(ScreenHost::screens().contains(u"UpdateRequiredScreen"_qs));
    }

    // The net itself: a screen that warns is caught.
    void aWarningIsCaught()
    {
        ScreenWarnings::list().clear();
        {
            ScreenHost host;
            // The unknown name fails only when the binding runs, so the load itself succeeds and
            // exactly one warning is expected.
            QVERIFY(host.loadSource(u"import QtQuick\nItem { width: noSuchThing }\n"_qs));
        }
        QCOMPARE(ScreenWarnings::list().size(), 1);
        QVERIFY(ScreenWarnings::list().first().contains(u"noSuchThing"_qs));
    }

    // Four rows for each screen, two themes by two repository states, with names such as
    // "SplashPage dark empty".
    void loadsWithoutWarnings_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("state");
        for (const QString &screen : ScreenHost::screens()) {
            for (const bool dark : {false, true}) {
                for (const char *state : {"error", "empty"}) {
                    QTest::addRow("%s %s %s", qPrintable(screen), dark ? "dark" : "light", state)
                        << screen << dark << QString::fromLatin1(state);
                }
            }
        }
    }
    void loadsWithoutWarnings()
    {
        QFETCH(QString, screen);
        QFETCH(bool, dark);
        QFETCH(QString, state);
        ScreenWarnings::list().clear();
        // The theme belongs to a shared controller and outlasts the test, so each row sets its own
        // before the screen is built.
        ThemeController::instance().set(dark ? ThemeController::Mode::dark
                                             : ThemeController::Mode::light);
        {
            ScreenHost host;
            // Scripted before the load, so that the screen's first requests already get the chosen
            // answers. The parse result is dereferenced unchecked: the state names in the rows
            // must be ones that parse() knows.
            ScreenStates::script(host.repository(), *ScreenStates::parse(state));
            QVERIFY2(host.load(screen, argumentsFor(screen)), qPrintable(host.errors().join('\n')));
            host.window()->show();
            QVERIFY(host.screen()->isVisible());
            // Let the first requests answer and the first animations run.
            QTest::qWait(300);
        }
        QVERIFY2(ScreenWarnings::list().isEmpty(), qPrintable(ScreenWarnings::list().join('\n')));
    }

    // For components that are not screens themselves; a further one needs only a row.
    void componentsLoadWithoutWarnings_data()
    {
        QTest::addColumn<QString>("component");
        QTest::newRow("UpdateBanner") << u"UpdateBanner"_qs;
    }
    void componentsLoadWithoutWarnings()
    {
        QFETCH(QString, component);
        ScreenWarnings::list().clear();
        {
            ScreenHost host;
            // Wraps the component in an Item that gives it a width, as in "Item { UpdateBanner {
            // width: parent.width } }".
            QVERIFY2(host.loadSource(u"import QtQuick\nimport Zelvaro\nItem { "_qs + component +
                                     u" { width: parent.width } }\n"_qs),
                     qPrintable(host.errors().join('\n')));
            host.window()->show();
            QTest::qWait(50);
        }
        QVERIFY2(ScreenWarnings::list().isEmpty(), qPrintable(ScreenWarnings::list().join('\n')));
    }
};

QTEST_MAIN(ScreensTest)
#include "tst_screens.moc"
