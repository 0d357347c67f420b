// The assistant in a real window over the fake repository: greeting,
// suggestion chips, the status line, the typing indicator, and a selection
// that an arriving answer leaves alone.
#include "ScreenTest.h"

#include <QTest>

#include <chrono>

using namespace std::chrono_literals;
using namespace ScreenSearch;

static const QString longAnswer = u"Testga tayyorlanish uchun: 1) lavozim yo'riqnomasi va soha qonunchiligini qayta ko'rib chiqing; 2) har kuni 20-30 daqiqa mashq testlari yeching; 3) har bir savolga 60 soniya berilishini hisobga olib, vaqtni boshqarishni mashq qiling."_qs;

class AiScreensTest : public ScreenTest
{
    Q_OBJECT

    // Every list entry holds a hidden indicator and a hidden bubble beside the
    // one it shows: only a shown one counts.
    static QQuickItem *shownIndicator(QQuickItem *page)
    {
        for (QQuickItem *item : findAll(page, u"typingIndicator"_qs)) {
            if (shown(item))
                return item;
        }
        return nullptr;
    }

private slots:
    void aChipAsksAndTheTypingIndicatorShowsUntilTheAnswer()
    {
        fake().answer(u"aiChat"_qs, longAnswer, 1s);
        show(u"AiAssistantPage"_qs);
        QQuickItem *page = top();
        QTRY_VERIFY(textItem(page, u"Assalomu alaykum! Men Zelvaro AI yordamchisiman. Savolingizni yozing."_qs));
        QVERIFY(textItem(page, u"AI yordamchi"_qs));
        QCOMPARE(find(page, u"statusLine"_qs)->property("text").toString(), u"onlayn"_qs);
        const QList<QQuickItem *> chips = findAll(page, u"suggestionChip"_qs);
        QCOMPARE(chips.size(), 3);
        QCOMPARE(accessibleName(chips[0]), u"Tanlovga qanday ariza beraman?"_qs);

        click(chips[0]);
        QCOMPARE(fake().lastArguments(u"aiChat"_qs), QVariantList{u"Tanlovga qanday ariza beraman?"_qs});
        QTRY_VERIFY(!shown(find(page, u"suggestions"_qs)));
        QCOMPARE(find(page, u"statusLine"_qs)->property("text").toString(), u"yozmoqda…"_qs);
        QTRY_VERIFY(shownIndicator(page));
        QVERIFY(!find(page, u"sendButton"_qs)->isEnabled());
        // The last entry: below the question.
        QQuickItem *question = textItem(page, u"Tanlovga qanday ariza beraman?"_qs);
        QVERIFY(question);
        QVERIFY(shownIndicator(page)->mapToScene({}).y() > question->mapToScene({}).y());

        QTRY_VERIFY(textItem(page, longAnswer));
        QVERIFY(!shownIndicator(page));
        // The answer takes the indicator's place; the question and the
        // greeting above it stay in view.
        QQuickItem *list = find(page, u"messageList"_qs);
        const auto inView = [list](QQuickItem *item) {
            const QRectF view = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
            if (!item || !shown(item))
                return false;
            const QRectF at = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            return at.top() >= view.top() && at.bottom() <= view.bottom();
        };
        QTRY_VERIFY(inView(textItem(page, u"Tanlovga qanday ariza beraman?"_qs)));
        QVERIFY(inView(textItem(page, u"Assalomu alaykum! Men Zelvaro AI yordamchisiman. Savolingizni yozing."_qs)));
        QCOMPARE(find(page, u"statusLine"_qs)->property("text").toString(), u"onlayn"_qs);
        QVERIFY(!shown(find(page, u"suggestions"_qs)));
    }

    // The answer arrives while the user selects in an earlier message: the
    // rows shown so far stay, and so does the selection.
    void aSelectionOutlivesTheAnswer()
    {
        const QString greeting = u"Assalomu alaykum! Men Zelvaro AI yordamchisiman. Savolingizni yozing."_qs;
        fake().answer(u"aiChat"_qs, longAnswer, 500ms);
        show(u"AiAssistantPage"_qs);
        QTRY_VERIFY(textItem(top(), greeting));
        type(u"salom"_qs);
        key(Qt::Key_Return);
        QTRY_VERIFY(shownIndicator(top()));

        QQuickItem *plain = textItem(top(), greeting);
        QVERIFY(plain);
        // Under the mouse, its selectable copy takes its place.
        const QPoint at = plain->mapToScene(QPointF(4, plain->height() / 2)).toPoint();
        QTest::mouseMove(window(), at);
        QTRY_VERIFY(!plain->isVisible());
        QTest::mouseClick(window(), Qt::LeftButton, {}, at);
        QQuickItem *copy = focused();
        QVERIFY(copy && copy->objectName() == u"bubbleText"_qs);
        key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(copy->property("selectedText").toString(), greeting);

        QTRY_VERIFY(textItem(top(), longAnswer));
        QCOMPARE(focused(), copy);
        QCOMPARE(copy->property("selectedText").toString(), greeting);
    }

    void enterAsksTheTypedQuestion()
    {
        fake().fail(u"aiChat"_qs, ApiException::network());
        show(u"AiAssistantPage"_qs);
        QQuickItem *field = find(top(), u"composerField"_qs);
        QTRY_VERIFY(field->hasActiveFocus());
        QCOMPARE(accessibleName(field), u"Savolingizni yozing…"_qs);
        type(u"salom"_qs);
        QTest::keyClick(window(), Qt::Key_Enter);
        QCOMPARE(fake().lastArguments(u"aiChat"_qs), QVariantList{u"salom"_qs});
        QTRY_VERIFY(textItem(top(), u"Internet aloqasi yo'q yoki server javob bermadi."_qs));
        QVERIFY(textItem(top(), u"salom"_qs));
        QCOMPARE(field->property("text").toString(), QString());
    }
};

QTEST_MAIN(AiScreensTest)
#include "tst_screens.moc"
