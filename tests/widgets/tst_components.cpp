/*
 * Builds shared QML components from short snippets and checks them from C++ through their
 * properties, child items and measured sizes. Each test makes its own QmlHarness, creates one or
 * more items in it and reads results back by property name, so a renamed QML property shows up
 * here as a failed comparison and not as a build error. Functions ending in _data fill a table
 * whose rows the function of the same name fetches one at a time. Messages and ThemeController are
 * process-wide instances, so what a test changes in them outlasts its harness.
 */
#include "QmlHarness.h"

#include "theme/ThemeController.h"
#include "core/widgets/Messages.h"
#include "core/widgets/Pending.h"

#include <QColor>
#include <QtTest>

// Every shared component loads without a warning, and keeps the rules that
// only show in its layout.
class ComponentsTest : public QObject
{
    Q_OBJECT

private:
    // Searches the whole QObject tree below root, not just direct children, and gives null when no
    // object has that name.
    static QQuickItem *child(QQuickItem *root, const char *objectName)
    {
        return root->findChild<QQuickItem *>(QLatin1String(objectName));
    }

    // What AsyncView shows now.
    static QQuickItem *shown(QQuickItem *view)
    {
        // A non-null contentItem wins, which is the case once a value has been turned into
        // content. Otherwise the spinner or the error is found as the first child that is visible,
        // so the order of the children matters if two are visible at once. Null means that nothing
        // is showing.
        if (auto *content = view->property("contentItem").value<QQuickItem *>())
            return content;
        for (QQuickItem *child : view->childItems()) {
            if (child->isVisible())
                return child;
        }
        return nullptr;
    }

private Q_SLOTS:
    // Each row is a complete QML object written as text. The column name and type must match the
    // QFETCH in the test, and the row name is what a failure prints.
    void loadsWithoutWarnings_data()
    {
        QTest::addColumn<QByteArray>("snippet");
        QTest::newRow("AppText") << QByteArray("AppText { text: \"<b>x</b>\"; role: AppTheme.BodySmall }");
        QTest::newRow("AppIcon") << QByteArray("AppIcon { name: \"refresh\" }");
        QTest::newRow("AppCard") << QByteArray("AppCard { padding: 12; Text { text: \"x\" } }");
        QTest::newRow("AppCard tappable") << QByteArray("AppCard { tapAction: () => {}; Item {} }");
        QTest::newRow("GradientSurface") << QByteArray("GradientSurface { width: 200; height: 100; radius: 18; shadow: true }");
        QTest::newRow("GradientSurface soft") << QByteArray("GradientSurface { kind: GradientSurface.Soft; width: 50; height: 50 }");
        QTest::newRow("ZelvaroMark") << QByteArray("ZelvaroMark { size: 96; variant: ZelvaroMark.Dark }");
        QTest::newRow("SectionHeader") << QByteArray("SectionHeader { title: \"Yaqin tanlovlar\"; actionLabel: \"Barchasi\"; action: () => {} }");
        QTest::newRow("StatusPill") << QByteArray("StatusPill { text: \"Tasdiqlangan\"; color: AppTheme.success; icon: \"verified\" }");
        QTest::newRow("ErrorView") << QByteArray("ErrorView { width: 360; message: \"x\"; retry: () => {} }");
        QTest::newRow("EmptyState") << QByteArray("EmptyState { width: 360; icon: \"inbox\"; title: \"t\"; subtitle: \"s\" }");
        QTest::newRow("AsyncView") << QByteArray("AsyncView { width: 360; height: 300 }");
        QTest::newRow("UserAvatar") << QByteArray("UserAvatar { size: 64; reversed: true }");
        QTest::newRow("ProfileStatusPanel") << QByteArray("ProfileStatusPanel { width: 360; status: 3; prefix: \"Profil holati: \"; AppText { text: \"r\" } }");
        QTest::newRow("FilledButton") << QByteArray("FilledButton { text: \"Kirish\"; icon.name: \"login\" }");
        QTest::newRow("FilledButton busy") << QByteArray("FilledButton { text: \"Kirish\"; busy: true }");
        QTest::newRow("OutlinedButton") << QByteArray("OutlinedButton { text: \"Chiqish\" }");
        QTest::newRow("TextButton") << QByteArray("TextButton { text: \"Barchasi\" }");
        QTest::newRow("Spinner") << QByteArray("Spinner {}");
        QTest::newRow("MessageHost") << QByteArray("MessageHost { width: 400; height: 700 }");
        QTest::newRow("AppSwitch") << QByteArray("AppSwitch { checked: true }");
        QTest::newRow("AppChip") << QByteArray("AppChip { text: \"Qt\"; removable: true; icon.name: \"code\" }");
        QTest::newRow("AppTextField") << QByteArray("AppTextField { label: \"Login\"; leadingIcon: \"person\"; placeholderText: \"ism\"; error: true }");
        // create() hands back a QQuickItem, so the dialog sits inside a plain Item that serves as
        // the root. With visible set to true the dialog is open from the start, with a field as
        // its body and two buttons as its actions.
        QTest::newRow("AppDialog") << QByteArray("Item { AppDialog { title: \"Qurilmadan chiqarish\"; text: \"?\"; visible: true\n"
                                                 "  AppTextField {}\n"
                                                 "  actions: [TextButton { text: \"Yo'q\" }, FilledButton { text: \"Chiqarish\"; color: AppTheme.danger }] } }");
        QTest::newRow("BottomSheet") << QByteArray("Item { BottomSheet { visible: true; AppText { text: \"x\" } } }");
    }

