/*
 * Checks how the shared UnsavedWork holds back an action until the screens with active edits let
 * it go. Each UnsavedEdits stands for one screen's typed work; leave() takes the action, asks
 * about the edits one by one, and runs it after the last consent. The answers come through stay(),
 * discard() and save(), or from a screen that asks by itself. Callbacks are script functions that
 * raise a counter, so a test sees whether and how often the action ran.
 */
#include "app/UnsavedWork.h"

#include <QJSEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// What closing the window, signing out or deleting the account asks of the
// screens with typed work, and when it goes on.
class UnsavedWorkTest : public QObject
{
    Q_OBJECT

    UnsavedWork &work() { return UnsavedWork::instance(); }

    // A callback counting its calls in the script engine.
    QJSValue counter()
    {
        // Each call to counter() also sets the count back to 0, so a test that leaves twice counts
        // from the second call on.
        m_engine.globalObject().setProperty(QStringLiteral("ran"), 0);
        // The outer parentheses make this an expression, so evaluate() returns the function itself
        // instead of declaring it.
        return m_engine.evaluate(QStringLiteral("(function() { ran += 1; })"));
    }
    int ran() { return m_engine.globalObject().property(QStringLiteral("ran")).toInt(); }

    // Makes edits that already count as unsaved. They turn active last, once the other flags are
    // set.
    static std::unique_ptr<UnsavedEdits> edits(bool canSave = false, bool asksItself = false)
    {
        auto made = std::make_unique<UnsavedEdits>();
        made->setCanSave(canSave);
        made->setAsksItself(asksItself);
        made->setActive(true);
        return made;
    }

    QJSEngine m_engine;

private slots:
    // UnsavedWork is one object for all tests, so a question left open would reach into the next
    // one. The check also shows that no edits stay registered after their owners are destroyed.
    void cleanup()
    {
        work().stay();
        QVERIFY(!work().any());
    }

    void nothingUnsavedGoesOnAtOnce()
    {
        // Edits that exist but were never made active do not hold anything back.
        UnsavedEdits idle;
        QSignalSpy asked(&work(), &UnsavedWork::askRequested);
        work().leave(counter());
        QCOMPARE(ran(), 1);
        QCOMPARE(asked.count(), 0);
    }

    void stayKeepsTheEditsAndDropsTheAction()
    {
        auto cv = edits(true);
        QSignalSpy asked(&work(), &UnsavedWork::askRequested);
        work().leave(counter());
        QCOMPARE(asked.count(), 1);
        QCOMPARE(work().asking(), cv.get());
        work().stay();
        QCOMPARE(ran(), 0);
        QCOMPARE(work().asking(), nullptr);
        QVERIFY(cv->isActive());
        QVERIFY(work().any());
        // Asking again asks again.
        work().leave(counter());
        QCOMPARE(asked.count(), 2);
    }

    // The action waits for both: the first discard only moves the question from the newer edits to
    // the older ones, and the second lets it run.
    void everyScreenIsAskedNewestFirst()
    {
        auto older = edits();
        auto newer = edits();
        work().leave(counter());
        QCOMPARE(work().asking(), newer.get());
        work().discard();
        QCOMPARE(work().asking(), older.get());
        QCOMPARE(ran(), 0);
        work().discard();
        QCOMPARE(ran(), 1);
        QCOMPARE(work().asking(), nullptr);
    }

    // "starts" tells whether the form accepts the save, "succeeds" whether the edits were stored.
    // Only when both hold does the action run.
    void saveGoesOnOnlyOnceSaved_data()
    {
        QTest::addColumn<bool>("starts");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<int>("expectedRuns");
        QTest::newRow("saved") << true << true << 1;
        QTest::newRow("save failed: stays") << true << false << 0;
        QTest::newRow("save refused by the form: stays") << false << false << 0;
    }
    void saveGoesOnOnlyOnceSaved()
    {
        QFETCH(bool, starts);
        QFETCH(bool, succeeds);
        QFETCH(int, expectedRuns);
        auto cv = edits(true);
        // Plays the screen: it answers the request by raising its busy flag, or leaves the flag
        // down when the form refuses to save.
        connect(cv.get(), &UnsavedEdits::saveRequested, cv.get(),
                [&cv, starts] { cv->setSaving(starts); });
        work().leave(counter());
        work().save();
        if (starts) {
            // While the save is under way the action must still wait.
            QCOMPARE(ran(), 0);
            // The save's answer: the edits are stored (or not), then the
            // busy flag drops.
            if (succeeds)
                cv->setActive(false);
            cv->setSaving(false);
        }
        // Either way the question is over once the save's end settled.
        QTRY_VERIFY(work().asking() == nullptr);
        QCOMPARE(ran(), expectedRuns);
        QCOMPARE(cv->isActive(), !succeeds);
    }

