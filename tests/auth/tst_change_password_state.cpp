// The password change's state over the fake repository: the local checks in
// their order, what is sent, and where each mode goes after success.
#include "FakeRepository.h"

#include "app/RepositoryScope.h"
#include "core/widgets/Messages.h"
#include "data/models/ReadError.h"
#include "features/auth/ChangePasswordPageState.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

// Each data row starts with a new state, is filled through fill() and driven with save(). The fake
// holds the scripted outcome and records the calls, so a test can tell a local refusal (count 0)
// from a server one (count 1).
class ChangePasswordStateTest : public QObject
{
    Q_OBJECT

    FakeRepository m_fake;
    // Points at m_fake and so must be declared after it. The state comes last and is destroyed
    // first.
    RepositoryHandle m_handle{&m_fake};
    // A pointer, so that a test can close the screen while an answer is under way.
    std::unique_ptr<ChangePasswordPageState> m_state;

    // The argument order is the order in which the request sends them: current, new, confirmation.
    // All three have the same type, so a swap would still compile.
    void fill(const QString &current, const QString &password, const QString &confirmation)
    {
        m_state->setCurrentPassword(current);
        m_state->setNewPassword(password);
        m_state->setConfirmation(confirmation);
    }

private slots:
    // Runs before each row. Messages is shared by the whole program and must be hidden, or an
    // earlier success would fail the checks that nothing is shown.
    void init()
    {
        m_fake.reset();
        Messages::instance().hide();
        m_state = std::make_unique<ChangePasswordPageState>();
        m_state->setRepository(&m_handle);
    }

