#include "QmlHarness.h"

#include "theme/ThemeController.h"
#include "core/widgets/Messages.h"
#include "core/widgets/Pending.h"

#include <QDir>
#include <QImage>
#include <QtTest>

// Draws every shared component in both themes and keeps the pictures for
// looking at (in ZELVARO_GALLERY_DIR, else the working directory). Run under
// Xvfb with the xcb platform to see what users see.
class GalleryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawsBothThemes_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void drawsBothThemes()
    {
        QFETCH(bool, dark);
        ThemeController::instance().set(dark ? ThemeController::Mode::dark : ThemeController::Mode::light);
        QmlHarness qml;
        Pending waiting;
        QQmlComponent component(&qml.engine(), QUrl::fromLocalFile(QFINDTESTDATA("gallery/Gallery.qml")));
        // Creating from a component that failed to load would crash.
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        std::unique_ptr<QObject> object(component.createWithInitialProperties(
            {{QStringLiteral("waiting"), QVariant::fromValue(&waiting)}}));
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *page = qobject_cast<QQuickItem *>(object.get());
        page->setParentItem(qml.window().contentItem());
        qml.window().resize(int(page->width()), int(page->height()));
        qml.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&qml.window()));
        Messages::instance().show(QStringLiteral("Profil yuborildi • tekshiruvga"));
        // Let the theme blend, pictures load and the message slide in.
        QTest::qWait(600);

        const QImage shot = qml.window().grabWindow();
        QVERIFY(!shot.isNull());
        const QString dir = qEnvironmentVariable("ZELVARO_GALLERY_DIR", QDir::currentPath());
        QDir().mkpath(dir);
        const QString file = QDir(dir).filePath(dark ? QStringLiteral("gallery-dark.png") : QStringLiteral("gallery-light.png"));
        QVERIFY(shot.save(file));
        // The same page asking a question, once in a dialog and once in a sheet.
        for (const char *popup : {"dialog", "sheet"}) {
            QObject *asking = page->findChild<QObject *>(QLatin1String(popup));
            QVERIFY(asking);
            QMetaObject::invokeMethod(asking, "open");
            QTest::qWait(400);
            const QString name = QStringLiteral("gallery-%1-%2.png").arg(QLatin1String(popup), dark ? QStringLiteral("dark") : QStringLiteral("light"));
            QVERIFY(qml.window().grabWindow().save(QDir(dir).filePath(name)));
            QMetaObject::invokeMethod(asking, "close");
            QTest::qWait(300);
        }
        QVERIFY2(QmlHarness::warnings().isEmpty(), qPrintable(QmlHarness::warnings().join(QLatin1Char('\n'))));
        Messages::instance().hide();
    }
};

QTEST_MAIN(GalleryTest)
#include "tst_gallery.moc"