    void loadsWithoutWarnings()
    {
        QFETCH(QByteArray, snippet);
        QmlHarness qml;
        QQuickItem *item = qml.create(snippet);
        // A snippet that fails to load gives a null item, and the collected warnings then become
        // the failure text, since they hold the reason.
        QVERIFY2(item, qPrintable(QmlHarness::warnings().join(QLatin1Char('\n'))));
        // Lets queued work run before the second look at the warnings, so that those raised just
        // after creation count too.
        QCoreApplication::processEvents();
        QVERIFY2(QmlHarness::warnings().isEmpty(), qPrintable(QmlHarness::warnings().join(QLatin1Char('\n'))));
    }

    void appTextIsPlainAndTakesOverrides()
    {
        QmlHarness qml;
        // The role sets a font and the snippet then sets one part of it. The explicit pixel size
        // of 10 has to win over the role's size.
        QQuickItem *text = qml.create("AppText { role: AppTheme.BodySmall; font.pixelSize: 10; text: \"<b>a</b>\" }");
        QVERIFY(text);
        // Plain text means the tags in the string are shown as characters and not read as markup.
        QCOMPARE(text->property("textFormat").toInt(), int(Qt::PlainText));
        QCOMPARE(text->property("font").value<QFont>().pixelSize(), 10);
        QVERIFY(QmlHarness::warnings().isEmpty());
    }

    void cardPaddingAndColour()
    {
        QmlHarness qml;
        // With no padding given, the card takes exactly its content's implicit size, 50 by 20, and
        // puts the content at its own origin.
        QQuickItem *bare = qml.create("AppCard { Item { objectName: \"content\"; implicitWidth: 50; implicitHeight: 20 } }");
        QVERIFY(bare);
        QCOMPARE(bare->width(), 50.0);
        QCOMPARE(bare->height(), 20.0);
        QCOMPARE(child(bare, "content")->mapToItem(bare, QPointF(0, 0)), QPointF(0, 0));
        // The card counts as tappable only when a tapAction is set; the padded card below has one
        // and expects true.
        QCOMPARE(bare->property("tappable").toBool(), false);

        QQuickItem *padded = qml.create(
            "AppCard { padding: 12; backgroundColor: AppTheme.fillLight; tapAction: () => {}\n"
            "  Item { objectName: \"content\"; implicitWidth: 50; implicitHeight: 20 } }");
        QVERIFY(padded);
        // 50 of content plus 12 of padding on both sides makes 74.
        QCOMPARE(padded->width(), 74.0);
        QCOMPARE(child(padded, "content")->mapToItem(padded, QPointF(0, 0)), QPointF(12, 12));
        auto *background = padded->property("background").value<QQuickItem *>();
        QCOMPARE(background->property("color").value<QColor>(), QColor(0xFFF1F5F9u));
        QCOMPARE(padded->property("tappable").toBool(), true);
    }

