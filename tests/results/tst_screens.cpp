// The results screens in a real window over the fake repository: the list
// opens a result by its id (mouse and keyboard), the detail shows or hides
// its sections, the objection dialog keeps an unsent reason, and the AI
// analysis panel asks anew each time and closes with Escape.
#include "ScreenTest.h"

#include "core/widgets/Messages.h"

#include <QAccessible>
#include <QQuickItem>
#include <QTest>

#include <chrono>

using namespace std::chrono_literals;
using namespace ScreenSearch::Deep;

namespace {

// With full false only the id is set, so everything else keeps its default and the page has to
// cope with a result that has no percentage, grade or benchmark. With full true the optional
// sections have something to show.
ResultDetail detail(bool full)
{
    ResultDetail d;
    d.session.id = 7;
    if (!full)
        return d;
    // The fraction is deliberate: the score header must show 87.4 as 87%.
    d.session.percentage = 87.4;
    d.session.grade = Grade::b;
    d.session.grade_label = QStringLiteral("Yaxshi");
    d.session.finished_at = QStringLiteral("14.12.2026 11:42");
    d.session.answers_count = 10;
    d.session.correct_answers_count = 8;
    d.benchmark.participants = 5;
    d.benchmark.percentile = 60;
    d.indicatorScores = {{QStringLiteral("Muloqot"), 92}};
    OralAnswer oral;
    oral.question_text = QStringLiteral("O'zingiz haqingizda gapiring");
    oral.content_feedback = QStringLiteral("<i>Aniq</i> javob");
    d.oralAnswers = {oral};
    return d;
}

} // namespace

// Each test queues its fake answers before show(), since a page can ask for its data as soon as it
// opens. Answers under one name are used in the order they were queued.
class ResultsScreensTest : public ScreenTest
{
    Q_OBJECT

