// The reset screen's state over the fake repository: the local checks in
// their order, what is sent (code and address trimmed, passwords as typed),
// and each outcome.
#include "FakeRepository.h"

#include "app/RepositoryScope.h"
#include "core/widgets/Messages.h"
#include "data/models/ReadError.h"
#include "features/auth/ResetPasswordPageState.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

// Drives the page state without a window: a test sets the fake's answer, fills the fields through
// the setters and calls reset() on the state. The outcome is read from errorText() and busy(),
// from the closeScreen signal and from the shared Messages object. init() renews the state and
// clears the fake and the message, so no test sees the calls or texts of an earlier one.
class ResetPasswordStateTest : public QObject
{
    Q_OBJECT

    FakeRepository m_fake;
    // Points at m_fake, so it is declared after it. Members are destroyed in reverse order, which
    // means m_state goes first, while the handle and the fake still exist.
    RepositoryHandle m_handle{&m_fake};
    std::unique_ptr<ResetPasswordPageState> m_state;

    // The address and the code always carry surrounding blanks, so a test that compares the sent
    // arguments also checks the trimming. The passwords are passed on unchanged.
    void fill(const QString &password, const QString &confirmation)
    {
        m_state->setEmail(u" ism@xodim.uz "_qs);
        m_state->setCode(u"  AB12CD\n"_qs);
        m_state->setPassword(password);
        m_state->setConfirmation(confirmation);
    }

private slots:
    // Qt Test runs this before every test function and every data row. Messages is a single shared
    // object, so a message left by one test would otherwise spoil the isShown() checks of the
    // next.
    void init()
    {
        m_fake.reset();
        Messages::instance().hide();
        m_state = std::make_unique<ResetPasswordPageState>();
        m_state->setRepository(&m_handle);
    }

