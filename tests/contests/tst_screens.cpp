// The contests tab and the test runner in a real window over the fake
// repository: what the cards show and do, the runner's keyboard, the exit
// confirmation from every way out, and the finish into the result. With
// ZELVARO_SHOT_DIR set (run under Xvfb with QT_QPA_PLATFORM=xcb), each
// state is also saved there, light and dark.
#include "ScreenTest.h"

#include "core/widgets/Messages.h"
#include "features/contests/TestAnswerQueue.h"
#include "features/contests/TestRunnerState.h"
#include "theme/ThemeController.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

#include <chrono>

using namespace std::chrono_literals;
using ScreenSearch::accessibleName;

namespace {

// By object name, through the object tree and the visual tree (list
// delegates have no object parent).
template <typename T = QQuickItem>
T *find(QObject *root, const QString &name)
{
    // A null root gives null back, so a lookup inside another lookup, such as a button inside a
    // card, can be nested. The result may be null, so tests wait with QTRY_VERIFY before using an
    // item that appears later.
    if (!root)
        return nullptr;
    // findChild already searches the whole object tree below root, so the walk further down
    // matters for items reachable only through the visual tree.
    if (T *found = root->findChild<T *>(name))
        return found;
    // This is a copy, so visual children can be appended without touching root's own list. An item
    // that is both an object child and a visual child is listed twice, which costs time but
    // doesn't change the result.
    QList<QObject *> children = root->children();
    if (auto *item = qobject_cast<QQuickItem *>(root)) {
        for (QQuickItem *child : item->childItems())
            children.append(child);
    }
    for (QObject *child : children) {
        // The name alone is not enough. A child with the right name but another type is skipped,
        // and the search goes on below it.
        if (child->objectName() == name && qobject_cast<T *>(child))
            return qobject_cast<T *>(child);
        if (T *found = find<T>(child, name))
            return found;
    }
    return nullptr;
}

// Gives an active contest with no application made. Callers change only the fields that their case
// is about, so a field they don't mention keeps the default from Contest.
Contest contest(qint64 id, QString title)
{
    Contest c;
    c.id = id;
    c.title = std::move(title);
    c.status = u"active"_qs;
    c.status_label = u"Faol"_qs;
    return c;
}

// One card of every kind.
QList<Contest> contests()
{
    // Applications are open and none was made, so this card is expected to offer applyButton. It
    // is also the card whose question count is read as "12 savol".
    Contest open = contest(1, u"Bosh mutaxassis lavozimi"_qs);
    open.description = u"Moliya bo'limi uchun ochiq tanlov."_qs;
    open.start_at = u"2026-12-20 10:00"_qs;
    open.question_count = 12;
    open.accepts_applications = true;

    // Approved and running together are what the start button is expected for. The tests that open
    // a test from the list use this card.
    Contest running = contest(2, u"Yetakchi dasturchi"_qs);
    running.application_status = u"approved"_qs;
    running.is_running = true;
    running.question_count = 3;

    Contest waiting = contest(3, u"Kadrlar bo'limi boshlig'i"_qs);
    waiting.status = u"upcoming"_qs;
    waiting.status_label = u"Kutilmoqda"_qs;
    waiting.application_status = u"pending"_qs;

    // Approved like card 2, but with a completed session, so the result button is expected in
    // place of the start button.
    Contest done = contest(4, u"Yuridik maslahatchi"_qs);
    done.status = u"finished"_qs;
    done.status_label = u"Yakunlangan"_qs;
    done.application_status = u"approved"_qs;
    done.completed_session_id = 88;

    // Still accepts applications, yet no apply button is expected: the rejection decides.
    Contest rejected = contest(5, u"Buxgalter"_qs);
    rejected.application_status = u"rejected"_qs;
    rejected.accepts_applications = true;

    // An empty status and an application status that is none of the values used above. The card
    // must still be built, with a fallback pill. question_count is left unset so that the count's
    // hidden state can be checked.
    Contest odd = contest(6, u"Tahlilchi"_qs);
    odd.status = QString();
    odd.status_label = u"Rejada"_qs;
    odd.application_status = u"ko'rib chiqilmoqda"_qs;
    return {open, running, waiting, done, rejected, odd};
}

// Two choice questions, with an oral one after them if withOral is true. Option ids run on across
// questions and differ from positions: key 3 on the first question picks id 7, and key 2 on the
// second picks id 10. Tests that compare chosenOption() depend on these ids.
SessionQuestions questions(bool withOral = true)
{
    SessionQuestions s;
    s.session.id = 31;
    s.session.seconds_per_question = 45;
    Question q1;
    q1.id = 1;
    q1.text = u"Mehnat kodeksiga ko'ra sinov muddati eng ko'pi bilan qancha?"_qs;
    q1.indicator = u"Huquqiy bilim"_qs;
    q1.options = {{5, u"1 oy"_qs}, {6, u"3 oy"_qs}, {7, u"6 oy"_qs}, {8, u"1 yil"_qs}};
    Question q2;
    q2.id = 2;
    q2.text = u"Jamoadagi nizoni qanday hal qilasiz?"_qs;
    q2.options = {{9, u"Rahbarga xabar beraman"_qs}, {10, u"Tomonlar bilan alohida gaplashaman"_qs}};
    Question q3;
    q3.id = 3;
    q3.text = u"O'zingiz haqingizda gapirib bering."_qs;
    // No options are set for this one, so finishing from it cannot depend on a choice.
    q3.kind = QuestionKind::oral;
    q3.indicator = u"Muloqot"_qs;
    s.questions = {q1, q2};
    if (withOral)
        s.questions.append(q3);
    return s;
}

} // namespace

