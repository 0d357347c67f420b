// The support chat's state over the fake repository: loading (and its
// failure), sending with its guards, and the text kept when a send fails.
#include "FakeRepository.h"

#include "app/RepositoryScope.h"
#include "data/api/ApiException.h"
#include "data/models/ReadError.h"
#include "features/support/SupportPageState.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

// The fixed time, and a name picked from the sender type alone, make two messages built from the
// same arguments equal field by field. The list comparisons further down rely on that. The match
// is exact: "user" gives "Demo", while "User" or "admin" gives "Operator".
SupportMessage message(const QString &senderType, const QString &body)
{
    SupportMessage m;
    m.sender_type = senderType;
    m.sender_name = senderType == u"user" ? u"Demo"_qs : u"Operator"_qs;
    m.body = body;
    m.created_at = u"10:15"_qs;
    return m;
}

} // namespace

class SupportStateTest : public QObject
{
    Q_OBJECT

    FakeRepository m_fake;
    // Holds a pointer to the fake, so it is declared after it: members are built in order and
    // destroyed in reverse, and the fake outlives the handle.
    RepositoryHandle m_handle{&m_fake};

    // Returns a state whose first load is over. The answer is queued before setRepository(),
    // because that call starts the load.
    std::unique_ptr<SupportPageState> loaded(QList<SupportMessage> messages = {})
    {
        m_fake.answer(u"supportMessages"_qs, messages);
        auto state = std::make_unique<SupportPageState>();
        state->setRepository(&m_handle);
        // On failure QTRY_VERIFY does a bare return, which would not compile in a function that
        // returns a value, so it sits in a lambda. A timeout therefore leaves just the lambda: the
        // test is marked as failed, but the caller still gets the state.
        [&] { QTRY_VERIFY(!state->loading()); }();
        return state;
    }

private slots:
    // Qt Test runs this before each test function and each data row, so the exact call counts
    // below do not add up across tests.
    void init() { m_fake.reset(); }

    void loadsTheConversationOnce()
    {
        m_fake.answer(u"supportMessages"_qs,
                      QList<SupportMessage>{message(u"staff"_qs, u"Salom"_qs)}, 20ms);
        SupportPageState state;
        // A new state already counts as loading, before it has a repository to ask.
        QVERIFY(state.loading());
        // Attached before the repository is set, so a signal sent during the load cannot be
        // missed.
        QSignalSpy toEnd(&state, &SupportPageState::scrollToEnd);
        state.setRepository(&m_handle);
        QVERIFY(state.loading());
        QTRY_VERIFY(!state.loading());
        QVERIFY(!state.loadFailed());
        QCOMPARE(state.count(), 1);
        QCOMPARE(toEnd.count(), 1);
        QCOMPARE(m_fake.count(u"supportMessages"_qs), 1);
    }

    void aFailedLoadShowsTheErrorAndRetries_data()
    {
        QTest::addColumn<bool>("api");
        QTest::addColumn<QString>("text");
        QTest::newRow("network") << true << ApiException::network().firstError();
        // A ReadError is shown as a general text; its own detail, "messages[0] has no id", must
        // not reach the user.
        QTest::newRow("unreadable") << false << u"Xatolik yuz berdi"_qs;
    }
    void aFailedLoadShowsTheErrorAndRetries()
    {
        QFETCH(bool, api);
        QFETCH(QString, text);
        if (api)
            m_fake.fail(u"supportMessages"_qs, ApiException::network());
        else
            m_fake.fail(u"supportMessages"_qs, ReadError("messages[0] has no id"));
        // Queued behind the failure: the first load takes the failure and reload() takes this. The
        // 20 ms leave time to see the loading state in between.
        m_fake.answer(u"supportMessages"_qs, QList<SupportMessage>{}, 20ms);
        SupportPageState state;
        state.setRepository(&m_handle);
        QTRY_VERIFY(state.loadFailed());
        QVERIFY(!state.loading());
        QCOMPARE(state.loadError(), text);

        state.reload();
        QVERIFY(state.loading());
        // The old failure is cleared as soon as the retry starts, not when its answer arrives.
        QVERIFY(!state.loadFailed());
        QTRY_VERIFY(!state.loading());
        QVERIFY(!state.loadFailed());
        QCOMPARE(state.count(), 0);
    }

