/*
 * Checks what becomes of text from the server, first through direct calls and then as the AppText
 * item shows it. The rows of bounded_data feed bounded(), which compares the result with the
 * expected text and holds it to the limit. The per-place limits are checked the same way on a huge
 * text. The last two tests create AppText through a QmlHarness and read its properties by name, so
 * those property names are part of what is tested.
 */
#include "QmlHarness.h"

#include "core/utils/ServerText.h"

#include <QtTest>

namespace {

QString repeated(const QString &piece, int times)
{
    return piece.repeated(times);
}

const QString rlo(QChar(0x202E));
const QString pdf(QChar(0x202C));
const QString acute(QChar(0x0301));

} // namespace

// What a server text becomes before it is laid out or read aloud.
class ServerTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bounded_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("shown");

        QTest::newRow("plain text unchanged") << u"Hisobot tasdiqlandi"_qs << 300
                                              << u"Hisobot tasdiqlandi"_qs;
        // Left alone, the override would display "fdp.exe" as "exe.pdf". Only the two controls go;
        // the letters keep their stored order.
        QTest::newRow("override spoofing a file name")
            << u"Hisobot_"_qs + rlo + u"fdp.exe"_qs + pdf + u" tasdiqlandi"_qs << 300
            << u"Hisobot_fdp.exe tasdiqlandi"_qs;
        // Nine controls, each followed by an x, must leave nine x: a control kept or a letter lost
        // with it changes the result.
        QString everyControl;
        for (char16_t c : {0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069})
            everyControl += QChar(c) + u"x"_qs;
        QTest::newRow("every embedding, override and isolate") << everyControl << 300
                                                               << u"xxxxxxxxx"_qs;
        QTest::newRow("marks marking direction stay")
            << u"a\u200Eb\u200Fc"_qs << 300 << u"a\u200Eb\u200Fc"_qs;
        // The dot below stays after the acute, so the marks are neither composed with the letter
        // nor put into canonical order.
        QTest::newRow("two accents on a letter stay") << u"e"_qs + acute + QChar(0x0323) << 300
                                                      << u"e"_qs + acute + QChar(0x0323);
        // The count starts again at each base letter: 60 marks on Z become 4, and x still gets 4
        // of its own.
        QTest::newRow("a pile of marks thinned to four")
            << u"Z"_qs + repeated(acute, 60) + u"x"_qs + repeated(acute, 5) << 300
            << u"Z"_qs + repeated(acute, 4) + u"x"_qs + repeated(acute, 4);
        QTest::newRow("a run of marks with no base") << repeated(acute, 9) << 300
                                                     << repeated(acute, 4);
        QTest::newRow("exactly the limit is not cut") << repeated(u"a"_qs, 10) << 10
                                                      << repeated(u"a"_qs, 10);
        // The ellipsis takes one of the ten places, so nine letters remain.
        QTest::newRow("one over is cut with an ellipsis") << repeated(u"a"_qs, 11) << 10
                                                          << repeated(u"a"_qs, 9) + u"…"_qs;
        QTest::newRow("no break point in megabytes")
            << repeated(u"W"_qs, 4 * 1024 * 1024) << 5000 << repeated(u"W"_qs, 4999) + u"…"_qs;
        // The text is 103 units long against a limit of 3. Were the length measured before the
        // controls are dropped, the letters would be cut away.
        QTest::newRow("controls do not count towards the limit")
            << repeated(rlo, 100) + u"abc"_qs << 3 << u"abc"_qs;
        const QString face = u"\U0001F600"_qs;
        // A face takes two UTF-16 units, so the text has 11. Beside the ellipsis 4 units are free:
        // "a", one face, and half of the next, which is dropped. The result is 4 units long, one
        // below the limit.
        QTest::newRow("the cut never halves a surrogate pair")
            << u"a"_qs + repeated(face, 5) << 5 << u"a"_qs + face + u"…"_qs;
        QTest::newRow("empty") << QString() << 300 << QString();
    }

    void bounded()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QString, shown);
        const QString out = ServerText::bounded(text, limit);
        QCOMPARE(out, shown);
        // At most, not equal: short texts and a cut before a surrogate pair end below the limit.
        QVERIFY(out.size() <= limit);
    }

    void placesHaveTheirLimits()
    {
        const QString huge = QString(8 * 1024 * 1024, u'x');
        QCOMPARE(ServerText::forPlace(huge, ServerText::Title).size(), ServerText::titleLimit);
        QCOMPARE(ServerText::forPlace(huge, ServerText::Body).size(), ServerText::bodyLimit);
        QCOMPARE(ServerText::forPlace(huge, ServerText::Message).size(), ServerText::messageLimit);
        QVERIFY(ServerText::titleLimit < ServerText::bodyLimit);
        QVERIFY(ServerText::bodyLimit < ServerText::messageLimit);
    }

    // AppText lays out and names the bounded text, follows its binding, and
    // still reads back what it was given.
    void appTextShowsTheBoundedText()
    {
        QmlHarness qml;
        const QString spoofed = u"Hisobot_"_qs + rlo + u"fdp.exe"_qs + pdf;
        QQuickItem *root = qml.create(
            "Item { property string source; width: 300; height: 600\n"
            "  AppText { objectName: \"title\"; role: AppTheme.TitleMedium; text: parent.source; width: 300; wrapMode: Text.Wrap }\n"
            "  AppText { objectName: \"body\"; text: parent.source; width: 300; wrapMode: Text.Wrap }\n"
            "  AppText { objectName: \"chat\"; place: ServerText.Message; text: parent.source }\n"
            "}",
            {{u"source"_qs, spoofed}});
        QVERIFY(root);
        auto *title = root->findChild<QQuickItem *>(u"title"_qs);
        auto *body = root->findChild<QQuickItem *>(u"body"_qs);
        auto *chat = root->findChild<QQuickItem *>(u"chat"_qs);
        QVERIFY(title && body && chat);
        QCOMPARE(title->property("shownText").toString(), u"Hisobot_fdp.exe"_qs);
        QCOMPARE(title->property("text").toString(), spoofed);

        // Must stay longer than messageLimit, or the size checks below would meet an uncut text.
        const QString longWord(200'000, u'W');
        root->setProperty("source", longWord);
        QCOMPARE(title->property("shownText").toString().size(), ServerText::titleLimit);
        QCOMPARE(body->property("shownText").toString().size(), ServerText::bodyLimit);
        QCOMPARE(chat->property("shownText").toString().size(), ServerText::messageLimit);
        QVERIFY(body->property("shownText").toString().endsWith(u"…"_qs));
        // The layout holds the bounded text, broken inside the word.
        QVERIFY(body->property("lineCount").toInt() > 1);
        QVERIFY(body->property("contentWidth").toReal() <= 300 + 1);
        // Read back through the Text type itself: what is laid out.
        const QMetaObject *type = body->metaObject();
        // AppText's own "text" returns the string as given, so the property is looked up on the
        // QQuickText base class instead.
        while (type && qstrcmp(type->className(), "QQuickText") != 0)
            type = type->superClass();
        QVERIFY(type);
        QCOMPARE(type->property(type->indexOfProperty("text")).read(body).toString().size(),
                 ServerText::bodyLimit);
        QVERIFY(QmlHarness::warnings().isEmpty());
    }

    void appTextNamesTheBoundedTextForAScreenReader()
    {
        QmlHarness qml;
        // The doubled backslashes leave the escapes for QML to decode into the two control
        // characters.
        QQuickItem *text = qml.create(
            "AppText { text: \"Ism \\u202Eavonilah\\u202C\" }");
        QVERIFY(text);
        QObject *accessible = nullptr;
        // The attached object is found by class name among the item's children.
        for (QObject *child : text->children())
            if (child->inherits("QQuickAccessibleAttached"))
                accessible = child;
        QVERIFY(accessible);
        QCOMPARE(accessible->property("name").toString(), u"Ism avonilah"_qs);
    }
};

QTEST_MAIN(ServerTextTest)
#include "tst_server_text.moc"