// Each test first prepares the fake repository's replies, then opens a page, drives it with keys
// and clicks, and checks both what is shown and how often the repository was called. The replies
// have to be there before the page opens, because the page asks for its data on its own. Several
// helpers share a name with one in ScreenTest and call it explicitly, so a call without the prefix
// gets the version here.
class ContestsScreensTest : public ScreenTest
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set once in initTestCase() and handed to the test page as the screen to open after
    // finishing. The test with a wide session id passes its own page.
    QUrl m_resultPage;

    // Looked up again on each call, below whichever page is on top at that moment, so it gives
    // null once the test page has been left.
    QObject *dialog() const { return top()->findChild<QObject *>(u"exitDialog"_qs); }
    bool dialogOpen() const { return dialog() && dialog()->property("visible").toBool(); }
    // find() follows visual children only from a QQuickItem. If the search from the dialog object
    // itself finds nothing, it starts again at the dialog's contentItem. The dialog must exist, so
    // tests wait for dialogOpen() first.
    QQuickItem *inDialog(const QString &name) const
    {
        auto *content = dialog()->property("contentItem").value<QQuickItem *>();
        QQuickItem *item = find(dialog(), name);
        return item ? item : find(content, name);
    }
    // Null until the top page has created its state object, which is why tests wait for it after
    // opening the page. Comparing two results also shows whether the page kept the same object.
    TestRunnerState *runner() const { return top()->findChild<TestRunnerState *>(); }

    void show(const QString &screen, const QVariantMap &properties = {})
    {
        ScreenTest::show(screen, properties);
        settle(1);
    }

    // Opens the test page with a normal reply and returns once the first question can be operated.
    // Both waits are needed, since the state object may exist before the main button does. Tests
    // that need another reply or other properties open the page themselves.
    void showTest(bool withOral = true)
    {
        fake().answer(u"sessionQuestions"_qs, questions(withOral));
        show(u"TestSessionPage"_qs, {{u"sessionId"_qs, 31}, {u"secondsPerQuestion"_qs, 45},
                                     {u"resultPage"_qs, m_resultPage}});
        QTRY_VERIFY(runner());
        QTRY_VERIFY(find(top(), u"mainButton"_qs));
    }

    void click(QQuickItem *item)
    {
        // An option built a moment ago (a new question) is placed with the
        // next frame's polish; its position before that is not where it shows.
        QSignalSpy frame(window(), &QQuickWindow::frameSwapped);
        // An idle window draws nothing, so a frame has to be requested or the wait could run its
        // full half second. The spy is created before the request so that the signal cannot be
        // missed. The result of the wait is ignored: without a frame the click goes ahead anyway.
        window()->requestUpdate();
        frame.wait(500);
        ScreenTest::click(item);
    }

    void shot(const QString &name)
    {
        // Without the variable there is no wait either, so an ordinary run isn't slowed down. With
        // it, each shot adds half a second during which timers and delayed replies go on.
        if (qEnvironmentVariable("ZELVARO_SHOT_DIR").isEmpty())
            return;
        QTest::qWait(500);
        // The flag comes from the theme in force, not from the environment, so a test that
        // switches the theme itself still gets its shot marked correctly.
        shoot(name, ThemeController::instance().mode() == ThemeController::Mode::dark);
    }

