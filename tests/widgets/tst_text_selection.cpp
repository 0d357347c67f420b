#include "QmlHarness.h"

#include "core/utils/ServerText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QStyleHints>
#include <QtTest>

// Selectable texts and the edit menu of text fields in a real window: what
// the mouse and the keyboard select (drawing nothing while idle), what Copy puts on the clipboard, which
// entries the menu offers and when they are greyed.
class TextSelectionTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QmlHarness> m_harness;

    QQuickWindow &window() { return m_harness->window(); }

    QQuickItem *create(const QByteArray &snippet)
    {
        QQuickItem *item = m_harness->create(snippet);
        [&] { QVERIFY2(item, qPrintable(QmlHarness::warnings().join('\n'))); }();
        return item;
    }

    static QObject *menuOf(QQuickItem *field)
    {
        for (QObject *child : field->findChildren<QObject *>()) {
            if (child->objectName() == u"editMenu"_qs)
                return child;
        }
        return nullptr;
    }

    // Entry name -> shown and enabled, as the open menu has them.
    static QMap<QString, QPair<bool, bool>> entries(QObject *menu)
    {
        QMap<QString, QPair<bool, bool>> found;
        for (const char *name : {"cutEntry", "copyEntry", "pasteEntry", "selectAllEntry"}) {
            auto *entry = menu->findChild<QQuickItem *>(QLatin1String(name));
            if (entry && entry->isVisible())
                found.insert(QLatin1String(name), {true, entry->isEnabled()});
        }
        return found;
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&window(), key, modifiers);
    }

    void rightClick(QQuickItem *item)
    {
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(&window(), Qt::RightButton, {}, centre);
    }

    void trigger(QObject *menu, const char *entry)
    {
        auto *item = menu->findChild<QQuickItem *>(QLatin1String(entry));
        QVERIFY(item);
        QMetaObject::invokeMethod(item, "triggered");
        QTRY_VERIFY(!menu->property("visible").toBool());
    }