    void emptyPillKeepsItsPadding()
    {
        QmlHarness qml;
        QQuickItem *pill = qml.create("StatusPill { color: AppTheme.danger }");
        QVERIFY(pill);
        // With neither text nor icon the pill's width is its horizontal padding alone, 20 in
        // total.
        QCOMPARE(pill->implicitWidth(), 20.0);
        QVERIFY(pill->implicitHeight() > 10.0);
        QQuickItem *withIcon = qml.create("StatusPill { color: AppTheme.danger; icon: \"verified\" }");
        // An icon adds 13 and 5 to the bare 20, so 38 is expected although the text is still
        // empty.
        QCOMPARE(withIcon->implicitWidth(), 20.0 + 13 + 5);
    }

    void optionalPartsLeaveNoGap()
    {
        QmlHarness qml;
        QQuickItem *plainError = qml.create("ErrorView { width: 360; message: \"m\" }");
        QQuickItem *retryError = qml.create("ErrorView { width: 360; message: \"m\"; retry: () => {} }");
        QVERIFY(plainError && retryError);
        // Both views have the same width and message, so the text's height cancels out and only
        // the retry part is left: 16 + 54 = 70. If the view without retry still kept the 16 for a
        // button it doesn't show, the difference would be 54.
        QCOMPARE(retryError->implicitHeight() - plainError->implicitHeight(), 16.0 + 54);

        QQuickItem *titleOnly = qml.create("EmptyState { width: 360; icon: \"inbox\"; title: \"t\" }");
        QQuickItem *withSubtitle = qml.create("EmptyState { width: 360; icon: \"inbox\"; title: \"t\"; subtitle: \"s\" }");
        QVERIFY(titleOnly && withSubtitle);
        QVERIFY(withSubtitle->implicitHeight() > titleOnly->implicitHeight() + 4);
        // Title height depends on the font in use, so it is measured from a separate text of the
        // same role and not written as a number. The fixed parts add up to 76 + 16 + 64 = 156.
        QQuickItem *title = qml.create("AppText { role: AppTheme.TitleMedium; text: \"t\" }");
        // Badge, 16, title, and the 64 of padding: nothing else.
        QCOMPARE(titleOnly->implicitHeight(), 76.0 + 16 + title->implicitHeight() + 64);
    }

    void markVariants_data()
    {
        QTest::addColumn<QByteArray>("variant");
        QTest::addColumn<QString>("file");
        QTest::newRow("brand") << QByteArray("ZelvaroMark.Brand") << "zv-icon-primary.svg";
        QTest::newRow("dark") << QByteArray("ZelvaroMark.Dark") << "zv-icon-reversed.svg";
        // A number used here in place of a named variant; it must end up with the same file as
        // Brand.
        QTest::newRow("other") << QByteArray("7") << "zv-icon-primary.svg";
    }

    void markVariants()
    {
        QFETCH(QByteArray, variant);
        QFETCH(QString, file);
        QmlHarness qml;
        // The variant is pasted into the source as an expression, which is why the column holds
        // QML text and not an enum value.
        QQuickItem *mark = qml.create("ZelvaroMark { size: 60; variant: " + variant + " }");
        QVERIFY(mark);
        QCOMPARE(mark->width(), 60.0);
        QCOMPARE(mark->height(), 60.0);
        const QUrl source = mark->property("source").toUrl();
        QCOMPARE(source.fileName(), file);
        // Polled, because an image may finish loading after its item has been created.
        QTRY_COMPARE(mark->property("status").toInt(), 1); // Image.Ready: the asset is in the module
    }