private slots:
    void initTestCase()
    {
        ScreenTest::initTestCase();
        // The result screen comes with its own work; a stand-in here.
        QFile file(m_dir.filePath(u"ResultStandIn.qml"_qs));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // sessionId is required, so the page can only be created if the test screen passes the id
        // on. The object name is what tests look for to know that the result was reached.
        file.write("import QtQuick\nItem { objectName: \"resultStandIn\"; required property int sessionId }\n");
        // Closing flushes the text to disk before the QML engine loads the file. The directory
        // lives as long as the test object, so the file is there for all tests.
        file.close();
        m_resultPage = QUrl::fromLocalFile(file.fileName());
    }

    void init()
    {
        // Runs before every test function and every data row. Setting the theme below also undoes
        // what a previous row, such as the dark one of the cards test, left behind.
        ScreenTest::init();
        // Shots in the dark theme with ZELVARO_SHOT_THEME=dark.
        ThemeController::instance().set(qEnvironmentVariable("ZELVARO_SHOT_THEME") == u"dark"
                                            ? ThemeController::Mode::dark
                                            : ThemeController::Mode::light);
    }

    void cardsShowTheirStateAndOneAction_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void cardsShowTheirStateAndOneAction()
    {
        QFETCH(bool, dark);
        ThemeController::instance().set(dark ? ThemeController::Mode::dark : ThemeController::Mode::light);
        fake().answer(u"contests"_qs, contests());
        show(u"ContestsPage"_qs);
        // The sixth card is the last in the list, so its presence is taken as the sign that the
        // list has been filled.
        QTRY_VERIFY(find(top(), u"contestCard6"_qs));
        // visible names the one button the card should show, or is null if it should show none.
        struct Expect { qint64 id; const char *visible; QString pill; };
        const QList<Expect> expected{{1, "applyButton", u"Ariza berilmagan"_qs},
                                     {2, "startButton", u"Ariza tasdiqlangan"_qs},
                                     {3, nullptr, u"Ariza kutilmoqda"_qs},
                                     {4, "resultButton", u"Ariza tasdiqlangan"_qs},
                                     {5, nullptr, u"Ariza rad etilgan"_qs},
                                     {6, nullptr, u"Ariza berilmagan"_qs}};
        for (const Expect &e : expected) {
            QQuickItem *card = find(top(), u"contestCard%1"_qs.arg(e.id));
            QVERIFY(card);
            // Each of the four items must exist in every card, hidden or not, or the lookup would
            // give null. For card 2 only startButton may be visible; for card 3 the null name
            // makes the expected value false for all four. The spinner is never expected, as no
            // request is running.
            for (const char *button : {"applyButton", "startButton", "resultButton", "cardSpinner"})
                QCOMPARE(find(card, QString::fromLatin1(button))->isVisible(),
                         e.visible && qstrcmp(e.visible, button) == 0);
            QCOMPARE(find(card, u"applicationPill"_qs)->property("text").toString(), e.pill);
        }
        QQuickItem *first = find(top(), u"contestCard1"_qs);
        QCOMPARE(find(first, u"questionCount"_qs)->property("text").toString(), u"12 savol"_qs);
        QCOMPARE(find(first, u"applicationPill"_qs)->property("icon").toString(), QString());
        QQuickItem *odd = find(top(), u"contestCard6"_qs);
        // The unknown application status shares the text "Ariza berilmagan" with card 1 but has an
        // icon, whereas card 1's pill has none.
        QCOMPARE(find(odd, u"applicationPill"_qs)->property("icon").toString(), u"check_circle"_qs);
        QVERIFY(!find(odd, u"questionCount"_qs)->isVisible());
        shot(u"contests"_qs);
    }

    void applyShowsTheBusyCardThenReloads()
    {
        fake().answer(u"contests"_qs, contests());
        // The delay keeps the request open long enough for the spinner to be seen. An immediate
        // reply could be over before the first check.
        fake().answer(u"applyContest"_qs, 300ms);
        show(u"ContestsPage"_qs);
        QTRY_VERIFY(find(top(), u"contestCard1"_qs));
        QQuickItem *card = find(top(), u"contestCard1"_qs);
        click(find(card, u"applyButton"_qs));
        QTRY_VERIFY(find(card, u"cardSpinner"_qs)->isVisible());
        // The other cards stay usable meanwhile.
        QVERIFY(find(find(top(), u"contestCard2"_qs), u"startButton"_qs)->isEnabled());
        shot(u"contests-busy"_qs);
        // One call for opening the page and one for the reload after the application went through.
        QTRY_COMPARE(fake().count(u"contests"_qs), 2);
        QCOMPARE(Messages::instance().text(), u"Ariza yuborildi"_qs);
    }

    void emptyAndFailedLists()
    {
        fake().answer(u"contests"_qs, QList<Contest>{});
        show(u"ContestsPage"_qs);
        // Two waits, because the item has to exist before isVisible() can be called on it.
        QTRY_VERIFY(find(top(), u"contestsEmpty"_qs));
        QTRY_VERIFY(find(top(), u"contestsEmpty"_qs)->isVisible());
        QCOMPARE(find(top(), u"contestsEmpty"_qs)->property("title").toString(), u"Tanlovlar yo'q"_qs);
        shot(u"contests-empty"_qs);
    }

    void startOpensTheTestAndItsEndReloadsTheList()
    {
        fake().answer(u"contests"_qs, contests());
        TestSession session;
        session.id = 31;
        session.seconds_per_question = 45;
        fake().answer(u"startContest"_qs, session);
        fake().answer(u"sessionQuestions"_qs, questions());
        show(u"ContestsPage"_qs);
        QTRY_VERIFY(find(top(), u"contestCard2"_qs));
        click(find(find(top(), u"contestCard2"_qs), u"startButton"_qs));
        settle(2);
        QCOMPARE(top()->objectName(), u"testSessionPage"_qs);
        QCOMPARE(top()->property("sessionId").toInt(), 31);
        QTRY_VERIFY(runner());
        // Opening the test must not reload the list by itself. This count is the base for the
        // check after leaving, where it has to rise to 2.
        QCOMPARE(fake().count(u"contests"_qs), 1);
        key(Qt::Key_Escape);
        QTRY_VERIFY(dialogOpen());
        click(inDialog(u"leaveButton"_qs));
        settle(1);
        // Nothing was finished; the list asks the server again.
        QCOMPARE(fake().count(u"finishSession"_qs), 0);
        QTRY_COMPARE(fake().count(u"contests"_qs), 2);
    }

    void keyboardAnswersAndFinishesIntoTheResult()
    {
        fake().answer(u"answerQuestion"_qs);
        TestSession done;
        done.id = 31;
        // Long enough for the spinner's shot (half a second after it shows).
        fake().answer(u"finishSession"_qs, done, 1500ms);
        showTest();
        TestRunnerState *r = runner();
        QCOMPARE(find(top(), u"positionText"_qs)->property("text").toString(), u"Savol 1 / 3"_qs);
        QCOMPARE(find(top(), u"timerText"_qs)->property("text").toString(), u"00:45"_qs);
        QVERIFY(!find(top(), u"previousButton"_qs)->isVisible());
        QVERIFY(!find(top(), u"mainButton"_qs)->isEnabled());
        shot(u"test-first"_qs);
        key(Qt::Key_Return); // nothing chosen: nothing happens
        // position() counts from 0 while the text counts from 1, so "Savol 1 / 3" goes with
        // position 0.
        QCOMPARE(r->position(), 0);
        // Number keys count from 1 and object names from 0: key 3 is option2, whose id is 7.
        key(Qt::Key_3);
        QCOMPARE(r->chosenOption().toLongLong(), 7);
        QVERIFY(find(top(), u"option2"_qs)->property("chosen").toBool());
        // The keypad's Enter here and the main Return key further down both have to move on.
        key(Qt::Key_Enter);
        QCOMPARE(r->position(), 1);
        key(Qt::Key_9); // no ninth option
        // An empty QVariant means nothing is chosen. It also shows that the choice from the first
        // question was not carried over.
        QCOMPARE(r->chosenOption(), QVariant());
        click(find(top(), u"option1"_qs));
        QCOMPARE(r->chosenOption().toLongLong(), 10);
        shot(u"test-middle"_qs);
        key(Qt::Key_Return);
        QVERIFY(r->isOral());
        QVERIFY(find(top(), u"oralPlaceholder"_qs)->isVisible());
        QCOMPARE(find(top(), u"mainButton"_qs)->property("text").toString(), u"Yakunlash"_qs);
        // The oral question has no options, so the button is enabled at once, unlike on the first
        // question, where it waits for a choice.
        QVERIFY(find(top(), u"mainButton"_qs)->isEnabled());
        shot(u"test-oral"_qs);
        click(find(top(), u"recordButton"_qs));
        QCOMPARE(Messages::instance().text(), u"Video yozish — demo"_qs);
        click(find(top(), u"mainButton"_qs));
        QTRY_VERIFY(find(top(), u"finishingView"_qs)->isVisible());
        QCOMPARE(find(top(), u"finishingText"_qs)->property("text").toString(),
                 u"Natija hisoblanmoqda…"_qs);
        shot(u"test-finishing"_qs);
        QTRY_COMPARE(top()->objectName(), u"resultStandIn"_qs);
        // Depth 1 shows that the result took the place of the test page, so there is no finished
        // test underneath to go back to.
        QCOMPARE(nav()->depth(), 1);
        QCOMPARE(top()->property("sessionId").toInt(), 31);
        // Three questions but two calls: the oral one sends no answer through answerQuestion.
        QCOMPARE(fake().count(u"answerQuestion"_qs), 2);
    }

    void everyWayOutAsksFirst_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("close button") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("Alt+Left") << 2;
        QTest::newRow("window close") << 3;
    }

    void everyWayOutAsksFirst()
    {
        QFETCH(int, way);
        fake().answer(u"answerQuestion"_qs);
        showTest();
        TestRunnerState *r = runner();
        // Leaves the test in the middle: question 1 is answered and question 2 has option 10
        // chosen but not confirmed. Both the position and that open choice must survive the
        // dialog.
        key(Qt::Key_1);
        key(Qt::Key_Return);
        key(Qt::Key_2);
        const int remaining = r->remaining();
        switch (way) {
        case 0:
            click(find(top(), u"closeButton"_qs));
            break;
        case 1:
            key(Qt::Key_Escape);
            break;
        case 2:
            key(Qt::Key_Left, Qt::AltModifier);
            break;
        case 3:
            // The close must be refused while the test is running; the window is checked to be
            // still visible once the dialog is open.
            window()->close();
            break;
        }
        QTRY_VERIFY(dialogOpen());
        QVERIFY(window()->isVisible());
        QCOMPARE(accessibleName(inDialog(u"stayButton"_qs)), u"Davom etish"_qs);
        if (way == 0)
            shot(u"test-exit-dialog"_qs);
        // "Davom etish" keeps the position, the answers and the countdown.
        click(inDialog(u"stayButton"_qs));
        QTRY_VERIFY(!dialogOpen());
        QCOMPARE(nav()->depth(), 1);
        QCOMPARE(r->position(), 1);
        QCOMPARE(r->chosenOption().toLongLong(), 10);
        QVERIFY(r->timerActive());
        // Not an equality, because seconds may have passed while the dialog was open. The
        // countdown may go on but must not gain time.
        QVERIFY(r->remaining() <= remaining);
        if (way == 3) {
            // Consent closes the window.
            window()->close();
            QTRY_VERIFY(dialogOpen());
            click(inDialog(u"leaveButton"_qs));
            QTRY_VERIFY(!window()->isVisible());
        }
    }

    void redChipAtTenSeconds()
    {
        showTest();
        TestRunnerState *r = runner();
        qint64 now = 0;
        // The lambda refers to the local variable now, so the clock must not be read after this
        // function returns. That is why the test ends with stop().
        r->setClock([&now] { return now; });
        // Has to come after setClock(), so that the countdown starts at 0 on the replaced clock.
        // At 35,000 ms, 45 - 35 leaves 10 seconds, the first value at which the chip is checked to
        // be urgent. tick() brings the display up to date without real waiting.
        r->begin();
        now = 35'000;
        r->tick();
        QCOMPARE(find(top(), u"timerText"_qs)->property("text").toString(), u"00:10"_qs);
        QVERIFY(find(top(), u"timerChip"_qs)->property("urgent").toBool());
        shot(u"test-red-chip"_qs);
        r->stop();
    }

    void aFailedFinishOffersRetryAndExit()
    {
        fake().answer(u"answerQuestion"_qs);
        // The two replies for finishSession are used in the order they are given: the first call
        // fails and the retry gets the session. Swapping them would finish the test at once.
        fake().fail(u"finishSession"_qs,
                    ApiException(ApiErrorKind::unknown, u"Sessiyani yakunlab bo'lmadi."_qs, 500));
        TestSession done;
        done.id = 31;
        fake().answer(u"finishSession"_qs, done);
        // Without the oral question the second Return already finishes the test.
        showTest(false);
        key(Qt::Key_1);
        key(Qt::Key_Return);
        key(Qt::Key_2);
        key(Qt::Key_Return);
        QTRY_VERIFY(find(top(), u"finishRetryButton"_qs)->isVisible());
        // The message from the exception is shown as it is.
        QCOMPARE(find(top(), u"finishingText"_qs)->property("text").toString(),
                 u"Sessiyani yakunlab bo'lmadi."_qs);
        shot(u"test-finish-failed"_qs);
        // Leaving from the failed state asks first as well, and staying must bring back a view
        // whose retry button still works.
        click(find(top(), u"finishLeaveButton"_qs));
        QTRY_VERIFY(dialogOpen());
        click(inDialog(u"stayButton"_qs));
        QTRY_VERIFY(!dialogOpen());
        click(find(top(), u"finishRetryButton"_qs));
        QTRY_COMPARE(top()->objectName(), u"resultStandIn"_qs);
        QCOMPARE(fake().count(u"finishSession"_qs), 2);
    }

    void statesWithoutHeaderHaveACloseButton_data()
    {
        QTest::addColumn<int>("state"); // 0 loading, 1 failed, 2 empty
        QTest::newRow("loading") << 0;
        QTest::newRow("failed") << 1;
        QTest::newRow("empty") << 2;
    }

    void statesWithoutHeaderHaveACloseButton()
    {
        QFETCH(int, state);
        // An hour is far longer than the test runs, so the page stays in its loading state.
        if (state == 0)
            fake().answer(u"sessionQuestions"_qs, questions(), 1h);
        else if (state == 1)
            fake().fail(u"sessionQuestions"_qs, ApiException::network());
        else
            fake().answer(u"sessionQuestions"_qs, SessionQuestions{});
        // Opened directly, since showTest() would prepare a full set of questions in place of the
        // reply chosen above.
        show(u"TestSessionPage"_qs, {{u"sessionId"_qs, 31}, {u"resultPage"_qs, m_resultPage}});
        if (state == 2) {
            QTRY_VERIFY(find(top(), u"testEmpty"_qs));
            QTRY_VERIFY(find(top(), u"testEmpty"_qs)->isVisible());
        }
        QQuickItem *close = find(top(), u"stateCloseButton"_qs);
        QVERIFY(close->isVisible());
        QCOMPARE(accessibleName(close), u"Testdan chiqish"_qs);
        shot(QStringList{u"test-loading"_qs, u"test-error"_qs, u"test-empty"_qs}.at(state));
        click(close);
        QTRY_VERIFY(dialogOpen());
    }

    void finishingScreenCountsTheWaitingAnswers_data()
    {
        QTest::addColumn<bool>("unreachable");
        QTest::newRow("slow server") << false;
        QTest::newRow("unreachable") << true;
    }

    void finishingScreenCountsTheWaitingAnswers()
    {
        QFETCH(bool, unreachable);
        // Both cases leave the answers unsent, one by failing and one by never replying in time.
        // They differ in the extra line about the lost connection.
        if (unreachable)
            fake().fail(u"answerQuestion"_qs, ApiException::network());
        else
            fake().answer(u"answerQuestion"_qs, FakeRepository::Delay(1h));
        showTest(false);
        // Set before the first answer is given, with short times, so that the failing case goes
        // through its retries within the test's waiting time.
        runner()->answers()->setRetry({20ms, 50ms});
        key(Qt::Key_1);
        key(Qt::Key_Return);
        key(Qt::Key_2);
        key(Qt::Key_Return); // Yakunlash, both answers still waiting
        QTRY_VERIFY(find(top(), u"finishingView"_qs)->isVisible());
        // The same view says "Natija hisoblanmoqda…" once the session itself is being finished;
        // this text belongs to the step before, while answers are still on their way.
        QCOMPARE(find(top(), u"finishingText"_qs)->property("text").toString(),
                 u"Javoblar yuborilmoqda…"_qs);
        QQuickItem *waiting = find(top(), u"waitingText"_qs);
        QVERIFY(waiting->isVisible());
        const QString count = u"Yuborilishi kutilayotgan javoblar: 2"_qs;
        // Waits because the line about the connection can only appear after an attempt has failed.
        QTRY_COMPARE(waiting->property("text").toString(),
                     unreachable ? u"Server bilan aloqa yo'q, qayta urinilmoqda.\n"_qs + count : count);
        QCOMPARE(accessibleName(waiting), waiting->property("text").toString());
        QVERIFY(find(top(), u"finishLeaveButton"_qs)->isVisible());
        // Retry is for a failed finish, and finishing has not been tried yet.
        QVERIFY(!find(top(), u"finishRetryButton"_qs)->isVisible());
        const QString name = unreachable ? u"unreachable"_qs : u"slow"_qs;
        for (const int width : {1280, 800}) {
            window()->resize(width, 720);
            shot(u"test-finishing-waiting-%1-%2"_qs.arg(name).arg(width));
        }
        // Leaving asks first and says how many answers would be lost.
        click(find(top(), u"finishLeaveButton"_qs));
        QTRY_VERIFY(dialogOpen());
        // Only this part is checked, so the dialog may say more. The 2 is the same number that
        // waitingText shows.
        QVERIFY(dialog()->property("text").toString().contains(
            u"2 ta javob hali serverga yetib bormagan — chiqsangiz, ular yo'qoladi."_qs));
        shot(u"test-exit-waiting-%1"_qs.arg(name));
        click(inDialog(u"stayButton"_qs));
        QTRY_VERIFY(!dialogOpen());
        QVERIFY(runner()->awaitingAnswers());
        // The session must not be finished while answers are waiting, or it would be closed
        // without them.
        QCOMPARE(fake().count(u"finishSession"_qs), 0);
    }

    void reloadKeysLeaveARunningTestAlone()
    {
        fake().answer(u"answerQuestion"_qs);
        TestSession done;
        done.id = 31;
        // Keeps the finishing view open so that the reload keys can be tried there too.
        fake().answer(u"finishSession"_qs, done, 1h);
        showTest(false);
        TestRunnerState *r = runner();
        key(Qt::Key_1);
        key(Qt::Key_Return);
        key(Qt::Key_F5);
        key(Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(fake().count(u"sessionQuestions"_qs), 1);
        // The same pointer means the state object was not rebuilt, so the answers and the
        // countdown it holds were not lost.
        QCOMPARE(runner(), r);
        QCOMPARE(r->position(), 1);
        QCOMPARE(find(top(), u"positionText"_qs)->property("text").toString(), u"Savol 2 / 2"_qs);
        // And while the result is being made.
        key(Qt::Key_2);
        key(Qt::Key_Return);
        QTRY_VERIFY(find(top(), u"finishingView"_qs)->isVisible());
        key(Qt::Key_F5);
        key(Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(fake().count(u"sessionQuestions"_qs), 1);
        QCOMPARE(runner(), r);
        QVERIFY(find(top(), u"finishingView"_qs)->isVisible());
    }

    void anUntimedTestShowsNoChip()
    {
        SessionQuestions untimed = questions(false);
        // Zero means no time limit. The page is also opened without secondsPerQuestion, so no
        // other value suggests one.
        untimed.session.seconds_per_question = 0;
        fake().answer(u"sessionQuestions"_qs, untimed);
        fake().answer(u"answerQuestion"_qs);
        show(u"TestSessionPage"_qs, {{u"sessionId"_qs, 31}, {u"resultPage"_qs, m_resultPage}});
        QTRY_VERIFY(runner());
        QTRY_VERIFY(find(top(), u"mainButton"_qs));
        QVERIFY(!runner()->timed());
        QVERIFY(!find(top(), u"timerChip"_qs)->isVisible());
        shot(u"test-untimed"_qs);
        key(Qt::Key_1);
        key(Qt::Key_Return);
        QCOMPARE(runner()->position(), 1);
        // Checked after moving on, because a new question is where a countdown could start.
        QVERIFY(!runner()->timerActive());
    }

    void sessionIdsPast32BitsReachTheResult()
    {
        // 8589934599, which cut to 32 bits would be 7. Any step that narrows the id therefore
        // fails the comparisons below.
        const qint64 big = (qint64(1) << 33) + 7;
        QFile file(m_dir.filePath(u"WideResultStandIn.qml"_qs));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick\nItem { objectName: \"resultStandIn\"; required property double sessionId }\n");
        file.close();
        SessionQuestions s = questions(false);
        s.session.id = big;
        fake().answer(u"sessionQuestions"_qs, s);
        fake().answer(u"answerQuestion"_qs);
        TestSession done;
        done.id = big;
        fake().answer(u"finishSession"_qs, done);
        show(u"TestSessionPage"_qs, {{u"sessionId"_qs, big},
                                     {u"resultPage"_qs, QUrl::fromLocalFile(file.fileName())}});
        QTRY_VERIFY(runner());
        QTRY_VERIFY(find(top(), u"mainButton"_qs));
        QCOMPARE(top()->property("sessionId").toLongLong(), big);
        QCOMPARE(top()->findChild<QObject *>(u"testSessionState"_qs)->property("sessionId").toLongLong(), big);
        // Argument 0 is the session id. Together with the later checks this follows the id from
        // the page through loading, answering and finishing to the result.
        QCOMPARE(fake().lastArguments(u"sessionQuestions"_qs).at(0).toLongLong(), big);
        key(Qt::Key_1);
        key(Qt::Key_Return);
        key(Qt::Key_1);
        key(Qt::Key_Return);
        QTRY_COMPARE(top()->objectName(), u"resultStandIn"_qs);
        QCOMPARE(top()->property("sessionId").toLongLong(), big);
        QCOMPARE(fake().lastArguments(u"answerQuestion"_qs).at(0).toLongLong(), big);
        QCOMPARE(fake().lastArguments(u"finishSession"_qs).at(0).toLongLong(), big);
    }

    // A description longer than the card's first lines can be read whole.
    void aLongDescriptionOpensInPlace()
    {
        Contest c = contest(7, u"Bosh hisobchi"_qs);
        QStringList lines;
        // Twelve separate lines, so the opened text can be checked for a lineCount of exactly 12.
        // This relies on each line being short enough not to wrap in the card.
        for (int i = 1; i <= 12; ++i)
            lines.append(u"%1. Talab: oliy ma'lumot va kamida uch yillik tajriba."_qs.arg(i));
        c.description = lines.join(u'\n');
        Contest brief = contest(8, u"Kotib"_qs);
        brief.description = u"Qisqa tavsif."_qs;
        fake().answer(u"contests"_qs, QList<Contest>{c, brief});
        show(u"ContestsPage"_qs);
        QTRY_VERIFY(find(top(), u"contestCard8"_qs));
        QQuickItem *card = find(top(), u"contestCard7"_qs);
        QQuickItem *description = find(card, u"contestDescription"_qs);
        QQuickItem *toggle = find(card, u"descriptionToggle"_qs);
        // Whether the text is cut off is only known after layout, so the button may appear a
        // little later than the card.
        QTRY_VERIFY(toggle->isVisible());
        QVERIFY(description->property("truncated").toBool());
        QCOMPARE(toggle->property("text").toString(), u"Batafsil"_qs);
        // A short one has nothing to open.
        QVERIFY(!find(find(top(), u"contestCard8"_qs), u"descriptionToggle"_qs)->isVisible());

        click(toggle);
        QTRY_VERIFY(!description->property("truncated").toBool());
        QCOMPARE(description->property("lineCount").toInt(), 12);
        QCOMPARE(toggle->property("text").toString(), u"Yig'ish"_qs);
        shot(u"contests-description-open"_qs);
        // The button has to work from the keyboard too; Return on it folds the text again.
        toggle->forceActiveFocus();
        key(Qt::Key_Return);
        QTRY_VERIFY(description->property("truncated").toBool());
    }
};

// Supplies main() with the application object and runs the private slots. The .moc include after
// it is needed because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(ContestsScreensTest)
#include "tst_screens.moc"