    // save() has no effect on edits that cannot be saved: no request goes out and the question
    // stays open for another answer.
    void saveIsOfferedOnlyWhereTheScreenCanSave()
    {
        auto proposal = edits(false);
        QSignalSpy saves(proposal.get(), &UnsavedEdits::saveRequested);
        work().leave(counter());
        work().save();
        QCOMPARE(saves.count(), 0);
        QCOMPARE(work().asking(), proposal.get());
    }

    // Such a screen gets leaveRequested in place of the common dialog and answers with refused()
    // or agreed(). A refusal drops the action, so the second attempt has to ask again.
    void aScreenThatAsksItselfIsNotAskedTwice()
    {
        auto test = edits(false, true);
        QSignalSpy dialog(&work(), &UnsavedWork::askRequested);
        QSignalSpy own(test.get(), &UnsavedEdits::leaveRequested);
        work().leave(counter());
        QCOMPARE(own.count(), 1);
        QCOMPARE(dialog.count(), 0);
        test->refused();
        QCOMPARE(ran(), 0);

        work().leave(counter());
        QCOMPARE(own.count(), 2);
        test->agreed();
        QCOMPARE(ran(), 1);
    }

    // Destroying the edits being asked about counts as consent, so the waiting action runs instead
    // of hanging on an answer that cannot come.
    void aScreenClosingMeanwhileCountsAsLetGo()
    {
        auto cv = edits(true);
        work().leave(counter());
        cv.reset();
        QCOMPARE(ran(), 1);
        QVERIFY(!work().any());
    }

    // The back action leaves one screen: only the edits inside it (in its
    // tree) are asked about, and edits elsewhere stay unasked.
    void leavingAScreenAsksOnlyAboutItsEdits()
    {
        QObject below;
        QObject screen;
        QObject part(&screen);
        // These edits have both a parent and a unique_ptr. They are declared after their parents
        // and so destroyed first, which takes them off the parent's list; in the other order they
        // would be deleted twice.
        auto underneath = edits();
        underneath->setParent(&below);
        auto typed = edits();
        typed->setParent(&part);
        QVERIFY(work().anyWithin(&screen));
        QSignalSpy asked(&work(), &UnsavedWork::askRequested);
        int left = 0;
        work().leaveScreen(&screen, [&left] { ++left; });
        QCOMPARE(work().asking(), typed.get());
        // One discard is enough: the action runs and the count of questions stays at 1, so the
        // edits underneath were passed over.
        work().discard();
        QCOMPARE(left, 1);
        QCOMPARE(asked.count(), 1);

        // With the typed edits inactive nothing is left within the screen, while any() still sees
        // the ones below.
        typed->setActive(false);
        QVERIFY(!work().anyWithin(&screen));
        QVERIFY(work().any());
    }

    // Closed by something else while asked about: nothing outside it is
    // asked instead.
    void aScreenGoneWhileAskedAsksNothingElse()
    {
        QObject below;
        auto underneath = edits();
        underneath->setParent(&below);
        auto screen = std::make_unique<QObject>();
        // Owned by the screen alone, so this pointer dangles after screen.reset() and must not be
        // used from there on.
        auto *typed = new UnsavedEdits(screen.get());
        typed->setActive(true);
        QSignalSpy asked(&work(), &UnsavedWork::askRequested);
        int left = 0;
        work().leaveScreen(screen.get(), [&left] { ++left; });
        QCOMPARE(work().asking(), typed);
        screen.reset();
        QCOMPARE(asked.count(), 1);
        QCOMPARE(work().asking(), nullptr);
        // The closed screen counts as left, so its action runs once.
        QCOMPARE(left, 1);
    }

    // A second leave() during an open question neither asks again nor replaces the first action.
    // The count ends at 1; had the second callback run, it would be 100 or 101.
    void askingTwiceAnswersOnce()
    {
        auto cv = edits();
        QSignalSpy asked(&work(), &UnsavedWork::askRequested);
        work().leave(counter());
        work().leave(m_engine.evaluate(QStringLiteral("(function() { ran += 100; })")));
        QCOMPARE(asked.count(), 1);
        work().discard();
        QCOMPARE(ran(), 1);
    }
};

QTEST_GUILESS_MAIN(UnsavedWorkTest)
#include "tst_unsaved_work.moc"