    void sendsTheTrimmedTextAndAppendsTheServersMessage()
    {
        auto state = loaded();
        m_fake.answer(u"sendSupportMessage"_qs, message(u"user"_qs, u"Yordam kerak"_qs), 20ms);
        // Created after loaded() has returned, so the one signal counted at the end comes from the
        // send and not from the load.
        QSignalSpy toEnd(state.get(), &SupportPageState::scrollToEnd);
        state->setDraft(u"  Yordam kerak \n"_qs);
        state->send();
        QCOMPARE(state->draft(), QString());
        QVERIFY(state->sending());
        // Nothing is shown before the server returns it.
        QCOMPARE(state->count(), 0);
        QTRY_VERIFY(!state->sending());
        QCOMPARE(m_fake.lastArguments(u"sendSupportMessage"_qs), QVariantList{u"Yordam kerak"_qs});
        QCOMPARE(state->count(), 1);
        QVERIFY(state->messages()[0].isMine());
        QCOMPARE(toEnd.count(), 1);
    }

    void aBlankTextIsNotSentAndStays()
    {
        auto state = loaded();
        state->setDraft(u"   \n "_qs);
        state->send();
        // The blank check comes before the draft is cleared, so the spaces and the line break stay
        // as typed.
        QCOMPARE(state->draft(), u"   \n "_qs);
        QVERIFY(!state->sending());
        QCOMPARE(m_fake.count(u"sendSupportMessage"_qs), 0);
    }

    void aSecondSendWhileSendingDoesNothing()
    {
        auto state = loaded();
        m_fake.answer(u"sendSupportMessage"_qs, message(u"user"_qs, u"Bir"_qs), 50ms);
        state->setDraft(u"Bir"_qs);
        state->send();
        state->setDraft(u"Ikki"_qs);
        // Both extra calls fall within the 50 ms of the first send. They are dropped, not queued:
        // one request goes out and one message is appended.
        state->send();
        state->send();
        QCOMPARE(m_fake.count(u"sendSupportMessage"_qs), 1);
        // Typed while the first was on its way: it stays in the composer.
        QCOMPARE(state->draft(), u"Ikki"_qs);
        QTRY_VERIFY(!state->sending());
        QCOMPARE(state->count(), 1);
        QCOMPARE(state->draft(), u"Ikki"_qs);
    }

    void aFailedSendPutsTheTextBack_data()
    {
        QTest::addColumn<QString>("typedMeanwhile");
        QTest::addColumn<QString>("draftAfter");
        // What comes back is the draft as typed, with its outer spaces, not a trimmed text.
        QTest::newRow("composer still empty: restored") << QString() << u" Salom "_qs;
        QTest::newRow("something new typed: kept") << u"Yangi"_qs << u"Yangi"_qs;
    }
    void aFailedSendPutsTheTextBack()
    {
        QFETCH(QString, typedMeanwhile);
        QFETCH(QString, draftAfter);
        auto state = loaded();
        m_fake.fail(u"sendSupportMessage"_qs, ApiException::network(), 20ms);
        state->setDraft(u" Salom "_qs);
        state->send();
        QCOMPARE(state->draft(), QString());
        // Runs before the failure arrives after 20 ms. An empty value stands for a composer left
        // alone.
        state->setDraft(typedMeanwhile);
        QTRY_VERIFY(!state->sending());
        QCOMPARE(state->draft(), draftAfter);
        QCOMPARE(state->count(), 0);
    }

