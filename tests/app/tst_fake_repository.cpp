// The fake repository that screen tests and screenshots rely on.
#include "Await.h"
#include "FakeRepository.h"

#include <QElapsedTimer>
#include <QTest>

#include <memory>

using TestAwait::await;
using TestAwait::failure;
using namespace std::chrono_literals;

class FakeRepositoryTest : public QObject
{
    Q_OBJECT

private slots:
    void knowsEveryOperation()
    {
        // The number is pinned, so adding or removing an operation means changing it here too.
        QCOMPARE(FakeRepository::operations().size(), 49);
        QStringList names = FakeRepository::operations();
        // removeDuplicates() returns how many entries it took out, so 0 means that no name is
        // listed twice.
        QCOMPARE(names.removeDuplicates(), 0);
        FakeRepository fake;
        // An unknown name throws while the script is being written, so a misspelt operation shows
        // at that line and not later as a missing answer.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, fake.answer(u"nothing"_qs));
    }

    void unscriptedOperationsFail()
    {
        FakeRepository fake;
        // failure() hands back the exception it caught, which lets the text be checked: it names
        // the operation that lacks a script.
        const auto error = failure<FakeRepository::NotScripted>(fake.dashboard());
        QCOMPARE(QString::fromStdString(error.what()), u"not scripted: dashboard"_qs);
        failure<FakeRepository::NotScripted>(fake.logout());
    }

    // Failures and answers share one queue per operation. Four calls here give the network error,
    // 3, 9 and 9 again, because the last entry is not used up.
    void answersQueueUpAndTheLastRepeats()
    {
        FakeRepository fake;
        fake.fail(u"unreadCount"_qs, ApiException::network());
        fake.answer(u"unreadCount"_qs, qint64(3));
        fake.answer(u"unreadCount"_qs, qint64(9));
        const auto first = failure<ApiException>(fake.unreadCount());
        QCOMPARE(first.kind(), ApiErrorKind::network);
        QCOMPARE(await(fake.unreadCount()), 3);
        QCOMPARE(await(fake.unreadCount()), 9);
        QCOMPARE(await(fake.unreadCount()), 9);
    }

    void answersWaitForTheirDelay()
    {
        FakeRepository fake;
        fake.answer(u"aiChat"_qs, u"Salom"_qs, 50ms);
        fake.answer(u"markAllNotificationsRead"_qs, 20ms);
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(await(fake.aiChat(u"savol"_qs)), u"Salom"_qs);
        // The bound is 45 and not 50 because a timer may fire slightly early; Qt's coarse timers
        // allow themselves 5%.
        QVERIFY(timer.elapsed() >= 45);
        await(fake.markAllNotificationsRead());
    }

    // A screen left with a call in flight must not leave its coroutine
    // suspended forever when the test's fake goes.
    void aDelayedAnswerStillDueFailsWhenTheFakeGoes()
    {
        auto fake = std::make_unique<FakeRepository>();
        // An hour cannot pass within the test, so the call can end only through the fake's
        // destruction.
        fake->answer(u"unreadCount"_qs, qint64(4), 1h);
        bool ended = false;
        bool gone = false;
        // The flags come in as pointer parameters, not captures: parameters are copied into the
        // coroutine's frame, while captures stay in the lambda object. Both flags outlive the
        // fake.
        auto caller = [](QCoro::Task<qint64> call, bool *ended, bool *gone) -> QCoro::Task<> {
            try {
                co_await std::move(call);
            } catch (const FakeRepository::Gone &) {
                *gone = true;
            }
            *ended = true;
        };
        caller(fake->unreadCount(), &ended, &gone);
        QTest::qWait(20);
        QVERIFY(!ended);
        fake.reset();
        // No event loop runs between reset() and this check, so the waiting coroutine must be
        // resumed with Gone during the destruction itself.
        QVERIFY(ended);
        QVERIFY(gone);
    }

    // The type is checked when the operation is called, not when it is scripted. That is why other
    // tests write qint64(3) for unreadCount.
    void wrongTypeIsReportedNotMisread()
    {
        FakeRepository fake;
        fake.answer(u"unreadCount"_qs, 3); // int, not qint64
        QVERIFY_THROWS_EXCEPTION(std::logic_error, await(fake.unreadCount()));
    }

    void callsAreRecordedWithTheirArguments()
    {
        FakeRepository fake;
        fake.answer(u"answerQuestion"_qs);
        fake.answer(u"login"_qs, AuthUser{});
        await(fake.answerQuestion(7, 11, 13));
        await(fake.login(u"demo"_qs, u"demo-2026"_qs));
        QCOMPARE(fake.calls().size(), 2);
        QCOMPARE(fake.count(u"login"_qs), 1);
        QCOMPARE(fake.lastArguments(u"answerQuestion"_qs),
                 (QVariantList{qint64(7), qint64(11), qint64(13)}));
        QCOMPARE(fake.lastArguments(u"login"_qs), (QVariantList{u"demo"_qs, u"demo-2026"_qs}));
        // An operation that was not called gives an empty list, not an error.
        QVERIFY(fake.lastArguments(u"logout"_qs).isEmpty());
        // reset() drops the scripts as well as the records: login was scripted above and now fails
        // as not scripted.
        fake.reset();
        QVERIFY(fake.calls().isEmpty());
        failure<FakeRepository::NotScripted>(fake.login(u"a"_qs, u"b"_qs));
    }
};

QTEST_GUILESS_MAIN(FakeRepositoryTest)
#include "tst_fake_repository.moc"