    void asyncViewFollowsItsPending()
    {
        QmlHarness qml;
        // Made without a parent and deleted by hand at the end, after the last check that reads
        // the view.
        auto *pending = new Pending;
        QQuickItem *view = qml.create(
            "AsyncView { width: 360; height: 400\n"
            "  content: Component { Text { objectName: \"done\"; text: \"qiymat\" } } }");
        QVERIFY(view);
        QVERIFY(shown(view)->childItems().size() == 1); // the spinner, with no pending yet
        view->setProperty("pending", QVariant::fromValue(pending));
        // The content is named "done", so an empty name means that it has not been built while the
        // pending is still open.
        QVERIFY(shown(view)->objectName().isEmpty());

        pending->complete(QStringLiteral("qiymat"));
        // Compared without polling: the view has to switch to its content during complete()
        // itself. The same holds for fail() below.
        QCOMPARE(shown(view)->objectName(), QStringLiteral("done"));
        QCOMPARE(view->property("value").toString(), QStringLiteral("qiymat"));

        // A reload: the content goes at once, the spinner is back.
        auto *reload = new Pending;
        view->setProperty("pending", QVariant::fromValue(reload));
        QVERIFY(shown(view)->objectName().isEmpty());
        // Reading a property that an object lacks gives an invalid QVariant, which counts as null.
        // This tells the spinner from the error view, which does have a message.
        QVERIFY(shown(view)->property("message").isNull());

        reload->fail(QStringLiteral("Server javob bermadi"));
        QCOMPARE(shown(view)->property("message").toString(), QStringLiteral("Server javob bermadi"));
        // The view was given no way to retry, so the error must not offer one.
        QCOMPARE(shown(view)->property("canRetry").toBool(), false);
        QVERIFY(QmlHarness::warnings().isEmpty());
        delete pending;
        delete reload;
    }

    void messageHostShowsTheMessage()
    {
        QmlHarness qml;
        QQuickItem *host = qml.create("MessageHost { width: 400; height: 700 }");
        QVERIFY(host);
        // Relies on the bubble being the host's first child item, and on its text being the
        // bubble's own first child further down.
        QQuickItem *bubble = host->childItems().at(0);
        QVERIFY(!bubble->isVisible());
        // C++ states and QML reach the same instance.
        Messages::instance().show(QStringLiteral("Saqlandi"));
        QTRY_VERIFY(bubble->isVisible());
        // The bubble's bottom edge has to come to rest 16 above the host's, at 684. It is polled
        // because the bubble may still be moving when it first becomes visible.
        QTRY_COMPARE(bubble->y() + bubble->height(), 700.0 - 16);
        QCOMPARE(bubble->property("color").value<QColor>(), QColor(0xFF0F172Au));
        QCOMPARE(bubble->childItems().at(0)->property("text").toString(), QStringLiteral("Saqlandi"));
        // Checks that the bubble goes away, and also leaves the shared instance without a message
        // for the tests that run after this one.
        Messages::instance().hide();
        QTRY_VERIFY(!bubble->isVisible());
        QVERIFY(QmlHarness::warnings().isEmpty());
    }

    void singletonsAreTheOneInstances()
    {
        QmlHarness qml;
        // The probe's properties hand out the objects that QML resolves by name, so that their
        // addresses can be compared with the C++ instances. Were QML to make an object of its own,
        // changes made from C++ would never reach the screen.
        QQuickItem *probe = qml.create(
            "Item { property QtObject theme: ThemeController; property QtObject messages: Messages\n"
            "  property int dark: ThemeController.Mode.dark; property int light: ThemeController.Mode.light }");
        QVERIFY(probe);
        QCOMPARE(probe->property("theme").value<QObject *>(), &ThemeController::instance());
        QCOMPARE(probe->property("messages").value<QObject *>(), &Messages::instance());
        QCOMPARE(probe->property("dark").toInt(), int(ThemeController::Mode::dark));
        QCOMPARE(probe->property("light").toInt(), int(ThemeController::Mode::light));
        QVERIFY(QmlHarness::warnings().isEmpty());
    }

    void asyncViewTakesBoundContent()
    {
        // Screens use bound components; the view must build them without a word.
        QmlHarness qml;
        auto *pending = new Pending;
        // Completed before the view gets it, the reverse of the order in
        // asyncViewFollowsItsPending. The view must look at the state it is handed and not just
        // wait for a signal.
        pending->complete(QStringLiteral("qiymat"));
        QQuickItem *page = qml.create(
            "Item { id: page; property string suffix: \"!\"\n"
            "  AsyncView { objectName: \"view\"; width: 300; height: 300\n"
            "    content: Component { Text { objectName: \"done\"; text: page.suffix } } } }",
            {}, "pragma ComponentBehavior: Bound\n");
        QVERIFY(page);
        auto *view = page->findChild<QQuickItem *>(QStringLiteral("view"));
        view->setProperty("pending", QVariant::fromValue(pending));
        QCOMPARE(shown(view)->objectName(), QStringLiteral("done"));
        // The "!" can only come from the page, so it shows that the outer id was resolved.
        QCOMPARE(shown(view)->property("text").toString(), QStringLiteral("!"));
        QVERIFY2(QmlHarness::warnings().isEmpty(), qPrintable(QmlHarness::warnings().join(QLatin1Char('\n'))));
        delete pending;
    }

