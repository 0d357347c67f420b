// The back action over every screen that holds typed text it cannot keep:
// with nothing typed it leaves at once; with text it asks the root's
// question, Stay keeps the screen and the text, Leave closes only that
// screen. A session end held back over such text asks the same.
#include "ScreenTest.h"

#include "app/RouteTable.h"
#include "app/UnsavedWork.h"

#include <QTest>

class BackAsksScreensTest : public ScreenTest
{
    Q_OBJECT

    QObject *question() const
    {
        return byName<QObject>("unsavedWorkDialog", window()->contentItem());
    }
    bool asking() const { return question()->property("visible").toBool(); }
    QQuickItem *answer(const char *button) const
    {
        return byName(button, question()->property("contentItem").value<QQuickItem *>());
    }

    // The screen pushed over a plain one, so going back has somewhere to go.
    void open(const QString &screen, const QVariantMap &arguments)
    {
        QVERIFY(nav()->push(RouteTable::moduleFileUrl(screen), arguments));
        settle(2);
    }

    // The dialog the text is typed in, if any ("objection": objectionDialog
    // opened by objectionButton).
    QObject *dialogOf(const QString &opener) const
    {
        return opener.isEmpty() ? nullptr
                                : byName<QObject>((opener + u"Dialog"_qs).toLatin1().constData());
    }

    QQuickItem *input(const QString &opener, const QString &name)
    {
        QObject *dialog = dialogOf(opener);
        if (!dialog)
            return byName(name.toLatin1().constData());
        if (!dialog->property("opened").toBool()) {
            click(byName((opener + u"Button"_qs).toLatin1().constData()));
            if (!QTest::qWaitFor([dialog] { return dialog->property("opened").toBool(); }))
                return nullptr;
        }
        return byName(name.toLatin1().constData(), dialog);
    }

    // Escape closes such a dialog; what was typed stays with the screen.
    void closeDialogOf(const QString &opener)
    {
        if (QObject *dialog = dialogOf(opener)) {
            key(Qt::Key_Escape);
            QTRY_VERIFY(!dialog->property("visible").toBool());
        }
    }

private slots:
    void backAsksOnlyWithTypedText_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QVariantMap>("arguments");
        QTest::addColumn<QString>("opener"); // a dialog the text is typed in
        QTest::addColumn<QString>("field");
        QTest::newRow("support chat")
            << u"SupportPage"_qs << QVariantMap() << QString() << u"composerField"_qs;
        QTest::newRow("assistant")
            << u"AiAssistantPage"_qs << QVariantMap() << QString() << u"composerField"_qs;
        QTest::newRow("objection") << u"ResultDetailPage"_qs << QVariantMap{{u"sessionId"_qs, 7}}
                                   << u"objection"_qs << u"objectionField"_qs;
        QTest::newRow("record proposal")
            << u"RecordProposePage"_qs
            << QVariantMap{{u"editableFields"_qs, QStringList{u"phone"_qs}}} << QString()
            << u"field_phone"_qs;
        QTest::newRow("password change")
            << u"ChangePasswordPage"_qs << QVariantMap() << QString() << u"newField"_qs;
        QTest::newRow("password reset")
            << u"ResetPasswordPage"_qs << QVariantMap() << QString() << u"passwordField"_qs;
    }
    void backAsksOnlyWithTypedText()
    {
        QFETCH(QString, screen);
        QFETCH(QVariantMap, arguments);
        QFETCH(QString, opener);
        QFETCH(QString, field);
        ResultDetail result;
        result.session.id = 7;
        fake().answer(u"result"_qs, result);
        fake().answer(u"supportMessages"_qs, QList<SupportMessage>{});
        QVERIFY(host().loadSource(u"import QtQuick\nItem { objectName: \"below\" }\n"_qs));
        showWindow();

        // Nothing typed: no question.
        open(screen, arguments);
        key(Qt::Key_Left, Qt::AltModifier);
        settle(1);
        QVERIFY(!asking());

        open(screen, arguments);
        QQuickItem *typedIn = top();
        QQuickItem *typing = input(opener, field);
        QVERIFY(typing);
        typing->forceActiveFocus();
        QTRY_VERIFY(typing->hasActiveFocus());
        type(u"Yozilgan matn"_qs);
        closeDialogOf(opener);
        key(Qt::Key_Left, Qt::AltModifier);
        QTRY_VERIFY(question()->property("opened").toBool());
        QCOMPARE(question()->property("text").toString(),
                 u"Kiritgan ma'lumotlaringiz saqlanmagan. Chiqsangiz, ular yo'qoladi."_qs);

        // Stay (Enter on the focused first button): the screen and its text.
        key(Qt::Key_Return);
        QTRY_VERIFY(!asking());
        QCOMPARE(top(), typedIn);
        QCOMPARE(input(opener, field)->property("text").toString(), u"Yozilgan matn"_qs);
        closeDialogOf(opener);

        // The back arrow asks the same; Leave closes this screen only.
        click(byName("backButton"));
        QTRY_VERIFY(question()->property("opened").toBool());
        QCOMPARE(answer("unsavedStayButton")->property("text").toString(), u"Qolish"_qs);
        click(answer("unsavedDiscardButton"));
        settle(1);
        QCOMPARE(top()->objectName(), u"below"_qs);
        QVERIFY(!asking());
    }

    // The system's session about to end over typed text was held back
    // (UnsavedWork answers it): the window asks as its close would.
    void aHeldBackSessionEndAsksAsTheWindowsClose()
    {
        fake().answer(u"supportMessages"_qs, QList<SupportMessage>{});
        QVERIFY(host().loadSource(u"import QtQuick\nItem {}\n"_qs));
        showWindow();
        open(u"SupportPage"_qs, {});
        QQuickItem *field = byName("composerField");
        QVERIFY(field);
        field->forceActiveFocus();
        QTRY_VERIFY(field->hasActiveFocus());
        type(u"Yozilgan matn"_qs);

        Q_EMIT UnsavedWork::instance().sessionEndRefused();
        QTRY_VERIFY(question()->property("opened").toBool());
        key(Qt::Key_Return);
        QTRY_VERIFY(!asking());
        QVERIFY(window()->isVisible());
        QCOMPARE(byName("composerField")->property("text").toString(), u"Yozilgan matn"_qs);
    }
};

QTEST_MAIN(BackAsksScreensTest)
#include "tst_back_asks_screens.moc"