private Q_SLOTS:
    void init()
    {
        m_harness = std::make_unique<QmlHarness>();
        window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        QGuiApplication::clipboard()->clear();
    }

    void cleanup()
    {
        const QStringList warnings = QmlHarness::warnings();
        m_harness.reset();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    void selectableTextIsBoundedPlainAndCopies()
    {
        QQuickItem *text = create("SelectableText { width: 300; wrapMode: Text.Wrap; "
                                  "text: \"<b>Salom</b> dunyo\" }");
        // Plain: the tags are text, not bold.
        QCOMPARE(text->property("length").toInt(), 18);

        // Long server text is held to its place's length.
        text->setProperty("text", QString(ServerText::bodyLimit + 50, u'a'));
        QCOMPARE(text->property("length").toInt(), ServerText::bodyLimit);

        text->setProperty("text", u"Salom dunyo"_qs);
        QTest::mouseClick(&window(), Qt::LeftButton, {}, text->mapToScene(QPointF(2, 5)).toPoint());
        QTRY_VERIFY(text->hasActiveFocus());
        key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(text->property("selectedText").toString(), u"Salom dunyo"_qs);
        key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"Salom dunyo"_qs);

        // Read-only: typing changes nothing, and no caret blinks.
        key(Qt::Key_X);
        QCOMPARE(text->property("text").toString(), u"Salom dunyo"_qs);
        QVERIFY(!text->property("cursorVisible").toBool());
    }

    void selectableTextSelectsByDrag()
    {
        QQuickItem *text = create("SelectableText { width: 300; text: \"Salom dunyo\" }");
        const QPoint start = text->mapToScene(QPointF(1, 5)).toPoint();
        QTest::mousePress(&window(), Qt::LeftButton, {}, start);
        QTest::mouseMove(&window(), start + QPoint(30, 0));
        QTest::mouseMove(&window(), start + QPoint(text->property("contentWidth").toInt() + 5, 0));
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, start + QPoint(text->property("contentWidth").toInt() + 5, 0));
        QCOMPARE(text->property("selectedText").toString(), u"Salom dunyo"_qs);
    }

    // Inside a tappable card, which it tells of a click: a click taps the
    // card, a drag selects and does not.
    void aClickTapsTheCardADragSelects()
    {
        QQuickItem *card = create("AppCard { property int taps: 0; width: 300; padding: 12; "
                                  "tapAction: () => taps++; "
                                  "SelectableText { objectName: \"body\"; width: 276; text: \"Salom dunyo\"; "
                                  "onClicked: parent.parent.tapAction() } }");
        auto *body = card->findChild<QQuickItem *>(u"body"_qs);
        QVERIFY(body);
        const QPoint start = body->mapToScene(QPointF(2, body->height() / 2)).toPoint();
        QTest::mouseClick(&window(), Qt::LeftButton, {}, start);
        QTRY_COMPARE(card->property("taps").toInt(), 1);

        const QPoint end = start + QPoint(int(body->property("contentWidth").toReal()) + 4, 0);
        QTest::mousePress(&window(), Qt::LeftButton, {}, start);
        QTest::mouseMove(&window(), start + QPoint(20, 0));
        QTest::mouseMove(&window(), end);
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, end);
        QCOMPARE(body->property("selectedText").toString(), u"Salom dunyo"_qs);
        QCOMPARE(card->property("taps").toInt(), 1);
    }

    // In a list a mouse drag over a text selects and leaves the list where
    // it is; the wheel still scrolls it.
    void aDragInAListSelectsRatherThanScrolls()
    {
        QQuickItem *list = create("ListView { width: 300; height: 300; model: 30; "
                                  "delegate: SelectableText { width: 300; height: 150; wrapMode: Text.Wrap; "
                                  "text: \"Salom dunyo \".repeat(30) + index } }");
        QTRY_VERIFY(list->property("count").toInt() == 30);
        // Along the first row's text and well up, past the drag threshold.
        const QPoint start = list->mapToScene(QPointF(2, 100)).toPoint();
        QTest::mousePress(&window(), Qt::LeftButton, {}, start);
        for (int step = 1; step <= 8; ++step)
            QTest::mouseMove(&window(), start + QPoint(step * 10, -step * 6));
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, start + QPoint(80, -48));
        QCOMPARE(list->property("contentY").toReal(), 0.0);
        bool selected = false;
        for (QQuickItem *row : list->property("contentItem").value<QQuickItem *>()->childItems())
            selected = selected || !row->property("selectedText").toString().isEmpty();
        QVERIFY(selected);
        QVERIFY(list->property("interactive").toBool());

        QWheelEvent wheel(QPointF(150, 150), window().mapToGlobal(QPointF(150, 150)), {}, QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(&window(), &wheel);
        QTRY_VERIFY(list->property("contentY").toReal() > 0);
    }

    // With the focus, Shift and the arrows, Home and End move the
    // selection's free end, by character or by laid-out line.
    void keysSelectReadOnlyText_data()
    {
        QTest::addColumn<int>("from"); // where the click put the caret
        QTest::addColumn<QList<QKeyCombination>>("keys");
        QTest::addColumn<QString>("selected");
        const auto shift = [](Qt::Key key, int times = 1) {
            return QList<QKeyCombination>(times, QKeyCombination(Qt::ShiftModifier, key));
        };
        QTest::newRow("right") << 0 << shift(Qt::Key_Right, 5) << u"Salom"_qs;
        QTest::newRow("left") << 11 << shift(Qt::Key_Left, 5) << u"dunyo"_qs;
        QTest::newRow("left past the start") << 2 << shift(Qt::Key_Left, 4) << u"Sa"_qs;
        QTest::newRow("end of the line") << 6 << shift(Qt::Key_End) << u"dunyo"_qs;
        QTest::newRow("start of the line") << 16 << shift(Qt::Key_Home) << u"ikki"_qs;
        QTest::newRow("down a line") << 0 << shift(Qt::Key_Down) << u"Salom dunyo\n"_qs;
        QTest::newRow("up a line") << 12 << shift(Qt::Key_Up) << u"Salom dunyo\n"_qs;
        QTest::newRow("to the end") << 0 << QList<QKeyCombination>{Qt::ShiftModifier | Qt::ControlModifier | Qt::Key_End}
                                    << u"Salom dunyo\nikki qator"_qs;
        QTest::newRow("right, then back") << 0 << shift(Qt::Key_Right, 3) + shift(Qt::Key_Left) << u"Sa"_qs;
    }
    void keysSelectReadOnlyText()
    {
        QFETCH(int, from);
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(QString, selected);
        // Two short lines, so that Up, Down, Home and End have lines to go by.
        QQuickItem *text = create("SelectableText { width: 300; text: \"Salom dunyo\\nikki qator\" }");
        QTest::mouseClick(&window(), Qt::LeftButton, {}, text->mapToScene(QPointF(2, 5)).toPoint());
        QTRY_VERIFY(text->hasActiveFocus());
        QVERIFY(!text->property("visualFocus").toBool());
        text->setProperty("cursorPosition", from);
        for (const QKeyCombination k : keys)
            key(k.key(), k.keyboardModifiers());
        QCOMPARE(text->property("selectedText").toString().replace(QChar::ParagraphSeparator, u'\n'), selected);
        // The keyboard is in use: the ring shows, and no caret.
        QVERIFY(text->property("visualFocus").toBool());
        QVERIFY(!text->property("cursorVisible").toBool());
        key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), selected);
    }

    // A caret blinking, even an unseen one, would draw a frame twice a second.
    void aFocusedSelectionDrawsNothingWhileIdle()
    {
        QQuickItem *text = create("SelectableText { width: 300; text: \"Salom dunyo\" }");
        QTest::mouseClick(&window(), Qt::LeftButton, {}, text->mapToScene(QPointF(2, 5)).toPoint());
        QTRY_VERIFY(text->hasActiveFocus());
        QVERIFY(QGuiApplication::styleHints()->cursorFlashTime() > 0);
        // Listening before the key: a render loop that draws at once (Wine's)
        // has drawn the selection by the time the key returns.
        QSignalSpy frames(&window(), &QQuickWindow::frameSwapped);
        key(Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(text->property("selectedText").toString(), u"Salom dunyo"_qs);
        // The selection and the ring drawn, then quiet for two blinks.
        QTRY_VERIFY(!frames.isEmpty());
        QTest::qWait(100);
        frames.clear();
        QTest::qWait(2 * QGuiApplication::styleHints()->cursorFlashTime());
        QCOMPARE(frames.size(), 0);
    }

    void lineHeightFollowsTheRole()
    {
        QQuickItem *tight = create("SelectableText { width: 100; wrapMode: Text.Wrap; lineHeight: 1; "
                                   "lineHeightMode: Text.ProportionalHeight; text: \"a b c d e f g h i j k l\" }");
        QQuickItem *loose = create("SelectableText { width: 100; wrapMode: Text.Wrap; lineHeight: 1.5; "
                                   "lineHeightMode: Text.ProportionalHeight; text: \"a b c d e f g h i j k l\" }");
        QVERIFY(tight->property("lineCount").toInt() > 1);
        QCOMPARE(loose->property("lineCount"), tight->property("lineCount"));
        QVERIFY(loose->height() > tight->height() * 1.3);
        // A new text keeps the spacing.
        loose->setProperty("text", u"m n o p q r s t u v w x"_qs);
        QVERIFY(loose->height() > tight->height() * 1.3);
    }

    void editMenuOffersWhatTheFieldCanDo_data()
    {
        QTest::addColumn<QByteArray>("snippet");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("field") << QByteArray("AppTextField { text: \"Salom dunyo\" }")
                               << QStringList{"copyEntry", "cutEntry", "pasteEntry", "selectAllEntry"};
        QTest::newRow("several lines") << QByteArray("TextEdit { id: area; width: 200; height: 60; "
                                                     "text: \"Salom dunyo\"; EditMenu { field: area } }")
                                       << QStringList{"copyEntry", "cutEntry", "pasteEntry", "selectAllEntry"};
        QTest::newRow("password") << QByteArray("AppTextField { readonly property bool holdsSecret: true; "
                                                "echoMode: TextInput.Password; text: \"Salom dunyo\" }")
                                  << QStringList{"pasteEntry", "selectAllEntry"};
        QTest::newRow("read-only text") << QByteArray("SelectableText { width: 200; text: \"Salom dunyo\" }")
                                        << QStringList{"copyEntry", "selectAllEntry"};
    }

    void editMenuOffersWhatTheFieldCanDo()
    {
        QFETCH(QByteArray, snippet);
        QFETCH(QStringList, shown);
        QQuickItem *field = create(snippet);
        QGuiApplication::clipboard()->setText(u"qo'shimcha"_qs);

        // Nothing selected: Cut and Copy greyed, Paste and Select all not.
        rightClick(field);
        QObject *menu = menuOf(field);
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("visible").toBool());
        // Drawn: as tall as its entries, as wide as the widest.
        QTRY_VERIFY(menu->property("height").toReal() >= 2 * 36);
        QVERIFY(menu->property("width").toReal() >= 220);
        auto offered = entries(menu);
        QStringList names = offered.keys();
        std::sort(shown.begin(), shown.end());
        QCOMPARE(names, shown);
        for (auto it = offered.cbegin(); it != offered.cend(); ++it) {
            const bool needsSelection = it.key() == u"cutEntry"_qs || it.key() == u"copyEntry"_qs;
            QCOMPARE(it.value().second, !needsSelection);
        }
        trigger(menu, "selectAllEntry");
        QCOMPARE(field->property("selectionEnd").toInt() - field->property("selectionStart").toInt(), 11);

        // Selected: the menu from the keyboard keeps the selection and acts on it.
        QVERIFY(field->hasActiveFocus());
        key(Qt::Key_Menu);
        QTRY_VERIFY(menu->property("visible").toBool());
        offered = entries(menu);
        if (offered.contains(u"copyEntry"_qs)) {
            QVERIFY(offered.value(u"copyEntry"_qs).second);
            trigger(menu, "copyEntry");
            QCOMPARE(QGuiApplication::clipboard()->text(), u"Salom dunyo"_qs);
        } else {
            // Closed without an action: the selection is as it was.
            key(Qt::Key_Escape);
            QTRY_VERIFY(!menu->property("visible").toBool());
            QCOMPARE(QGuiApplication::clipboard()->text(), u"qo'shimcha"_qs);
        }
        QVERIFY(field->hasActiveFocus());
        QCOMPARE(field->property("selectionEnd").toInt() - field->property("selectionStart").toInt(), 11);

        if (offered.contains(u"pasteEntry"_qs)) {
            QGuiApplication::clipboard()->setText(u"Xayr"_qs);
            key(Qt::Key_F10, Qt::ShiftModifier);
            QTRY_VERIFY(menu->property("visible").toBool());
            trigger(menu, "pasteEntry");
            QCOMPARE(field->property("length").toInt(), 4);
        }
    }
};

QTEST_MAIN(TextSelectionTest)
#include "tst_text_selection.moc"