    // The keyboard way to a button below the fold: focus, then Enter.
    void press(QQuickItem *button)
    {
        // QVERIFY returns only from press(), not from the test that called it. It records the
        // failure and keeps the null pointer from being used below.
        QVERIFY(button);
        // The key goes to whatever holds the focus, so the focus must move before Enter is sent.
        button->forceActiveFocus();
        key(Qt::Key_Return);
    }
    // The field must already have the focus, because the events are sent to the window and not to
    // an item.
    void type(const QString &text)
    {
        // Each character travels as the event's text with an unknown key code, so apostrophes and
        // colons need no key mapping. The loop steps over UTF-16 units, so a character outside the
        // basic plane would arrive as two halves.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, window(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

private slots:
    void listOpensAResultByItsId()
    {
        // The ids 31 and 12 match neither the card positions nor ascending order, so a page that
        // opened by index would be noticed.
        SessionSummary a;
        a.id = 31;
        a.grade = Grade::aPlus;
        a.percentage = 91.2;
        // Only the id is set, so the second card also shows that a summary without grade or
        // percentage can be listed and opened.
        SessionSummary b;
        b.id = 12;
        fake().answer(u"results"_qs, QList<SessionSummary>{a, b});
        fake().answer(u"result"_qs, detail(true));
        show(u"ResultsPage"_qs);
        // Narrow: the detail opens over the list.
        window()->resize(800, 720);
        // The resize takes effect later. The layout depends on the width, so the cards are looked
        // up only once the page has it.
        QTRY_COMPARE(top()->width(), 800.0);
        QTRY_VERIFY(find(top(), "resultCard1"));
        const QStringList shown = texts(top());
        QVERIFY(shown.contains(u"Natijalar"_qs));
        QVERIFY(shown.contains(u"91%"_qs));
        QVERIFY(shown.contains(u"A+"_qs));
        QVERIFY(!find(top(), "resultsEmpty")->isVisible());

        click(find(top(), "resultCard1"));
        // Depth 2 means the detail was pushed over the list. In the wide layout the same click
        // leaves the depth at 1.
        QTRY_COMPARE(nav()->depth(), 2);
        QCOMPARE(top()->property("sessionId").toInt(), 12);
        // Let the stack finish its transition before back() is called on it.
        QTRY_VERIFY(!nav()->stack()->property("busy").toBool());
        QCOMPARE(fake().lastArguments(u"result"_qs), QVariantList{12});

        // Back, then the keyboard: Tab reaches the first card, Enter opens it.
        nav()->back();
        QTRY_COMPARE(nav()->depth(), 1);
        QTRY_VERIFY(!nav()->stack()->property("busy").toBool());
        QQuickItem *first = find(top(), "resultCard0");
        // The focus is set directly, so what is checked is that Enter opens the focused card:
        // index 0, id 31.
        first->forceActiveFocus();
        key(Qt::Key_Return);
        QTRY_COMPARE(nav()->depth(), 2);
        QCOMPARE(top()->property("sessionId").toInt(), 31);
        // The list was not asked again.
        QCOMPARE(fake().count(u"results"_qs), 1);
    }

    // Wide: the pressed card's result beside the list, loaded by its id.
    void aWideWindowShowsTheResultBesideTheList()
    {
        SessionSummary a;
        a.id = 31;
        SessionSummary b;
        b.id = 12;
        fake().answer(u"results"_qs, QList<SessionSummary>{a, b});
        // Two answers, because two cards are pressed and each press loads its own result.
        fake().answer(u"result"_qs, detail(true));
        fake().answer(u"result"_qs, detail(true));
        // The window is not resized here: the test relies on its starting size being wide enough
        // for two panes.
        show(u"ResultsPage"_qs);
        QTRY_VERIFY(find(top(), "resultCard1"));
        QVERIFY(texts(top()).contains(u"Natijani tanlang"_qs));
        // Nothing is preselected, so no result may be requested before a card is pressed.
        QCOMPARE(fake().count(u"result"_qs), 0);

        click(find(top(), "resultCard1"));
        QTRY_COMPARE(fake().lastArguments(u"result"_qs), QVariantList{12});
        QCOMPARE(nav()->depth(), 1);
        QQuickItem *detailPage = find(top(), "resultDetailPage");
        QVERIFY(detailPage);
        // Beside the list there is no pushed page to leave, so the back button must be hidden.
        QVERIFY(!find(detailPage, "backButton")->isVisible());
        // The selection is read from the accessibility state, which is what a screen reader is
        // told.
        QVERIFY(QAccessible::queryAccessibleInterface(find(top(), "resultCard1"))->state().selected);

        click(find(top(), "resultCard0"));
        QTRY_COMPARE(fake().lastArguments(u"result"_qs), QVariantList{31});
        QVERIFY(QAccessible::queryAccessibleInterface(find(top(), "resultCard0"))->state().selected);
        // Selection is exclusive: the card pressed earlier must lose it.
        QVERIFY(!QAccessible::queryAccessibleInterface(find(top(), "resultCard1"))->state().selected);
        QCOMPARE(nav()->depth(), 1);
    }

    // An empty list is a successful load. The placeholder item also exists when there are cards,
    // only hidden, so its visibility is checked and not just its presence.
    void emptyList()
    {
        fake().answer(u"results"_qs, QList<SessionSummary>{});
        show(u"ResultsPage"_qs);
        QTRY_VERIFY(find(top(), "resultsEmpty"));
        QVERIFY(find(top(), "resultsEmpty")->isVisible());
        const QStringList shown = texts(top());
        QVERIFY(shown.contains(u"Natijalar yo'q"_qs));
        QVERIFY(shown.contains(u"Test topshirganingizdan so'ng natijalar paydo bo'ladi."_qs));
    }

    // The flag picks the data and is also the expected visibility of the optional sections.
    void detailSections_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("full") << true;
        QTest::newRow("sparse") << false;
    }
    void detailSections()
    {
        QFETCH(bool, full);
        fake().answer(u"result"_qs, detail(full));
        show(u"ResultDetailPage"_qs, {{u"sessionId"_qs, 7}});
        QTRY_VERIFY(find(top(), "scoreHeader"));
        QCOMPARE(find(top(), "benchmarkCard")->isVisible(), full);
        QCOMPARE(find(top(), "oralSection")->isVisible(), full);
        // Unlike the benchmark and the oral answers, this card stays for a sparse result too.
        QVERIFY(find(top(), "answersCard")->isVisible());
        const QStringList shown = texts(top());
        QVERIFY(shown.contains(u"Natija"_qs));
        QVERIFY(shown.contains(u"Kompetensiyalar bo'yicha"_qs));
        QVERIFY(shown.contains(u"AI tahlili va rivojlanish rejasi"_qs));
        QVERIFY(shown.contains(u"Natijaga e'tiroz bildirish"_qs));
        QCOMPARE(shown.contains(u"Og'zaki javoblar"_qs), full);
        QCOMPARE(shown.contains(u"Nomzodlardan yuqori"_qs), full);
        QCOMPARE(find(top(), "scorePercent")->property("text").toString(),
                 full ? u"87%"_qs : u"—"_qs);
        // The pill joins letter and label with a dot. When both are missing only the separator is
        // left.
        QCOMPARE(find(top(), "scorePill")->property("text").toString(),
                 full ? u"B · Yaxshi"_qs : u" · "_qs);
        if (full) // server text is never rich text
            QVERIFY(shown.contains(u"<i>Aniq</i> javob"_qs));
    }