    // The expected error also decides whether anything is sent: an empty text means the input
    // passes and one request goes out, any other text means none does.
    void localChecks_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("error");
        const QString tooShort = u"Yangi parol kamida 8 belgi bo'lsin"_qs;
        const QString differ = u"Parollar mos kelmadi"_qs;
        QTest::newRow("8 characters pass") << u"12345678"_qs << u"12345678"_qs << QString();
        // Together with the row above this pins the limit: 8 is accepted, 7 is not, with matching
        // confirmations in both.
        QTest::newRow("7 characters fail") << u"1234567"_qs << u"1234567"_qs << tooShort;
        QTest::newRow("empty") << QString() << QString() << tooShort;
        // Breaks both rules at once. The length is reported, so it must be checked before the
        // comparison.
        QTest::newRow("short and different: length first") << u"abc"_qs << u"xyz"_qs << tooShort;
        // The password has 11 characters and passes the length check, so the trailing space alone
        // makes the difference. Trimming before the comparison would hide it.
        QTest::newRow("trailing space differs") << u"yangi-parol"_qs << u"yangi-parol "_qs << differ;
        QTest::newRow("case differs") << u"Yangi-parol"_qs << u"yangi-parol"_qs << differ;
        // Four spaces and four digits make 8. Trimming first would leave 4 and refuse it.
        QTest::newRow("spaces count as characters") << u"    1234"_qs << u"    1234"_qs << QString();
        // A letter outside the basic plane is one character, not two.
        QTest::newRow("7 letters with emoji") << u"abcdef😀"_qs << u"abcdef😀"_qs << tooShort;
        // Eight characters in nine UTF-16 units. The row above is the telling one: 7 characters in
        // 8 units, which a check on QString::size() would let through.
        QTest::newRow("8 letters with emoji") << u"abcdefg😀"_qs << u"abcdefg😀"_qs << QString();
    }
    void localChecks()
    {
        QFETCH(QString, password);
        QFETCH(QString, confirmation);
        QFETCH(QString, error);
        // The rule is tested on its own first, then once more through save(), to show that the
        // screen applies it and puts the same text in errorText().
        QCOMPARE(ChangePasswordPageState::localCheck(password, confirmation), error);

        // Scripted even for rows that must not send, so a count of 0 is owed to the local check.
        m_fake.answer(u"changePassword"_qs, AuthUser{});
        fill(u"vaqtincha-1"_qs, password, confirmation);
        m_state->save();
        QTRY_VERIFY(!m_state->busy());
        QCOMPARE(m_state->errorText(), error);
        QCOMPARE(m_fake.count(u"changePassword"_qs), error.isEmpty() ? 1 : 0);
    }

    // The current password is left empty: the local checks do not look at it, so the request goes
    // out and the server decides. The spaces around the new password must survive, since they are
    // part of what was typed.
    void sendsAllThreeExactlyAsTyped()
    {
        m_fake.answer(u"changePassword"_qs, AuthUser{});
        fill(QString(), u" yangi parol "_qs, u" yangi parol "_qs);
        m_state->save();
        QTRY_COMPARE(m_fake.count(u"changePassword"_qs), 1);
        QCOMPARE(m_fake.lastArguments(u"changePassword"_qs),
                 (QVariantList{QString(), u" yangi parol "_qs, u" yangi parol "_qs}));
    }

    void successLeadsByMode_data()
    {
        QTest::addColumn<bool>("forced");
        QTest::newRow("ordinary") << false;
        QTest::newRow("forced") << true;
    }
    // A forced change has no earlier screen to close, so it goes to the home screen without a
    // message. An ordinary one closes the screen and confirms with a message. Both signals are
    // watched to show that exactly one fires.
    void successLeadsByMode()
    {
        QFETCH(bool, forced);
        m_state->setForced(forced);
        m_fake.answer(u"changePassword"_qs, AuthUser{}, 20ms);
        QSignalSpy home(m_state.get(), &ChangePasswordPageState::openHome);
        QSignalSpy close(m_state.get(), &ChangePasswordPageState::closeScreen);
        fill(u"vaqtincha-1"_qs, u"yangi-parol-2026"_qs, u"yangi-parol-2026"_qs);

        m_state->save();
        // The 20 ms delay makes this state visible. Busy must be set before save() returns.
        QVERIFY(m_state->busy());
        QTRY_VERIFY(!m_state->busy());
        QCOMPARE(home.count(), forced ? 1 : 0);
        QCOMPARE(close.count(), forced ? 0 : 1);
        QCOMPARE(Messages::instance().isShown(), !forced);
        if (!forced)
            QCOMPARE(Messages::instance().text(), u"Parol o'zgartirildi"_qs);
        QVERIFY(!m_state->hasError());
    }

    // kind selects the failure in the switch below. In every case the three fields must stay as
    // typed, so the user can correct one and save again.
    void failuresKeepTheFields_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("error");
        QTest::newRow("first field error")
            << 0 << u"Joriy parol noto'g'ri."_qs;
        // The script lists the password error before the general one, yet the general text must
        // win.
        QTest::newRow("general before fields") << 1 << u"Parolni o'zgartirib bo'lmadi."_qs;
        QTest::newRow("unreachable") << 2 << u"Internet aloqasi yo'q yoki server javob bermadi."_qs;
        // A ReadError describes a fault in the answer's shape and has no text for the user, so the
        // error stays empty.
        QTest::newRow("unreadable answer: nothing") << 3 << QString();
    }
    void failuresKeepTheFields()
    {
        QFETCH(int, kind);
        QFETCH(QString, error);
        const QString op = u"changePassword"_qs;
        switch (kind) {
        case 0:
            // The plain message "Xato." is there too, and would appear if the field error were
            // overlooked.
            m_fake.fail(op, ApiException(ApiErrorKind::validation, u"Xato."_qs, 422,
                                         FieldErrors{{u"current_password"_qs,
                                                      {u"Joriy parol noto'g'ri."_qs}}}), 20ms);
            break;
        case 1:
            m_fake.fail(op, ApiException(ApiErrorKind::validation, u"Xato."_qs, 422,
                                         FieldErrors{{u"password"_qs, {u"Zaif parol."_qs}},
                                                     {u"general"_qs,
                                                      {u"Parolni o'zgartirib bo'lmadi."_qs}}}),
                         20ms);
            break;
        case 2:
            m_fake.fail(op, ApiException::network(), 20ms);
            break;
        default:
            m_fake.fail(op, ReadError("user is not an object"), 20ms);
            break;
        }
        // In forced mode a success would emit openHome, so its zero count below shows that the
        // failure was not taken for one.
        m_state->setForced(true);
        QSignalSpy home(m_state.get(), &ChangePasswordPageState::openHome);
        fill(u"eski"_qs, u"yangi-parol-2026"_qs, u"yangi-parol-2026"_qs);
        m_state->save();
        QTRY_VERIFY(!m_state->busy());
        QCOMPARE(m_state->errorText(), error);
        QCOMPARE(home.count(), 0);
        QCOMPARE(m_state->currentPassword(), u"eski"_qs);
        QCOMPARE(m_state->newPassword(), u"yangi-parol-2026"_qs);
        QCOMPARE(m_state->confirmation(), u"yangi-parol-2026"_qs);
        QVERIFY(!Messages::instance().isShown());
    }

    void aLocalCheckReplacesAServerError()
    {
        m_fake.fail(u"changePassword"_qs, ApiException::network());
        fill(u"eski"_qs, u"yangi-parol-2026"_qs, u"yangi-parol-2026"_qs);
        m_state->save();
        // Checked directly after save() without polling, as the failure is scripted with no delay.
        QVERIFY(m_state->hasError());
        // Makes the confirmation differ, so the next save() stops at the local check and its text
        // replaces the network error.
        m_state->setConfirmation(u"boshqa-parol"_qs);
        m_state->save();
        QCOMPARE(m_state->errorText(), u"Parollar mos kelmadi"_qs);
        // Still the first request: the second save() did not reach the repository.
        QCOMPARE(m_fake.count(u"changePassword"_qs), 1);
    }

    void aSecondSaveWhileWaitingIsIgnored()
    {
        m_fake.answer(u"changePassword"_qs, AuthUser{}, 40ms);
        QSignalSpy close(m_state.get(), &ChangePasswordPageState::closeScreen);
        fill(u"eski"_qs, u"yangi-parol-2026"_qs, u"yangi-parol-2026"_qs);
        m_state->save();
        m_state->save();
        // Runs the event loop until the screen asks to be closed. By then the single answer has
        // arrived, and the count shows that the second save() sent nothing.
        QVERIFY(close.wait());
        QCOMPARE(m_fake.count(u"changePassword"_qs), 1);
    }

    void aClosedScreenIgnoresTheAnswer()
    {
        m_fake.answer(u"changePassword"_qs, AuthUser{}, 20ms);
        fill(u"eski"_qs, u"yangi-parol-2026"_qs, u"yangi-parol-2026"_qs);
        m_state->save();
        // Destroys the state with the answer still 20 ms away. An ordinary success would show a
        // message, and waiting 60 ms gives a late one time to appear.
        m_state.reset();
        QTest::qWait(60);
        QVERIFY(!Messages::instance().isShown());
    }
};

QTEST_MAIN(ChangePasswordStateTest)
#include "tst_change_password_state.moc"