    void localChecksInTheirOrder_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("error");
        // Breaks both rules at once; the expected text shows that the length is checked before the
        // match.
        QTest::newRow("short and different") << u"qisqa"_qs << u"boshqa"_qs
                                             << u"Parol kamida 8 belgi bo'lsin"_qs;
        QTest::newRow("empty") << QString() << QString() << u"Parol kamida 8 belgi bo'lsin"_qs;
        // The last character takes two UTF-16 units, so QString::size() gives 8 for these 7
        // characters. The row expects a refusal, so the length has to be counted in characters and
        // not in units.
        QTest::newRow("seven letters, one outside the basic plane")
            << u"abcdef\U0001F600"_qs << u"abcdef\U0001F600"_qs << u"Parol kamida 8 belgi bo'lsin"_qs;
        QTest::newRow("long, different") << u"yangi-parol-1"_qs << u"yangi-parol-2"_qs
                                         << u"Parollar mos kelmadi"_qs;
        // Lengths 11 and 12: the passwords are compared untrimmed, so one trailing space is a
        // mismatch.
        QTest::newRow("differs by a trailing space")
            << u"yangi-parol"_qs << u"yangi-parol "_qs << u"Parollar mos kelmadi"_qs;
    }
    void localChecksInTheirOrder()
    {
        QFETCH(QString, password);
        QFETCH(QString, confirmation);
        QFETCH(QString, error);
        fill(password, confirmation);
        m_state->reset();
        QCOMPARE(m_state->errorText(), error);
        // Read without waiting: a local refusal is complete when reset() returns and never reaches
        // the repository.
        QVERIFY(!m_state->busy());
        QCOMPARE(m_fake.count(u"resetPassword"_qs), 0);
    }

    void sendsTrimmedCodeAndAddressAndThePasswordsAsTyped()
    {
        m_fake.answer(u"resetPassword"_qs, 30ms);
        QSignalSpy closed(m_state.get(), &ResetPasswordPageState::closeScreen);
        fill(u" yangi-parol "_qs, u" yangi-parol "_qs);
        m_state->reset();
        QVERIFY(m_state->busy());
        // A second call while the first is in flight must be ignored; the count of one below
        // proves it.
        m_state->reset();
        // Runs the event loop until closeScreen is emitted and gives false if it times out. By
        // then the message must be up and busy() false again, since both are checked without a
        // further wait.
        QVERIFY(closed.wait());
        QCOMPARE(m_fake.count(u"resetPassword"_qs), 1);
        QCOMPARE(m_fake.lastArguments(u"resetPassword"_qs),
                 (QVariantList{u"AB12CD"_qs, u"ism@xodim.uz"_qs, u" yangi-parol "_qs,
                               u" yangi-parol "_qs}));
        QCOMPARE(Messages::instance().text(), u"Parol tiklandi. Endi kiring."_qs);
        QVERIFY(Messages::instance().isShown());
        QVERIFY(!m_state->busy());
    }

    // Neither field has a local check: with a valid pair of passwords the request goes out, and
    // judging the blanks is left to the server.
    void emptyAddressAndCodeAreSentAsTheyAre()
    {
        m_fake.answer(u"resetPassword"_qs);
        m_state->setPassword(u"yangi-parol"_qs);
        m_state->setConfirmation(u"yangi-parol"_qs);
        m_state->reset();
        QTRY_COMPARE(m_fake.count(u"resetPassword"_qs), 1);
        // Only the first two arguments, the code and the address, matter here.
        QCOMPARE(m_fake.lastArguments(u"resetPassword"_qs).mid(0, 2),
                 (QVariantList{QString(), QString()}));
    }

    void failures_data()
    {
        QTest::addColumn<int>("outcome"); // 1 refused, 2 unreachable, 3 unreadable
        QTest::addColumn<QString>("error");
        QTest::newRow("wrong code") << 1 << u"Kod noto'g'ri yoki muddati o'tgan."_qs;
        QTest::newRow("unreachable") << 2 << u"Internet aloqasi yo'q yoki server javob bermadi."_qs;
        QTest::newRow("unreadable") << 3 << QString();
    }
    // Whatever the failure, the screen stays open, busy() ends and no message appears; only the
    // error text differs between the rows.
    void failures()
    {
        QFETCH(int, outcome);
        QFETCH(QString, error);
        // The number picks the exception because the three cases differ in type and content. The
        // 20 ms delay leaves a gap between start and answer in which the cleared error can be
        // observed.
        if (outcome == 1)
            m_fake.fail(u"resetPassword"_qs,
                        ApiException(ApiErrorKind::validation, u"Xato"_qs, 422,
                                     FieldErrors{{u"token"_qs, {u"Kod noto'g'ri yoki muddati o'tgan."_qs}}}),
                        20ms);
        else if (outcome == 2)
            m_fake.fail(u"resetPassword"_qs, ApiException::network(), 20ms);
        else
            m_fake.fail(u"resetPassword"_qs, ReadError("bad"), 20ms);
        QSignalSpy closed(m_state.get(), &ResetPasswordPageState::closeScreen);
        // An earlier local error goes when the request starts.
        fill(u"qisqa"_qs, u"qisqa"_qs);
        m_state->reset();
        QVERIFY(m_state->hasError());
        // A valid pair this time, so the second call passes the local checks and really starts the
        // request.
        fill(u"yangi-parol"_qs, u"yangi-parol"_qs);
        m_state->reset();
        QVERIFY(!m_state->hasError());
        QTRY_VERIFY(!m_state->busy());
        QCOMPARE(m_state->errorText(), error);
        QCOMPARE(closed.count(), 0);
        QVERIFY(!Messages::instance().isShown());
    }

    void aClosedScreenIgnoresTheAnswer()
    {
        m_fake.answer(u"resetPassword"_qs, 20ms);
        fill(u"yangi-parol"_qs, u"yangi-parol"_qs);
        m_state->reset();
        // This is the unique_ptr's reset(), which destroys the state while the request is still
        // pending, unlike the page state's own reset() one line up.
        m_state.reset();
        // Three times the answer's delay, so the answer arrives while the test is still running
        // and would have to touch the destroyed state or show a message to fail it.
        QTest::qWait(60);
        QVERIFY(!Messages::instance().isShown());
    }
};

QTEST_MAIN(ResetPasswordStateTest)
#include "tst_reset_password_state.moc"