    void objectionThroughTheDialog()
    {
        // The second result is what the reload after an accepted objection receives. Its status is
        // what turns the button into a badge.
        ResultDetail after = detail(true);
        after.objectionStatus = QStringLiteral("ko'rib chiqilmoqda");
        fake().answer(u"result"_qs, detail(true));
        fake().answer(u"result"_qs, after);
        fake().answer(u"submitObjection"_qs);
        show(u"ResultDetailPage"_qs, {{u"sessionId"_qs, 7}});
        QTRY_VERIFY(find(top(), "objectionButton"));
        // A popup is not a QQuickItem, so it is looked up as a plain QObject and its contents are
        // reached through inPopup().
        auto *dialog = find<QObject>(top(), "objectionDialog");
        QVERIFY(dialog);

        // Too short: refused, and offered again.
        press(find(top(), "objectionButton"));
        // opened turns true only when the enter transition is over, so keys and clicks are not
        // sent to a dialog still moving.
        QTRY_VERIFY(dialog->property("opened").toBool());
        QQuickItem *field = inPopup(dialog, "objectionField");
        QTRY_VERIFY(field->hasActiveFocus());
        // The empty field shows its hint, typing hides it.
        QQuickItem *hint = find(field, "objectionHint");
        QVERIFY(hint && hint->isVisible());
        QCOMPARE(hint->property("text").toString(),
                 u"E'tirozingiz sababini yozing (kamida 10 belgi)…"_qs);
        type(u"qisqa"_qs);
        QVERIFY(!hint->isVisible());
        click(inPopup(dialog, "sendButton"));
        // A refused reason closes the dialog as well; the hint to the user comes through Messages.
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(Messages::instance().text(), u"Kamida 10 belgi kiriting"_qs);
        QCOMPARE(fake().count(u"submitObjection"_qs), 0);

        press(find(top(), "objectionButton"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        // The field pointer from the first opening is used again, so the dialog has to keep the
        // same field between openings.
        QCOMPARE(field->property("text").toString(), u"qisqa"_qs);
        // Escape closes without sending, but what was typed stays.
        type(u" sabab: baholash xato"_qs);
        key(Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(fake().count(u"submitObjection"_qs), 0);

        press(find(top(), "objectionButton"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        // The joined text also shows that the cursor stood after the restored draft when typing
        // went on.
        QCOMPARE(field->property("text").toString(), u"qisqa sabab: baholash xato"_qs);
        click(inPopup(dialog, "sendButton"));
        QTRY_COMPARE(fake().count(u"submitObjection"_qs), 1);
        QCOMPARE(fake().lastArguments(u"submitObjection"_qs),
                 (QVariantList{7, u"qisqa sabab: baholash xato"_qs}));
        // The badge appears only after the second result has loaded, so both its existence and its
        // visibility are polled.
        QTRY_VERIFY(find(top(), "objectionBadge") && find(top(), "objectionBadge")->isVisible());
        QVERIFY(!find(top(), "objectionButton")->isVisible());
        QVERIFY(texts(top()).contains(u"E'tiroz yuborilgan — holat: ko'rib chiqilmoqda"_qs));
    }

    void analysisPanel()
    {
        AiAnalysis a;
        a.strategy = QStringLiteral("<b>Reja</b> bo'yicha ishlang");
        a.strengths = {QStringLiteral("Muloqot")};
        fake().answer(u"result"_qs, detail(false));
        // The 600 ms delay keeps the request pending until the panel has finished opening. With a
        // much shorter one the busy text could be gone before it is looked for.
        fake().fail(u"aiAnalyze"_qs, ApiException(ApiErrorKind::serviceUnavailable, u"AI band"_qs, 503),
                    600ms);
        fake().answer(u"aiAnalyze"_qs, a, 600ms);
        show(u"ResultDetailPage"_qs, {{u"sessionId"_qs, 7}});
        QTRY_VERIFY(find(top(), "aiButton"));
        auto *panel = find<QObject>(top(), "analysisPanel");

        press(find(top(), "aiButton"));
        QTRY_VERIFY(panel->property("opened").toBool());
        QQuickItem *content = panel->property("contentItem").value<QQuickItem *>();
        QVERIFY(texts(content).contains(u"AI tahlil qilmoqda…"_qs));
        QTRY_VERIFY(texts(content).contains(u"AI band"_qs));
        // No retry inside the panel.
        QVERIFY(!texts(content).contains(u"Qayta urinish"_qs));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!panel->property("visible").toBool());

        // The second opening takes the second queued answer and must not show the earlier failure
        // again.
        press(find(top(), "aiButton"));
        QTRY_VERIFY(panel->property("opened").toBool());
        QTRY_VERIFY(texts(content).contains(u"Kuchli tomonlar"_qs));
        const QStringList shown = texts(content);
        QVERIFY(shown.contains(u"AI tahlili"_qs));
        QVERIFY(shown.contains(u"<b>Reja</b> bo'yicha ishlang"_qs));
        QVERIFY(shown.contains(u"Muloqot"_qs));
        // No monthly plan was given, so its heading must be left out.
        QVERIFY(!shown.contains(u"Oylik reja"_qs));
        // A one-line bullet is one line high, its dot beside the text.
        QQuickItem *bullet = nullptr;
        QList<QQuickItem *> queue{content};
        // A breadth-first walk over the visual children. It ends at the first bullet or when the
        // queue runs dry, and then the check below fails.
        while (!queue.isEmpty() && !bullet) {
            QQuickItem *item = queue.takeFirst();
            if (item->objectName() == u"analysisBullet")
                bullet = item;
            queue += item->childItems();
        }
        QVERIFY(bullet);
        // Text wrapped under its dot would push the height past 40. The message prints the
        // measured height.
        QVERIFY2(bullet->height() > 0 && bullet->height() < 40, qPrintable(QString::number(bullet->height())));
        QCOMPARE(fake().count(u"aiAnalyze"_qs), 2);
        click(inPopup(panel, "closeAnalysis"));
        QTRY_VERIFY(!panel->property("visible").toBool());
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc file has to be
// included after it.
QTEST_MAIN(ResultsScreensTest)
#include "tst_screens.moc"