    void bubbles_data()
    {
        QTest::addColumn<QString>("senderType");
        QTest::addColumn<bool>("note");
        QTest::addColumn<bool>("mine");
        QTest::newRow("user") << u"user"_qs << false << true;
        // The sender type is compared with case, so "User" gives an ordinary bubble that is not
        // the user's own.
        QTest::newRow("User is not mine") << u"User"_qs << false << false;
        QTest::newRow("staff") << u"admin"_qs << false << false;
        QTest::newRow("system") << u"system"_qs << true << false;
    }
    void bubbles()
    {
        QFETCH(QString, senderType);
        QFETCH(bool, note);
        QFETCH(bool, mine);
        const SupportBubble b = SupportBubble::of(message(senderType, u"Matn"_qs));
        QCOMPARE(b.note, note);
        QCOMPARE(b.mine, mine);
        QCOMPARE(b.body, u"Matn"_qs);
        QCOMPARE(b.caption, message(senderType, {}).sender_name + u" · 10:15"_qs);
    }

    void aMessageWithoutSenderTypeIsANote()
    {
        // The record's default: an absent sender_type reads as "system".
        QVERIFY(SupportBubble::of(SupportMessage{}).note);
    }

    // A message sent while the conversation loads survives the load's
    // answer, once, whether or not that answer already holds it.
    void aMessageSentWhileLoadingIsKept_data()
    {
        QTest::addColumn<bool>("answerHoldsIt");
        QTest::newRow("answer without it") << false;
        QTest::newRow("answer already holding it") << true;
    }
    void aMessageSentWhileLoadingIsKept()
    {
        QFETCH(bool, answerHoldsIt);
        const SupportMessage mine = message(u"user"_qs, u"Yordam kerak"_qs);
        QList<SupportMessage> history{message(u"staff"_qs, u"Salom"_qs)};
        // The same value as the send's answer, so the merge has a true duplicate to recognise.
        if (answerHoldsIt)
            history.append(mine);
        // With 150 ms against 10 ms the sent message is in the list first, and the load's answer
        // must then merge with it instead of replacing it.
        m_fake.answer(u"supportMessages"_qs, history, 150ms);
        m_fake.answer(u"sendSupportMessage"_qs, mine, 10ms);
        SupportPageState state;
        state.setRepository(&m_handle);
        state.setDraft(u"Yordam kerak"_qs);
        state.send();
        QTRY_COMPARE(state.count(), 1);
        QVERIFY(state.loading());
        QTRY_VERIFY(!state.loading());
        // Both rows expect the same two messages, history first. The parentheses keep the macro
        // from splitting its arguments at the comma inside the braces.
        QCOMPARE(state.messages(), (QList<SupportMessage>{history.first(), mine}));
    }

    // After a failed load a sent message shows (with the failure above the
    // list), and a retry merges it into the conversation.
    void aMessageSentAfterAFailedLoadShows()
    {
        const SupportMessage mine = message(u"user"_qs, u"Yordam kerak"_qs);
        m_fake.fail(u"supportMessages"_qs, ApiException::network());
        m_fake.answer(u"supportMessages"_qs, QList<SupportMessage>{message(u"staff"_qs, u"Salom"_qs)});
        m_fake.answer(u"sendSupportMessage"_qs, mine);
        SupportPageState state;
        state.setRepository(&m_handle);
        QTRY_VERIFY(state.loadFailed());
        // With an empty list the failure is not placed above it; that starts once the sent message
        // gives the list something to show.
        QVERIFY(!state.errorAboveList());
        state.setDraft(u"Yordam kerak"_qs);
        state.send();
        QTRY_COMPARE(state.count(), 1);
        // A successful send does not clear the load's failure; the reload below does.
        QVERIFY(state.loadFailed());
        QVERIFY(state.errorAboveList());
        state.reload();
        QTRY_VERIFY(!state.loading());
        QVERIFY(!state.errorAboveList());
        QCOMPARE(state.messages(), (QList<SupportMessage>{message(u"staff"_qs, u"Salom"_qs), mine}));
    }
};

QTEST_GUILESS_MAIN(SupportStateTest)
#include "tst_state.moc"
