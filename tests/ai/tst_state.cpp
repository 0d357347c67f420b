// The assistant's state over the fake repository: the greeting and the
// suggestions, asking, and every kind of answer and failure.
#include "FakeRepository.h"

#include "app/RepositoryScope.h"
#include "data/models/ReadError.h"
#include "features/ai/AiAssistantPageState.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

// QTest runs all the test functions on one object, so they share this fake and handle, while each
// test makes a state of its own. m_fake stands before m_handle because the handle is built from
// its address.
class AiStateTest : public QObject
{
    Q_OBJECT

    FakeRepository m_fake;
    RepositoryHandle m_handle{&m_fake};

    std::unique_ptr<AiAssistantPageState> opened()
    {
        auto state = std::make_unique<AiAssistantPageState>();
        state->setRepository(&m_handle);
        return state;
    }

private slots:
    // QTest calls this before every test function and every data row. Scripts and recorded calls
    // therefore start empty, and a count of 1 for aiChat means one call in that row alone.
    void init() { m_fake.reset(); }

    void startsWithTheGreetingAndTheSuggestions()
    {
        auto state = opened();
        QCOMPARE(state->messages(),
                 (QList<AiMessage>{{u"Assalomu alaykum! Men Zelvaro AI yordamchisiman. Savolingizni yozing."_qs, false}}));
        QVERIFY(state->showSuggestions());
        QCOMPARE(state->suggestions(),
                 (QStringList{u"Tanlovga qanday ariza beraman?"_qs, u"Testga qanday tayyorlanaman?"_qs,
                              u"Natijamni qanday yaxshilayman?"_qs}));
        QVERIFY(!state->busy());
        QCOMPARE(state->statusText(), u"onlayn"_qs);
        // Opening the page asks the repository for nothing: the greeting and the suggestions are
        // the state's own.
        QCOMPARE(m_fake.calls().size(), 0);
    }

    void answers_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reply");
        // 0: a text (a reply, or the server's error-only answer); 1: an
        // ApiException; 2: anything else.
        QTest::newRow("reply") << 0 << u"Tanlovlar bo'limiga kiring."_qs;
        QTest::newRow("error-only answer") << 0 << u"AI xizmati vaqtincha ishlamayapti."_qs;
        // A null QString is expected back as the third message. QString compares null and empty as
        // equal, so the row does not tell the two apart.
        QTest::newRow("empty text: empty bubble") << 0 << QString();
        QTest::newRow("network down") << 1
                                      << u"Internet aloqasi yo'q yoki server javob bermadi."_qs;
        // The ReadError thrown below says "reply is a number", yet the bubble must show this
        // general text instead of the exception's own.
        QTest::newRow("unreadable answer") << 2 << u"Xatolik yuz berdi"_qs;
    }
    void answers()
    {
        QFETCH(int, kind);
        QFETCH(QString, reply);
        // The 20 ms delay holds the answer back long enough to look at the busy state. Without it
        // the answer could be there before the first check.
        if (kind == 0)
            m_fake.answer(u"aiChat"_qs, reply, 20ms);
        else if (kind == 1)
            m_fake.fail(u"aiChat"_qs, ApiException::network(), 20ms);
        else
            m_fake.fail(u"aiChat"_qs, ReadError("reply is a number"), 20ms);
        auto state = opened();
        QSignalSpy toEnd(state.get(), &AiAssistantPageState::scrollToEnd);
        state->setDraft(u"  Qanday ariza beraman?  "_qs);
        state->send();

        QCOMPARE(state->draft(), QString());
        QVERIFY(state->busy());
        QCOMPARE(state->statusText(), u"yozmoqda…"_qs);
        // The greeting and the question make 2; the answer below makes it 3, whether it is a reply
        // or a failure text.
        QCOMPARE(state->count(), 2);
        QCOMPARE(state->messages().last(), (AiMessage{u"Qanday ariza beraman?"_qs, true}));
        QVERIFY(!state->showSuggestions());
        // One scroll for the question, and a second one below for the answer. The spy is made
        // before send() so that it sees the first.
        QCOMPARE(toEnd.count(), 1);
        // Only the current question goes, trimmed.
        QCOMPARE(m_fake.lastArguments(u"aiChat"_qs), QVariantList{u"Qanday ariza beraman?"_qs});

        QTRY_VERIFY(!state->busy());
        QCOMPARE(state->statusText(), u"onlayn"_qs);
        QCOMPARE(state->count(), 3);
        QCOMPARE(state->messages().last(), (AiMessage{reply, false}));
        QCOMPARE(toEnd.count(), 2);
        QVERIFY(!state->showSuggestions());
    }

    // Both ways in are tried, the draft through send() and a text given to ask(). The draft keeps
    // its exact spaces and line break, so trimming serves the check and the sent text, not the
    // field.
    void aBlankQuestionIsNotSentAndStays()
    {
        auto state = opened();
        state->setDraft(u" \n  "_qs);
        state->send();
        state->ask(u"   "_qs);
        QCOMPARE(state->draft(), u" \n  "_qs);
        QCOMPARE(state->count(), 1);
        QCOMPARE(m_fake.count(u"aiChat"_qs), 0);
    }

    void aSuggestionIsAskedAndTheDraftDiscarded()
    {
        m_fake.answer(u"aiChat"_qs, u"Javob"_qs);
        auto state = opened();
        state->setDraft(u"yarim yozilgan"_qs);
        // Index 1 is the second suggestion, which is the text expected in the call. The half-typed
        // draft is neither sent nor kept.
        state->ask(state->suggestions().at(1));
        QCOMPARE(state->draft(), QString());
        QCOMPARE(m_fake.lastArguments(u"aiChat"_qs), QVariantList{u"Testga qanday tayyorlanaman?"_qs});
        QTRY_VERIFY(!state->busy());
    }

    // "Ikki" and "Uch" come while "Bir" still waits its 50 ms. They are refused, not queued: one
    // call, 2 messages (greeting and "Bir"), then 3 with the answer. The refused send() leaves its
    // draft in the field.
    void nothingIsAskedWhileAnAnswerIsAwaited()
    {
        m_fake.answer(u"aiChat"_qs, u"Birinchi"_qs, 50ms);
        auto state = opened();
        state->ask(u"Bir"_qs);
        state->setDraft(u"Ikki"_qs);
        state->send();
        state->ask(u"Uch"_qs);
        QCOMPARE(m_fake.count(u"aiChat"_qs), 1);
        QCOMPARE(state->draft(), u"Ikki"_qs);
        QCOMPARE(state->count(), 2);
        QTRY_VERIFY(!state->busy());
        QCOMPARE(state->count(), 3);
    }

    // The state is destroyed while its answer is 30 ms away, and the 60 ms wait runs the event
    // loop past that moment. Getting through the wait without touching the dead state is the real
    // check; the count shows that the call had been made.
    void anAnswerAfterTheScreenClosedIsDropped()
    {
        m_fake.answer(u"aiChat"_qs, u"Kech"_qs, 30ms);
        auto state = opened();
        state->ask(u"Savol"_qs);
        state.reset();
        QTest::qWait(60);
        QCOMPARE(m_fake.count(u"aiChat"_qs), 1);
    }
};

// The delayed answers need an event loop but no window, so a core application is enough.
QTEST_GUILESS_MAIN(AiStateTest)
#include "tst_state.moc"
