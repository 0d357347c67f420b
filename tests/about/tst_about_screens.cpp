// The About dialog from the settings screen in a real window: what it says,
// each shipped part's licence text, the keyboard's way through and out of
// it, and the link to the installed texts.
#include "ScreenTest.h"

#include "config/BuildConfig.h"
#include "config/ServerOrigin.h"
#include "features/about/AboutInfo.h"

#include <QAccessible>
#include <QTest>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace ScreenSearch;

// Each private slot runs as a test of its own; those that need the dialog on screen start with
// openAbout().
class AboutScreensTest : public ScreenTest
{
    Q_OBJECT

    QObject *openAbout()
    {
        show(u"SettingsPage"_qs);
        auto *dialog = byName<QObject>("aboutDialog");
        click(byName("aboutLine"));
        // QTRY_VERIFY returns without a value on failure, which a function returning a pointer
        // cannot do, so it sits in a lambda. A failure leaves only the lambda, and openAbout()
        // still returns the dialog.
        [&] { QTRY_VERIFY(dialog->property("opened").toBool()); }();
        return dialog;
    }

private slots:
    void everyShippedPartHasItsText()
    {
        const QVariantList components = AboutInfo::components();
        QVERIFY(components.size() >= 7);
        QStringList licences;
        for (const QVariant &entry : components) {
            const QVariantMap c = entry.toMap();
            QVERIFY(!c.value(u"name"_qs).toString().isEmpty());
            const QString text = AboutInfo::licenceText(c.value(u"file"_qs).toString());
            // The length tells a real text from the empty string that licenceText() gives for a
            // name it does not accept.
            QVERIFY2(text.size() > 500, qPrintable(c.value(u"file"_qs).toString()));
            licences << c.value(u"licence"_qs).toString();
        }
        // The list is searched for whole strings, so an LGPL-3.0 entry does not satisfy GPL-3.0.
        for (const auto *licence : {"LGPL-3.0", "GPL-3.0", "MIT", "BSD-2-Clause", "BSL-1.0", "Apache-2.0", "OFL-1.1"})
            QVERIFY2(licences.contains(QString::fromLatin1(licence)), licence);
        QVERIFY(AboutInfo::licenceText(u"LGPL-3.0.txt"_qs).contains(u"GNU LESSER GENERAL PUBLIC LICENSE"_qs));
    }