    void avatarPlaceholderColours_data()
    {
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("icon");
        QColor white20(0xFFFFFFFFu);
        // The QRgb constructor ignores the alpha byte, so opacity is set separately. setAlphaF
        // also keeps 16 bits: 0.12 is stored as 7864, while the nearest 8-bit alpha, 31, would be
        // 7967 and compare as unequal.
        white20.setAlphaF(0.2f);
        QColor blue12(0xFF1D4ED8u);
        blue12.setAlphaF(0.12f);
        QTest::newRow("on a light page") << false << blue12 << QColor(0xFF1D4ED8u);
        QTest::newRow("on the gradient") << true << white20 << QColor(0xFFFFFFFFu);
    }

    void avatarPlaceholderColours()
    {
        QFETCH(bool, reversed);
        QFETCH(QColor, fill);
        QFETCH(QColor, icon);
        QmlHarness qml;
        QQuickItem *avatar = qml.create("UserAvatar { size: 64 }", {{QStringLiteral("reversed"), reversed}});
        QVERIFY(avatar);
        // The placeholder must stay the first child; avatarShowsPlaceholderUnlessLoaded also
        // counts on the picture being the second.
        QQuickItem *placeholder = avatar->childItems().at(0);
        QCOMPARE(placeholder->property("color").value<QColor>(), fill);
        // The corner radius scales with the avatar, 0.34 * 64 = 21.76, as does the icon inside it,
        // 0.6 * 64 = 38.4.
        QCOMPARE(placeholder->property("radius").toReal(), 0.34 * 64);
        QQuickItem *person = placeholder->childItems().at(0);
        QCOMPARE(person->property("color").value<QColor>(), icon);
        QCOMPARE(person->property("text").toString(), QStringLiteral("person"));
        QCOMPARE(person->width(), 0.6 * 64);
    }

    void iconNamesAreLigatures_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"cloud_off", "refresh", "person", "edit_note", "hourglass_top", "verified",
                                 "error_outline", "inbox", "close", "login"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void iconNamesAreLigatures()
    {
        // A name the font knows becomes one glyph as wide as the size.
        QFETCH(QString, name);
        QmlHarness qml;
        QQuickItem *icon = qml.create("AppIcon { size: 24 }", {{QStringLiteral("name"), name}});
        QVERIFY(icon);
        // contentWidth measures the text as laid out, not the size asked for, so a name drawn
        // letter by letter would not pass merely because the item is 24 wide.
        QCOMPARE(icon->property("contentWidth").toReal(), 24.0);
    }

    void avatarShowsPlaceholderUnlessLoaded_data()
    {
        QTest::addColumn<QByteArray>("address");
        // The rows are QML expressions: a bare undefined, an empty string literal, and a local
        // file that does not exist, which fails without needing a network.
        QTest::newRow("absent") << QByteArray("undefined");
        QTest::newRow("empty") << QByteArray("\"\"");
        QTest::newRow("unloadable") << QByteArray("\"file:///nonexistent/picture.png\"");
    }

    void avatarShowsPlaceholderUnlessLoaded()
    {
        QFETCH(QByteArray, address);
        QmlHarness qml;
        QQuickItem *avatar = qml.create("UserAvatar { size: 48; address: " + address + " }");
        QVERIFY(avatar);
        QQuickItem *placeholder = avatar->childItems().at(0);
        QQuickItem *picture = avatar->childItems().at(1);
        // RoundedPicture.Null or .Error once settled; never Ready.
        QTRY_VERIFY(picture->property("status").toInt() == 0 || picture->property("status").toInt() == 3);
        // Checked only after the picture has settled, since a placeholder seen during loading
        // would say nothing about the final state.
        QVERIFY(placeholder->isVisible());
        // Applies to the unloadable row as well, so a picture that cannot be loaded must fail
        // without a warning.
        QVERIFY(QmlHarness::warnings().isEmpty());
    }
};

// Supplies main() for this test program. The moc output is included below it because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(ComponentsTest)
#include "tst_components.moc"