    // QTest pairs this with the test of the same name without _data and runs that once per row.
    // The rows cover a path climbing out and back, an absolute path, a resource path and no name.
    void onlyTheListedTextsAreRead_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("outside the folder") << u"../licenses/LGPL-3.0.txt"_qs;
        QTest::newRow("an absolute path") << u"/etc/hostname"_qs;
        QTest::newRow("another resource") << u":/qt/qml/Zelvaro/AboutDialog.qml"_qs;
        QTest::newRow("nothing") << QString();
    }

    void onlyTheListedTextsAreRead()
    {
        QFETCH(QString, file);
        // QString compares null and empty as equal, so either result passes.
        QCOMPARE(AboutInfo::licenceText(file), QString());
    }

    void versionDateAndServer()
    {
        QCOMPARE(AboutInfo::version(), QString::fromLatin1(BuildConfig::appVersion));
        // One or two digits for the day, a word for the month and a year starting with 20; the
        // actual value is printed on a mismatch.
        QVERIFY2(QRegularExpression(u"^\\d{1,2} \\w+ 20\\d\\d$"_qs).match(AboutInfo::buildDate()).hasMatch(),
                 qPrintable(AboutInfo::buildDate()));
        QCOMPARE(AboutInfo::serverAddress(), serverOrigin().toString());
    }

    void folderLinkOpensTheInstalledTexts()
    {
        AboutInfo info;
        QList<QUrl> opened;
        // Records the address instead of opening a file manager, and reports success so that
        // openLicenceFolder() can return true.
        info.setOpener([&](const QUrl &url) {
            opened << url;
            return true;
        });
        // With an empty folder the opener must not be called at all, which the empty list
        // confirms.
        info.setLicenceFolder(QString());
        QVERIFY(!info.licenceFolderInstalled());
        QVERIFY(!info.openLicenceFolder());
        QVERIFY(opened.isEmpty());

        // The directory exists until the end of the test, so the folder is really there when the
        // link is opened.
        QTemporaryDir folder;
        info.setLicenceFolder(folder.path());
        QVERIFY(info.openLicenceFolder());
        QCOMPARE(opened, QList{QUrl::fromLocalFile(folder.path())});
    }

    void showsAndClosesByKeyboard()
    {
        QObject *dialog = openAbout();
        auto *summary = byName("aboutSummary", dialog);
        // The summary takes the focus without a click, so the keyboard starts inside the dialog.
        QTRY_VERIFY(summary->hasActiveFocus());
        const QString text = summary->property("text").toString();
        QVERIFY(text.contains(AboutInfo::version()));
        QVERIFY(text.contains(serverOrigin().toString()));
        QVERIFY(text.contains(AboutInfo::buildDate()));
        // Selectable, for a support request.
        QVERIFY(summary->property("selectByMouse").toBool());
        QVERIFY(summary->property("readOnly").toBool());

        // The first part's text shows; another part's replaces it.
        auto *licence = byName("licenceText", dialog);
        QVERIFY(licence->property("text").toString().contains(u"LESSER GENERAL PUBLIC"_qs));
        click(byName("licence_2", dialog));
        // This phrase is from the MIT licence, so it cannot come from the LGPL text shown before.
        QTRY_VERIFY(licence->property("text").toString().contains(u"Permission is hereby granted"_qs));
        QVERIFY(byName("licence_2", dialog)->property("checked").toBool());
        QVERIFY(!byName("licence_0", dialog)->property("checked").toBool());

        // From the last choice Tab reaches the text, and PgDn scrolls it.
        byName("licence_1", dialog)->forceActiveFocus();
        // Space picks the focused choice just as a click does, which the GPL text then proves.
        key(Qt::Key_Space);
        QTRY_VERIFY(licence->property("text").toString().contains(u"GNU GENERAL PUBLIC LICENSE"_qs));
        // Limited to 8 presses, so a text that Tab cannot reach fails the check below instead of
        // looping forever.
        for (int i = 0; i < 8 && !licence->hasActiveFocus(); ++i)
            key(Qt::Key_Tab);
        QVERIFY(licence->hasActiveFocus());
        // The text's parent is the content item of the scrolling view, and the view itself is one
        // level up with contentY.
        auto *view = licence->parentItem()->parentItem();
        const qreal before = view->property("contentY").toReal();
        key(Qt::Key_PageDown);
        QVERIFY(view->property("contentY").toReal() > before);

        key(Qt::Key_Escape);
        // The dialog may stay visible while it closes, so this waits.
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(top()->objectName(), u"settingsPage"_qs); // the screen stays
    }

    void namedToAScreenReader()
    {
        QObject *dialog = openAbout();
        QCOMPARE(dialog->property("title").toString(), u"Dastur haqida"_qs);
        // The title is exposed on the popup's own item, which is the parent of its contentItem.
        auto *frame = qvariant_cast<QQuickItem *>(dialog->property("contentItem"))->parentItem();
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(frame);
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), u"Dastur haqida"_qs);
        QAccessibleInterface *choice = QAccessible::queryAccessibleInterface(byName("licence_3", dialog));
        QCOMPARE(choice->role(), QAccessible::CheckBox);
        QCOMPARE(choice->text(QAccessible::Name), u"QtKeychain · BSD-2-Clause"_qs);
        // The state is read before and after the click through the same interface, so a screen
        // reader holding on to it sees the change too.
        QVERIFY(!choice->state().checked);
        click(byName("licence_3", dialog));
        QTRY_VERIFY(choice->state().checked);
        // Nothing installed beside a test program: no link to a folder.
        QVERIFY(!byName("licenceFolderLink", dialog)->isVisible());
    }
};

QTEST_MAIN(AboutScreensTest)
#include "tst_about_screens.moc"
